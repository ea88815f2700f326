// SPDX-License-Identifier: MIT
// The game's questions on the page: a message box or a line of text to type,
// over the page, keeping every other control out of reach until answered.
"use strict";

window.zivokaBoxes = (function () {
  const data = window.zivokaData;
  const byId = (id) => document.getElementById(id);
  let open = false;

  const YES = 6, NO = 7, OK = 1;
  const kBoxAfterBoxMs = 100;
  // The icon of each icon number the game gives: its class and its sign.
  const ICONS = { 16: ["critical", "×"], 32: ["question", "?"], 48: ["exclamation", "!"], 64: ["information", "i"] };

  // After the box, the keyboard goes back where it was, or where the game says.
  function refocus(before, focus) {
    if (before && before.isConnected && window.zivokaDraw.reachable(before)) before.focus();
    else if (focus && byId(focus)) byId(focus).focus();
    else byId("window").focus();
  }

  // Tab goes round the box's own controls, as in the window's message boxes.
  function keepTabWithin(box) {
    box.addEventListener("keydown", (event) => {
      if (event.key !== "Tab") return;
      const stops = [...box.querySelectorAll(".entry, button")];
      const at = stops.indexOf(document.activeElement);
      const next = (at + (event.shiftKey ? -1 : 1) + stops.length) % stops.length;
      event.preventDefault();
      stops[next].focus();
    });
  }

  // While the box is open the board is out of reach of the pointer, the
  // keyboard and the screen reader alike. A screen reader reads the box once,
  // by its title, its words and the control that has the keyboard, as in the
  // window: as a dialog, where an alert dialog was read twice over. The shade
  // is part of the game as the board is, so that the screen reader keeps
  // sending the keys to the game and does not take them for its own reading
  // keys once the box is gone.
  function modal(build, focus, answered) {
    open = true;
    // A box the answer to a box brings waits until the screen reader has
    // had the keyboard back on the board, a frame and a moment after: else
    // it reads it from the page it found the keyboard on between the two,
    // by its button alone.
    if (closedInStep) {
      closedInStep = false;
      requestAnimationFrame(() => setTimeout(() => show(build, focus, answered), kBoxAfterBoxMs));
    } else {
      show(build, focus, answered);
    }
  }

  // The player's next key or touch begins another step.
  let closedInStep = false;
  for (const kind of ["keydown", "pointerdown"]) document.addEventListener(kind, () => { closedInStep = false; }, true);

  function show(build, focus, answered) {
    const before = document.activeElement;
    const board = byId("window");
    const shade = document.createElement("div");
    shade.id = "modal";
    const box = document.createElement("div");
    box.className = "box";
    shade.setAttribute("role", "application");
    box.setAttribute("role", "dialog");
    box.setAttribute("aria-modal", "true");
    shade.appendChild(box);
    // Taller than the screen, the box is cut to it: its text scrolls, its
    // buttons stay on the screen. Again as the screen turns.
    const fit = () => {
      box.classList.remove("cut");
      if (box.scrollHeight > box.clientHeight + 1) box.classList.add("cut");
    };
    const close = (button, text) => {
      removeEventListener("resize", fit);
      shade.remove();
      board.inert = false;
      open = false;
      refocus(before, focus);
      closedInStep = true;
      answered(button, text);
    };
    build(box, close);
    keepTabWithin(box);
    board.inert = true;
    document.body.appendChild(shade);
    fit();
    addEventListener("resize", fit);
    (box.querySelector(".entry") || box.querySelector("button")).focus();
  }

  // A key that answers the box is the box's alone: the page's keys of play
  // would take it once the box is gone (Escape would drop the picks).
  function answerByKey(event, answer) {
    event.preventDefault();
    event.stopPropagation();
    answer();
  }

  // A box's lines as a screen reader says them: the browser runs an element's
  // lines together into one (a count's last figure "1" and the next line's
  // "5 чисел" heard as "1 5"), so each line ends as a sentence, as the
  // window's screen reader pauses at a line's end.
  function spokenLines(text) {
    return text.split("\n").filter((line) => line.trim())
      .map((line, at, lines) => (at === lines.length - 1 || /[.!?:…]$/.test(line) ? line : line + "."))
      .join(" ");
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
  }

  function message(box, close, text, title, icon, yesNo) {
    caption(box, title);
    const body = document.createElement("div");
    body.className = "body";
    const [kind, sign] = ICONS[icon] || ICONS[64];
    const mark = document.createElement("div");
    mark.className = "icon " + kind;
    mark.setAttribute("aria-hidden", "true");
    mark.textContent = sign;
    const words = document.createElement("div");
    words.className = "text";
    words.id = "modal-text";
    words.textContent = text;
    box.setAttribute("aria-description", spokenLines(text));
    body.append(mark, words);
    box.appendChild(body);
    const escape = yesNo ? NO : OK;
    buttons(box, yesNo ? [[data.buttons.yes, () => close(YES, null)], [data.buttons.no, () => close(NO, null)]]
                       : [[data.buttons.ok, () => close(OK, null)]]);
    box.addEventListener("keydown", (event) => {
      if (event.key === "Escape") answerByKey(event, () => close(escape, null));
    });
  }

  function question(box, close, prompt, title) {
    caption(box, title);
    const words = document.createElement("div");
    words.className = "body";
    words.textContent = prompt;
    const entry = document.createElement("input");
    entry.className = "entry";
    entry.type = "text";
    entry.setAttribute("aria-label", prompt);
    box.append(words, entry);
    buttons(box, [[data.buttons.ok, () => close(OK, entry.value)], [data.buttons.cancel, () => close(NO, null)]]);
    box.addEventListener("keydown", (event) => {
      if (event.key === "Enter") answerByKey(event, () => close(OK, entry.value));
      if (event.key === "Escape") answerByKey(event, () => close(NO, null));
    });
  }

  // The game's question; answered(button, text) once the player answers it,
  // text null but for a text typed and confirmed.
  function ask(isText, text, title, icon, yesNo, focus, answered) {
    modal((box, close) => (isText ? question(box, close, text, title) : message(box, close, text, title, icon, yesNo)),
          focus, answered);
  }

  return { ask, isOpen: () => open };
})();
