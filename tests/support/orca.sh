#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real game with Debian's screen reader: a session bus and the AT-SPI bus
# of their own, a window manager, Orca writing what it speaks to its debug
# log (speech itself may be unavailable: the log still says it), and one
# example played by keys only, as a blind player plays it. After each key the
# test waits for the words a player must hear:
#   the first toolbar button at the start; the new answer after F2; each pick
#   ("первым"); the first operation after the second pick, with what it gives
#   and both picks ("вторым"); the merged slot's new value; the verdict's box
#   ("ПОБЕДА!" or "ОШИБКА"); the next example once the box is closed; the
#   undo and redo keys with the Russian layout locked; the game panel's menu
#   from the menu key and from Shift+F10, and the control again after it;
#   the hint's box and its words, and the control again after it.
#   orca.sh GAME PROBE   (run under xvfb-run)
set -euo pipefail
export LC_ALL=C.UTF-8
game=$1 probe=$2
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'status=$?; [ "$status" = 0 ] && rm -rf "$dir" || echo "logs in $dir" >&2' EXIT
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/home/.config XDG_DATA_HOME=$dir/home/.local/share
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export ORCA_LOG=$dir/orca.log PROBE=$probe GAME=$game DIR=$dir HERE=$here
cd "$dir"
dbus-run-session -- bash "$here/orca_session.sh"
