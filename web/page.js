// SPDX-License-Identifier: MIT
// The page's link to the game: the doors the game's surface draws through,
// the player's input handed to the game one at a time, in order, and the
// page's life: start, the work done ahead in idle time, the offline copy and
// the end. No rule of the game is here.
"use strict";

(function () {
  const draw = window.zivokaDraw;
  const boxes = window.zivokaBoxes;
  const menu = window.zivokaMenu;
  const byId = (id) => document.getElementById(id);
  let game = 0;        // the running game, as the module knows it
  let ended = false;
  let clipboard = "";
  const queue = [];    // the player's input, handled strictly in order
  let busy = false;
  let saving = false;

  // Each of the game's doors and the types of what follows the game.
  const doors = {
    zivoka_press: ["string"],
    zivoka_key: ["string"],
    zivoka_change: ["string", "number"],
    zivoka_command: ["string", "string"],
    zivoka_answer: ["number", "number", "string"],
    zivoka_cancel: [],
    zivoka_hint_found: ["number", "string"],
  };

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
      await Module.ccall(name, null, ["number", ...doors[name]], [game, ...args], { async: true });
      keepSavesSoon();
    }
    busy = false;
  }

  function send(name, ...args) {
    if (!game || ended) return;
    queue.push([name, args]);
    drain();
  }

  const press = (id) => send("zivoka_press", id);
  const change = (id, value) => send("zivoka_change", id, value);
  const command = (name) => send("zivoka_command", name, clipboard);
  const blocked = () => boxes.isOpen() || ended || !game;

  // A click on a control of the page: a button is pressed, a box or an
  // option sends the value the player gave it.
  function activate(element) {
    if (element.classList.contains("check")) change(element.id, draw.valueOf(element));
    else press(element.id);
  }

  function openMenu(x, y) {
    if (!blocked()) menu.open(x, y, command);
  }

  // A key of play presses its element through the game, which says why where it is out of reach.
  const key = (id) => send("zivoka_key", id);
  // Left and Right go from control to control of the board in the order of
  // Tab, as they go from button to button on the window; false off the board.
  function step(direction) {
    const panel = byId("GamePanel");
    const here = document.activeElement;
    if (!panel || !panel.contains(here) || here === panel) return false;
    const stops = [...panel.querySelectorAll("button, [tabindex='0']")].filter((element) => draw.reachable(element));
    const at = stops.indexOf(here);
    if (at < 0) return false;
    const next = stops[at + direction];
    if (next) next.focus();
    return true;
  }

  const keyActions = { press: key, command, step, cancel: () => send("zivoka_cancel"),
                       menu: () => { if (!blocked()) menu.openHere(command); } };

  function onKey(event) {
    if (!blocked()) window.zivokaKeys.play(event, keyActions);
  }

  function listen() {
    for (const element of document.querySelectorAll("#window button")) element.addEventListener("click", () => press(element.id));
    window.zivokaTouch.listenToNumbers(press);
    window.zivokaTouch.listenToLongPress(byId("GamePanel"), openMenu);
    window.zivokaCommands.attach((name) => { if (!blocked()) command(name); });
    for (const element of document.querySelectorAll("#window .check input"))
      element.addEventListener(element.type === "radio" ? "change" : "click", () => activate(element.parentElement));
    for (const bar of document.querySelectorAll("#window [role=scrollbar]")) draw.listenToScrollBar(bar, change);
    byId("Answer").addEventListener("contextmenu", (event) => {
      event.preventDefault();
      event.stopPropagation();
      press("Answer");
    });
    byId("GamePanel").addEventListener("contextmenu", (event) => {
      event.preventDefault();
      if (!event.target.closest("#menu")) openMenu(event.clientX, event.clientY);
    });
    document.addEventListener("keydown", onKey);
    document.addEventListener("paste", (event) => {
      if (blocked()) return;
      clipboard = event.clipboardData ? event.clipboardData.getData("text") : clipboard;
      event.preventDefault();
      const paste = window.zivokaData.keys.commands.find((entry) => entry.keys.includes("Ctrl+V"));
      if (paste) command(paste.name);
    });
  }

  // A result to share goes to the browser's sharing where it has that (a
  // phone's share sheet), else to the clipboard like any copy.
  function setClipboard(text, share) {
    clipboard = text;
    if (share && navigator.share) {
      navigator.share({ text }).catch(() => {});
      return;
    }
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
  }

  // The game's question: the answer goes back through its own door.
  function ask(id, isText, text, title, icon, yesNo, focus) {
    menu.close();
    boxes.ask(isText, text, title, icon, yesNo, focus, (button, typed) => send("zivoka_answer", id, button, typed));
  }

  // A search shows the busy cursor once it has run as long as the game says.
  const busyDelay = window.zivokaData.busyDelayMs;
  let busyTimer = 0;
  function showBusy(on) {
    clearTimeout(busyTimer);
    if (on) busyTimer = setTimeout(() => document.body.classList.add("busy"), busyDelay);
    else document.body.classList.remove("busy");
  }

  // "Выход" answered "Да": a page cannot close itself, so the game leaves
  // the paper with a word on how to play again.
  function end() {
    ended = true;
    for (const element of byId("window").children) if (element.id !== "ended") element.hidden = true;
    byId("ended").hidden = false;
    if (byId("commands")) byId("commands").remove();
    document.title = window.zivokaData.title;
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
      const panel = byId("GamePanel");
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
      if (input.press && byId(input.press)) activate(byId(input.press));
      else if (!input.press) onKey(input);
    }
  }

  // The page's files kept by a service worker, where the browser has one,
  // so that the game starts and plays without the network after this visit.
  function keepForOffline() {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    navigator.serviceWorker.register("service_worker.js").catch((error) => console.warn("Зивока: no offline copy", error));
  }

  // The view the game shows now, as the game renders it: for the page's
  // tests. None while a call into the game is under way (a save waits on
  // the browser's storage): the game cannot be asked in the middle of one.
  function view() {
    if (busy) return null;
    const pointer = Module.ccall("zivoka_view", "number", ["number"], [game]);
    const json = Module.UTF8ToString(pointer);
    Module._free(pointer);
    return JSON.parse(json);
  }

  window.zivokaPage = {
    setCaption: draw.setCaption, setName: draw.setName, setDescription: draw.setDescription,
    setVisible: draw.setVisible, setEnabled: draw.setEnabled, setValue: draw.setValue, visible: draw.visible,
    moveFocus: draw.moveFocus, say: draw.say, coverIntro: draw.coverIntro, ask, setClipboard, end, view, busy: showBusy,
    show() { byId("window").hidden = false; },
    attach(pointer) {
      game = pointer;
      window.zivokaHints.attach((id, answer) => send("zivoka_hint_found", id, answer));
      listen();
      playEarlyInput();
      document.body.dataset.readyAt = String(performance.now());
      document.body.dataset.ready = "true";
      prepareHiddenPanels();
      keepForOffline();
    },
  };
})();
