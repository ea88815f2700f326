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

# What the environment names is echoed, never sent to the terminal: an
# escape sequence or a lone C1 introducer in it reaches the terminal written out.
controls=$'[\x01-\x08\x0b-\x1f\x7f]|\xc2[\x80-\x9f]|\x9b'
hostile=$'\e]0;x\a\x9b'
shows_no_controls() {  # what
  if LC_ALL=C grep -aqE "$controls" "$dir/err"; then fail "$1: control characters reached the terminal: $(od -c "$dir/err" | head -3)"; fi
  # Qt reads the variables as text and as a list (cut at ";"): at least the escape is shown.
  [[ "$err" == *'\e]0'* ]] || fail "$1: the variable is not shown written out: '$err'"
}
run env DISPLAY=":$hostile" "$game"
[ "$status" = 1 ] || fail "hostile DISPLAY: status $status"
shows_no_controls "DISPLAY"
run env QT_QPA_PLATFORM="xcb$hostile" "$game"
shows_no_controls "QT_QPA_PLATFORM"
mkdir -p "$dir/blocked" && : >"$dir/blocked/file"
run env XDG_CONFIG_HOME="$dir/blocked/file/$hostile" "$game" --config-dir
shows_no_controls "XDG_CONFIG_HOME"
[[ "$err" == *'\e]0;x\x07\x9b/zivoka'* ]] || fail "XDG_CONFIG_HOME: not shown whole: '$err'"
[[ "$err" == *"на пути файл, а не каталог"* ]] || fail "XDG_CONFIG_HOME: the reason is not in the player's words: '$err'"

# No scale the environment gives makes the window's sums overflow (the
# sanitizer build stops at the first): the window opens and ends on SIGTERM.
for scale in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=1e9 QT_SCALE_FACTOR=-inf \
             QT_SCREEN_SCALE_FACTORS=garbage QT_SCREEN_SCALE_FACTORS=1e9; do
  rm -rf "$dir/run" && mkdir "$dir/run"
  (cd "$dir/run" || exit
   env "$scale" QT_QPA_PLATFORM=offscreen "$game" >"$dir/out" 2>"$dir/err" &
   pid=$!
   for _ in $(seq 50); do [ -e values.dat ] && break; sleep 0.1; done
   sleep 0.5; kill -TERM "$pid" 2>/dev/null; wait "$pid"; echo "status $?" >"$dir/term")
  [ "$(cat "$dir/term")" = "status 0" ] || fail "$scale: $(cat "$dir/term"): $(grep -m1 'runtime error' "$dir/err")"
done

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
