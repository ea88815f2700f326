// SPDX-License-Identifier: MIT
// The count's scroll bar, which the page draws itself: its value, its handle
// where the value puts it, and what the player does with it.
"use strict";

window.zivokaScrollBar = (function () {
  // The count's scroll bar: its value and the handle where the value puts it.
  function scrollBar(element) {
    return element && element.getAttribute("role") === "scrollbar" ? element : null;
  }

  // One page a step, as the window's bar: the handle a step's share of the
  // groove but no shorter than the window's style makes it, and the rest of
  // the groove shared out between the values.
  const shortestHandle = "27px";
  function placeHandle(bar) {
    const min = Number(bar.getAttribute("aria-valuemin"));
    const max = Number(bar.getAttribute("aria-valuemax"));
    const share = max > min ? (Number(bar.getAttribute("aria-valuenow")) - min) / (max - min) : 0;
    const length = `max(${shortestHandle}, ${100 / (max - min + 1)}%)`;
    const handle = bar.querySelector(".handle");
    handle.style.width = length;
    handle.style.left = `calc((100% - ${length}) * ${share})`;
  }

  function setScroll(bar, value) {
    const min = Number(bar.getAttribute("aria-valuemin"));
    const max = Number(bar.getAttribute("aria-valuemax"));
    bar.setAttribute("aria-valuenow", String(Math.min(max, Math.max(min, value))));
    placeHandle(bar);
  }

  // The player moves the bar: the new value goes to change, only when it is
  // new. A key past an end tells the game the value asked for, which says why
  // not, as the window's bar does.
  function scrollBy(bar, step, change, byKey = false) {
    const before = Number(bar.getAttribute("aria-valuenow"));
    setScroll(bar, before + step);
    const after = Number(bar.getAttribute("aria-valuenow"));
    if (after !== before) change(bar.id, after);
    else if (byKey && step !== 0) change(bar.id, before + Math.sign(step));
  }

  function listenToScrollBar(bar, change) {
    placeHandle(bar);
    bar.querySelector(".less").addEventListener("mousedown", (event) => { event.preventDefault(); scrollBy(bar, -1, change); });
    bar.querySelector(".more").addEventListener("mousedown", (event) => { event.preventDefault(); scrollBy(bar, 1, change); });
    const groove = bar.querySelector(".groove");
    groove.addEventListener("mousedown", (event) => {
      if (event.target !== groove) return;
      event.preventDefault();
      const handle = bar.querySelector(".handle").getBoundingClientRect();
      scrollBy(bar, event.clientX < handle.left ? -1 : 1, change);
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
        scrollBy(bar, at - Number(bar.getAttribute("aria-valuenow")), change);
      };
      handle.addEventListener("pointermove", move);
      handle.addEventListener("pointerup", () => handle.removeEventListener("pointermove", move), { once: true });
    });
    bar.addEventListener("keydown", (event) => {
      const steps = { ArrowLeft: -1, ArrowDown: -1, PageDown: -1, ArrowRight: 1, ArrowUp: 1, PageUp: 1 };
      if (event.key in steps) scrollBy(bar, steps[event.key], change, true);
      else if (event.key === "Home") scrollBy(bar, -100, change, true);
      else if (event.key === "End") scrollBy(bar, 100, change, true);
      else return;
      event.preventDefault();
      event.stopPropagation();
    });
  }

  return { scrollBar, setScroll, listenToScrollBar };
})();
