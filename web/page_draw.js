// SPDX-License-Identifier: MIT
// Drawing the game's view on the page's controls: captions, names,
// visibility, enabled state and values, and the count's scroll bar, which
// the page draws itself. What the player does with a control goes to the
// handler the page gives it.
"use strict";

window.zivokaDraw = (function () {
  const { scrollBar, setScroll, listenToScrollBar } = window.zivokaScrollBar;
  const byId = (id) => document.getElementById(id);
  // Long enough for the browser to show a screen reader the live line empty.
  const kSaidAgainMs = 100;

  function input(element) {
    return element.tagName === "INPUT" ? element : element.querySelector("input");
  }

  // A label carries the game's name for it only while it shows something: an
  // empty label (an operation's preview before both picks) is nothing to read,
  // and a page may not name a bare element (ARIA forbids it there).
  function nameLabel(element) {
    if (element.dataset.name === undefined) return;
    if (element.textContent === "") element.removeAttribute("aria-label");
    else element.setAttribute("aria-label", element.dataset.name);
  }

  function setCaption(id, text) {
    const element = byId(id);
    if (!element) return;
    if (element.classList.contains("panel")) element.querySelector(".title").textContent = text;
    else if (element.classList.contains("check")) element.querySelector("span").textContent = text;
    else if (!element.querySelector("img, svg") && element.textContent !== text) element.textContent = text;
    if (element.classList.contains("label")) nameLabel(element);
    // For the style: a slot that is one target on a phone shows its pick, and nothing else, on its number.
    else if (element.dataset.caption !== text) element.dataset.caption = text;
  }

  // The element a screen reader names: for a check box or an option, its box.
  function named(element) {
    return element.classList.contains("check") ? input(element) : element;
  }

  // An announcement said on a control ends: its own name again.
  function endAnnouncement(target) {
    if (target.dataset.plainName === undefined) return;
    target.setAttribute("aria-label", target.dataset.plainName);
    delete target.dataset.plainName;
  }

  // The page's live line: a screen reader says what is put on it. The browser
  // tells it nothing of words put on the line that it already shows, so those
  // are put back once the line has been seen empty. Words said in one step of
  // the game are put on it as one, in order, as a screen reader may say only
  // the last words of a step. Words that begin with the last ones said in
  // the step take their place, so that each is said once: a new example's
  // announcement begins with the slot's new name, said as it changed.
  let saying = 0;
  let step = null;
  let lastSaid = null;
  let before = "";
  function say(name) {
    const line = byId("said");
    const said = ++saying;
    // The step ends with the next key or touch, or once the page is idle again.
    // The browser compares the line with what it held before the step, not
    // with words put on it and replaced within the step.
    if (step === null) {
      setTimeout(() => { step = null; }, 0);
      before = line.textContent;
    }
    if (step !== null && name.startsWith(lastSaid + ". ")) step = step.slice(0, step.length - lastSaid.length) + name;
    else step = step === null ? name : step + ". " + name;
    lastSaid = name;
    if (altHeld && sayOnFocus(step)) return;
    const words = document.createElement("span");
    words.textContent = step;
    if (before !== step) {
      line.replaceChildren(words);
      return;
    }
    line.replaceChildren();
    setTimeout(() => { if (said === saying) line.replaceChildren(words); }, kSaidAgainMs);
  }

  // A screen reader drops words that reach a live line after a digit with
  // Alt (Ctrl+Alt+0…3) while Alt is held, or let go last, taking them for
  // the browser's switch to another tab, until the next key or click; it
  // says a new description of the control it is on, whatever the key: the
  // words said meanwhile are the description of the control the keyboard is
  // on, until the keyboard leaves it.
  let altHeld = false;
  const saidOnFocus = new Map();  // a control: its own description, and the words said on it
  function sayOnFocus(words) {
    const target = document.activeElement;
    if (!target || target === document.body) return false;
    if (!saidOnFocus.has(target)) {
      target.addEventListener("blur", () => {
        const [own, said] = saidOnFocus.get(target);
        saidOnFocus.delete(target);
        if (target.getAttribute("aria-description") !== said) return;  // the game gave it another since
        if (own === null) target.removeAttribute("aria-description");
        else target.setAttribute("aria-description", own);
      }, { once: true });
    }
    saidOnFocus.set(target, [saidOnFocus.has(target) ? saidOnFocus.get(target)[0] : target.getAttribute("aria-description"), words]);
    target.setAttribute("aria-description", words);
    return true;
  }
  document.addEventListener("keydown", (event) => {
    if (["Alt", "Control", "Shift", "Meta", "AltGraph"].includes(event.key)) return;
    altHeld = event.altKey && /^(Digit|Numpad)[0-9]$/.test(event.code);
  }, true);
  document.addEventListener("pointerdown", () => { altHeld = false; }, true);

  // The control the keyboard arrived on in the step under way, as on the
  // slot it had before a box: its name is heard as it arrives. The step ends
  // with the next key or touch, which the browser may hand the page before
  // any timer, or else once the page is idle again.
  let arrived = null;
  document.addEventListener("focusin", (event) => {
    arrived = event.target;
    setTimeout(() => { if (arrived === event.target) arrived = null; }, 0);
  }, true);

  // A screen reader says a control's name as the keyboard arrives on it, but
  // in a page it says nothing of a new name given to the control it is on
  // (the window's screen reader says it): the page says that name on its
  // live line. Not where the same step takes the keyboard on, as from an
  // operation to the slot with its result, or where it has just arrived.
  function sayIfOn(target, name) {
    if (document.activeElement !== target || target.getAttribute("aria-label") === name) return;
    queueMicrotask(() => { if (document.activeElement === target && arrived !== target) say(name); });
  }

  // What a screen reader says of a control; a new state replaces an announcement said on it.
  function setName(id, name) {
    const element = byId(id);
    if (!element) return;
    if (element.classList.contains("label")) {
      element.dataset.name = name;
      nameLabel(element);
      return;
    }
    delete named(element).dataset.plainName;
    sayIfOn(named(element), name);
    named(element).setAttribute("aria-label", name);
  }

  // Said on the control the keyboard goes to, as it arrives, until the keyboard leaves it.
  function announceOn(element, text) {
    const target = named(element);
    if (target.dataset.plainName === undefined)
      target.dataset.plainName = target.getAttribute("aria-label") || target.textContent;
    sayIfOn(target, text);
    target.setAttribute("aria-label", text);
    target.addEventListener("blur", () => endAnnouncement(target), { once: true });
  }

  // The keyboard's place is shown as a player who uses the keyboard expects;
  // one who plays with the mouse or by touch sees no ring move, as on the window.
  let playedByKeys = false;
  // Either also starts a new step: nothing has just arrived.
  document.addEventListener("keydown", () => { playedByKeys = true; arrived = null; step = null; }, true);
  document.addEventListener("pointerdown", () => { playedByKeys = false; arrived = null; step = null; }, true);

  // The game's control the keyboard is on: a check box's or an option's box
  // stands for the box with its words, which carries the control's name.
  function controlOf(element) {
    if (!element || !element.parentElement) return null;
    const control = element.parentElement.classList.contains("check") ? element.parentElement : element;
    return control.id && control.id !== "window" && byId(control.id) === control ? control : null;
  }

  // The keyboard goes where the game sends it (moved), and wherever the
  // control that has it is gone; a box or the menu keeps it while open. The
  // words of a control sent the keyboard again (again) are said again where
  // the keyboard already is on it.
  function moveFocus(id, moved, announcement, again) {
    const element = byId(id);
    if (!element) return;
    const active = document.activeElement;
    if (active && active.closest && active.closest("#modal, #menu")) return;
    const control = controlOf(active);
    const inReach = control && reachable(control);
    if (announcement) announceOn(element, announcement);
    else if (again && active === named(element)) say(named(element).getAttribute("aria-label"));
    if ((moved || !inReach) && active !== named(element)) {
      if (!announcement && playedByKeys) tellDescriptionWithName(named(element));
      named(element).focus({ preventScroll: true, focusVisible: playedByKeys });
    }
  }

  // Descriptions the game changed in the step under way.
  const newDescriptions = new Set();
  function setDescription(id, description) {
    const element = byId(id);
    if (!element) return;
    element.dataset.description = description;
    if (element.dataset.folded !== undefined) return;  // told with its name until the keyboard leaves
    element.setAttribute("aria-description", description);
    if (newDescriptions.size === 0) setTimeout(() => newDescriptions.clear(), 0);
    newDescriptions.add(element);
  }

  // A screen reader in a page says the new description of a control the
  // keyboard arrives on as it arrives, and again for the change, which the
  // browser hands it after: such words are said with the control's name,
  // once, until the keyboard leaves. Its tooltip goes with them meanwhile,
  // as the browser would describe the control by it; a player of the mouse
  // keeps it, as the keyboard does not come with its words then.
  function tellDescriptionWithName(element) {
    const description = element.getAttribute("aria-description");
    if (!newDescriptions.has(element) || !description) return;
    announceOn(element, (element.getAttribute("aria-label") || element.textContent) + ". " + description);
    const title = element.getAttribute("title");
    element.dataset.folded = "";
    element.removeAttribute("aria-description");
    element.removeAttribute("title");
    element.addEventListener("blur", () => {
      delete element.dataset.folded;
      element.setAttribute("aria-description", element.dataset.description);
      if (title !== null) element.setAttribute("title", title);
    }, { once: true });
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

  // What is enabled or not in an element: a button itself, a check box's or an
  // option's box; a panel has none of its own (its first box is not its).
  function ownControl(element) {
    if ("disabled" in element) return element;
    return element.classList.contains("check") ? input(element) : null;
  }

  function setEnabled(id, enabled) {
    const element = byId(id);
    if (!element) return;
    const control = ownControl(element);
    if (control) control.disabled = !enabled;
    element.classList.toggle("disabled", !enabled);
  }

  function setValue(id, value) {
    const element = byId(id);
    if (scrollBar(element)) { setScroll(element, value); return; }
    const control = element && input(element);
    if (control) control.checked = value === 1;
  }

  // A check box's or option's value as the player left it.
  function valueOf(element) {
    const control = input(element);
    return control && control.checked ? 1 : 0;
  }

  // The intro screen under the panel in front: out of the accessibility tree,
  // drawn as it was.
  let covered = [];
  function coverIntro(ids) {
    for (const id of covered) byId(id)?.removeAttribute("aria-hidden");
    for (const id of ids) byId(id)?.setAttribute("aria-hidden", "true");
    covered = ids;
  }

  // Shown, and in a shown panel: what a player can see.
  function visible(id) {
    for (let element = byId(id); element && element.id !== "window"; element = element.parentElement)
      if (element.hidden || element.classList.contains("preparing")) return 0;
    return byId(id) ? 1 : 0;
  }

  function reachable(element) {
    const control = ownControl(element);
    return visible(element.id) && !(control && control.disabled);
  }

  return { setCaption, setName, setDescription, setVisible, setEnabled, setValue, listenToScrollBar, valueOf,
           visible, reachable, moveFocus, say, coverIntro };
})();
