#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the browser page and serves it on http://127.0.0.1:8080/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
ZIVOKA_WITH_WEB=1 "$here/scripts/install-deps.sh"
. "$here/scripts/web-env.sh"

# The intro screen as the desktop build draws it, for the page's paper.
desktop="$here/build/release"
cmake -S "$here" -B "$desktop" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZIVOKA_BENCH=OFF
cmake --build "$desktop" -j "$(nproc)" --target shipped_pictures

web="$here/build/web"
emcmake cmake -S "$here" -B "$web" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DZIVOKA_PICTURES="$desktop/ui/shipped"
cmake --build "$web" -j "$(nproc)"
exec node "$here/web/serve.mjs" "$web/web/page" "${ZIVOKA_WEB_PORT:-8080}"
