// SPDX-License-Identifier: MIT
// The hint's engine of the desktop and of the page side by side on the same
// boards: the desktop's (hint_engine_bench, a program of its own), the page's
// worker module (zivoka_hint.js) and the page's own module (zivoka.js, which
// answers where the browser gives no worker), both as the page ships them,
// run by Node.js. Every round asks every engine every board, one board at a
// time, the engines' order turning from board to board; a board's time is
// its median over the rounds.
//   node bench/hint_engines.mjs HINT_ENGINE_BENCH PAGE_FOLDER [BOARDS] [ROUNDS] [seed]
// ZIVOKA_BENCH_BASELINE=PAGE_FOLDER[,PAGE_FOLDER...] adds each build's worker module as one more engine.
import { spawn, execFileSync } from "node:child_process";
import { readFileSync, existsSync } from "node:fs";
import { basename, join } from "node:path";
import { pathToFileURL, fileURLToPath } from "node:url";
import vm from "node:vm";

const [tool, folder, boardsArg, roundsArg, seedArg] = process.argv.slice(2);
if (!tool || !folder) {
  console.error("usage: node bench/hint_engines.mjs HINT_ENGINE_BENCH PAGE_FOLDER [BOARDS] [ROUNDS] [seed]");
  process.exit(2);
}
const boards = Number(boardsArg || 10000);
const rounds = Number(roundsArg || 5);
const questions = JSON.parse(execFileSync(tool, ["questions", String(boards), seedArg || "20270105"],
  { maxBuffer: 1 << 30, encoding: "utf8" }));

// A module the page loads in a worker, loaded here as a worker would: its
// script run with the worker's globals, its wasm fetched from the folder.
function workerModule(page, script, incoming = {}) {
  return new Promise((resolve) => {
    const scope = { console, WebAssembly, TextDecoder, TextEncoder, performance, setTimeout, clearTimeout, URL, Response };
    scope.self = scope;
    scope.location = { href: pathToFileURL(join(page, script)).href };
    scope.importScripts = () => {};
    scope.fetch = async (url) => new Response(readFileSync(fileURLToPath(new URL(url, scope.location.href))),
      { headers: { "Content-Type": "application/wasm" } });
    scope.Module = { ...incoming, onRuntimeInitialized() { resolve(scope.Module); } };
    vm.createContext(scope);
    vm.runInContext(readFileSync(join(page, script), "utf8"), scope, { filename: script });
  });
}

function wasmEngine(name, module) {
  return {
    name,
    async answer(text) {
      const start = performance.now();
      const pointer = module.ccall("zivoka_hint_answer", "number", ["string"], [text]);
      const answer = pointer ? module.UTF8ToString(pointer) : "";
      if (pointer) module._free(pointer);
      return { ms: performance.now() - start, answer };
    },
  };
}

// The desktop's engine in its own process: one question at a time over a pipe, timed there.
function desktopEngine() {
  const child = spawn(tool, ["answer"], { stdio: ["pipe", "pipe", "inherit"] });
  let buffer = Buffer.alloc(0);
  let waiting = null;
  child.stdout.on("data", (chunk) => {
    buffer = Buffer.concat([buffer, chunk]);
    const end = buffer.indexOf(10);
    if (end < 0 || !waiting) return;
    const [nanos, length] = buffer.subarray(0, end).toString().split(" ").map(Number);
    if (buffer.length < end + 1 + length) return;
    const answer = buffer.subarray(end + 1, end + 1 + length).toString();
    buffer = buffer.subarray(end + 1 + length);
    const done = waiting;
    waiting = null;
    done({ ms: nanos / 1e6, answer });
  });
  return {
    name: "desktop",
    answer(text) {
      return new Promise((resolve) => {
        waiting = resolve;
        const bytes = Buffer.from(text);
        child.stdin.write(`${bytes.length}\n`);
        child.stdin.write(bytes);
      });
    },
    stop() { child.stdin.end(); },
  };
}

const desktop = desktopEngine();
const engines = [desktop,
  wasmEngine("page's worker (zivoka_hint)", await workerModule(folder, "zivoka_hint.js")),
  wasmEngine("page's module (zivoka)", await workerModule(folder, "zivoka.js", { noInitialRun: true }))];
for (const baseline of (process.env.ZIVOKA_BENCH_BASELINE || "").split(",").filter(Boolean)) {
  const script = existsSync(join(baseline, "zivoka_hint.js")) ? "zivoka_hint.js" : "zivoka.js";
  engines.push(wasmEngine(`${basename(baseline)}'s ${script}`, await workerModule(baseline, script, { noInitialRun: true })));
}

// The browser compiles a module's functions quickly first and again, faster,
// once they run hot: a page played a while runs the second. Every engine
// answers a warm-up round of its own first, not counted.
const warmUp = questions.slice(0, Math.min(questions.length, 2000));
for (const engine of engines)
  for (const text of warmUp) await engine.answer(text);

// What a call costs with no search in it (a text that is no question): the
// text handed over and back, and the clock.
const callAlone = [];
for (const engine of engines) {
  const each = [];
  for (let i = 0; i < 2000; ++i) each.push((await engine.answer("")).ms);
  callAlone.push(quantile(each, 0.5));
}

const times = engines.map(() => questions.map(() => []));
let differing = 0;
const started = Date.now();
for (let round = 0; round < rounds; ++round) {
  for (let board = 0; board < questions.length; ++board) {
    const answers = [];
    for (let turn = 0; turn < engines.length; ++turn) {
      const e = (board + round + turn) % engines.length;
      const { ms, answer } = await engines[e].answer(questions[board]);
      times[e][board].push(ms);
      answers[e] = answer;
    }
    if (answers.some((answer) => answer !== answers[0])) ++differing;
  }
  console.error(`round ${round + 1} of ${rounds} done after ${((Date.now() - started) / 1000).toFixed(0)} s`);
}
desktop.stop();

function quantile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}
const perBoard = times.map((list) => list.map((each) => quantile(each, 0.5)));
const counts = questions.map((text) => Number(text.split("\n")[0].split(" ")[0]));
const kinds = [
  ["every board", () => true],
  ["boards of 6–10 numbers", (b) => counts[b] >= 6],
  ["boards the desktop answers in 0.1 ms or more", (b) => perBoard[0][b] >= 0.1],
];
console.log(`${questions.length} boards, ${rounds} interleaved rounds, ${((Date.now() - started) / 1000).toFixed(0)} s; ` +
            `answers that differed between the engines: ${differing}`);
console.log("A call with no search in it, median µs: " +
            engines.map((engine, e) => `${engine.name} ${(callAlone[e] * 1000).toFixed(1)}`).join(", "));
console.log("\n| boards | engine | median ms | p95 ms | slowest ms | ratio to the desktop: median | p95 | round medians |");
console.log("|---|---|---|---|---|---|---|---|");
for (const [kind, keep] of kinds) {
  const chosen = questions.map((_, b) => b).filter(keep);
  engines.forEach((engine, e) => {
    const own = chosen.map((b) => perBoard[e][b]);
    const ratios = chosen.map((b) => perBoard[e][b] / Math.max(perBoard[0][b], 1e-6));
    // Each round's median over these boards, against the desktop's in the same round.
    const inRound = (engineIndex, r) => quantile(chosen.map((b) => times[engineIndex][b][r]), 0.5);
    const ratio = e === 0 ? "— | — | —" : `${quantile(ratios, 0.5).toFixed(2)}× | ${quantile(ratios, 0.95).toFixed(2)}× | ` +
      Array.from({ length: rounds }, (_, r) => (inRound(e, r) / inRound(0, r)).toFixed(2) + "×").join(" ");
    console.log(`| ${kind} (${chosen.length}) | ${engine.name} | ${quantile(own, 0.5).toFixed(3)} | ` +
                `${quantile(own, 0.95).toFixed(2)} | ${Math.max(...own).toFixed(1)} | ${ratio} |`);
  });
}
process.exit(differing === 0 ? 0 : 1);
