// SPDX-License-Identifier: MIT
// The browser page beside its floor, a page that is one picture of the
// page's own start view served the same way, and against the desktop game,
// in alternating rounds, on a desktop browser and in a phone's profile (its
// screen and touch, with this machine's processor and with one four times as
// slow, as Lighthouse takes a phone): the page's bytes over the wire, its request to its first painted
// frame, navigation to the game answering, and the clicks on "Старт" and on
// two numbers until their answer is painted; the desktop game's exec to its
// first painted frame on the same machine. Medians, the 95th percentile of
// the clicks (a click is answered in the display's next frame, or it is
// late: its own work within 16.7 ms, and the time from its event beside it,
// which holds the wait for that frame) and the slowest round beside them.
//   node bench/web_bench.mjs PAGE_DIR CHROMIUM [GAME X11_PROBE] [ROUNDS]
// (bench/web.sh runs it under Xvfb for the desktop side.) With
// ZIVOKA_BENCH_BASELINE=OTHER_PAGE_DIR, another build of the page (the one
// before a change) is measured in the same rounds too.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";
import { startServer } from "../web/serve.mjs";

const require = createRequire(join(process.cwd(), "tests/web/package.json"));
const { chromium } = require("playwright-core");
const [pageDir, chromiumPath, game, probe, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 15);

const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const slowest = (list) => Math.max(...list);
const percentile95 = (list) => [...list].sort((a, b) => a - b)[Math.min(list.length - 1, Math.ceil(list.length * 0.95) - 1)];
const kFrameMs = 1000 / 60;

// The profiles a player brings: a desktop browser at the window's size, and
// a phone upright, with this machine's processor and with one four times as slow.
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const profiles = {
  desktop: { context: { viewport: { width: 391, height: 432 } }, slowdown: 1 },
  phone: { context: phone, slowdown: 1 },
  "slow phone": { context: phone, slowdown: 4 },
};
const ms = (value) => value.toFixed(1);
// The answer makes the display's next frame when the page's work for it
// fits in one: a click handed over at any moment of a frame is then shown
// in the first one the browser begins after it.
const inNextFrame = (click) => click.work <= kFrameMs;
const clicksOf = (rounds) => rounds.flatMap((round) => [round.first, ...round.later, ...round.picks]);

// Times a click from its event to the frame that shows its answer: the
// animation frame after the game's handler ran, and the task after that
// frame was painted. What of it is the page's own work: handling the click
// from the moment the browser hands it over, and that frame's work; the
// wait between them is for the display's next frame, whichever page it is.
async function timedClick(page, selector, touch) {
  await page.evaluate(() => {
    window.clickTimes = new Promise((done) => {
      let handled = 0;
      // After the button's own listener: the game has answered the click.
      document.addEventListener("click", () => { handled = performance.now(); }, { once: true });
      document.addEventListener("click", (event) => {
        const clicked = event.timeStamp;
        const dispatched = performance.now();
        requestAnimationFrame(() => {
          const frame = performance.now();
          setTimeout(() => {
            const painted = performance.now();
            done({ handled: handled - clicked, frame: frame - clicked, painted: painted - clicked,
                   queued: dispatched - clicked, work: handled - dispatched + painted - frame });
          }, 0);
        });
      }, { capture: true, once: true });
    });
  });
  // A plain click of the mouse: Playwright's own checks and hit-target
  // interception would run in the page during the click and be timed with it.
  const box = await page.locator(selector).boundingBox();
  if (touch) await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  else await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  return page.evaluate(() => window.clickTimes);
}

// The game page's later clicks go to the help and back to a new example;
// the picture page is only painted.
async function pageRound(browser, address, profile, between, clicks = true) {
  const context = await browser.newContext(profile.context);
  const page = await context.newPage();
  // The first paint as the browser's own instruments see it, from the page's
  // request: the page's paint timing is rounded to 4 ms (a tenth of a first
  // paint here) on any page that is not cross-origin isolated.
  const devtools = await context.newCDPSession(page);
  if (profile.slowdown > 1) await devtools.send("Emulation.setCPUThrottlingRate", { rate: profile.slowdown });
  await devtools.send("Network.enable");
  await devtools.send("Page.enable");
  await devtools.send("Page.setLifecycleEventsEnabled", { enabled: true });
  let requested = NaN;
  let painted = NaN;
  devtools.on("Network.requestWillBeSent", (event) => { if (event.type === "Document" && Number.isNaN(requested)) requested = event.timestamp; });
  devtools.on("Page.lifecycleEvent", (event) => { if (event.name === "firstContentfulPaint" && Number.isNaN(painted)) painted = event.timestamp; });
  await page.goto(address);
  await page.waitForSelector("body[data-ready=true]");
  // The DevTools event may come after the page says it is ready.
  for (const giveUp = Date.now() + 5000; Number.isNaN(painted) && Date.now() < giveUp;) await page.waitForTimeout(5);
  const load = await page.evaluate(() => ({ ready: Number(document.body.dataset.readyAt) }));
  load.firstPaint = (painted - requested) * 1000;
  if (!clicks) {
    await context.close();
    return load;
  }
  // A player's click comes a moment after what came before it, as on the
  // desktop (0.3 s): the page is up, or the last click has been answered and
  // its frames are over. A click a few milliseconds after another waits for
  // the display's next frame, which no player's hand is fast enough to meet.
  const moment = () => page.waitForTimeout(300);
  await moment();
  const touch = Boolean(profile.context.hasTouch);
  const first = await timedClick(page, "#Toolbar_1", touch);
  const later = [];
  const picks = [];
  for (let i = 0; i < 4; ++i) {
    if (between) {
      await moment();
      const other = await page.locator(between).boundingBox();
      if (touch) await page.touchscreen.tap(other.x + other.width / 2, other.y + other.height / 2);
      else await page.mouse.click(other.x + other.width / 2, other.y + other.height / 2);
    }
    await moment();
    later.push(await timedClick(page, "#Toolbar_1", touch));
    // The clicks of play: two numbers picked, the second showing what each operation gives.
    if (between) {
      for (const slot of ["#SlotButton_0", "#SlotButton_1"]) {
        await moment();
        picks.push(await timedClick(page, slot, touch));
      }
    }
  }
  // Everything the page loaded by the end of the round, the pictures of every view among it.
  const wire = await page.evaluate(() => {
    const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
    return { bytes: entries.reduce((sum, entry) => sum + entry.transferSize, 0), files: entries.length };
  });
  await devtools.detach();
  await context.close();
  return { ...load, ...wire, first, later, picks };
}

// The desktop game's start: exec until its window's pixels are no longer one colour.
function desktopRound() {
  return new Promise((done) => {
    const folder = mkdtempSync(join(tmpdir(), "zivoka-bench-"));
    const start = process.hrtime.bigint();
    const child = spawn(game, [], { cwd: folder, stdio: "ignore" });
    const watcher = spawn(probe, ["painted", "Зивока 1.0", "20"], { stdio: "ignore" });
    watcher.on("exit", () => {
      const elapsed = Number(process.hrtime.bigint() - start) / 1e6;
      child.kill();
      child.on("exit", () => {
        rmSync(folder, { recursive: true, force: true });
        done(elapsed);
      });
    });
  });
}

// The floor of a first paint: a page that is one picture of the page's own
// start view in this profile, at the screen's own fineness, and nothing else.
async function picturePage(browser, address, profile) {
  const folder = mkdtempSync(join(tmpdir(), "zivoka-picture-"));
  const context = await browser.newContext(profile.context);
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector("body[data-ready=true]");
  await page.screenshot({ path: join(folder, "start.png") });
  const { width, height } = profile.context.viewport;
  await context.close();
  writeFileSync(join(folder, "index.html"), '<!DOCTYPE html><html lang="ru"><head><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1"><title>Зивока</title>' +
    '<style>body{margin:0}</style></head><body data-ready="true">' +
    `<img src="start.png" width="${width}" height="${height}" alt="Зивока"></body></html>`);
  return folder;
}

const server = await startServer(pageDir, 0);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: [...(process.env.ZIVOKA_BENCH_JS_FLAGS ? [`--js-flags=${process.env.ZIVOKA_BENCH_JS_FLAGS}`] : []), "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
const baselineServer = process.env.ZIVOKA_BENCH_BASELINE ? await startServer(process.env.ZIVOKA_BENCH_BASELINE, 0) : null;
const baselineAddress = baselineServer && `http://127.0.0.1:${baselineServer.address().port}/`;
const measured = {};
// ZIVOKA_BENCH_PROFILES="phone,desktop" measures only those.
const chosen = process.env.ZIVOKA_BENCH_PROFILES?.split(",");
for (const [name, profile] of Object.entries(profiles).filter(([name]) => !chosen || chosen.includes(name))) {
  const folder = await picturePage(browser, address, profile);
  const pictureServer = await startServer(folder, 0);
  const pictureAddress = `http://127.0.0.1:${pictureServer.address().port}/`;
  const run = { pages: [], pictures: [], baseline: [] };
  await pageRound(browser, address, profile, "#Toolbar_3");  // the browser's own first start is not the page's
  await pageRound(browser, pictureAddress, profile, null, false);
  for (let round = 0; round < rounds; ++round) {
    run.pages.push(await pageRound(browser, address, profile, "#Toolbar_3"));
    run.pictures.push(await pageRound(browser, pictureAddress, profile, null, false));
    if (baselineAddress) run.baseline.push(await pageRound(browser, baselineAddress, profile, "#Toolbar_3"));
  }
  pictureServer.close();
  rmSync(folder, { recursive: true, force: true });
  measured[name] = run;
}
const desktop = [];
for (let round = 0; round < rounds && game && probe; ++round) desktop.push(await desktopRound());
await browser.close();
server.close();
if (baselineServer) baselineServer.close();

console.log(`rounds: ${rounds}, interleaved`);
const report = (name, list) => {
  const of = (key) => list.map((round) => round[key]);
  if (list[0].files !== undefined)
    console.log(`${name}: ${list[0].files} files, ${(median(of("bytes")) / 1024).toFixed(1)} KiB over the wire (compressed)`);
  console.log(`${name}: request to first paint ${ms(median(of("firstPaint")))} ms (slowest ${ms(slowest(of("firstPaint")))})` +
              (list[0].first ? `, navigation to ready ${ms(median(of("ready")))} ms (slowest ${ms(slowest(of("ready")))})` : ""));
  if (!list[0].first) return;
  const firstClicks = list.map((round) => round.first);
  const laterClicks = list.flatMap((round) => round.later);
  const picks = list.flatMap((round) => round.picks);
  for (const [label, clicks] of [["first click on Старт", firstClicks], ["later clicks on Старт", laterClicks],
                                 ["picks of a number", picks]]) {
    const painted = clicks.map((c) => c.painted);
    console.log(`${name}: ${label}: handled ${ms(median(clicks.map((c) => c.handled)))} ms,` +
                ` to its frame ${ms(median(clicks.map((c) => c.frame)))} ms, painted ${ms(median(painted))} ms,` +
                ` 95th percentile ${ms(percentile95(painted))} ms (slowest ${ms(slowest(painted))})`);
  }
  const clicks = clicksOf(list);
  const ofClicks = (key) => clicks.map((c) => c[key]);
  console.log(`${name}: every click: held by the browser before the page had it ${ms(median(ofClicks("queued")))} ms` +
              ` (slowest ${ms(slowest(ofClicks("queued")))}); the page's work, handling and frame, ${ms(median(ofClicks("work")))} ms,` +
              ` 95th percentile ${ms(percentile95(ofClicks("work")))} (slowest ${ms(slowest(ofClicks("work")))})`);
};
for (const [name, run] of Object.entries(measured)) {
  report(`${name}: page`, run.pages);
  report(`${name}: picture of its start view`, run.pictures);
  if (run.baseline.length) report(`${name}: baseline page`, run.baseline);
  // What the player feels: every click painted within the display's next frame, the first
  // paint within a quarter of the floor's.
  const clicks = clicksOf(run.pages);
  const p95 = percentile95(clicks.map((c) => c.painted));
  const inTime = clicks.filter(inNextFrame).length / clicks.length;
  const workP95 = percentile95(clicks.map((c) => c.work));
  const ratio = median(run.pages.map((r) => r.firstPaint)) / median(run.pictures.map((r) => r.firstPaint));
  console.log(`${name}: every click painted: 95th percentile ${ms(p95)} ms from its event (${p95 <= kFrameMs ? "within" : "past"} ${ms(kFrameMs)});` +
              ` the page's work ${ms(workP95)} ms at the 95th percentile, ${(inTime * 100).toFixed(0)} % of clicks in the display's next frame` +
              ` (goal 95 %: ${inTime >= 0.95 ? "met" : "missed"});` +
              ` first paint ${ratio.toFixed(2)}× the picture's (goal 1.25×: ${ratio <= 1.25 ? "met" : "missed"})`);
}
if (desktop.length)
  console.log(`desktop game: exec to first paint ${ms(median(desktop))} ms (slowest ${ms(slowest(desktop))})`);
