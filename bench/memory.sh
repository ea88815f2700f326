#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's memory over play beside a bare Qt window, on one Xvfb server:
# the game with ten numbers and every operation, the F7 mark on, played by
# keys as a player plays: a new example (F2), four merges of two numbers
# (each one a search for the mark), a hint (F4) and its box closed, BOARDS
# times; its peak and present memory after each block of 20 boards.
#   bench/memory.sh [BUILD_DIR] [BOARDS] [RUNS]     (builds nothing; see bench/run.sh)
# ZIVOKA_BENCH_NUMBERS=3 plays boards of three numbers instead, whose searches
# hold next to nothing: what the window itself adds over play.
# ZIVOKA_BENCH_BASELINE=OTHER_BUILD_DIR plays that build's game in the same runs too.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
boards=${2:-120}
runs=${3:-1}
probe=$build/tests/support/x11_probe
game=$build/ui/zivoka
baseline=$build/bench/baseline_window
if [ -z "${ZIVOKA_IN_XVFB:-}" ]; then
  exec env ZIVOKA_IN_XVFB=1 xvfb-run -a -s "-noreset -screen 0 800x600x24" dbus-run-session -- "$0" "$build" "$boards" "$runs"
fi
unset QT_QPA_PLATFORM

kib() { awk -v field="$1:" '$1 == field {print $2}' "/proc/$2/status"; }

# The bare window's peak, once it has painted and settled.
bare() {
  local dir; dir=$(mktemp -d)
  (cd "$dir" && exec "$baseline") &
  local pid=$!
  "$probe" painted "baseline" 20 >/dev/null
  sleep 0.5
  kib VmHWM "$pid"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$dir"
}

play() {
  local game=$1
  local dir; dir=$(mktemp -d)
  # values.dat: ten numbers, × ÷ and powers and roots on, the middle range.
  python3 -c "import sys; b = bytearray(385); b[0] = ${ZIVOKA_BENCH_NUMBERS:-10}; b[128] = 1; b[256] = 1; b[384] = 1; sys.stdout.buffer.write(b)" \
    > "$dir/values.dat"
  (cd "$dir" && exec "$game") &
  local pid=$!
  local id; id=$("$probe" painted "Зивока 1.0" 20)
  sleep 0.3
  local line="start $(kib VmHWM "$pid")/$(kib VmRSS "$pid")"
  # With no window manager the keyboard goes to the window under the pointer:
  # the pointer on the toolbar's empty end.
  "$probe" click "$id" 370 20
  "$probe" key F7
  for board in $(seq "$boards"); do
    "$probe" key F2
    sleep 0.05
    for pair in "1 2" "3 4" "5 6" "7 8"; do
      # shellcheck disable=SC2086
      "$probe" key $pair KP_Add
      sleep 0.15  # the mark's search
    done
    "$probe" key F4
    sleep 0.4   # the hint's search and its box, over the middle of the window
    "$probe" click "$id" 195 176  # the pointer on the box's text, so that its keys go to it
    "$probe" key Return
    sleep 0.05
    if (( board % 20 == 0 )); then line+=" $board:$(kib VmHWM "$pid")/$(kib VmRSS "$pid")"; fi
  done
  echo "$line"
  "$probe" close "$id" >/dev/null 2>&1 || true
  sleep 0.3
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
  rm -rf "$dir"
}

for run in $(seq "$runs"); do
  echo "run $run: bare Qt window peak $(bare) KiB"
  echo "run $run: the game, peak/present KiB at the start and after each 20 boards: $(play "$game")"
  if [ -n "${ZIVOKA_BENCH_BASELINE:-}" ]; then
    echo "run $run: $ZIVOKA_BENCH_BASELINE's game, the same: $(play "$ZIVOKA_BENCH_BASELINE/ui/zivoka")"
  fi
done
