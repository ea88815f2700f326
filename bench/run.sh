#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release configuration and runs every benchmark; figures go to BENCHMARKS.md by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
ZIVOKA_WITH_TEST_TOOLS=1 ZIVOKA_WITH_WEB=1 ./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench -j "$(nproc)"
build/bench/bench/engine_bench
build/bench/bench/solver_bench
# Dealing by level at the default settings (BENCHMARKS.md has the other kinds too).
build/bench/bench/level_bench 200 2000
bench/startup.sh build/bench
bench/memory.sh build/bench

# The browser page, with the intro screen this build drew.
. ./scripts/web-env.sh
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
emcmake cmake -S . -B build/web-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DZIVOKA_PICTURES="$PWD/build/bench/ui/shipped" >/dev/null
cmake --build build/web-bench -j "$(nproc)"
bench/web.sh build/bench build/web-bench
bench/solver_web.sh build/web-bench
node bench/first_hint.mjs build/web-bench/web/page
node bench/hint_engines.mjs build/bench/bench/hint_engine_bench build/web-bench/web/page
