// SPDX-License-Identifier: MIT
// The page's first hint of its life beside its second, in headless Chromium
// on the desktop profile: from the F4 key's event to the frame after the hint
// box is in the page, the first hint asked a player's moment after the page
// is ready and a new example is dealt, the second after the first is closed.
// Beside them, the bytes over the wire the page had by the time it was
// ready, and the files fetched after it (the worker's among them).
//   node bench/first_hint.mjs PAGE_DIR [ROUNDS]
// ZIVOKA_BENCH_BASELINE=OTHER_PAGE_DIR[,...] measures other builds of the
// page in the same rounds, alternating with this one.
import { basename, join } from "node:path";
import { createRequire } from "node:module";
import { startServer } from "../web/serve.mjs";

const require = createRequire(join(process.cwd(), "tests/web/package.json"));
const { chromium } = require("playwright-core");
const [pageDir, roundsText] = process.argv.slice(2);
if (!pageDir) {
  console.error("usage: node bench/first_hint.mjs PAGE_DIR [ROUNDS]");
  process.exit(2);
}
const rounds = Number(roundsText || 15);
const pages = [pageDir, ...(process.env.ZIVOKA_BENCH_BASELINE || "").split(",").filter(Boolean)];

const quantile = (list, share) => [...list].sort((a, b) => a - b)[Math.min(list.length - 1, Math.ceil(list.length * share) - 1)];

// F4 until the frame after the hint box appears: the key's event, the box in
// the page, the animation frame after it and the task after that frame.
async function timedHint(page) {
  await page.evaluate(() => {
    window.hintTimes = new Promise((done) => {
      let pressed = 0;
      document.addEventListener("keydown", (event) => { pressed = event.timeStamp; }, { capture: true, once: true });
      const watch = new MutationObserver(() => {
        if (!document.querySelector("#modal .box")) return;
        watch.disconnect();
        const shown = performance.now();
        requestAnimationFrame(() => setTimeout(() => done({ shown: shown - pressed, painted: performance.now() - pressed }), 0));
      });
      watch.observe(document.body, { childList: true, subtree: true });
    });
  });
  await page.keyboard.press("F4");
  return page.evaluate(() => window.hintTimes);
}

async function round(browser, address) {
  const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
  const page = await context.newPage();
  const asked = [];  // every request, the worker's among them, with when it was sent
  context.on("request", (request) => asked.push({ request, at: Date.now() }));
  await page.goto(address);
  await page.waitForSelector("body[data-ready=true]");
  const readyAt = await page.evaluate(() => performance.timeOrigin + Number(document.body.dataset.readyAt));
  await page.waitForTimeout(1000);  // the player looks at the page
  await page.click("#Toolbar_1");   // "Старт"
  await page.waitForTimeout(300);
  const first = await timedHint(page);
  await page.keyboard.press("Enter");  // "ОК"
  await page.waitForSelector("#modal", { state: "detached" });
  await page.waitForTimeout(300);
  const second = await timedHint(page);
  await page.waitForTimeout(200);
  // The bytes over the wire of everything the page had by the time it was ready, as the page's own timing counts them.
  const before = await page.evaluate(() => {
    const ready = Number(document.body.dataset.readyAt);
    return [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
      .filter((entry) => entry.responseEnd <= ready).reduce((sum, entry) => sum + entry.transferSize, 0);
  });
  const after = asked.filter((file) => file.at > readyAt);
  await context.close();
  return { first, second, before, afterFiles: after.map((file) => basename(new URL(file.request.url()).pathname)).sort().join(" ") };
}

const servers = await Promise.all(pages.map((folder) => startServer(folder, 0)));
const browser = await chromium.launch({ executablePath: process.env.ZIVOKA_CHROMIUM || "/usr/bin/chromium",
  args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update"] });
const results = pages.map(() => []);
for (let r = 0; r < rounds; ++r)
  for (let turn = 0; turn < pages.length; ++turn) {
    const p = (r + turn) % pages.length;
    results[p].push(await round(browser, `http://127.0.0.1:${servers[p].address().port}/`));
    console.error(`round ${r + 1}, ${pages[p]}: first ${results[p].at(-1).first.painted.toFixed(1)} ms, ` +
                  `second ${results[p].at(-1).second.painted.toFixed(1)} ms`);
  }
await browser.close();
servers.forEach((server) => server.close());

console.log(`${rounds} interleaved rounds, desktop profile; F4 to the frame after the hint box, ms`);
console.log("| page | first hint: median | p95 | box in the page (median) | second hint: median | p95 | KB to ready |");
console.log("|---|---|---|---|---|---|---|");
pages.forEach((folder, p) => {
  const of = (pick) => results[p].map(pick);
  console.log(`| ${folder} | ${quantile(of((x) => x.first.painted), 0.5).toFixed(1)} | ${quantile(of((x) => x.first.painted), 0.95).toFixed(1)} | ` +
              `${quantile(of((x) => x.first.shown), 0.5).toFixed(1)} | ${quantile(of((x) => x.second.painted), 0.5).toFixed(1)} | ` +
              `${quantile(of((x) => x.second.painted), 0.95).toFixed(1)} | ${(quantile(of((x) => x.before), 0.5) / 1000).toFixed(1)} |`);
  console.log(`  fetched after ready: ${results[p][0].afterFiles}`);
});
