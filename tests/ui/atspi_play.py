#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Plays one example to "ПОБЕДА!" as a screen-reader user would: only through
# what the game shows on the accessibility bus (names, states, actions),
# never its memory or its pixels. Run inside a session with the bus.
import re
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = time.monotonic() + 60


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def walk(node):
    if node is None:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def wait_for(what, find, seconds=None):
    until = DEADLINE if seconds is None else min(DEADLINE, time.monotonic() + seconds)
    while time.monotonic() < until:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.05)
    if seconds is None:
        fail("never appeared: " + what)
    return None


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name in ("Зивока", "zivoka"):
            return app
    return None


def control(app, pattern):
    for node in walk(app):
        if node.name and re.fullmatch(pattern, node.name) and showing(node):
            return node
    return None


def press(node):
    node.queryAction().doAction(0)


heard = []


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def on_name(event):
    heard.append(event.source.name if event.source else "")


# Merges as the board offers them: A first, B second.
def merges(a, b):
    out = []
    if a + b <= 10000:
        out.append(("Сложение", a + b))
    if a - b >= -10000:
        out.append(("Вычитание", a - b))
    if a * b <= 10000:
        out.append(("Умножение", a * b))
    if b != 0 and a % b == 0:
        out.append(("Деление", a // b))
    return [(name, r) for name, r in out if -32768 <= r <= 32767]


def solve(numbers, answer, dead):
    if len(numbers) == 1:
        return [] if numbers[0] == answer else None
    key = tuple(sorted(numbers))
    if key in dead:
        return None
    for i, a in enumerate(numbers):
        for j, b in enumerate(numbers):
            if i == j:
                continue
            for name, r in merges(a, b):
                rest = [n for k, n in enumerate(numbers) if k not in (i, j)] + [r]
                path = solve(rest, answer, dead)
                if path is not None:
                    return [(a, b, name, r)] + path
    dead.add(key)
    return None


def free_slots(app):
    slots = {}
    for node in walk(app):
        # The slot the keyboard goes to with a new example says the answer too.
        m = re.fullmatch(r"Ячейка (\d+): (-?\d+), свободно(\. Новый пример, ответ -?\d+)?", node.name or "")
        if m and showing(node):
            slots.setdefault(int(m.group(2)), []).append(node)
    return slots


def main():
    # Listening before the game starts: the game asks the registry at its
    # start which events anyone listens for.
    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pump()
    if len(sys.argv) > 1:
        open(sys.argv[1], "w").close()
    app = wait_for("the game on the bus", game)
    # The game learns of a new listener through the registry, a moment after
    # it registers: a new example is asked for until its answer is heard.
    press(wait_for("the Start button", lambda: control(app, "Старт")))
    for attempt in range(5):
        answer_label = wait_for("the answer", lambda: control(app, r"Ответ: -?\d+"))
        if wait_for("the new answer announced as a name change",
                    lambda: any(name == answer_label.name for name in heard), seconds=3):
            break
        heard.clear()
        press(wait_for("another example", lambda: control(app, "Другой пример")))
    else:
        fail("a new answer was never announced as a name change")
    answer = int(answer_label.name.split(": ")[1])
    slots = wait_for("the numbers", lambda: free_slots(app))
    numbers = [value for value, nodes in slots.items() for _ in nodes]
    print("heard the numbers", numbers, "and the answer", answer)
    path = solve(numbers, answer, set())
    if path is None:
        fail("no way to the answer from what the bus says")
    for a, b, operation, result in path:
        def both():
            slots = free_slots(app)
            need = 2 if a == b else 1
            if len(slots.get(a, [])) >= need and len(slots.get(b, [])) >= 1:
                return slots
            return None
        slots = wait_for("%d and %d on the board" % (a, b), both)
        first = slots[a].pop()
        second = slots[b].pop()
        press(first)
        wait_for("A marked", lambda: "выбрано первым" in (first.name or ""))
        press(second)
        button = wait_for("the operation's result", lambda: control(app, "%s, получится %d" % (operation, result)))
        press(button)
        print("%d and %d: %s gives %d" % (a, b, operation, result))
    victory = wait_for("the verdict", lambda: control(app, "ПОБЕДА!"))
    ok = wait_for("its button", lambda: next((n for n in walk(victory) if n.name == "ОК"), None))
    press(ok)
    print("ПОБЕДА! heard through the bus")


main()
