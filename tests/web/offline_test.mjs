// SPDX-License-Identifier: MIT
// The built page and its service worker: what it ships, offline starts, new versions and a slow network.
//   ZIVOKA_PAGE=build/web/web/page ZIVOKA_LAYOUT=…/layout.json node offline_test.mjs
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startServer } from "../../web/serve.mjs";
import {
  browser,
  address,
  openGame,
  stoppableServer,
  workerReady,
  text,
  messageBox,
  search,
  board,
  play,
  startExample,
  servePage,
} from "./page_harness.mjs";

servePage();

describe("the page", () => {
  test("ships its page and scripts without the comments of their sources", async () => {
    for (const file of ["index.html", "page_scripts.js"]) {
      const shipped = await (await fetch(address + file)).text();
      assert.doesNotMatch(shipped, /<!--|\/\*/, `${file}: a block comment`);
      const lines = shipped.split("\n").filter((line) => /^\s*\/\//.test(line) && !line.startsWith("// SPDX-License-Identifier:"));
      assert.deepEqual(lines, [], `${file}: lines of comment`);
    }
  });

  test("keeps every file of the built page in its service worker's list, so that nothing is fetched offline", () => {
    const worker = readFileSync(join(process.env.ZIVOKA_PAGE, "service_worker.js"), "utf8");
    const listed = JSON.parse(/const pageFiles = (\[.*\]);/.exec(worker)[1]);
    // The worker itself is the browser's to keep; the font's licence is read, not played.
    const played = readdirSync(process.env.ZIVOKA_PAGE).filter((name) => !["service_worker.js", "sans-licence.txt"].includes(name));
    assert.deepEqual([...listed].sort(), ["./", ...played].sort());
  });

  test("gives a phone's home screen the icons it takes: PNGs of 192 and 512 px, a maskable one, and iOS's own", async () => {
    const manifest = JSON.parse(readFileSync(join(process.env.ZIVOKA_PAGE, "manifest.webmanifest"), "utf8"));
    const sizeOf = (name) => {
      const png = readFileSync(join(process.env.ZIVOKA_PAGE, name));
      assert.equal(png.subarray(1, 4).toString(), "PNG", name);
      return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    };
    const pngs = manifest.icons.filter((icon) => icon.type === "image/png");
    for (const icon of pngs) assert.equal(sizeOf(icon.src), icon.sizes, icon.src);
    assert.ok(pngs.some((icon) => icon.sizes === "192x192" && icon.purpose === "any"));
    assert.ok(pngs.some((icon) => icon.sizes === "512x512" && icon.purpose === "any"));
    assert.ok(pngs.some((icon) => icon.sizes === "512x512" && icon.purpose === "maskable"));
    const page = await (await fetch(address)).text();
    const touchIcon = /<link rel="apple-touch-icon" href="([^"]+)">/.exec(page);
    assert.ok(touchIcon, "an apple-touch-icon");
    assert.equal(sizeOf(touchIcon[1]), "180x180");
    // A launcher's mask keeps the middle four fifths: the maskable icon's corners are the board's colour alone.
    const maskable = readFileSync(join(process.env.ZIVOKA_PAGE, pngs.find((icon) => icon.purpose === "maskable").src));
    assert.equal(maskable[25], 2, "no transparency to show through a mask");
  });

  test("starts and plays offline after the first visit", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    const own = await stoppableServer();
    try {
      const page = await openGame(context, own.address);
      await workerReady(page);
      own.stop();
      await context.setOffline(true);
      await page.reload({ timeout: 15000 });
      await page.waitForSelector("body[data-ready=true]", { timeout: 15000 });
      await startExample(page);
      const { numbers, answer } = await board(page);
      await play(page, search(numbers, (last) => last === answer));
      const box = await messageBox(page);
      assert.equal(box.title, "ПОБЕДА!");
      await box.press("ОК");
      assert.deepEqual(page.problems, []);
    } finally {
      own.stop();
      await context.close();
    }
  });

  test("fetches on a first visit no file twice: the worker keeps what the page already has", async () => {
    const own = await stoppableServer();
    const sent = new Map();  // each file's bodies sent in full
    own.server.on("request", (request, response) => response.on("finish", () => {
      if (response.statusCode === 200) sent.set(request.url, (sent.get(request.url) || 0) + 1);
    }));
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    try {
      const page = await openGame(context, own.address);
      await workerReady(page);
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        while (!registration.active) await new Promise((done) => setTimeout(done, 50));
      });
      const twice = [...sent].filter(([, times]) => times > 1).map(([url]) => url);
      assert.deepEqual(twice, [], "sent again in full");
      assert.ok(sent.size >= 10, `${sent.size} files sent`);
      assert.equal((await page.evaluate(async () => (await (await caches.open((await caches.keys())[0])).keys()).length)) > 10, true);
    } finally {
      await context.close();
      own.stop();
    }
  });

  test("keeps no version whose files the server holds as another version's", async () => {
    // A server caught between two builds: one file of the next build beside the worker of this one.
    const folder = mkdtempSync(join(tmpdir(), "zivoka-mixed-"));
    cpSync(process.env.ZIVOKA_PAGE, folder, { recursive: true });
    writeFileSync(join(folder, "hint_worker.js"), readFileSync(join(folder, "hint_worker.js"), "utf8") + "\n");
    const mixed = await startServer(folder, 0);
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    try {
      const page = await openGame(context, `http://127.0.0.1:${mixed.address().port}/`);
      // What became of the worker the page registers, asked of a registration of the test's own.
      const installed = () => page.evaluate(async () => {
        const registration = await navigator.serviceWorker.register("service_worker.js");
        const worker = registration.installing || registration.waiting || registration.active;
        while (worker.state === "parsed" || worker.state === "installing")
          await new Promise((done) => worker.addEventListener("statechange", done, { once: true }));
        return worker.state;
      });
      assert.equal(await installed(), "redundant", "a file not this version's: the version is not kept");
      assert.deepEqual(await page.evaluate(() => caches.keys()), []);
      // The server's files one build's again: the same worker keeps them.
      cpSync(join(process.env.ZIVOKA_PAGE, "hint_worker.js"), join(folder, "hint_worker.js"));
      assert.notEqual(await installed(), "redundant");
      assert.equal((await page.evaluate(() => caches.keys())).length, 1);
    } finally {
      await context.close();
      mixed.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });

  // A copy of the page in a folder of its own, changed there as the next build would change it,
  // played in one browser profile.
  async function versions() {
    const folder = mkdtempSync(join(tmpdir(), "zivoka-versions-"));
    cpSync(process.env.ZIVOKA_PAGE, folder, { recursive: true });
    const versionServer = await startServer(folder, 0);
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    const problems = [];
    const at = `http://127.0.0.1:${versionServer.address().port}/`;
    const edit = (name, change) => writeFileSync(join(folder, name), change(readFileSync(join(folder, name), "utf8")));
    const digestOf = (name) => createHash("sha256").update(readFileSync(join(folder, name))).digest("hex");
    return {
      folder, context, problems,
      async start() {
        const page = await context.newPage();
        page.on("pageerror", (error) => problems.push(error.message));
        await page.goto(at, { timeout: 10000 });
        await page.waitForSelector("body[data-ready=true]");
        await page.evaluate(() => navigator.serviceWorker.ready);
        return page;
      },
      versionOf: (page) => page.evaluate(() => document.documentElement.dataset.testVersion || "1"),
      // The browser looks for a newer worker as a page starts, when it will; here it is asked
      // outright. What became of the newer one: "installed" (waiting), "redundant" or none.
      lookForNewer: (page) => page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        await registration.update().catch(() => {});
        const worker = registration.installing || registration.waiting;
        if (!worker) return "none";
        while (worker.state === "installing") await new Promise((done) => worker.addEventListener("statechange", done, { once: true }));
        return worker.state;
      }),
      // The next version is out: its page and the next build's worker, with the page's new
      // digest ("./" and index.html are the one file).
      publishNext() {
        const before = digestOf("index.html");
        edit("index.html", (text) => text.replace('<html lang="ru"', '<html lang="ru" data-test-version="2"'));
        edit("service_worker.js", (text) => text.replace(/const version = "[^"]*"/, 'const version = "test-2"')
          .replaceAll(before, digestOf("index.html")));
      },
      async end() {
        await context.close();
        versionServer.close();
        rmSync(folder, { recursive: true, force: true });
      },
    };
  }

  test("plays one version's files at a start, a new version from the start after it was fetched whole", async () => {
    const next = await versions();
    const { folder, start, versionOf, lookForNewer, problems } = next;
    try {
      let page = await start();
      await page.close();
      // The next version is out, but its module cannot be fetched yet.
      next.publishNext();
      renameSync(join(folder, "zivoka.wasm"), join(folder, "zivoka.wasm.later"));
      page = await start();
      assert.equal(await versionOf(page), "1");
      assert.notEqual(await lookForNewer(page), "installed", "a version fetched in part is not kept");
      await page.close();
      page = await start();
      assert.equal(await versionOf(page), "1", "the start after plays the version kept whole, not its page with the new one's");
      await startExample(page);
      assert.ok((await board(page)).numbers.length >= 3, "and plays");
      // The module arrives: the new version is fetched whole while the old one plays on.
      renameSync(join(folder, "zivoka.wasm.later"), join(folder, "zivoka.wasm"));
      assert.equal(await lookForNewer(page), "installed");
      assert.equal(await versionOf(page), "1");
      await page.close();
      page = await start();
      assert.equal(await versionOf(page), "2", "the start after it plays the new version");
      assert.deepEqual(await page.evaluate(() => caches.keys()), ["zivoka-test-2"], "the old version's files are gone");
      assert.deepEqual(problems, []);
    } finally {
      await next.end();
    }
  });

  test("opens a new tab at once while the last tab of the old version closes and the new one takes over", async () => {
    // The old tab closes at moments along the new one's start: before its first request, as it
    // loads, once it plays. A takeover that waits for a tab to be ready hangs that tab's start.
    for (const [round, delay] of [0, 20, 60, 150, 400, 800, 0, 20, 60, 150, 400, 800, 0, 20, 60, 150, 400, 800].entries()) {
      const next = await versions();
      const { start, versionOf, lookForNewer, problems } = next;
      try {
        const old = await start();
        await startExample(old);
        next.publishNext();
        assert.equal(await lookForNewer(old), "installed");
        const began = Date.now();
        const starting = start().then((page) => ({ page, took: Date.now() - began }));
        await new Promise((done) => setTimeout(done, delay)).then(() => old.close());
        const { page, took } = await starting;
        assert.ok(took < 5000, `round ${round}: the new tab took ${took} ms to start`);
        assert.ok(["1", "2"].includes(await versionOf(page)));
        await startExample(page);
        assert.ok((await board(page)).numbers.length >= 3, `round ${round}: and plays`);
        assert.deepEqual(problems, []);
      } finally {
        await next.end();
      }
    }
  });

  test("keeps a click made while the game still loads, on a slow phone's network and processor", async () => {
    // The game's code is held back until the click is made, so that however
    // fast or loaded the machine, the click always comes before the game.
    const context = await browser.newContext({ viewport: { width: 391, height: 432 }, serviceWorkers: "block" });
    try {
      let clicked;
      const afterTheClick = new Promise((done) => { clicked = done; });
      let heldBack = 0;
      await context.route("**/zivoka.wasm", async (route) => {
        ++heldBack;
        await afterTheClick;
        await route.continue();
      });
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send("Network.enable");
      await cdp.send("Network.emulateNetworkConditions",
                     { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 90000 });
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
      await page.goto(address, { waitUntil: "commit" });
      await page.waitForSelector("#Toolbar_1", { state: "visible" });
      await page.click("#Toolbar_1");
      const readyAtTheClick = await page.evaluate(() => document.body.dataset.ready === "true");
      clicked();
      await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
      assert.ok(heldBack > 0, "the game's code was held back");
      assert.equal(readyAtTheClick, false, "the click came before the game was ready");
      await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1, null, { timeout: 5000 });
      assert.match(await text(page, "Answer"), /^-?[0-9]+$/, "and dealt an example");
    } finally {
      await context.close();
    }
  });
});
