// SPDX-License-Identifier: MIT
// The page's worker for the hint: the game's engine in a module of its own,
// built for speed (the page's module is built for size), answering each
// question as it comes, in order.
"use strict";

const questions = [];
let ready = false;

function answerAll() {
  while (ready && questions.length) {
    const { id, text } = questions.shift();
    const pointer = Module.ccall("zivoka_hint_answer", "number", ["string"], [text]);
    const answer = pointer ? Module.UTF8ToString(pointer) : "";
    if (pointer) Module._free(pointer);
    postMessage({ id, answer });
  }
}

self.Module = {
  onRuntimeInitialized() {
    ready = true;
    answerAll();
    setTimeout(() => Module._zivoka_hint_prepare(), 0);  // after the questions already here
  },
};
onmessage = (event) => {
  questions.push(event.data);
  answerAll();
};
importScripts("zivoka_hint.js");
