#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The solver benchmark as the page runs it: compiled to WebAssembly with
# Debian's Emscripten against the web build's layers, run by Node.js.
#   bench/solver_web.sh WEB_BUILD [boards per kind]
set -euo pipefail
cd "$(dirname "$0")/.."
web=${1:?the web build folder, such as build/web-bench}
. ./scripts/web-env.sh
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
em++ -O2 -std=c++20 -I "$web/layers/core" -I "$web/layers/engine" -I tests \
  bench/solver_bench.cpp tests/support/seeded_random.cpp "$web/engine/libzivoka_engine.a" "$web/core/libzivoka_core.a" \
  -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -o "$out/solver_bench.js"
node "$out/solver_bench.js" "${2:-2000}"
