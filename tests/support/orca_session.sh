#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One session of a screen reader's test (orca.sh), inside its own session bus:
# the accessibility bus, a window manager, Orca, and the game in one of its
# editions, the window or the page in Chromium. One example is played by keys
# only, as a blind player plays it, and after each key the test waits for
# the words a player must hear:
#   the first toolbar button at the start, and its key from its tooltip;
#   the count's bar and an operations' box, each with its new value as the
#   keys change it; the new answer after F2, and once after an example
#   opened by its code, typed into its box, which is read once; each pick
#   ("первым"); the first operation after the second pick, with what it
#   gives and both picks ("вторым"); the merged slot's new value; the
#   verdict's box ("ПОБЕДА!" or "ОШИБКА"), read once; the next example once the box is
#   closed, and a pick by its key after it; the undo and redo keys with the Russian layout locked, each
#   heard although the slot's words are the same again (the code's 39 + 0);
#   the game panel's menu from the menu key and from Shift+F10, its first
#   item alone (and no word of leaving the panel), and the control again
#   after it; the hint's box and its words, and the control again after it.
#   The answer is said once, with the first slot, not again by the board
#   nor after a box; again after F2 with the keyboard on the first slot
#   already; on request (F8) and where Tab reaches it. The help's text as F1
#   shows it; why "/" does nothing on 39 and 0; the picks told once a pair,
#   not again at the next operation; and a review of the accessibility bus
#   (atspi_showing.py), and on the window Orca's own review by its keys,
#   find the answer and none of the intro screen under the game panel.
#   A box that follows a box (a code refused) is read whole.
#   Each new example's first slot is said once, with its answer, also as a
#   box closes onto it. The level's keys are heard as a hand presses them,
#   Alt let go last; on the page the command buttons keep the screen reader
#   handing the keys to the game; the example lost comes back (F9) with its
#   box, then its board said once with its answer and as the lost one; a
#   day's example from the menu says its first slot once too.
#   orca_session.sh window GAME
#   orca_session.sh page PAGE_DIR CHROMIUM NODE SERVE_SCRIPT
set -euo pipefail
edition=$1
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 0.5
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
}
trap stop EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$DIR/bus.log" 2>&1 & pids+=($!)
# Runs a check every 50 ms until it holds, for at most the seconds given.
wait_until() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 20))); do "$@" && return 0; sleep 0.05; done
  "$@"
}
display_answers() { xdpyinfo >/dev/null 2>&1; }
screen_has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# The X server may still be coming up, slowly on a machine busy with other
# tests: a window manager that finds no display gives up, and no window is
# then ever given the keyboard; only one that has taken the screen gives it.
wait_until 60 display_answers || { echo "FAILED: the X server at $DISPLAY never answered" >&2; exit 1; }
# Even a display that answered can refuse a client for a moment while the
# machine is busy (openbox then says it failed to open it and quits): it is
# started again, three times at most.
for attempt in 1 2 3; do
  openbox >"$DIR/wm.log" 2>&1 & pids+=($!)
  wait_until 10 screen_has_window_manager && break
  echo "the window manager did not take the screen (attempt $attempt):" >&2
  cat "$DIR/wm.log" >&2
done
screen_has_window_manager || { echo "FAILED: the window manager never took the screen" >&2; exit 1; }
# The desktop's switch for the screen reader, as a player turns it on; it
# also starts the settings service before Orca asks it for its settings.
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
/usr/bin/python3 "$SUPPORT/orca_line_buffered.py" "$ORCA_LOG" >"$DIR/orca.out" 2>&1 & pids+=($!)

# The lines Orca spoke since the mark, one a line.
spoken() { grep -a "SPEECH OUTPUT:" "$ORCA_LOG" 2>/dev/null | tail -n +$((mark + 1)) | sed -e "s/^.*SPEECH OUTPUT: .//" -e "s/.{.established.*$//" -e "s/\\. *$//"; }
mark=0
heard_so_far() { mark=$(grep -ac "SPEECH OUTPUT:" "$ORCA_LOG" 2>/dev/null || true); }
# Waits until Orca has spoken a line matching the pattern since the mark; prints it.
hear() {
  local what=$1 pattern=$2
  for _ in $(seq 400); do
    line=$(spoken | grep -E -m1 -- "$pattern" || true)
    if [ -n "$line" ]; then echo "heard ($what): $line" >&2; echo "$line"; return 0; fi
    sleep 0.05
  done
  echo "FAILED: never heard $what (/$pattern/); Orca said:" >&2
  spoken | sed "s/^/  /" >&2
  exit 1
}
press() { heard_so_far; "$PROBE" key "$@"; }
# Fails unless Orca said a line matching the pattern once since the mark,
# after half a second for whatever else comes with it.
heard_once() {
  local what=$1 pattern=$2
  sleep 0.5
  if [ "$(spoken | grep -Ec -- "$pattern")" != 1 ]; then
    echo "FAILED: heard $what more than once; Orca said:" >&2
    spoken | sed "s/^/  /" >&2
    exit 1
  fi
}
# Fails unless the words matching the pattern were said once since the mark,
# after half a second, in one line or in several: "Ячейка 1: 5, свободно.
# Ячейка 1: 5, свободно. Новый пример" says the slot twice in one line.
said_once() {
  local what=$1 pattern=$2
  sleep 0.5
  if [ "$(spoken | grep -Eo -- "$pattern" | wc -l)" != 1 ]; then
    echo "FAILED: heard $what other than once; Orca said:" >&2
    spoken | sed "s/^/  /" >&2
    exit 1
  fi
}
# Fails if Orca says a line matching the pattern within a second of the mark.
not_hear() {
  local what=$1 pattern=$2
  sleep 1
  if spoken | grep -Eq -- "$pattern"; then
    echo "FAILED: heard $what (/$pattern/); Orca said:" >&2
    spoken | sed "s/^/  /" >&2
    exit 1
  fi
}

# The page as a player opens it: served from this machine, in a browser
# window of its own with the browser's accessibility on, in Russian (a
# browser in another language offers to translate the page, and says so),
# wide enough for the command buttons beside the board,
# without the warning bar a browser run with --no-sandbox shows (as root
# it must be), which a player's browser does not have.
open_page() {
  local page=$1 chromium=$2 node=$3 serve=$4 address=
  "$node" "$serve" "$page" 0 >"$DIR/serve.log" 2>&1 & pids+=($!)
  for _ in $(seq 200); do
    address=$(grep -o "http://[0-9.:]*/" "$DIR/serve.log" || true)
    [ -n "$address" ] && break
    sleep 0.05
  done
  [ -n "$address" ] || { echo "FAILED: the page's server did not start" >&2; cat "$DIR/serve.log" >&2; exit 1; }
  # A Russian reader's browser: Russian among its languages, no offer to translate from it.
  mkdir -p "$DIR/browser/Default"
  echo '{"intl": {"accept_languages": "ru,en-US"}, "translate_blocked_languages": ["ru"]}' >"$DIR/browser/Default/Preferences"
  "$chromium" --no-sandbox --test-type --user-data-dir="$DIR/browser" --no-first-run --no-default-browser-check --disable-gpu \
    --force-renderer-accessibility --lang=ru --disable-background-networking --disable-component-update --disable-sync \
    --window-size=900,520 --app="$address" >"$DIR/browser.log" 2>&1 & pids+=($!)
}

for _ in $(seq 300); do grep -aq "EVENT MANAGER: Activating" "$ORCA_LOG" 2>/dev/null && break; sleep 0.05; done
case $edition in
  window) QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$2" 2>"$DIR/game.log" & pids+=($!) ;;
  page) open_page "$2" "$3" "$4" "$5" ;;
  *) echo "no edition $edition" >&2; exit 2 ;;
esac
"$PROBE" wait "Зивока 1.0" 30 >/dev/null
hear "the first toolbar button" "^Старт push button" >/dev/null
hear "its tooltip, with its key" "^Новый пример \(клавиша F2\)$" >/dev/null
# Orca reads the new window for a while; a key sent meanwhile waits on it
# and may be lost.
sleep 2

# Settings and exit have no key: Tab reaches them on the toolbar.
press Tab
hear "the next toolbar button" "^Настройки push button" >/dev/null
# Return presses the button the keyboard is on, as Space does.
press Return
hear "the settings panel's first control" "Количество чисел в примере" >/dev/null
# Settings changed by keys, each heard with its new value, the keyboard
# staying on it; each is put back, so that the example below has five numbers.
press Right
hear "the count, one more" "^6$" >/dev/null
press Left
hear "the count as it was" "^5$" >/dev/null
press Tab
hear "the first operations' box" "^Умножение и деление check box checked" >/dev/null
press space
hear "the box, unchecked, still on it" "^not checked$" >/dev/null
press space
hear "the box, checked again" "^checked$" >/dev/null
# The range's options: Tab reaches the chosen one, the arrows choose another.
press Tab Tab
hear "the range's chosen option" "-50\.\.\.50" >/dev/null
press Down
hear "the next range" "-100\.\.\.100" >/dev/null
press Up
hear "the range as it was" "-50\.\.\.50" >/dev/null

# The help is read out: its lines are no stop of the keyboard's.
press F1
hear "the help's text" "У Вас есть ответ и числа, из которых он получился" >/dev/null

press F2
answer=$(hear "the new answer" "Новый пример, ответ -?[0-9]+" | sed -E "s/.*ответ (-?[0-9]+).*/\1/")
count=$(spoken | grep -Eo "^Ячейка 1: " | wc -l)
[ "$count" -ge 1 ] || { echo "FAILED: the first slot was not heard with the answer" >&2; exit 1; }
not_hear "the answer said again by the board" "^Ответ: "
# A review of the window finds the board and the answer, and nothing of the
# intro screen under the game panel.
/usr/bin/python3 "$SUPPORT/atspi_showing.py" "Зивока" --has "Ответ: $answer" "Ячейка 1" --not "Представляет" "©" \
  >"$DIR/showing.txt" || { cat "$DIR/showing.txt" >&2; exit 1; }
# So does Orca's own review of the window, by its keys, from the top line by
# line. Not in the browser: there Orca 43's review passes through the
# browser's own panels (its log names each) and never reaches the page's
# document, whatever the page holds.
if [ "$edition" = window ]; then
  press Insert+KP_Home
  for _ in $(seq 14); do sleep 0.3; "$PROBE" key KP_Page_Up; done
  hear "the answer in Orca's review of the window" "Ответ: $answer" >/dev/null
  not_hear "the intro screen in Orca's review" "Представляет|©"
fi
# Another example with the keyboard already on the first slot: its answer is said too.
press F2
hear "the next answer, the keyboard staying on the first slot" "Новый пример, ответ -?[0-9]+" >/dev/null
said_once "the first slot with the next answer" "Ячейка 1: "

# A code that is none: the refusal's box, which the code's box brings, is
# read whole, its title and its words, not by its button alone.
press Control+o
hear "the code's box" "Код примера или дата" >/dev/null
"$PROBE" key q
press Return
hear "the refusal's box, by its title" "Открыть пример( dialog)?$|Открыть пример dialog Это не код" >/dev/null
hear "the refusal's box, by its words" "Это не код примера: «q»" >/dev/null
press Return
hear "the control again after the refusal" "^Ячейка 1: .*push button" >/dev/null

# An example opened by its code, typed into its box: 39, 0, ... and 39 + 0 is
# 39, so that the merge taken back below leaves the first slot's words as
# they were, and they must be said again.
press Control+o
hear "the code's box" "^Код примера или дата \(например, Z511-7K3M9QXA-2 или 31\.12\.2026\):" >/dev/null
heard_once "the code's box" "Код примера"
for key in Z 5 1 1 0 0 0 0 0 0 4 0 S; do "$PROBE" key "$key"; done
press Return
hear "the code's example" "^(notification )?Ячейка 1: 39, свободно. Новый пример, ответ -57" >/dev/null
heard_once "the code's example" "Новый пример, ответ -57"
said_once "the code's first slot, as its box closes" "Ячейка 1: 39"

# Five numbers, as a new player has them: each merge takes slot 1 and the next.
# Escape drops a pick, and says so.
press 1
hear "a pick to drop" "Ячейка 1: 39, выбрано первым, A" >/dev/null
press Escape
hear "the pick dropped" "Выбор снят" >/dev/null

for second in 2 3 4 5; do
  press 1
  hear "the first pick" "Ячейка 1: -?[0-9]+, выбрано первым, A" >/dev/null
  if [ "$second" = 2 ]; then
    # The answer, on request and as a stop of Tab.
    press F8
    hear "the answer, asked for" "Ответ: -57" >/dev/null
    press Tab Tab Tab Tab Tab
    hear "the answer, reached by Tab" "^Ответ: -57" >/dev/null
  fi
  press "$second"
  result=$(hear "what the first operation gives" "^[^,]+, получится -?[0-9]+(\. .*выбрано вторым)? push button" | sed -E "s/^[^,]+, получится (-?[0-9]+).*/\1/")
  hear "both picks" "выбрано первым, B = -?[0-9]+, выбрано вторым" >/dev/null
  heard_once "the picks" "выбрано вторым"
  if [ "$second" = 2 ]; then
    # 39 and 0: a key that can do nothing says why.
    press slash
    hear "why there is no division" "Деление нельзя: на ноль не делят" >/dev/null
    # The picks are told once a pair, not again at the next operation.
    press Right
    hear "the next operation" "^Вычитание, получится 39" >/dev/null
    not_hear "the picks told again" "выбрано вторым"
    press Left
    hear "the first operation again" "^Сложение, получится 39" >/dev/null
    press space
    hear "the merged slot" "Ячейка 1: $result, свободно" >/dev/null
    # The same keys on the Russian layout: Ctrl+Z types Ctrl+я there.
    setxkbmap -layout us,ru
    "$PROBE" group 1
    press Control+z
    hear "the merge taken back, on the Russian layout" "Ячейка 1: 39, свободно" >/dev/null
    hear "which merge was taken back" "Ход отменён: 39 \+ 0" >/dev/null
    press Control+y
    hear "the merge done again, on the Russian layout" "Ячейка 1: $result, свободно" >/dev/null
    press Control+y
    hear "nothing more to make again" "Нечего повторить" >/dev/null
    "$PROBE" group 0
  elif [ "$second" = 5 ]; then
    press space
    hear "the verdict" "ПОБЕДА!|ОШИБКА" >/dev/null
    hear "the verdict in words" "Вы все сделали (правильно!|не так)" >/dev/null
    heard_once "the verdict's box" "Вы все сделали"
    press Return
    hear "the next example, after the box" "Новый пример, ответ -?[0-9]+" >/dev/null
    said_once "the next example's first slot, as the box closes" "Ячейка 1: "
    # The keys of play still reach the game after a box, not the screen
    # reader's own keys of reading (there "1" goes to a heading).
    press 1
    hear "a pick after the box" "Ячейка 1: -?[0-9]+, выбрано первым" >/dev/null
    press Control+z
    hear "the pick taken back" "Ячейка 1: -?[0-9]+, свободно" >/dev/null
  else
    press space
    hear "the merged slot" "Ячейка 1: $result, свободно" >/dev/null
  fi
done

press Menu
hear "the menu from the menu key" "^Отменить ход" >/dev/null
not_hear "the menu read whole as it opens" "^Статистика"
not_hear "the panel left for its own menu" "leaving panel"
press Down
hear "the next item of the menu" "^Повторить ход" >/dev/null
press Escape
hear "the control again after the menu" "^Ячейка 1: .*push button" >/dev/null
press Shift+F10
hear "the menu from Shift+F10" "^Отменить ход" >/dev/null
# The menu as the bus holds it while open: each item with its key.
/usr/bin/python3 "$SUPPORT/atspi_menu_keys.py" "$PROBE" >"$DIR/menu.txt" || { cat "$DIR/menu.txt" >&2; exit 1; }
sed "s/^/menu on the bus: /" "$DIR/menu.txt" >&2
press Escape
hear "the control again after the menu" "^Ячейка 1: .*push button" >/dev/null
press F4
hear "the hint's box" "Подсказка" >/dev/null
hear "the hint in words" "получится -?[0-9]+|ответ уже не получить" >/dev/null
press Escape
hear "the control again after the hint's box" "^Ячейка 1: .*push button" >/dev/null
not_hear "the answer again once the box is gone" "^Ответ: "

# The level's keys as a player's hand presses them: the digit let go first,
# Ctrl, then Alt a moment later. A page's screen reader takes words that
# come after Alt and a digit for a switch of the browser's tab and drops them.
heard_so_far; "$PROBE" hold 0.5 Control+Alt+3
hear "the level chosen by its key" "Сложность «Трудный»" >/dev/null
heard_so_far; "$PROBE" hold 0.5 Control+Alt+0
hear "the level put back by its key" "Сложность «Как в настройках»" >/dev/null

# The page's command buttons beside the board are part of its game: the
# screen reader stays in its focus mode on them, and the number keys still
# pick a number after them (in browse mode "1" goes to a heading).
if [ "$edition" = page ]; then
  heard_so_far
  for _ in $(seq 12); do
    "$PROBE" key Tab
    sleep 0.4
    spoken | grep -q "^Статистика push button" && break
  done
  hear "the last command button, by Tab" "^Статистика push button" >/dev/null
  if spoken | grep -q "Browse mode"; then
    echo "FAILED: the command buttons took the screen reader to its browse mode; Orca said:" >&2
    spoken | sed "s/^/  /" >&2
    exit 1
  fi
  press 1
  hear "a pick by its key, after the command buttons" "Ячейка 1: -?[0-9]+, выбрано первым" >/dev/null
  press Escape
  hear "the pick dropped" "Выбор снят" >/dev/null
fi

# The example lost above back for a second try: its box, then the board
# said once, with its answer and that it is the lost one.
press F9
hear "the second try's box" "Проигранный пример снова на доске, таким" >/dev/null
press Return
hear "the lost example, back" "Ячейка 1: 39, свободно. Проигранный пример снова на доске, ответ -57" >/dev/null
said_once "the lost example's first slot" "Ячейка 1: 39"

# A new example from the menu: its first slot said once as the menu closes onto it.
press Shift+F10
hear "the menu from Shift+F10" "^Отменить ход" >/dev/null
# Down to "Пример дня", however many items before it are greyed and passed
# by: after each Down, what Orca says of the item it reached.
for _ in $(seq 12); do
  before=$(spoken | wc -l)
  "$PROBE" key Down
  for _ in $(seq 40); do [ "$(spoken | wc -l)" -gt "$before" ] && break; sleep 0.05; done
  sleep 0.2
  spoken | tail -n +$((before + 1)) | grep -q "^Пример дня" && break
done
press Right
hear "the day's submenu" "^Первый нерешённый" >/dev/null
press Return
hear "the day's example, from the menu" "Новый пример, ответ -?[0-9]+" >/dev/null
said_once "the day's example's first slot, as the menu closes" "Ячейка 1: "
echo "every line was heard; the answer was $answer" >&2
