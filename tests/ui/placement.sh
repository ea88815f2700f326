#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real window on a small screen at scale 1, 2 and 4: never above or left
# of the screen, so that its title bar and toolbar can be reached; centred
# where it fits.
#   placement.sh GAME PROBE   (run under xvfb-run with a 640x480 screen)
set -euo pipefail
game=$1 probe=$2
dir=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
cd "$dir"
for scale in 1 2 4; do
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$game" &
  pid=$!
  read -r id _ < <("$probe" wait "Зивока 1.0" 30)
  sleep 0.2
  read -r x y width height < <("$probe" where "$id")
  echo "scale $scale: ${width}x${height} at $x,$y"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] || { echo "at scale $scale the window starts off the screen"; exit 1; }
  if [ "$scale" = 1 ]; then
    [ "$x" = $(((640 - width) / 2)) ] && [ "$y" = $(((480 - height) / 2)) ] ||
      { echo "at scale 1 the window is not centred"; exit 1; }
  fi
  kill -TERM "$pid"
  wait "$pid"
  pid=
done
echo "on the screen at every scale"
