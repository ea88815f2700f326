#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads the game's open menu from the accessibility bus (the window's, or the
# page's in the browser), as a screen reader does: a menu is no child of the
# application on the bus, so it is found from its item that takes the
# keyboard; then every item with the key that gives its command. Prints
# "item: key" a line; fails where no item of a menu takes the keyboard, or
# an item has no key on the bus. An item that opens a submenu has no key of
# its own: its items have theirs.
#   atspi_menu_keys.py PROBE   (the menu open; the probe presses Down)
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

focused = []


def on_focus(event):
    if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
        focused.append(event.source)


def pump(seconds):
    context = GLib.MainContext.default()
    until = time.monotonic() + seconds
    while time.monotonic() < until and not focused:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pump(0.5)
    subprocess.run([sys.argv[1], "key", "Down"], check=True)
    pump(5)
    if not focused:
        print("FAILED: no item of a menu took the keyboard")
        return 1
    menu = focused[-1].parent
    items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
    items = [item for item in items if item is not None and item.getRole() == pyatspi.ROLE_MENU_ITEM and item.name]
    missing = 0
    for item in items:
        attributes = dict(pair.split(":", 1) for pair in item.getAttributes() if ":" in pair)
        if item.childCount > 0 or attributes.get("haspopup") in ("menu", "true"):
            print("%s: (a submenu)" % item.name)
            continue
        action = item.queryAction()
        key = action.getKeyBinding(0) if action.nActions > 0 else ""
        if not key:  # a page's item names its keys as an attribute (aria-keyshortcuts)
            key = attributes.get("keyshortcuts", "")
        print("%s: %s" % (item.name, key or "(no key)"))
        missing += not key
    if len(items) < 2 or missing:
        print("FAILED: %d items, %d without a key" % (len(items), missing))
        return 1
    return 0


sys.exit(main())
