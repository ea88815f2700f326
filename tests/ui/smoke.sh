#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real game on a real X server: started in an empty directory, its window
# maps with the right title and size, it creates values.dat there, "Старт"
# shows the game panel, and the game ends when the window is closed.
#   smoke.sh GAME PROBE SHOTS_DIR   (run under xvfb-run)
set -euo pipefail
game=$1 probe=$2 shots=$3
dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
cd "$dir"
QT_QPA_PLATFORM=xcb "$game" &
pid=$!

read -r id width height < <("$probe" wait "Зивока 1.0" 30)
echo "window $id: ${width}x${height}"
[ "$width" = 391 ] && [ "$height" = 432 ] || { echo "client area is ${width}x${height}, not 391x432"; exit 1; }
[ -f values.dat ] || { echo "values.dat was not created in the starting directory"; exit 1; }
sleep 0.5
"$probe" shot "$id" "$shots/smoke-intro.ppm"

# The answer label is black on the game panel and paper before it.
answer_pixel() { "$probe" pixel "$id" 286 110; }
[ "$(answer_pixel)" != "0 0 0" ] || { echo "the answer label shows before the game starts"; exit 1; }
"$probe" click "$id" 26 20   # "Старт"
for _ in $(seq 100); do
  [ "$(answer_pixel)" = "0 0 0" ] && break
  sleep 0.05
done
[ "$(answer_pixel)" = "0 0 0" ] || { echo "\"Старт\" did not show the game panel"; exit 1; }
echo "the game panel is up"
"$probe" shot "$id" "$shots/smoke-game.ppm"

"$probe" close "$id"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end when its window was closed"; exit 1; fi
wait "$pid"
echo "closed cleanly"
