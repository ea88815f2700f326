#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a screen reader's review of the game finds on the accessibility bus:
# every object of the game's window that is showing, by its name and its
# text, as Orca's flat review reads them. Prints them a line each; fails
# where a word that must be there is missing, or one that must not is found.
#   atspi_showing.py TITLE --has WORDS ... --not WORDS ...
import sys

import pyatspi


def frames(title):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name and title in window.name:
                yield window


def showing(node, depth=0, out=None):
    out = [] if out is None else out
    if node is None or depth > 40:
        return out
    try:
        states = node.getState()
    except Exception:
        return out
    if not states.contains(pyatspi.STATE_SHOWING):
        return out
    words = node.name or ""
    try:
        text = node.queryText()
        words = (words + " " + text.getText(0, text.characterCount)).strip()
    except NotImplementedError:
        pass
    except Exception:
        pass
    if words:
        out.append(words)
    for child in node:
        showing(child, depth + 1, out)
    return out


def main():
    args = sys.argv[1:]
    title = args.pop(0)
    wanted, unwanted = [], []
    target = wanted
    for arg in args:
        if arg == "--has":
            target = wanted
        elif arg == "--not":
            target = unwanted
        else:
            target.append(arg)
    lines = []
    for frame in frames(title):
        lines += showing(frame)
    for line in lines:
        print(line.replace("\n", " "))
    missing = [w for w in wanted if not any(w in line for line in lines)]
    found = [w for w in unwanted if any(w in line for line in lines)]
    if not lines or missing or found:
        print("FAILED: %d showing; missing %s; found %s" % (len(lines), missing, found))
        return 1
    return 0


sys.exit(main())
