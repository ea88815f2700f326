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
