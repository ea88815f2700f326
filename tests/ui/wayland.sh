#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game native on Wayland: a headless weston of its own, the game started
# on it with Qt's Wayland platform, seen running, then ended by the
# termination signal with status 0.
#   wayland.sh GAME
set -euo pipefail
game=$1
dir=$(mktemp -d)
weston_pid= game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
mkdir -m 700 "$dir/runtime"
export XDG_RUNTIME_DIR=$dir/runtime
socket=zivoka-test-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$dir/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$dir/weston.log"; echo "weston did not start"; exit 1; }

mkdir "$dir/run"
cd "$dir/run"
env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$game" 2>"$dir/game.log" &
game_pid=$!
for _ in $(seq 100); do [ -f values.dat ] && break; sleep 0.05; done
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || { cat "$dir/game.log"; echo "the game did not keep running on Wayland"; exit 1; }
[ -f values.dat ] || { cat "$dir/game.log"; echo "the game did not start up on Wayland"; exit 1; }
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" = 0 ] || { cat "$dir/game.log"; echo "the game ended with status $status"; exit 1; }
echo "ran on Wayland and ended cleanly"
