#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time (exec to the first painted frame) and peak memory of the game
# against a one-label Qt window, on one Xvfb server, in alternating runs;
# then the latency of the first click on "Старт". Medians are printed.
#   bench/startup.sh [BUILD_DIR] [RUNS]        (builds nothing; see bench/run.sh)
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
runs=${2:-9}
probe=$build/tests/support/x11_probe
game=$build/ui/zivoka
baseline=$build/bench/baseline_window

# Every run on one fresh X server of its own, with a session bus as a
# desktop has one: without it, the first Qt object that asks the bus
# whether a screen reader listens waits for D-Bus to launch one (tens of ms).
# The server does not reset when its last client leaves (-noreset), as a
# desktop's never does: a reset compiles the keymap again (xkbcomp, some
# 40 ms), which overlapped the start that followed and slowed it by up to
# 10 ms, the more so the sooner that start came after the last exit.
if [ -z "${ZIVOKA_IN_XVFB:-}" ]; then
  exec env ZIVOKA_IN_XVFB=1 xvfb-run -a -s "-noreset -screen 0 800x600x24" dbus-run-session -- "$0" "$build" "$runs"
fi
unset QT_QPA_PLATFORM

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

# One start: prints "milliseconds peak_kib".
measure() {
  local title=$1; shift
  local dir; dir=$(mktemp -d)
  local start end pid
  start=$(date +%s%N)
  (cd "$dir" && exec "$@") &
  pid=$!
  "$probe" painted "$title" 20 >/dev/null
  end=$(date +%s%N)
  sleep 0.3
  local peak; peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$dir"
  echo "$(( (end - start) / 1000 )) $peak" | awk '{printf "%.1f %d\n", $1 / 1000, $2}'
}

run_pair() {
  local label=$1
  : >/tmp/zivoka-game.$$ ; : >/tmp/zivoka-base.$$
  for _ in $(seq "$runs"); do
    measure "Зивока 1.0" "$game" >>/tmp/zivoka-game.$$
    measure "baseline" "$baseline" >>/tmp/zivoka-base.$$
  done
  local gt bt gm bm
  gt=$(cut -d' ' -f1 /tmp/zivoka-game.$$ | median); bt=$(cut -d' ' -f1 /tmp/zivoka-base.$$ | median)
  gm=$(cut -d' ' -f2 /tmp/zivoka-game.$$ | median); bm=$(cut -d' ' -f2 /tmp/zivoka-base.$$ | median)
  echo "$label: start-up game ${gt} ms, baseline ${bt} ms, ratio $(awk -v a="$gt" -v b="$bt" 'BEGIN{printf "%.2f", a/b}')"
  echo "$label: peak memory game ${gm} KiB, baseline ${bm} KiB, ratio $(awk -v a="$gm" -v b="$bm" 'BEGIN{printf "%.2f", a/b}')"
  rm -f /tmp/zivoka-game.$$ /tmp/zivoka-base.$$
}

run_pair "plain X"
XDG_CURRENT_DESKTOP=GNOME run_pair "XDG_CURRENT_DESKTOP=GNOME"

# Clicks on "Старт": the first one after start-up apart from the later ones,
# each watched through the X server's notices of drawing until the window is
# still, with how many pictures it showed on the way (1: the response arrived
# whole, in one frame). Reading the window back instead costs milliseconds a
# read and sees a change only between reads.
click_response() {
  local dir; dir=$(mktemp -d)
  (cd "$dir" && exec "$game") &
  local pid=$!
  local id; id=$("$probe" painted "Зивока 1.0" 20)
  sleep 0.3
  "$probe" damage "$id" 26 20 >>/tmp/zivoka-first.$$
  for _ in $(seq 4); do
    "$probe" click "$id" 147 20   # "Справка", so that "Старт" changes the window again
    sleep 0.3
    "$probe" damage "$id" 26 20 >>/tmp/zivoka-later.$$
  done
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$dir"
}
: >/tmp/zivoka-first.$$; : >/tmp/zivoka-later.$$
for _ in $(seq "$runs"); do click_response; done
report() {
  echo "$1: first change $(cut -d' ' -f1 "$2" | median) ms, complete $(cut -d' ' -f2 "$2" | median) ms" \
       "(slowest $(cut -d' ' -f2 "$2" | sort -n | tail -1) ms), pictures on the way: most $(cut -d' ' -f3 "$2" | sort -n | tail -1)"
}
report "first click on Старт after start-up" /tmp/zivoka-first.$$
report "later clicks on Старт" /tmp/zivoka-later.$$
rm -f /tmp/zivoka-first.$$ /tmp/zivoka-later.$$
