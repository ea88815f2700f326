// SPDX-License-Identifier: MIT
// The keys of play on the page, as the desktop game binds them: by what the
// key gives, else by where it is, so that they work on any layout.
"use strict";

window.zivokaKeys = (function () {
  const data = window.zivokaData;

  // "Ctrl+Shift+Z", "F2": a key as the key table writes it.
  function keyName(key, event) {
    let name = key.length === 1 ? key.toUpperCase() : key;
    if (event.shiftKey && key.length > 1) name = "Shift+" + name;
    if (event.shiftKey && (event.ctrlKey || event.metaKey) && key.length === 1) name = "Shift+" + name;
    if (event.altKey && (event.ctrlKey || event.metaKey)) name = "Alt+" + name;
    if (event.ctrlKey || event.metaKey) name = "Ctrl+" + name;
    return name;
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

  // One key of play, by what it gives: "played", "browser" for a key the
  // browser itself must see through, or "" where it is none. The game
  // refuses what is out of the player's reach.
  function playKey(key, event, act) {
    const name = keyName(key, event);
    const plain = !event.ctrlKey && !event.metaKey && !event.altKey;
    const operation = data.keys.operations.find((entry) => entry.key.toUpperCase() === name);
    const pressed = data.keys.presses.find((entry) => entry.key === name);
    if (plain && operation) act.press(operation.element);
    else if (pressed && (plain || name.length > 1)) act.press(pressed.element);
    else if (name === "Shift+F10" || key === "ContextMenu") act.menu();
    else if ((name === "ArrowLeft" || name === "ArrowRight") && act.step(name === "ArrowLeft" ? -1 : 1)) return "played";
    else if (name === "Escape") act.cancel();
    else {
      const command = data.keys.commands.find((entry) => entry.keys.includes(name));
      if (!command) return "";
      // The paste event that follows brings the text with it.
      if (name === "Ctrl+V") return "browser";
      act.command(command.name);
    }
    return "played";
  }

  // The key event, played as the key it gives or else as the Latin key at its place.
  function play(event, act) {
    const latin = latinKey(event);
    let played = playKey(event.key, event, act);
    if (!played && latin && latin !== event.key) played = playKey(latin, event, act);
    if (played === "played") event.preventDefault();
  }

  return { play };
})();
