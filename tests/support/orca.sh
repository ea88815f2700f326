#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game with Debian's screen reader, the window or the page: a session bus
# and an AT-SPI bus of their own, a window manager, and Orca writing what it
# speaks to its debug log (speech itself may be unavailable: the log still
# says it); orca_session.sh plays an example by keys as a blind player does.
#   orca.sh PROBE window GAME
#   orca.sh PROBE page PAGE_DIR CHROMIUM NODE SERVE_SCRIPT   (run under xvfb-run)
set -euo pipefail
export LC_ALL=C.UTF-8
probe=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'status=$?; [ "$status" = 0 ] && rm -rf "$dir" || echo "logs in $dir" >&2' EXIT
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/home/.config XDG_DATA_HOME=$dir/home/.local/share
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export ORCA_LOG=$dir/orca.log PROBE=$probe DIR=$dir SUPPORT=$here
cd "$dir"
dbus-run-session -- bash "$here/orca_session.sh" "$@"
