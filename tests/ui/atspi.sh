#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real game through the accessibility bus, as a screen reader reads it:
# a session bus and the AT-SPI bus of their own, the game on Xvfb with
# accessibility on, and one example played to "ПОБЕДА!" by atspi_play.py.
#   atspi.sh GAME   (run under xvfb-run)
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
export XDG_RUNTIME_DIR=$dir/runtime XDG_STATE_HOME=$dir/state
mkdir -m 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1/bus.log" 2>&1 &
  bus=$!
  /usr/bin/python3 "$3/atspi_play.py" "$1/listening" &
  player=$!
  for _ in $(seq 200); do [ -e "$1/listening" ] && break; sleep 0.05; done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$2" 2>"$1/game.log" &
  game=$!
  status=0
  wait "$player" || status=$?
  kill -TERM "$game" 2>/dev/null; wait "$game" 2>/dev/null || true
  kill "$bus" 2>/dev/null; wait "$bus" 2>/dev/null || true
  [ "$status" = 0 ] || cat "$1/game.log"
  exit "$status"
' atspi "$dir" "$game" "$here"
