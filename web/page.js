// SPDX-License-Identifier: MIT
// The page's side of the web control surface: it shows what the game sets,
// hands the player's clicks and keys to the game one at a time, and has the
// game's folder kept in the browser's storage. No rule of the game is here.
"use strict";

(function () {
  const data = window.zivokaData;
  const byId = (id) => document.getElementById(id);
  let game = 0;        // the running game, as the module knows it
  let ended = false;
  let clipboard = "";
  let modalOpen = false;
  const queue = [];    // the player's input, handled strictly in order
  let busy = false;
  let saving = false;

  function input(element) {
    return element.tagName === "INPUT" ? element : element.querySelector("input");
  }

  function setCaption(id, text) {
    const element = byId(id);
    if (!element) return;
    if (element.classList.contains("panel")) element.querySelector(".title").textContent = text;
    else if (element.classList.contains("check")) element.querySelector("span").textContent = text;
    else if (!element.querySelector("img")) element.textContent = text;
  }

  // What a screen reader says of a control; for a check box or an option, of its box.
  function setName(id, name) {
    const element = byId(id);
    if (element) (element.classList.contains("check") ? input(element) : element).setAttribute("aria-label", name);
  }

  function setDescription(id, description) {
    const element = byId(id);
    if (element) element.setAttribute("aria-description", description);
  }

  function setVisible(id, visible) {
    const element = byId(id);
    if (!element) return;
    if (element.classList.contains("preparing")) {  // no longer being drawn unseen
      element.classList.remove("preparing");
      element.inert = false;
    }
    element.hidden = !visible;
  }

  function setEnabled(id, enabled) {
    const element = byId(id);
    if (!element) return;
    const control = "disabled" in element ? element : input(element);
    if (control) control.disabled = !enabled;
    element.classList.toggle("disabled", !enabled);
  }

  // The count's scroll bar: its value and the handle where the value puts it.
  function scrollBar(element) {
    return element && element.getAttribute("role") === "scrollbar" ? element : null;
  }

  function placeHandle(bar) {
    const min = Number(bar.getAttribute("aria-valuemin"));
    const max = Number(bar.getAttribute("aria-valuemax"));
    const steps = max - min + 1;  // one page a step, as the window's bar
    const share = (Number(bar.getAttribute("aria-valuenow")) - min) / steps;
    const handle = bar.querySelector(".handle");
    handle.style.left = share * 100 + "%";
    handle.style.width = 100 / steps + "%";
  }

  function setScroll(bar, value) {
    const min = Number(bar.getAttribute("aria-valuemin"));
    const max = Number(bar.getAttribute("aria-valuemax"));
    bar.setAttribute("aria-valuenow", String(Math.min(max, Math.max(min, value))));
    placeHandle(bar);
  }

  // The player moves the bar: its event only when the value changed.
  function scrollBy(bar, step) {
    const before = Number(bar.getAttribute("aria-valuenow"));
    setScroll(bar, before + step);
    if (Number(bar.getAttribute("aria-valuenow")) !== before) press(bar.id);
  }

  function listenToScrollBar(bar) {
    placeHandle(bar);
    bar.querySelector(".less").addEventListener("mousedown", (event) => { event.preventDefault(); scrollBy(bar, -1); });
    bar.querySelector(".more").addEventListener("mousedown", (event) => { event.preventDefault(); scrollBy(bar, 1); });
    const groove = bar.querySelector(".groove");
    groove.addEventListener("mousedown", (event) => {
      if (event.target !== groove) return;
      event.preventDefault();
      const handle = bar.querySelector(".handle").getBoundingClientRect();
      scrollBy(bar, event.clientX < handle.left ? -1 : 1);
    });
    bar.querySelector(".handle").addEventListener("pointerdown", (event) => {
      event.preventDefault();
      const handle = event.currentTarget;
      handle.setPointerCapture(event.pointerId);
      const move = (moved) => {
        const rect = groove.getBoundingClientRect();
        const min = Number(bar.getAttribute("aria-valuemin"));
        const steps = Number(bar.getAttribute("aria-valuemax")) - min + 1;
        const at = min + Math.floor(((moved.clientX - rect.left) / rect.width) * steps);
        scrollBy(bar, at - Number(bar.getAttribute("aria-valuenow")));
      };
      handle.addEventListener("pointermove", move);
      handle.addEventListener("pointerup", () => handle.removeEventListener("pointermove", move), { once: true });
    });
    bar.addEventListener("keydown", (event) => {
      const steps = { ArrowLeft: -1, ArrowDown: -1, PageDown: -1, ArrowRight: 1, ArrowUp: 1, PageUp: 1 };
      if (event.key in steps) scrollBy(bar, steps[event.key]);
      else if (event.key === "Home") scrollBy(bar, -100);
      else if (event.key === "End") scrollBy(bar, 100);
      else return;
      event.preventDefault();
      event.stopPropagation();
    });
  }

  function setValue(id, value) {
    const element = byId(id);
    if (scrollBar(element)) { setScroll(element, value); return; }
    const control = element && input(element);
    if (!control) return;
    if (control.type === "range") control.value = String(value);
    else control.checked = value === 1;
  }

  function value(id) {
    const element = byId(id);
    if (scrollBar(element)) return Number(element.getAttribute("aria-valuenow"));
    const control = element && input(element);
    if (!control) return 0;
    if (control.type === "range") return Number(control.value);
    return control.checked ? 1 : 0;
  }

  // Shown, and in a shown panel: what a player can see and reach.
  function visible(id) {
    for (let element = byId(id); element && element.id !== "window"; element = element.parentElement)
      if (element.hidden || element.classList.contains("preparing")) return 0;
    return byId(id) ? 1 : 0;
  }

  function reachable(element) {
    const control = "disabled" in element ? element : input(element);
    return visible(element.id) && !(control && control.disabled);
  }

  function newString(text) {
    const size = lengthBytesUTF8(text) + 1;
    const pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
  }

  // A box over the page that keeps every other control out of reach until
  // it is answered; the promise gives the button pressed.
  function modal(build) {
    modalOpen = true;
    const before = document.activeElement;
    const shade = document.createElement("div");
    shade.id = "modal";
    const box = document.createElement("div");
    box.className = "box";
    box.setAttribute("role", "alertdialog");
    box.setAttribute("aria-modal", "true");
    shade.appendChild(box);
    return new Promise((resolve) => {
      const close = (answer) => {
        shade.remove();
        modalOpen = false;
        if (before && before.isConnected && reachable(before)) before.focus();
        else byId("window").focus();
        resolve(answer);
      };
      build(box, close);
      document.body.appendChild(shade);
      (box.querySelector(".entry") || box.querySelector("button")).focus();
    });
  }

  function caption(box, title) {
    const bar = document.createElement("div");
    bar.className = "caption";
    bar.id = "modal-title";
    bar.textContent = title;
    box.setAttribute("aria-labelledby", bar.id);
    box.appendChild(bar);
  }

  function buttons(box, list) {
    const row = document.createElement("div");
    row.className = "buttons";
    for (const [text, act] of list) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = text;
      button.addEventListener("click", act);
      row.appendChild(button);
    }
    box.appendChild(row);
    return row;
  }

  const YES = 6, NO = 7, OK = 1;
  const ICONS = { 16: ["critical", "×"], 32: ["question", "?"], 48: ["exclamation", "!"], 64: ["information", "i"] };

  function messageBox(text, title, style) {
    return modal((box, close) => {
      caption(box, title);
      const body = document.createElement("div");
      body.className = "body";
      const [kind, sign] = ICONS[style & 0x70] || ICONS[64];
      const icon = document.createElement("div");
      icon.className = "icon " + kind;
      icon.setAttribute("aria-hidden", "true");
      icon.textContent = sign;
      const words = document.createElement("div");
      words.className = "text";
      words.id = "modal-text";
      words.textContent = text;
      box.setAttribute("aria-describedby", words.id);
      body.append(icon, words);
      box.appendChild(body);
      const yesNo = (style & 0x0f) === 4;
      const escape = yesNo ? NO : OK;
      buttons(box, yesNo ? [[data.buttons.yes, () => close(YES)], [data.buttons.no, () => close(NO)]]
                         : [[data.buttons.ok, () => close(OK)]]);
      box.addEventListener("keydown", (event) => {
        if (event.key === "Escape") { event.preventDefault(); close(escape); }
      });
    });
  }

  function askText(prompt, title) {
    return modal((box, close) => {
      caption(box, title);
      const words = document.createElement("div");
      words.className = "body";
      words.textContent = prompt;
      const entry = document.createElement("input");
      entry.className = "entry";
      entry.type = "text";
      entry.setAttribute("aria-label", prompt);
      box.append(words, entry);
      buttons(box, [[data.buttons.ok, () => close(entry.value)], [data.buttons.cancel, () => close(null)]]);
      box.addEventListener("keydown", (event) => {
        if (event.key === "Enter") { event.preventDefault(); close(entry.value); }
        if (event.key === "Escape") { event.preventDefault(); close(null); }
      });
    });
  }

  function setClipboard(text) {
    clipboard = text;
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
  }

  // After the frame that shows the answer: a save reaches the browser's
  // storage without holding up the picture.
  function keepSavesSoon() {
    if (saving) return;
    saving = true;
    requestAnimationFrame(() => setTimeout(async () => {
      await window.zivokaStorage.keep();
      saving = false;
    }, 0));
  }

  async function drain() {
    if (busy) return;
    busy = true;
    while (queue.length && !ended) {
      const [name, args] = queue.shift();
      await Module.ccall(name, null, ["number", name === "zivoka_press" ? "string" : "number"], [game, ...args],
                         { async: true });
      keepSavesSoon();
    }
    busy = false;
  }

  function send(name, arg) {
    if (!game || ended) return;
    queue.push([name, [arg]]);
    drain();
  }

  function press(id) { send("zivoka_press", id); }

  // "Ctrl+Shift+Z", "F2": a key as the key table writes it.
  function keyName(key, event) {
    let name = key.length === 1 ? key.toUpperCase() : key;
    if (event.shiftKey && key.length > 1) name = "Shift+" + name;
    if (event.shiftKey && (event.ctrlKey || event.metaKey) && key.length === 1) name = "Shift+" + name;
    if (event.ctrlKey || event.metaKey) name = "Ctrl+" + name;
    return name;
  }

  function pressIfReachable(id) {
    const element = byId(id);
    if (element && reachable(element)) press(id);
  }

  function boardScale() {
    return Number(byId("window").style.zoom) || 1;
  }

  // The game panel's menu, as on the desktop: each command with its keys; on
  // a phone, a long press opens it.
  function openGameMenu(x, y) {
    if (modalOpen || ended) return;
    closeGameMenu();
    const menu = document.createElement("div");
    menu.id = "menu";
    menu.setAttribute("role", "menu");
    for (const entry of data.keys.commands) {
      if (entry.separator && menu.childElementCount) menu.appendChild(document.createElement("hr"));
      const item = document.createElement("button");
      item.type = "button";
      item.setAttribute("role", "menuitem");
      item.dataset.command = String(entry.command);
      item.innerHTML = "<span></span><kbd></kbd>";
      item.firstChild.textContent = entry.text;
      item.lastChild.textContent = entry.keys.join(", ");
      item.addEventListener("click", () => { closeGameMenu(); send("zivoka_command", entry.command); });
      menu.appendChild(item);
    }
    menu.addEventListener("keydown", (event) => {
      const items = [...menu.querySelectorAll("[role=menuitem]")];
      const at = items.indexOf(document.activeElement);
      if (event.key === "Escape") closeGameMenu();
      else if (event.key === "ArrowDown") items[(at + 1) % items.length].focus();
      else if (event.key === "ArrowUp") items[(at - 1 + items.length) % items.length].focus();
      else return;
      event.preventDefault();
      event.stopPropagation();
    });
    byId("window").appendChild(menu);  // within the page's landmark, as its other controls
    // The menu is drawn at the board's scale, so its place is given in the board's pixels.
    const room = menu.getBoundingClientRect();
    const scale = boardScale();
    menu.style.left = Math.max(0, Math.min(x, window.innerWidth - room.width)) / scale + "px";
    menu.style.top = Math.max(0, Math.min(y, window.innerHeight - room.height)) / scale + "px";
    menu.querySelector("[role=menuitem]").focus();
    setTimeout(() => document.addEventListener("mousedown", closeOutside, true), 0);
  }

  function closeOutside(event) {
    if (!event.target.closest("#menu")) closeGameMenu();
  }

  function closeGameMenu() {
    const menu = byId("menu");
    if (menu) menu.remove();
    document.removeEventListener("mousedown", closeOutside, true);
  }

  // What the key at that place gives on a Latin (US) keyboard, so that the
  // keys work on any layout, the Russian one among them: "я" is Ctrl+Z's key.
  const latinShifted = { Digit6: "^", Digit8: "*", Equal: "+" };
  const latinPlain = { Minus: "-", Equal: "=", Slash: "/" };
  function latinKey(event) {
    const letter = /^Key([A-Z])$/.exec(event.code);
    if (letter) return event.shiftKey ? letter[1] : letter[1].toLowerCase();
    if (event.shiftKey && latinShifted[event.code]) return latinShifted[event.code];
    const digit = /^Digit([0-9])$/.exec(event.code);
    if (digit) return digit[1];
    return latinPlain[event.code] || null;
  }

  // The game panel's menu from the keyboard opens by the control that has the keyboard.
  function openGameMenuHere() {
    if (!visible("Frame1")) return;
    const at = (document.activeElement && byId("Frame1").contains(document.activeElement) ? document.activeElement
                                                                                           : byId("Frame1"))
      .getBoundingClientRect();
    openGameMenu(at.left + at.width / 2, at.top + at.height / 2);
  }

  // One key of play, by what it gives: "played", "browser" for a key the
  // browser itself must see through, or "" where it is none.
  function playKey(key, event) {
    const name = keyName(key, event);
    const plain = !event.ctrlKey && !event.metaKey && !event.altKey;
    if (plain && /^[0-9]$/.test(key)) {
      pressIfReachable("Command2_" + (Number(key) + 9) % 10);
    } else if (plain && data.keys.operations.some((k) => k.toUpperCase() === name)) {
      pressIfReachable("Command3_" + data.keys.operations.findIndex((k) => k.toUpperCase() === name));
    } else if (name === data.keys.start) {
      pressIfReachable("Toolbar1_1");
    } else if (name === data.keys.help) {
      pressIfReachable("Toolbar1_3");
    } else if (name === data.keys.solution) {
      if (visible("Label11")) press("Label11");
    } else if (name === "Shift+F10" || key === "ContextMenu") {
      openGameMenuHere();
    } else {
      const command = data.keys.commands.find((entry) => entry.keys.includes(name));
      if (!command) return "";
      // The paste event that follows brings the text with it.
      if (name === "Ctrl+V") return "browser";
      send("zivoka_command", command.command);
    }
    return "played";
  }

  // The keys of play, as the desktop game binds them: by what the key gives,
  // else by where it is.
  function onKey(event) {
    if (modalOpen || ended || !game) return;
    const latin = latinKey(event);
    let played = playKey(event.key, event);
    if (!played && latin && latin !== event.key) played = playKey(latin, event);
    if (played === "played") event.preventDefault();
  }

  // The number itself picks its slot, as its ">" does: on a phone the whole
  // slot is one target.
  function listenToNumbers() {
    for (let slot = 0; byId("Label10_" + slot); ++slot)
      byId("Label10_" + slot).addEventListener("click", () => pressIfReachable("Command2_" + slot));
  }

  // A long press on the game panel opens its menu, on the page's own timer:
  // not every phone sends a contextmenu event. The finger's lifting then
  // clicks nothing.
  const longPressMilliseconds = 550;
  function listenToLongPress(panel) {
    let timer = 0;
    let start = null;
    let pressedLong = false;
    const cancel = () => { clearTimeout(timer); timer = 0; };
    panel.addEventListener("pointerdown", (event) => {
      if (event.pointerType === "mouse") return;
      cancel();
      pressedLong = false;
      start = [event.clientX, event.clientY];
      timer = setTimeout(() => {
        timer = 0;
        pressedLong = true;
        openGameMenu(start[0], start[1]);
      }, longPressMilliseconds);
    });
    panel.addEventListener("pointermove", (event) => {
      if (timer && Math.hypot(event.clientX - start[0], event.clientY - start[1]) > 10) cancel();
    });
    for (const end of ["pointerup", "pointercancel"]) panel.addEventListener(end, cancel);
    panel.addEventListener("click", (event) => {
      if (!pressedLong) return;
      pressedLong = false;
      event.preventDefault();
      event.stopPropagation();
    }, true);
  }

  function listen() {
    for (const element of document.querySelectorAll("#window button")) {
      element.addEventListener("click", () => press(element.id));
    }
    listenToNumbers();
    listenToLongPress(byId("Frame1"));
    for (const element of document.querySelectorAll("#window .check input")) {
      element.addEventListener(element.type === "radio" ? "change" : "click", () => press(element.parentElement.id));
    }
    for (const bar of document.querySelectorAll("#window [role=scrollbar]")) listenToScrollBar(bar);
    byId("Label11").addEventListener("contextmenu", (event) => {
      event.preventDefault();
      event.stopPropagation();
      press("Label11");
    });
    byId("Frame1").addEventListener("contextmenu", (event) => {
      event.preventDefault();
      openGameMenu(event.clientX, event.clientY);
    });
    document.addEventListener("keydown", onKey);
    document.addEventListener("paste", (event) => {
      if (modalOpen || ended) return;
      clipboard = event.clipboardData ? event.clipboardData.getData("text") : clipboard;
      event.preventDefault();
      const command = data.keys.commands.find((entry) => entry.keys.includes("Ctrl+V"));
      if (command) send("zivoka_command", command.command);
    });
  }

  // "Выход" answered "Да": a page cannot close itself, so the game leaves
  // the paper with a word on how to play again.
  function end() {
    ended = true;
    for (const element of byId("window").children) if (element.id !== "ended") element.hidden = true;
    byId("ended").hidden = false;
    document.title = data.title;
  }

  // In the idle time after the game starts, the hidden panels' pictures are
  // decoded and the game's code is run once out of sight, so that the first
  // "Старт" pays for none of it.
  function prepareHiddenPanels() {
    const idle = window.requestIdleCallback || ((work) => setTimeout(work, 0));
    idle(() => {
      for (const image of document.querySelectorAll(".panel img")) image.decode().catch(() => {});
      if (!busy) Module.ccall("zivoka_prepare", null, ["number"], [game]);
      keepSavesSoon();  // what the start wrote, such as a values.dat it created
      // Drawn once unseen, for two frames, on a layer of its own at no
      // opacity: styles, text and pictures are ready when it is shown.
      const panel = byId("Frame1");
      if (!panel.hidden) return;
      panel.classList.add("preparing");
      panel.inert = true;  // nor heard, nor reached
      panel.hidden = false;
      requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => {
        if (panel.classList.contains("preparing")) {
          panel.hidden = true;
          panel.classList.remove("preparing");
          panel.inert = false;
        }
      })));
    });
  }

  // The clicks and keys the page kept while the game loaded, in their order.
  function playEarlyInput() {
    const early = window.zivokaEarly || [];
    window.zivokaEarly = null;
    for (const input of early) {
      if (input.press) press(input.press);
      else onKey(input);
    }
  }

  // The page's files kept by a service worker, where the browser has one,
  // so that the game starts and plays without the network after this visit.
  function keepForOffline() {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    navigator.serviceWorker.register("service_worker.js").catch((error) => console.warn("Зивока: no offline copy", error));
  }

  window.zivokaPage = {
    setCaption, setName, setDescription, setVisible, setEnabled, setValue, value, visible, newString,
    messageBox, askText, setClipboard, clipboard: () => clipboard, end,
    show() { byId("window").hidden = false; },
    attach(pointer) {
      game = pointer;
      listen();
      playEarlyInput();
      document.body.dataset.readyAt = String(performance.now());
      document.body.dataset.ready = "true";
      prepareHiddenPanels();
      keepForOffline();
    },
  };
})();
