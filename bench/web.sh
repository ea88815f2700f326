#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The browser page against the desktop game's start-up, in alternating rounds
# on one Xvfb server (the page in headless Chromium).
#   bench/web.sh [DESKTOP_BUILD_DIR] [WEB_BUILD_DIR] [ROUNDS]      (builds nothing; see bench/run.sh)
# ZIVOKA_BENCH_BASELINE=PAGE_DIR measures another build of the page in the same rounds.
# ZIVOKA_BENCH_PROFILES=phone,desktop measures only those profiles ("slow phone" is the third).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
desktop=$(cd "${1:-build/bench}" && pwd)
web=$(cd "${2:-build/web}" && pwd)
rounds=${3:-15}
if [ -z "${ZIVOKA_IN_XVFB:-}" ]; then
  exec env ZIVOKA_IN_XVFB=1 xvfb-run -a -s "-noreset -screen 0 800x600x24" dbus-run-session -- "$0" "$desktop" "$web" "$rounds"
fi
unset QT_QPA_PLATFORM
cd "$here"
exec node bench/web_bench.mjs "$web/web/page" "$(command -v chromium)" "$desktop/ui/zivoka" "$desktop/tests/support/x11_probe" "$rounds"
