#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game's command line and its start without a window: --help and
# --version need no display, an unknown option (Qt's -reverse among them) is
# refused with status 2, no display is one clear line and status 1,
# --config-dir keeps values.dat in the configuration directory, and the
# termination signal ends the game cleanly.
#   command_line.sh GAME
set -uo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# Runs the game in a fresh directory with no display; sets status, out, err.
run() {
  rm -rf "$dir/run" && mkdir "$dir/run"
  (cd "$dir/run" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$dir/out" 2>"$dir/err")
  status=$?
  out=$(cat "$dir/out") err=$(cat "$dir/err")
}

run "$game" --help
[ "$status" = 0 ] && [[ "$out" == *"--config-dir"* ]] && [ -z "$err" ] || fail "--help: status $status, $err"
run "$game" --version
[ "$status" = 0 ] && [ "$out" = "zivoka 1.0" ] || fail "--version: status $status, '$out'"
for option in -reverse --bogus extra; do
  run "$game" "$option"
  [ "$status" = 2 ] && [[ "$err" == *"неизвестный параметр «$option»"* ]] || fail "$option: status $status, $err"
  [ -e "$dir/run/values.dat" ] && fail "$option created values.dat"
done

run "$game"
[ "$status" = 1 ] || fail "no display: status $status"
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] && [[ "$err" == "zivoka: не удалось открыть окно: нет дисплея"* ]] ||
  fail "no display: '$err'"
[ -e "$dir/run/values.dat" ] && fail "no display: values.dat was created"

# Started as the desktop's menu starts it: values.dat in the configuration directory.
for where in xdg home; do
  rm -rf "$dir/home" "$dir/config" && mkdir -p "$dir/home"
  if [ "$where" = xdg ]; then expected=$dir/config/zivoka; xdg=$dir/config; else expected=$dir/home/.config/zivoka; xdg=; fi
  rm -rf "$dir/run" && mkdir "$dir/run"
  (cd "$dir/run" || exit
   HOME=$dir/home XDG_CONFIG_HOME=$xdg QT_QPA_PLATFORM=offscreen "$game" --config-dir 2>/dev/null &
   pid=$!
   for _ in $(seq 50); do [ -e "$expected/values.dat" ] && break; sleep 0.1; done
   kill -TERM "$pid"; wait "$pid"; echo "status $?" >"$dir/term")
  [ -f "$expected/values.dat" ] || fail "--config-dir ($where): no values.dat in $expected"
  [ -e "$dir/run/values.dat" ] && fail "--config-dir ($where): values.dat in the current directory"
  [ "$(cat "$dir/term")" = "status 0" ] || fail "SIGTERM did not end the game cleanly: $(cat "$dir/term")"
done

[ "$failed" = 0 ] && echo "the command line behaves"
exit "$failed"
