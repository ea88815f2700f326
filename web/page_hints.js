// SPDX-License-Identifier: MIT
// The hint's search on the page, in a worker that runs the game's own code,
// so that no frame waits on it. Where the browser gives no worker, the
// search runs here, after the frame that shows the page is busy.
"use strict";

window.zivokaHints = (function () {
  let worker = null;
  let failed = false;
  let deliver = () => {};
  const waiting = new Map();  // each search's question, until its answer comes
  let answered = 0;

  // The answer on this page's own copy of the game's code.
  function answerHere(text) {
    const pointer = Module.ccall("zivoka_hint_answer", "number", ["string"], [text]);
    if (!pointer) return "";
    const answer = Module.UTF8ToString(pointer);
    Module._free(pointer);
    return answer;
  }

  function found(id, answer) {
    if (!waiting.delete(id)) return;
    answered += 1;
    deliver(id, answer);
  }

  // A worker that fails hands every question it held back to this page.
  function fail() {
    failed = true;
    if (worker) worker.terminate();
    worker = null;
    for (const [id, text] of waiting) setTimeout(() => found(id, answerHere(text)), 0);
  }

  function start() {
    try {
      worker = new Worker("hint_worker.js");
      worker.onmessage = (event) => found(event.data.id, event.data.answer);
      worker.onerror = fail;
    } catch (error) {
      fail();
    }
  }

  // Started in the idle time after the page is ready: the worker's files
  // come and its engine compiles while the player reads the board, not on
  // the first hint, and not among the bytes the page needs to be ready.
  function startSoon() {
    const idle = window.requestIdleCallback || ((work) => setTimeout(work, 0));
    idle(() => { if (!worker && !failed) start(); });
  }

  function search(id, text) {
    waiting.set(id, text);
    if (!worker && !failed) start();
    if (worker) worker.postMessage({ id, text });
    else requestAnimationFrame(() => setTimeout(() => found(id, answerHere(text)), 0));
  }

  return {
    search,
    // deliver(id, answer) hands each answer to the game.
    // Called once the page is ready.
    attach(handler) {
      deliver = handler;
      startSoon();
    },
    answered: () => answered,
    inWorker: () => worker !== null,
  };
})();
