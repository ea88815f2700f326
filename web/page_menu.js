// SPDX-License-Identifier: MIT
// The game panel's menu on the page, as on the desktop: each command with
// its keys, by the pointer, the finger or the control that has the keyboard.
"use strict";

window.zivokaMenu = (function () {
  const data = window.zivokaData;
  const byId = (id) => document.getElementById(id);

  function boardScale() {
    return Number(getComputedStyle(byId("window")).zoom) || 1;
  }

  function closeOutside(event) {
    if (!event.target.closest("#menu")) close();
  }

  // The control that had the keyboard when the menu opened: it has it again
  // once the menu closes, as in the window, and not the page as a whole.
  let before = null;

  function close() {
    const menu = byId("menu");
    if (menu) {
      const hadKeyboard = menu.contains(document.activeElement);
      menu.remove();
      if (hadKeyboard) (before && before.isConnected ? before : byId("window")).focus({ preventScroll: true });
    }
    before = null;
    document.removeEventListener("mousedown", closeOutside, true);
  }

  // The radio items the game has checked, by their commands' names.
  let checked = new Set();
  function check(names) {
    checked = new Set(names);
    for (const radio of document.querySelectorAll("#menu [role=menuitemradio]"))
      radio.setAttribute("aria-checked", String(checked.has(radio.dataset.command)));
  }

  // The items the game greys, by their commands' names: shown, reached by
  // the arrows and read as unavailable, but chosen by no click.
  let greyed = new Set();
  function grey(names) {
    greyed = new Set(names);
    for (const button of document.querySelectorAll("#menu [data-command]"))
      button.setAttribute("aria-disabled", String(greyed.has(button.dataset.command)));
  }

  const ITEMS = "[role=menuitem],[role=menuitemradio]";

  function item(entry, command) {
    const button = document.createElement("button");
    button.type = "button";
    button.setAttribute("role", entry.radio ? "menuitemradio" : "menuitem");
    if (entry.radio) button.setAttribute("aria-checked", String(checked.has(entry.name)));
    button.dataset.command = entry.name;
    button.setAttribute("aria-disabled", String(greyed.has(entry.name)));
    button.innerHTML = "<span></span><kbd></kbd>";
    button.firstChild.textContent = entry.text;
    button.lastChild.textContent = entry.keys.join(", ");
    // The keys once more for a screen reader, in the names the web gives them.
    button.setAttribute("aria-keyshortcuts",
      entry.keys.map((keys) => keys.replace(/\bCtrl\+/g, "Control+")).join(" "));
    button.addEventListener("click", () => {
      if (button.getAttribute("aria-disabled") === "true") return;
      close();
      command(entry.name);
    });
    // The item under the pointer is the menu's current item, as in the
    // window's menus: one item lit, and the arrows go on from it.
    button.addEventListener("pointermove", (event) => {
      if (event.pointerType === "touch") return;  // a finger's swipe scrolls the menu
      if (document.activeElement !== button) button.focus({ preventScroll: true });
      if (!button.closest(".submenu")) closeSubmenus(byId("menu"));
    });
    return button;
  }

  // A submenu's item in the menu: it opens its list beside itself, where
  // the list's radio items stand.
  function submenuItem(name) {
    const opener = document.createElement("button");
    opener.type = "button";
    opener.setAttribute("role", "menuitem");
    opener.setAttribute("aria-haspopup", "menu");
    opener.setAttribute("aria-expanded", "false");
    opener.innerHTML = "<span></span><kbd aria-hidden=\"true\">\u25b8</kbd>";
    opener.firstChild.textContent = name;
    const list = document.createElement("div");
    list.className = "submenu";
    list.setAttribute("role", "menu");
    list.setAttribute("aria-label", name);
    list.hidden = true;
    // A finger has no pointer to move off the item: its second tap closes the
    // submenu, which may stand over other items of a menu in columns.
    let finger = false;
    opener.addEventListener("pointerdown", (event) => { finger = event.pointerType === "touch"; });
    opener.addEventListener("click", () => {
      if (finger && !list.hidden) {
        closeSubmenus(byId("menu"));
        opener.focus({ preventScroll: true });
      } else openSubmenu(opener, list, true);
      finger = false;
    });
    opener.addEventListener("pointermove", (event) => {
      if (event.pointerType === "touch") return;
      if (document.activeElement !== opener) opener.focus({ preventScroll: true });
      openSubmenu(opener, list, false);
    });
    return { opener, list };
  }

  function closeSubmenus(menu) {
    for (const list of menu.querySelectorAll(".submenu")) list.hidden = true;
    for (const opener of menu.querySelectorAll("[aria-haspopup]")) opener.setAttribute("aria-expanded", "false");
  }

  // A submenu beside its item: to its right where the screen has room, else
  // to its left, else on the side with more room as far as the screen's edge;
  // level with its item, or higher as far as it takes to end on the screen,
  // and scrolling where it is taller than the screen. Worked out in the
  // screen's pixels and given in the board's.
  function placeBeside(opener, list) {
    const scale = boardScale();
    list.style.maxHeight = "";
    list.style.left = list.style.top = "0px";
    if (list.getBoundingClientRect().height > window.innerHeight) list.style.maxHeight = window.innerHeight / scale + "px";
    const origin = list.getBoundingClientRect();
    const item = opener.getBoundingClientRect();
    const roomRight = window.innerWidth - item.right;
    let x = item.right;
    if (origin.width > roomRight) x = origin.width <= item.left || item.left > roomRight ? item.left - origin.width : item.right;
    x = Math.max(0, Math.min(x, window.innerWidth - origin.width));
    const y = Math.max(0, Math.min(item.top, window.innerHeight - origin.height));
    list.style.left = (x - origin.left) / scale + "px";
    list.style.top = (y - origin.top) / scale + "px";
  }

  // A submenu under its item, in a menu that scrolls: the menu stays on the
  // screen, and scrolls as far as it takes to show the whole submenu with
  // its item, or as much of it as the screen holds.
  function showUnder(menu, opener, list) {
    const scale = boardScale();
    const room = menu.getBoundingClientRect();
    if (room.bottom > window.innerHeight)
      menu.style.top = Math.max(0, window.innerHeight - room.height) / scale + "px";
    const seen = menu.getBoundingClientRect();
    const top = seen.top + menu.clientTop * scale;
    const bottom = top + menu.clientHeight * scale;
    const below = list.getBoundingClientRect().bottom - bottom;
    if (below > 0) menu.scrollTop += Math.min(below, opener.getBoundingClientRect().top - top) / scale;
  }

  // The keyboard goes to the item checked, or the first.
  function openSubmenu(opener, list, withKeyboard) {
    const menu = byId("menu");
    if (list.hidden) {
      closeSubmenus(menu);
      list.hidden = false;
      opener.setAttribute("aria-expanded", "true");
      if (menu.classList.contains("inline")) showUnder(menu, opener, list);
      else placeBeside(opener, list);
    }
    if (withKeyboard) (list.querySelector("[aria-checked=true]") || list.querySelector(ITEMS)).focus();
  }

  function moveByKeys(menu) {
    menu.addEventListener("keydown", (event) => {
      const here = document.activeElement;
      const list = here && here.closest(".submenu");
      const items = [...(list || menu).querySelectorAll(ITEMS)].filter((element) => element.closest(".submenu") === list);
      const at = items.indexOf(here);
      const opener = list && list.previousElementSibling;
      if (list && (event.key === "Escape" || event.key === "ArrowLeft")) {
        closeSubmenus(menu);
        opener.focus();
      } else if (event.key === "Escape") close();
      else if (event.key === "ArrowRight" && here && here.getAttribute("aria-haspopup")) here.click();
      else if (event.key === "ArrowDown") items[(at + 1) % items.length].focus();
      else if (event.key === "ArrowUp") items[(at - 1 + items.length) % items.length].focus();
      else return;
      event.preventDefault();
      event.stopPropagation();
    });
  }

  // A menu in columns (a phone on its side) has as many as it takes to hold
  // every item within the screen's height, where the screen is wide enough:
  // the items past the last column would stand off the screen, beside it.
  function fitColumns(menu, columns) {
    const items = [...menu.querySelectorAll(ITEMS)].filter((item) => !item.closest(".submenu"));
    const last = () => Math.max(...items.map((item) => item.getBoundingClientRect().right));
    while (last() > menu.getBoundingClientRect().right + 0.5 &&
           menu.getBoundingClientRect().width * (columns + 1) / columns <= window.innerWidth)
      menu.style.columnCount = String(++columns);
  }

  // Opens at the page's point x, y; command(name) runs the chosen item.
  function open(x, y, command) {
    close();
    before = document.activeElement;
    const menu = document.createElement("div");
    menu.id = "menu";
    let submenu = null;
    for (const entry of data.keys.commands) {
      if (entry.separator && menu.childElementCount) menu.appendChild(document.createElement("hr"));
      if (!entry.submenu) {
        submenu = null;
        menu.appendChild(item(entry, command));
        continue;
      }
      if (!submenu || submenu.opener.firstChild.textContent !== entry.submenu) {
        submenu = submenuItem(entry.submenu);
        menu.append(submenu.opener, submenu.list);
      }
      submenu.list.appendChild(item(entry, command));
    }
    moveByKeys(menu);
    // The panel's own menu stands within it: a screen reader moving into it
    // does not say the player left the panel, where the window's says nothing.
    byId("GamePanel").appendChild(menu);
    // The menu is drawn at the board's scale, so its place is given in the board's pixels.
    const scale = boardScale();
    const columns = Number(getComputedStyle(menu).columnCount) || 1;
    if (columns > 1) menu.classList.add("columns");
    else if (menu.getBoundingClientRect().height > window.innerHeight || matchMedia("(pointer: coarse)").matches)
      menu.classList.add("inline");
    menu.style.maxHeight = window.innerHeight / scale + "px";
    if (columns > 1) fitColumns(menu, columns);
    const room = menu.getBoundingClientRect();
    menu.style.left = Math.max(0, Math.min(x, window.innerWidth - room.width)) / scale + "px";
    menu.style.top = Math.max(0, Math.min(y, window.innerHeight - room.height)) / scale + "px";
    menu.querySelector(ITEMS).focus();
    // A screen reader reads a menu whole as it appears, unless it shows an
    // item chosen, which a page's menu cannot: it is a menu from the frame
    // after it appears, once its first item has the keyboard, and the
    // screen reader says that item alone, as in the window.
    requestAnimationFrame(() => setTimeout(() => menu.setAttribute("role", "menu"), 0));
    setTimeout(() => document.addEventListener("mousedown", closeOutside, true), 0);
  }

  // From the keyboard, by the control that has it.
  function openHere(command) {
    if (!window.zivokaDraw.visible("GamePanel")) return;
    const panel = byId("GamePanel");
    const at = (document.activeElement && panel.contains(document.activeElement) ? document.activeElement : panel)
      .getBoundingClientRect();
    open(at.left + at.width / 2, at.top + at.height / 2, command);
  }

  return { open, openHere, close, check, grey };
})();
