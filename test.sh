#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds with warnings as errors and sanitizers, runs every test.
set -euo pipefail
cd "$(dirname "$0")"
ZIVOKA_WITH_TEST_TOOLS=1 ZIVOKA_WITH_WEB=1 ./scripts/install-deps.sh

# The fuzzer first, so that the test summary below is the last word.
fuzz=build/fuzz
CXX=clang++ cmake -S . -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIVOKA_FUZZ=ON -DZIVOKA_BUILD_UI=OFF -DZIVOKA_BENCH=OFF \
  -DBUILD_TESTING=OFF -DZIVOKA_SANITIZE=ON -DZIVOKA_STRICT=ON
cmake --build "$fuzz" -j "$(nproc)"
# The fuzzing time is shared: half for values.dat and play, a quarter each
# for example codes and the statistics file.
total=${ZIVOKA_FUZZ_SECONDS:-60}
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
fuzz_target() {  # target corpus seconds what
  echo "Fuzzing $4 for $3 s"
  mkdir -p "$found/$1"
  "$fuzz/fuzz/$1" -max_total_time="$3" -print_final_stats=0 -artifact_prefix="$fuzz/$1-" \
    "$found/$1" "fuzz/corpus/$2" 2>"$fuzz/$1.log" ||
    { tail -40 "$fuzz/$1.log"; echo "the fuzzer found a failing input, kept in $fuzz/"; exit 1; }
}
fuzz_target settings_fuzz values $((total / 2)) "values.dat and play"
fuzz_target example_code_fuzz codes $((total / 4)) "example codes"
fuzz_target statistics_fuzz statistics $((total / 4)) "the statistics file"

# The Debian package as a distribution builds it, checked by lintian.
./scripts/package.sh build/package

# Every test, with every tool the tests need: a missing one fails the configure.
build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZIVOKA_STRICT=ON -DZIVOKA_SANITIZE=ON -DZIVOKA_ALL_TESTS=ON
cmake --build "$build" -j "$(nproc)"

# The browser page, from the same layers, with the desktop build's intro
# screen and its examples to compare with; its tests drive Debian's Chromium.
. ./scripts/web-env.sh
"$build/tools/example_list_tool" > "$build/desktop-examples.json"
"$build/tests/contract_views_tool" tests/contract/scripted_game.txt > "$build/contract-views.json"
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
web=build/web-test
emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release -DZIVOKA_STRICT=ON -DZIVOKA_ALL_TESTS=ON \
  -DZIVOKA_PICTURES="$PWD/$build/ui/shipped" -DZIVOKA_DESKTOP_EXAMPLES="$PWD/$build/desktop-examples.json" \
  -DZIVOKA_CONTRACT_VIEWS="$PWD/$build/contract-views.json" -DZIVOKA_X11_PROBE="$PWD/$build/tests/support/x11_probe"
cmake --build "$web" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
status=0
ctest --test-dir "$web" --output-on-failure || status=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=1
exit $status
