// SPDX-License-Identifier: MIT
// What the page's tests share: the page served from 127.0.0.1, Debian's
// Chromium, and the helpers that open, read and play the page as a player
// would. Each test file tests one job of the page's script.
import { accessSync, constants, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { delimiter, join } from "node:path";
import { chromium } from "playwright-core";
import { startServer } from "../../web/serve.mjs";
import { after, before } from "node:test";
import assert from "node:assert/strict";

export const layout = JSON.parse(readFileSync(process.env.ZIVOKA_LAYOUT, "utf8"));
export const axeScript = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// What axe-core finds wrong with the page as it stands: one line a rule.
export async function accessibilityViolations(page, options = {}) {
  if (!(await page.evaluate(() => Boolean(window.axe)))) await page.addScriptTag({ path: axeScript });
  return page.evaluate(async (options) => (await window.axe.run(document, options)).violations.map((v) =>
    `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`), options);
}

// A key as a Russian keyboard sends it: what it gives, and the place it is at.
export async function pressRussian(page, key, code, modifiers = {}) {
  await page.evaluate(([k, c, m]) => document.dispatchEvent(new KeyboardEvent("keydown",
    { key: k, code: c, bubbles: true, cancelable: true, ...m })), [key, code, modifiers]);
}

export function findChromium() {
  if (process.env.ZIVOKA_CHROMIUM) return process.env.ZIVOKA_CHROMIUM;
  for (const folder of (process.env.PATH || "").split(delimiter)) {
    try {
      accessSync(join(folder, "chromium"), constants.X_OK);
      return join(folder, "chromium");
    } catch { /* not here */ }
  }
  throw new Error("chromium is not on PATH; set ZIVOKA_CHROMIUM");
}

export function launchBrowser(env = process.env) {
  return chromium.launch({
    executablePath: findChromium(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
    env,
  });
}

export let server;
export let browser;
export let address;

// Every test file serves the built page and opens one browser for its tests.
export function servePage() {
  before(async () => {
    server = await startServer(process.env.ZIVOKA_PAGE, 0);
    address = `http://127.0.0.1:${server.address().port}/`;
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });
}

// For the tests that compare what the page shows with the window's
// screenshots: a picture's pixels, decoded in the page, at its own size or the size asked.
export function installPixels() {
  window.zivokaTestPixels = async (source, width, height) => {
    const image = new Image();
    image.src = source;
    await image.decode();
    const canvas = new OffscreenCanvas(width || image.naturalWidth, height || image.naturalHeight);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    return context.getImageData(0, 0, canvas.width, canvas.height);
  };
  // The pixels of a rectangle (the whole picture where none is given) where
  // two pictures differ by more than 40 in a channel, as the window's own
  // screenshot test counts them.
  window.zivokaTestDiffering = (a, b, left = 0, top = 0, width = a.width, height = a.height) => {
    let count = 0;
    for (let y = top; y < top + height; ++y)
      for (let x = left; x < left + width; ++x) {
        const i = (y * a.width + x) * 4;
        count += [0, 1, 2].some((c) => Math.abs(a.data[i + c] - b.data[i + c]) > 40);
      }
    return count;
  };
}

// One of the window's screenshot fixtures ("game" for view-game.png), as a data URL the page can decode.
export function windowFixture(view) {
  return "data:image/png;base64," +
    readFileSync(new URL(`../ui/fixtures/view-${view}.png`, import.meta.url)).toString("base64");
}

// The board as the page shows it now, as a data URL.
export async function boardShot(page) {
  return "data:image/png;base64," + (await page.locator("#window").screenshot()).toString("base64");
}

// The share of the board's pixels, as the page shows it now, that differ by more than 40 in a
// channel from the window's screenshot of a view (all of them where the sizes differ).
export async function shareOffTheWindow(page, view) {
  const shot = await boardShot(page);
  return page.evaluate(async ([shot, fixture]) => {
    const pixels = globalThis.zivokaTestPixels;
    const [shown, window] = [await pixels(shot), await pixels(fixture)];
    if (shown.width !== window.width || shown.height !== window.height) return 1;
    return globalThis.zivokaTestDiffering(shown, window) / (shown.width * shown.height);
  }, [shot, windowFixture(view)]);
}

// The window's own screenshot test lets 0.5 % of a view's pixels differ by more than 40.
export function assertLooksAsTheWindow(view, share) {
  assert.ok(share <= 0.005, `${view}: ${(share * 100).toFixed(2)} % of the pixels differ by more than 40 in a channel`);
}

// The share off the window's screenshot of each panel as the page is written,
// before the game draws into it: the game's module is held back, and each
// panel in turn is the only one shown.
export async function sharesOfPanelsAsWritten(browser) {
  const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
  await context.route("**/zivoka.wasm", () => {});  // never answered: the module is still on its way
  const page = await context.newPage();
  await page.addInitScript(installPixels);
  await page.goto(address);
  await page.mouse.move(0, 431);  // no button lit up under the pointer
  const shares = {};
  for (const [view, panel] of [["game", "GamePanel"], ["settings", "SettingsPanel"], ["help", "HelpPanel"]]) {
    await page.evaluate(async (panel) => {
      for (const element of document.querySelectorAll("#window [id]"))
        if (element.classList.contains("intro") || element.classList.contains("panel")) element.hidden = true;
      document.getElementById(panel).hidden = false;
      document.body.getBoundingClientRect();  // laid out: the faces it is the first to use are asked for
      await document.fonts.ready;
    }, panel);
    shares[view] = await shareOffTheWindow(page, view);
  }
  await context.close();
  return shares;
}

// A fresh browser profile: empty storage, as a first visit; beforeLoad(page)
// is done on the page before the game is loaded into it.
export async function openGame(context, at = address, beforeLoad = async () => {}) {
  const page = await (context || (await browser.newContext({ viewport: { width: 391, height: 432 } }))).newPage();
  await page.addInitScript(installPixels);
  await beforeLoad(page);
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.problems = problems;
  await page.goto(at);
  await page.waitForSelector("body[data-ready=true]");
  return page;
}

// The page from a server of its own that a test can stop: the browser's
// offline mode does not reach what a service worker fetches itself.
export async function stoppableServer() {
  const own = await startServer(process.env.ZIVOKA_PAGE, 0);
  return {
    address: `http://127.0.0.1:${own.address().port}/`,
    server: own,
    stop() {  // again at the test's end, whether or not it got that far
      if (!own.listening) return;
      own.closeAllConnections();
      own.close();
    },
  };
}

// The service worker's copy of the page in place: the page's files kept.
export async function workerReady(page) {
  assert.equal(await page.evaluate(() => Promise.race([navigator.serviceWorker.ready.then(() => true),
                                                       new Promise((done) => setTimeout(() => done(false), 10000))])),
               true, "a service worker keeps the page");
}

// The same page loaded again, in its profile: what the browser's storage kept stays.
export async function reloadGame(page) {
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
}

export async function text(page, id) {
  return (await page.textContent("#" + id)).trim();
}

export async function shown(page, id) {
  return page.evaluate((name) => window.zivokaPage.visible(name) === 1, id);
}

// The box the game shows: its title, text and buttons; null when none is up.
export async function messageBox(page) {
  const box = await page.waitForSelector("#modal .box");
  return {
    title: (await box.$eval(".caption", (e) => e.textContent)),
    text: await box.$eval(".text", (e) => e.textContent),
    buttons: await box.$$eval(".buttons button", (list) => list.map((e) => e.textContent)),
    press: async (label) => {
      await page.click(`#modal .buttons button:text-is("${label}")`);
      await page.waitForSelector("#modal", { state: "detached" });
    },
  };
}

// The numbers still free on the board, by value: their slots.
export async function freeSlots(page) {
  return page.evaluate(() => {
    const slots = {};
    for (let slot = 0; slot < 10; ++slot) {
      const button = document.getElementById("SlotButton_" + slot);
      if (window.zivokaPage.visible(button.id) && button.textContent === ">") {
        const value = Number(document.getElementById("NumberLabel_" + slot).textContent);
        (slots[value] ||= []).push(slot);
      }
    }
    return slots;
  });
}

// What the board offers for A and B with addition, subtraction,
// multiplication and division: whole numbers within the previews' range.
export function merges(a, b) {
  const out = [];
  if (a + b <= 10000) out.push([0, a + b]);
  if (a - b >= -10000) out.push([1, a - b]);
  if (a * b <= 10000) out.push([2, a * b]);
  if (b !== 0 && a % b === 0) out.push([3, a / b]);
  return out.filter(([, r]) => r >= -32768 && r <= 32767);
}

// A way from the numbers to a last number that `goal` accepts.
export function search(numbers, goal, dead = new Set()) {
  if (numbers.length === 1) return goal(numbers[0]) ? [] : null;
  const key = [...numbers].sort((x, y) => x - y).join(",");
  if (dead.has(key)) return null;
  for (let i = 0; i < numbers.length; ++i) {
    for (let j = 0; j < numbers.length; ++j) {
      if (i === j) continue;
      for (const [operation, result] of merges(numbers[i], numbers[j])) {
        const rest = numbers.filter((_, k) => k !== i && k !== j).concat([result]);
        const path = search(rest, goal, dead);
        if (path) return [[numbers[i], numbers[j], operation, result], ...path];
      }
    }
  }
  dead.add(key);
  return null;
}

export async function board(page) {
  const slots = await freeSlots(page);
  return { numbers: Object.entries(slots).flatMap(([v, list]) => list.map(() => Number(v))),
           answer: Number(await text(page, "Answer")) };
}

// The statistics' box, read and closed.
export async function statistics(page) {
  await page.keyboard.press("F6");
  const box = await messageBox(page);
  await box.press("ОК");
  return box.text;
}

// Plays the path by clicks: A, B, the operation; checks each preview first.
export async function play(page, path) {
  for (const [a, b, operation, result] of path) {
    const slots = await freeSlots(page);
    const first = slots[a].pop();
    const second = slots[b].pop();
    assert.notEqual(second, undefined, `${a} and ${b} on the board`);
    await page.click("#SlotButton_" + first);
    assert.equal(await text(page, "SlotButton_" + first), "A");
    await page.click("#SlotButton_" + second);
    assert.equal(await text(page, "Preview_" + operation), String(result), `the preview of ${a}, ${b}`);
    await page.click("#OperationButton_" + operation);
  }
}

// Every control shown that is not wholly on the screen.
export async function cutOff(page) {
  return page.evaluate(() => [...document.querySelectorAll("#window [id]")]
    .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility !== "hidden" && !e.closest(".intro"))
    .filter((e) => {
      const box = e.getBoundingClientRect();
      return box.left < -0.5 || box.top < -0.5 || box.right > innerWidth + 0.5 || box.bottom > innerHeight + 0.5;
    }).map((e) => e.id));
}

// The menu's items and the box's buttons (or what the selector names) that a player cannot
// reach as they stand: not wholly on the screen, or cut off by a menu or a box around them.
// With `scroll`, a menu or a box that scrolls is first scrolled up or down to each, as a
// player would; never sideways, which a mouse has no way to do. The count of those measured
// and each one out of reach, by its text and where it stands.
export async function outOfReach(page, selector = "#menu button, #modal button", scroll = false) {
  return page.evaluate(([selector, scroll]) => {
    const clips = (element) => getComputedStyle(element).overflowX !== "visible" || getComputedStyle(element).overflowY !== "visible";
    const measured = [...document.querySelectorAll(selector)].filter((e) => e.getClientRects().length);
    const out = [];
    for (const element of measured) {
      const around = [];
      // Up to the first one placed on the screen itself: nothing around that one cuts it off.
      for (let up = element.parentElement; up && up !== document.body; up = up.parentElement) {
        if (clips(up)) around.push(up);
        if (getComputedStyle(up).position === "fixed") break;
      }
      if (scroll)
        for (const box of around) {
          if (!/auto|scroll/.test(getComputedStyle(box).overflowY) || box.scrollHeight <= box.clientHeight) continue;
          const seen = box.getBoundingClientRect();
          const own = seen.height / box.offsetHeight;  // the screen's pixels in one of the box's own
          const at = element.getBoundingClientRect();
          if (at.bottom > seen.bottom) box.scrollTop += (at.bottom - seen.bottom) / own;
          else if (at.top < seen.top) box.scrollTop -= (seen.top - at.top) / own;
        }
      const at = element.getBoundingClientRect();
      const within = (room) => at.left >= room.left - 0.5 && at.top >= room.top - 0.5 &&
                               at.right <= room.right + 0.5 && at.bottom <= room.bottom + 0.5;
      if (!within({ left: 0, top: 0, right: innerWidth, bottom: innerHeight }) ||
          !around.every((box) => within(box.getBoundingClientRect())))
        out.push(`${element.textContent} at ${Math.round(at.left)},${Math.round(at.top)}…${Math.round(at.right)},${Math.round(at.bottom)}`);
    }
    return { count: measured.length, out };
  }, [selector, scroll]);
}

// What a finger can touch on the screen as it stands, and the targets under
// 44×44 CSS px among them: the controls, the numbers (they pick their slot),
// the scroll bar's arrows, a box's buttons and the menu's items.
export async function smallTargets(page) {
  return page.evaluate(() => {
    const targets = [...document.querySelectorAll(
      "#window button, #window .check, #window .scroll .arrow, #window .display.number, #modal button, #menu button")]
      .filter((e) => e.getClientRects().length && !e.closest(".intro"));
    const small = targets.map((e) => ({ e, box: e.getBoundingClientRect() }))
      .filter(({ box }) => box.width < 44 || box.height < 44)
      .map(({ e, box }) => `${e.id || e.className || e.textContent} ${box.width.toFixed(1)}×${box.height.toFixed(1)}`);
    return { small, count: targets.length };
  });
}

// Plays the example on the board to a last number that goal(last, answer)
// accepts; the verdict's box, once it is up.
export async function finishExample(page, goal) {
  await page.bringToFront();  // a tab in the back draws no frame, and a click on it waits for one
  const { numbers, answer } = await board(page);
  const path = search(numbers, (last) => goal(last, answer));
  assert.ok(path, `a way from ${numbers}`);
  await play(page, path);
  return messageBox(page);
}
export const lose = (last, answer) => last !== answer;

// The browser's quota for the page's storage: a number of bytes, or the
// browser's own with none. It holds while the page's session with the
// browser does, and takes only where it is set before the page is loaded.
export async function limitStorage(page, quotaSize) {
  page.storageSession ||= await page.context().newCDPSession(page);
  await page.storageSession.send("Storage.overrideQuotaForOrigin",
                                 { origin: new URL(address).origin, ...(quotaSize === undefined ? {} : { quotaSize }) });
}

export async function startExample(page) {
  await page.click("#Toolbar_1");
  await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
}
