// SPDX-License-Identifier: MIT
// Play by touch on a phone: the number itself is a target for its slot, and
// a long press on the game panel opens its menu.
"use strict";

window.zivokaTouch = (function () {
  const byId = (id) => document.getElementById(id);

  // The number picks its slot, as its ">" does: on a phone the whole slot is one target.
  function listenToNumbers(press) {
    for (let slot = 0; byId("NumberLabel_" + slot); ++slot)
      byId("NumberLabel_" + slot).addEventListener("click", () => press("NumberLabel_" + slot));
  }

  // On the page's own timer: not every phone sends a contextmenu event. The
  // finger's lifting then clicks nothing.
  const longPressMilliseconds = 550;
  function listenToLongPress(panel, openMenu) {
    let timer = 0;
    let start = null;
    let pressedLong = false;
    const cancel = () => { clearTimeout(timer); timer = 0; };
    panel.addEventListener("pointerdown", (event) => {
      if (event.pointerType === "mouse" || event.target.closest("#menu")) return;  // the menu's own items
      cancel();
      pressedLong = false;
      start = [event.clientX, event.clientY];
      timer = setTimeout(() => {
        timer = 0;
        pressedLong = true;
        openMenu(start[0], start[1]);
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

  return { listenToNumbers, listenToLongPress };
})();

// The menu's commands as buttons a finger's size, in the room the board
// leaves: under it where there is room there, else beside it, and nowhere
// where the board fills the screen. A mouse gets them only beside a board
// in a browser wider than it, as the window has its menu and keys.
window.zivokaCommands = (function () {
  const data = window.zivokaData.commandButtons;
  const byId = (id) => document.getElementById(id);
  let nav = null;
  let shareOffered = false;

  function build(command) {
    // An application to a screen reader, as the board is: one reaching the
    // buttons stays in its mode of handing every key to the game, where on a
    // page's landmark it would take the number keys for moves of its own
    // reading, and keep them so after the buttons.
    nav = document.createElement("div");
    nav.id = "commands";
    nav.setAttribute("role", "application");
    nav.setAttribute("aria-label", data.name);
    for (const entry of data.list) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = entry.text;
      button.dataset.command = entry.name;
      if (entry.share) button.hidden = !shareOffered;
      button.addEventListener("click", () => command(entry.name));
      nav.appendChild(button);
    }
    document.body.appendChild(nav);
  }

  // Where the board leaves room: a row under it, else a column beside it.
  function place() {
    if (!nav) return;
    // The board's words at the board's scale: no face or size the board does not draw.
    nav.style.fontSize = `calc(8.25pt * ${Number(getComputedStyle(byId("window")).zoom) || 1})`;
    const board = byId("window").getBoundingClientRect();
    const finger = data.finger + 2 * data.gap;
    const touch = matchMedia("(pointer: coarse)").matches;
    nav.className = "";
    nav.hidden = false;
    const row = nav.getBoundingClientRect();
    nav.className = "column";
    const column = nav.getBoundingClientRect();
    // A board grown to leave the row its room leaves it to within a rounding.
    const under = touch && innerHeight - board.bottom >= finger - 0.5 && row.width <= innerWidth;
    const beside = innerWidth - board.right >= column.width + data.gap - 0.5;
    // A board on its side keeps its room beside it, as an upright one keeps it under it.
    if (under && !(beside && matchMedia("(orientation: landscape)").matches)) {
      nav.className = "row";
      nav.style.left = Math.max(0, (innerWidth - row.width) / 2) + "px";
      nav.style.top = board.bottom + "px";
    } else if (beside) {
      nav.className = "column";
      nav.style.left = board.right + data.gap + "px";
      nav.style.top = board.top + "px";
    } else {
      nav.hidden = true;
    }
  }

  function attach(command) {
    build(command);
    place();
    addEventListener("resize", place);
    new ResizeObserver(place).observe(byId("window"));
  }

  function offerShare(offered) {
    shareOffered = offered;
    const share = nav && nav.querySelector("[data-command=ShareResult]");
    if (share) share.hidden = !offered;
    place();
  }

  return { attach, offerShare };
})();
