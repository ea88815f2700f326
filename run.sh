#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the game and starts it in the current directory,
# where it keeps values.dat.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"

build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZIVOKA_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
exec "$build/ui/zivoka" "$@"
