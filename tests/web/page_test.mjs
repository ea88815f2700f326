// SPDX-License-Identifier: MIT
// The browser page played in Debian's Chromium, as a player would: through
// clicks and keys on the page served from 127.0.0.1.
//   ZIVOKA_PAGE=build/web/web/page ZIVOKA_LAYOUT=…/layout.json node page_test.mjs
// Optional: ZIVOKA_SHOTS (a folder for a screenshot of each view),
// ZIVOKA_DESKTOP_EXAMPLES (the desktop's examples for a list of codes),
// ZIVOKA_CONTRACT_VIEWS with ZIVOKA_CONTRACT_SCRIPT (the scripted game and
// the views the desktop renders for it, step by step),
// ZIVOKA_CHROMIUM (the browser; else chromium on PATH).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { accessSync, constants, cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";
import { chromium } from "playwright-core";
import { startServer } from "../../web/serve.mjs";

const layout = JSON.parse(readFileSync(process.env.ZIVOKA_LAYOUT, "utf8"));
const axeScript = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// What axe-core finds wrong with the page as it stands: one line a rule.
async function accessibilityViolations(page, options = {}) {
  if (!(await page.evaluate(() => Boolean(window.axe)))) await page.addScriptTag({ path: axeScript });
  return page.evaluate(async (options) => (await window.axe.run(document, options)).violations.map((v) =>
    `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`), options);
}

// A key as a Russian keyboard sends it: what it gives, and the place it is at.
async function pressRussian(page, key, code, modifiers = {}) {
  await page.evaluate(([k, c, m]) => document.dispatchEvent(new KeyboardEvent("keydown",
    { key: k, code: c, bubbles: true, cancelable: true, ...m })), [key, code, modifiers]);
}

function findChromium() {
  if (process.env.ZIVOKA_CHROMIUM) return process.env.ZIVOKA_CHROMIUM;
  for (const folder of (process.env.PATH || "").split(delimiter)) {
    try {
      accessSync(join(folder, "chromium"), constants.X_OK);
      return join(folder, "chromium");
    } catch { /* not here */ }
  }
  throw new Error("chromium is not on PATH; set ZIVOKA_CHROMIUM");
}

function launchBrowser(env = process.env) {
  return chromium.launch({
    executablePath: findChromium(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
    env,
  });
}

let server;
let browser;
let address;

before(async () => {
  server = await startServer(process.env.ZIVOKA_PAGE, 0);
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// For the tests that compare what the page shows with the window's
// screenshots: a picture's pixels, decoded in the page, at its own size or the size asked.
function installPixels() {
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
function windowFixture(view) {
  return "data:image/png;base64," +
    readFileSync(new URL(`../ui/fixtures/view-${view}.png`, import.meta.url)).toString("base64");
}

// The board as the page shows it now, as a data URL.
async function boardShot(page) {
  return "data:image/png;base64," + (await page.locator("#window").screenshot()).toString("base64");
}

// The share of the board's pixels, as the page shows it now, that differ by more than 40 in a
// channel from the window's screenshot of a view (all of them where the sizes differ).
async function shareOffTheWindow(page, view) {
  const shot = await boardShot(page);
  return page.evaluate(async ([shot, fixture]) => {
    const pixels = globalThis.zivokaTestPixels;
    const [shown, window] = [await pixels(shot), await pixels(fixture)];
    if (shown.width !== window.width || shown.height !== window.height) return 1;
    return globalThis.zivokaTestDiffering(shown, window) / (shown.width * shown.height);
  }, [shot, windowFixture(view)]);
}

// The window's own screenshot test lets 0.5 % of a view's pixels differ by more than 40.
function assertLooksAsTheWindow(view, share) {
  assert.ok(share <= 0.005, `${view}: ${(share * 100).toFixed(2)} % of the pixels differ by more than 40 in a channel`);
}

// The share off the window's screenshot of each panel as the page is written,
// before the game draws into it: the game's module is held back, and each
// panel in turn is the only one shown.
async function sharesOfPanelsAsWritten(browser) {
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
async function openGame(context, at = address, beforeLoad = async () => {}) {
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
async function stoppableServer() {
  const own = await startServer(process.env.ZIVOKA_PAGE, 0);
  return {
    address: `http://127.0.0.1:${own.address().port}/`,
    stop() {  // again at the test's end, whether or not it got that far
      if (!own.listening) return;
      own.closeAllConnections();
      own.close();
    },
  };
}

// The service worker's copy of the page in place: the page's files kept.
async function workerReady(page) {
  assert.equal(await page.evaluate(() => Promise.race([navigator.serviceWorker.ready.then(() => true),
                                                       new Promise((done) => setTimeout(() => done(false), 10000))])),
               true, "a service worker keeps the page");
}

// The same page loaded again, in its profile: what the browser's storage kept stays.
async function reloadGame(page) {
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
}

async function text(page, id) {
  return (await page.textContent("#" + id)).trim();
}

async function shown(page, id) {
  return page.evaluate((name) => window.zivokaPage.visible(name) === 1, id);
}

// The box the game shows: its title, text and buttons; null when none is up.
async function messageBox(page) {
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
async function freeSlots(page) {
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
function merges(a, b) {
  const out = [];
  if (a + b <= 10000) out.push([0, a + b]);
  if (a - b >= -10000) out.push([1, a - b]);
  if (a * b <= 10000) out.push([2, a * b]);
  if (b !== 0 && a % b === 0) out.push([3, a / b]);
  return out.filter(([, r]) => r >= -32768 && r <= 32767);
}

// A way from the numbers to a last number that `goal` accepts.
function search(numbers, goal, dead = new Set()) {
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

async function board(page) {
  const slots = await freeSlots(page);
  return { numbers: Object.entries(slots).flatMap(([v, list]) => list.map(() => Number(v))),
           answer: Number(await text(page, "Answer")) };
}

// The statistics' box, read and closed.
async function statistics(page) {
  await page.keyboard.press("F6");
  const box = await messageBox(page);
  await box.press("ОК");
  return box.text;
}

// Plays the path by clicks: A, B, the operation; checks each preview first.
async function play(page, path) {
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
async function cutOff(page) {
  return page.evaluate(() => [...document.querySelectorAll("#window [id]")]
    .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility !== "hidden" && !e.closest(".intro"))
    .filter((e) => {
      const box = e.getBoundingClientRect();
      return box.left < -0.5 || box.top < -0.5 || box.right > innerWidth + 0.5 || box.bottom > innerHeight + 0.5;
    }).map((e) => e.id));
}

// What a finger can touch on the screen as it stands, and the targets under
// 44×44 CSS px among them: the controls, the numbers (they pick their slot),
// the scroll bar's arrows, a box's buttons and the menu's items.
async function smallTargets(page) {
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
async function finishExample(page, goal) {
  await page.bringToFront();  // a tab in the back draws no frame, and a click on it waits for one
  const { numbers, answer } = await board(page);
  const path = search(numbers, (last) => goal(last, answer));
  assert.ok(path, `a way from ${numbers}`);
  await play(page, path);
  return messageBox(page);
}
const lose = (last, answer) => last !== answer;

// The browser's quota for the page's storage: a number of bytes, or the
// browser's own with none. It holds while the page's session with the
// browser does, and takes only where it is set before the page is loaded.
async function limitStorage(page, quotaSize) {
  page.storageSession ||= await page.context().newCDPSession(page);
  await page.storageSession.send("Storage.overrideQuotaForOrigin",
                                 { origin: new URL(address).origin, ...(quotaSize === undefined ? {} : { quotaSize }) });
}

async function startExample(page) {
  await page.click("#Toolbar_1");
  await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
}

describe("the page", () => {
  test("stands where the desktop window stands, control by control", async () => {
    const page = await openGame();
    assert.doesNotMatch(await page.content(), /@[A-Z]+@/, "every mark of the page's template is filled");
    const rects = await page.evaluate(() => {
      // Hidden panels and controls have no boxes: every one is shown for the measure.
      const panels = [...document.querySelectorAll("#window [hidden]")].filter((e) => e.id !== "ended");
      const hidden = panels.map((p) => p.hidden);
      panels.forEach((p) => (p.hidden = false));
      const out = {};
      for (const element of document.querySelectorAll("[id]")) {
        const parent = element.parentElement.getBoundingClientRect();
        const own = element.getBoundingClientRect();
        // The board's controls stand an eighth of a pixel aside for their letters' sake; their
        // places are where that margin starts.
        const nudge = parseFloat(getComputedStyle(element).marginLeft) || 0;
        out[element.id] = { left: own.left - parent.left - nudge, top: own.top - parent.top, width: own.width, height: own.height };
      }
      panels.forEach((p, i) => (p.hidden = hidden[i]));
      return out;
    });
    assert.equal(layout.length > 60, true);
    for (const place of layout) {
      assert.ok(rects[place.name], `${place.name} is on the page`);
      const { left, top, width, height } = place;
      assert.deepEqual(rects[place.name], { left, top, width, height }, place.name);
    }
    const client = await page.$eval("#window", (e) => [e.clientWidth, e.clientHeight]);
    assert.deepEqual(client, [391, 432]);
    if (process.env.ZIVOKA_SHOTS) {
      mkdirSync(process.env.ZIVOKA_SHOTS, { recursive: true });
      const shot = (name) => page.locator("#window").screenshot({ path: join(process.env.ZIVOKA_SHOTS, `web-${name}.png`) });
      await shot("intro");
      await startExample(page);
      await shot("game");
      await page.click("#Toolbar_2");
      await shot("settings");
      await page.click("#Toolbar_3");
      await shot("help");
    }
    assert.deepEqual(page.problems, []);
  });

  test("draws the pictures with words as the window draws them", async () => {
    const page = await openGame();
    await startExample(page);
    const fixture = windowFixture("game");
    const ids = ["OperationButton_0", "OperationButton_1", "OperationButton_2", "OperationButton_3", "Puzzled"];
    const worst = await page.evaluate(async ([fixture, ids]) => {
      const pixels = globalThis.zivokaTestPixels;
      const window = await pixels(fixture);
      const origin = document.getElementById("window").getBoundingClientRect();
      const result = {};
      for (const id of ids) {
        const element = document.getElementById(id);
        const img = element.tagName === "IMG" ? element : element.querySelector("img");
        const box = img.getBoundingClientRect();
        const drawn = await pixels(img.currentSrc, box.width, box.height);
        // Where the window put the picture: its place on the page, give or take a pixel of centring.
        let best = Infinity;
        for (let dy = -2; dy <= 2; ++dy)
          for (let dx = -2; dx <= 2; ++dx) {
            let differing = 0, opaque = 0;
            for (let y = 0; y < drawn.height; ++y)
              for (let x = 0; x < drawn.width; ++x) {
                const i = (y * drawn.width + x) * 4;
                if (drawn.data[i + 3] < 255) continue;  // the button's own face shows through there
                const wx = Math.round(box.left - origin.left) + x + dx, wy = Math.round(box.top - origin.top) + y + dy;
                const j = (wy * window.width + wx) * 4;
                ++opaque;
                if ([0, 1, 2].some((c) => Math.abs(drawn.data[i + c] - window.data[j + c]) > 24)) ++differing;
              }
            best = Math.min(best, differing / Math.max(opaque, 1));
          }
        result[id] = best;
      }
      return result;
    }, [fixture, ids]);
    for (const id of ids)
      assert.ok(worst[id] <= 0.02, `${id}: ${(worst[id] * 100).toFixed(1)} % of its ink differs from the window's`);
  });

  test("shows the intro screen as the window's screenshot, within the window's own tolerance", async () => {
    const page = await openGame();
    await page.mouse.move(0, 431);  // no button lit up under the pointer
    const share = await shareOffTheWindow(page, "intro");
    assertLooksAsTheWindow("intro", share);
  });

  test("shows each panel as written as the window's screenshot of it, within the window's own tolerance", async (t) => {
    // The window's screenshots show its controls as the layout table starts them, which is the
    // page as written, before the game draws into it: its module is held back here. A letter
    // set on another quarter pixel than the window's, a control, a caption, a frame or a
    // picture a pixel out of its place goes past the bound.
    const shares = await sharesOfPanelsAsWritten(browser);
    for (const [view, share] of Object.entries(shares))
      assertLooksAsTheWindow(view, share);
    t.diagnostic("against the window's screenshots: " + Object.entries(shares).map(([v, s]) => `${v} ${(s * 100).toFixed(2)} %`).join(", "));
  });

  test("draws the settings' check boxes, options and scroll bar as the window does", async () => {
    const page = await openGame();
    await page.click("#Toolbar_2");
    // As the window's screenshot has them: multiplication off, the first range, the fewest numbers.
    if (await page.$eval("#GroupBox_0 input", (e) => e.checked)) await page.click("#GroupBox_0");
    await page.click("#RangeOption_0");
    for (let i = 0; i < 10; ++i) await page.click("#CountScroll .less");
    await page.mouse.move(0, 431);
    const shot = await boardShot(page);
    const fixture = windowFixture("settings");
    const differing = await page.evaluate(async ([shot, fixture]) => {
      const pixels = globalThis.zivokaTestPixels;
      const [shown, window] = [await pixels(shot), await pixels(fixture)];
      const origin = document.getElementById("window").getBoundingClientRect();
      const out = {};
      const differing = globalThis.zivokaTestDiffering;
      for (const box of document.querySelectorAll("#SettingsPanel .check input")) {
        const place = box.getBoundingClientRect();
        const [left, top] = [Math.round(place.left - origin.left) - 1, Math.round(place.top - origin.top) - 1];
        out[box.closest(".check").id] = differing(shown, window, left, top, 16, 16);
      }
      const bar = document.getElementById("CountScroll").getBoundingClientRect();
      out.CountScroll = differing(shown, window, bar.left - origin.left, bar.top - origin.top, bar.width, bar.height);
      return out;
    }, [shot, fixture]);
    assert.equal(Object.keys(differing).length, 7);
    for (const [id, count] of Object.entries(differing).filter(([id]) => id !== "CountScroll"))
      assert.ok(count <= 10, `${id}: ${count} of its 256 pixels differ from the window's`);
    // The arrows' points are drawn a little otherwise; everything else of the bar is the window's.
    assert.ok(differing.CountScroll <= 20, `the scroll bar: ${differing.CountScroll} of its pixels differ from the window's`);
  });

  test("frames each panel as the window does, its title above the frame's edge", async () => {
    const page = await openGame();
    const strips = { GamePanel: ["game", "#Toolbar_1"], SettingsPanel: ["settings", "#Toolbar_2"],
                     HelpPanel: ["help", "#Toolbar_3"] };
    for (const [panel, [view, button]] of Object.entries(strips)) {
      await page.click(button);
      await page.waitForFunction((id) => window.zivokaPage.visible(id) === 1, panel);
      await page.mouse.move(0, 431);  // no button lit up under the pointer
      const shot = await boardShot(page);
      const fixture = windowFixture(view);
      const { left, top } = layout.find((place) => place.name === panel);
      // The frame's top edge clear of the title, and its left edge below it: as the window draws them.
      const differing = await page.evaluate(async ([shot, fixture, left, top]) => {
        const pixels = globalThis.zivokaTestPixels;
        const [page, window] = [await pixels(shot), await pixels(fixture)];
        const out = [];
        const areas = [[left + 100, top, 40, 26], [left - 1, top + 30, 6, 30]];
        for (const [x0, y0, width, height] of areas)
          for (let y = y0; y < y0 + height; ++y)
            for (let x = x0; x < x0 + width; ++x) {
              const i = (y * page.width + x) * 4;
              if ([0, 1, 2].some((c) => Math.abs(page.data[i + c] - window.data[i + c]) > 8))
                out.push(`${x},${y}: ${page.data[i]} on the page, ${window.data[i]} on the window`);
            }
        return out;
      }, [shot, fixture, left, top]);
      assert.deepEqual(differing.slice(0, 5), [], `${panel}: ${differing.length} pixels differ`);
    }
  });

  test("is played to ПОБЕДА! by clicks", async () => {
    const page = await openGame();
    await startExample(page);
    const { numbers, answer } = await board(page);
    const path = search(numbers, (last) => last === answer);
    assert.ok(path, `a way from ${numbers} to ${answer}`);
    await play(page, path);
    const box = await messageBox(page);
    assert.equal(box.title, "ПОБЕДА!");
    assert.equal(box.text, "Вы все сделали правильно!");
    assert.deepEqual(box.buttons, ["ОК"]);
    await box.press("ОК");
    assert.ok(await page.evaluate(() => document.getElementById("window").contains(document.activeElement)),
              "the keyboard is back on the game");
    assert.deepEqual(page.problems, []);
  });

  test("says ОШИБКА when the last number is not the answer", async () => {
    const page = await openGame();
    await startExample(page);
    const { numbers, answer } = await board(page);
    const path = search(numbers, (last) => last !== answer);
    assert.ok(path, `a wrong way from ${numbers}`);
    await play(page, path);
    const box = await messageBox(page);
    assert.equal(box.title, "ОШИБКА");
    assert.equal(box.text, "Вы все сделали не так...");
    await box.press("ОК");
  });

  test("keeps saved settings in the browser's storage across a reload", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    let page = await openGame(context);
    await page.click("#Toolbar_2");
    // Addition and subtraction are always allowed: their box stays checked and cannot be changed.
    await page.click("#AddSubtractBox", { force: true });
    assert.deepEqual(await page.$eval("#AddSubtractBox input", (e) => [e.checked, e.disabled]), [true, true]);
    await page.click("#CountScroll .more");
    await page.click("#CountScroll .more");
    await page.waitForFunction(() => document.getElementById("CountLabel").textContent.includes("7"));
    await page.click("#GroupBox_1");
    await page.click("#RangeOption_2");
    await page.click("#Save");
    // Saved once the browser's storage has it: a reload at once finds it there.
    await page.waitForFunction(() => document.getElementById("Save").disabled);
    await reloadGame(page);
    await page.click("#Toolbar_2");
    assert.equal(await page.getAttribute("#CountScroll", "aria-valuenow"), "7");
    assert.match(await text(page, "CountLabel"), /\(7\)/);
    assert.equal(await page.$eval("#GroupBox_1 input", (e) => e.checked), true);
    assert.equal(await page.$eval("#RangeOption_2 input", (e) => e.checked), true);
    await startExample(page);
    assert.equal((await board(page)).numbers.length, 7);
    await context.close();
  });

  test("starts on a folder of the browser's storage it did not make, and keeps its settings there", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    const stranger = await context.newPage();
    // The page's origin, with the game's folder already there at another version and with a store of another name.
    await stranger.goto(address + "cube.svg");
    await stranger.evaluate(() => new Promise((done, failed) => {
      const opening = indexedDB.open("/zivoka", 3);
      opening.onupgradeneeded = () => opening.result.createObjectStore("kept").put("nothing of the game's", "/zivoka/values.dat");
      opening.onsuccess = () => { opening.result.close(); done(); };
      opening.onerror = () => failed(opening.error);
    }));
    await stranger.close();
    const page = await openGame(context);
    await page.click("#Toolbar_2");
    assert.equal(await page.getAttribute("#CountScroll", "aria-valuenow"), "5", "the defaults");
    await page.click("#CountScroll .more");
    await page.click("#Save");
    await page.waitForFunction(() => document.getElementById("Save").disabled);
    await reloadGame(page);
    await page.click("#Toolbar_2");
    assert.equal(await page.getAttribute("#CountScroll", "aria-valuenow"), "6");
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test("counts the verdicts of two tabs open at once, each added to what the other kept", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    const first = await openGame(context);
    const second = await openGame(context);
    const finish = async (page, goal, title) => {
      await page.bringToFront();
      await startExample(page);
      const { numbers, answer } = await board(page);
      const path = search(numbers, (last) => goal(last, answer));
      assert.ok(path, `a way from ${numbers}`);
      await play(page, path);
      const box = await messageBox(page);
      assert.equal(box.title, title);
      await box.press("ОК");
    };
    await finish(first, (last, answer) => last === answer, "ПОБЕДА!");
    await finish(second, (last, answer) => last !== answer, "ОШИБКА");
    const both = "5 чисел: решено 1 из 2, ошибок 1, серия 0, лучшая серия 1";
    assert.equal(await statistics(second), both, "the second tab's verdict landed on the first's");
    await first.waitForTimeout(300);
    await reloadGame(first);
    assert.equal(await statistics(first), both, "and both are in the browser's storage");
    assert.deepEqual([...first.problems, ...second.problems], []);
    await context.close();
  });

  test("reports a failed save where the browser refuses storage", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    await context.addInitScript(() => Object.defineProperty(window, "indexedDB", { get: () => undefined }));
    const page = await openGame(context);
    await page.click("#Toolbar_2");
    assert.equal(await page.getAttribute("#CountScroll", "aria-valuenow"), "5", "the defaults");
    await page.click("#GroupBox_1");
    await page.click("#Save");
    const box = await messageBox(page);
    assert.equal(box.title, "Настройки");
    assert.equal(box.text, "Не удалось записать настройки в файл values.dat.");
    await box.press("ОК");
    await page.keyboard.press("F6");
    const statistics = await messageBox(page);
    assert.equal(statistics.text, "Ещё ни один пример не закончен.\n\n" +
                 "Статистика не сохраняется: браузер не даёт хранилища (IndexedDB).");
    await statistics.press("ОК");
    await context.close();
  });

  test("saves nothing the browser's storage refused to write, and counts a refused verdict once when it writes again", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    await context.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.zivokaTestRefuse) throw new DOMException("the test's storage is full", "QuotaExceededError");
        return put.apply(this, args);
      };
    });
    const page = await openGame(context);
    const refuse = (on) => page.evaluate((on) => { window.zivokaTestRefuse = on; }, on);
    await refuse(true);
    await page.click("#Toolbar_2");
    await page.click("#CountScroll .less");  // four numbers
    await page.click("#Save");
    const box = await messageBox(page);
    assert.equal(box.text, "Не удалось записать настройки в файл values.dat.");
    await box.press("ОК");
    assert.equal(await page.$eval("#Save", (e) => e.disabled), false, "the save stays offered");
    await refuse(false);
    await page.click("#Save");
    await page.waitForFunction(() => document.getElementById("Save").disabled);

    const finish = async () => {
      // The game panel is up already after the first example: the new one is in once its four numbers are.
      await page.click("#Toolbar_1");
      await page.waitForFunction(() => [0, 1, 2, 3].every((slot) => window.zivokaPage.visible("SlotButton_" + slot) === 1 &&
                                                                document.getElementById("SlotButton_" + slot).textContent === ">"));
      const { numbers, answer } = await board(page);
      await play(page, search(numbers, (last) => last === answer));
      await (await messageBox(page)).press("ОК");
    };
    await refuse(true);
    await finish();
    assert.equal(await statistics(page), "4 числа: решено 1 из 1, ошибок 0, серия 1, лучшая серия 1\n\n" +
                 "Статистика не сохраняется: браузер не сохранил запись (IndexedDB).");
    await refuse(false);
    // The next event keeps what the storage refused, and the box it opens says so.
    assert.equal(await statistics(page), "4 числа: решено 1 из 1, ошибок 0, серия 1, лучшая серия 1");
    await finish();
    const both = "4 числа: решено 2 из 2, ошибок 0, серия 2, лучшая серия 2";
    assert.equal(await statistics(page), both);
    await reloadGame(page);
    assert.equal(await statistics(page), both, "both verdicts, each once, in the browser's storage");
    await page.click("#Toolbar_2");
    assert.equal(await page.getAttribute("#CountScroll", "aria-valuenow"), "4", "and the settings saved the second time");
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test("shows every verdict and lets the other tabs save where the browser's storage is full, and keeps the figures for later", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    const full = (page) => limitStorage(page, 1);
    const first = await openGame(context, address, full);
    const second = await openGame(context, address, full);
    await startExample(first);
    let box = await finishExample(first, lose);
    assert.equal(box.title, "ОШИБКА", "the verdict, though the storage refused the record");
    await box.press("ОК");
    const refused = "5 чисел: решено 0 из 1, ошибок 1, серия 0, лучшая серия 0\n\n" +
                    "Статистика не сохраняется: браузер не сохранил запись (IndexedDB).";
    assert.equal(await statistics(first), refused);
    await first.click("#Toolbar_2");
    await first.click("#GroupBox_1");
    await first.click("#Save");
    box = await messageBox(first);
    assert.equal(box.text, "Не удалось записать настройки в файл values.dat.", "the settings' save ends too");
    await box.press("ОК");

    await startExample(second);
    box = await finishExample(second, lose);
    assert.equal(box.title, "ОШИБКА", "the other tab is not left waiting for the first one's turn");
    await box.press("ОК");

    await limitStorage(first);
    await limitStorage(second);
    // With room again, the figures each tab kept in memory reach the storage at its next event.
    assert.equal(await statistics(second), "5 чисел: решено 0 из 1, ошибок 1, серия 0, лучшая серия 0");
    const both = "5 чисел: решено 0 из 2, ошибок 2, серия 0, лучшая серия 0";
    assert.equal(await statistics(first), both, "added to what the other tab kept");
    await reloadGame(first);
    assert.equal(await statistics(first), both);
    assert.deepEqual([...first.problems, ...second.problems], []);
    await context.close();
  });

  for (const [kind, withoutLocks] of [["with the browser's locks", false], ["where the browser has no Web Locks", true]]) {
    test(`lets one tab at a time add to the record, ${kind}`, async () => {
      const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
      if (withoutLocks) await context.addInitScript(() => Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined }));
      const first = await openGame(context);
      const second = await openGame(context);
      assert.equal(await first.evaluate(() => navigator.locks === undefined), withoutLocks);
      // The first tab's save is under way: the second tab's waits for it.
      await first.evaluate(() => window.zivokaStorage.takeShared("statistics"));
      await startExample(second);
      const verdict = finishExample(second, lose);
      await second.waitForTimeout(1000);
      assert.equal(await second.$("#modal .box"), null, "the second tab's save waits its turn");
      assert.equal(await first.evaluate(() => window.zivokaStorage.handBackShared("statistics")), true);
      await (await verdict).press("ОК");

      // Each tab's verdicts land on what the other kept.
      await startExample(first);
      for (const page of [first, second, first, second]) await (await finishExample(page, lose)).press("ОК");
      assert.equal(await statistics(second), "5 чисел: решено 0 из 5, ошибок 5, серия 0, лучшая серия 0");
      assert.deepEqual([...first.problems, ...second.problems], []);
      await context.close();
    });
  }

  test("deals different examples to players who start at the same moment, whatever the page's clock says", async () => {
    const boards = [];
    for (let player = 0; player < 4; ++player) {
      const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
      // Every page's clock counts from its load: here it stands still, the same for all.
      await context.addInitScript(() => { performance.now = () => 300; Date.now = () => 1798761600000; });
      const page = await openGame(context);
      await startExample(page);
      const { numbers, answer } = await board(page);
      boards.push(`${numbers.sort((a, b) => a - b)} → ${answer}`);
      await context.close();
    }
    assert.equal(new Set(boards).size, boards.length, `the same example twice: ${boards.join("; ")}`);
  });

  test("asks before it ends: Нет plays on, Да ends the game", async () => {
    const page = await openGame();
    await page.click("#Toolbar_4");
    let box = await messageBox(page);
    assert.equal(box.title, "Выход");
    assert.equal(box.text, "Вы уверены?");
    assert.deepEqual(box.buttons, ["Да", "Нет"]);
    // The box holds the keyboard as the window's does: Tab goes round its buttons, the board out of reach.
    const stops = [];
    for (const key of ["Tab", "Tab", "Shift+Tab", "Shift+Tab"]) {
      await page.keyboard.press(key);
      stops.push(await page.evaluate(() => document.activeElement.closest("#modal") ? document.activeElement.textContent : "outside"));
    }
    assert.deepEqual(stops, ["Нет", "Да", "Нет", "Да"]);
    assert.equal(await page.$eval("#window", (e) => e.inert), true);
    await box.press("Нет");
    assert.equal(await page.$eval("#window", (e) => e.inert), false);
    await startExample(page);
    await page.click("#Toolbar_4");
    box = await messageBox(page);
    await box.press("Да");
    assert.equal(await page.isVisible("#ended"), true);
    assert.equal(await page.isVisible("#Toolbar"), false);
    await page.keyboard.press("F2");
    assert.equal(await page.isVisible("#GamePanel"), false, "nothing answers once the game is over");
  });

  test("answers the keys of play", async () => {
    const page = await openGame();
    await page.keyboard.press("F2");
    await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
    await page.keyboard.press("1");
    assert.equal(await text(page, "SlotButton_0"), "A");
    await page.keyboard.press("2");
    assert.equal(await text(page, "SlotButton_1"), "B");
    const sum = Number(await text(page, "NumberLabel_0")) + Number(await text(page, "NumberLabel_1"));
    await page.keyboard.press("+");
    await page.waitForFunction(() => document.getElementById("SlotButton_0").textContent !== "A");
    const after = await freeSlots(page);
    assert.ok(after[sum], `the sum ${sum} is on the board`);
    await page.keyboard.press("Control+z");
    await page.waitForFunction(() => window.zivokaPage.visible("SlotButton_4") === 1);
    assert.equal((await board(page)).numbers.length, 5, "undo brings both numbers back");
    await page.keyboard.press("F4");
    const hint = await messageBox(page);
    assert.equal(hint.title, "Подсказка");
    await hint.press("ОК");
    await page.keyboard.press("F1");
    assert.equal(await shown(page, "HelpPanel"), true);
  });

  test("says so when its code cannot be fetched, instead of a board that answers nothing", async () => {
    for (const file of ["zivoka.wasm", "zivoka.js", "page_scripts.js"]) {
      const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
      try {
        await context.route("**/" + file, (route) => route.abort());
        const page = await context.newPage();
        await page.goto(address);
        await page.waitForSelector("#unloaded", { state: "visible" });
        assert.equal(await text(page, "unloaded"), "Игру не удалось загрузить. Проверьте связь с сетью и обновите страницу.", file);
        assert.equal(await page.isVisible("#Toolbar"), false, `${file}: no control is left to click`);
      } finally {
        await context.close();
      }
    }
    const page = await openGame();
    await startExample(page);
    assert.equal(await page.isVisible("#unloaded"), false, "a game that loads says nothing of it");
  });

  test("follows a dark desktop around the board, the board keeping its own colours", async () => {
    const looks = {};
    for (const colorScheme of ["light", "dark"]) {
      // The board at its own size on whole pixels, the desktop beside it: no edge of the
      // board's picture takes in the colour around.
      const context = await browser.newContext({ viewport: { width: 601, height: 432 }, colorScheme });
      try {
        const page = await openGame(context);
        await page.mouse.move(600, 431);  // no button lit up under the pointer
        const board = await page.$("#window");
        looks[colorScheme] = await page.evaluate(() => ({
          around: getComputedStyle(document.body).backgroundColor,
          bar: [...document.querySelectorAll("meta[name=theme-color]")].find((m) => matchMedia(m.media || "all").matches).content,
        }));
        looks[colorScheme].board = (await board.screenshot()).toString("base64");
      } finally {
        await context.close();
      }
    }
    assert.deepEqual([looks.light.around, looks.light.bar], ["rgb(212, 208, 200)", "#d4d0c8"]);
    assert.deepEqual([looks.dark.around, looks.dark.bar], ["rgb(38, 40, 43)", "#26282b"]);
    assert.ok(looks.light.board === looks.dark.board, "the board is drawn the same on a dark desktop");
  });

  test("names each key in its control's tooltip, as the window does, and the key named plays the control", async () => {
    const page = await openGame();
    await startExample(page);
    const tips = await page.$$eval("[title]", (list) => Object.fromEntries(list.map((e) => [e.id, e.title])));
    const windowTips = {
      Toolbar_1: "Новый пример (клавиша F2)", Toolbar_2: "Настройки игры", Toolbar_3: "Как играть (клавиша F1)",
      Toolbar_4: "Выйти из игры", Answer: "Ответ. Решение: правый щелчок или клавиша F3",
      AnotherExample: "Другой пример, без ответа на этот", SlotButton_9: "Число в ячейке 10 (клавиша 0)",
      OperationButton_5: "Корень (клавиша r)",
      GamePanel: "Правый щелчок или Shift+F10: отменить ход, подсказка, код примера, пример дня, статистика",
    };
    for (const [id, tip] of Object.entries(windowTips)) assert.equal(tips[id], tip, id);
    const keyOf = (id) => {
      const named = /\(клавиша (.+)\)$/.exec(tips[id] || "");
      assert.ok(named, `${id} names its key: ${tips[id]}`);
      return named[1];
    };
    // Each slot's key picks it first, the next one's second; the first again lets both go.
    for (let slot = 0; slot < 5; ++slot) {
      const next = (slot + 1) % 5;
      await page.keyboard.press(keyOf("SlotButton_" + slot));
      await page.keyboard.press(keyOf("SlotButton_" + next));
      assert.deepEqual([await text(page, "SlotButton_" + slot), await text(page, "SlotButton_" + next)], ["A", "B"],
                       `the keys of slots ${slot + 1} and ${next + 1}`);
      await page.keyboard.press(keyOf("SlotButton_" + slot));
    }
    const merged = [];
    const operations = await page.locator('[id^="OperationButton_"]').count();
    assert.ok(operations > 2, "the page has its operation buttons");
    for (let operation = 0; operation < operations; ++operation) {
      const key = keyOf("OperationButton_" + operation);
      await page.keyboard.press("1");
      await page.keyboard.press("2");
      if (!(await page.isEnabled("#OperationButton_" + operation)) || (await text(page, "Preview_" + operation)) === "X") {
        await page.keyboard.press("1");
        continue;
      }
      await page.keyboard.press(key);
      assert.equal((await board(page)).numbers.length, 4, `the key ${key} merges by operation ${operation}`);
      merged.push(operation);
      await page.keyboard.press("Control+z");
      assert.equal((await board(page)).numbers.length, 5);
    }
    assert.deepEqual(merged.slice(0, 2), [0, 1], "addition and subtraction always merge");
  });

  test("keeps the keyboard on the setting the player changes by keys", async () => {
    const page = await openGame();
    await page.click("#Toolbar_2");
    const focused = () => page.evaluate(() => {
      const active = document.activeElement;
      return { id: active.id || active.parentElement.id, checked: active.checked, value: active.getAttribute("aria-valuenow") };
    });
    await page.focus("#CountScroll");
    await page.keyboard.press("ArrowRight");
    assert.deepEqual(await focused(), { id: "CountScroll", checked: undefined, value: "6" });
    for (const box of ["GroupBox_0", "GroupBox_1"]) {
      await page.focus(`#${box} input`);
      const before = (await focused()).checked;
      await page.keyboard.press("Space");
      assert.deepEqual(await focused(), { id: box, checked: !before, value: null }, box);
    }
    await page.focus("#RangeOption_0 input");
    await page.keyboard.press("ArrowDown");
    assert.deepEqual(await focused(), { id: "RangeOption_1", checked: true, value: null });
    assert.equal(await page.isEnabled("#Save"), true, "the changes are the game's, to be saved");
  });

  test("fits the whole board on a phone's screen, upright and on its side, and plays by taps", async () => {
    for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }, { width: 360, height: 640 }]) {
      const context = await browser.newContext({ viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
      try {
        const page = await openGame(context);
        const fit = await page.evaluate(() => {
          const board = document.getElementById("window").getBoundingClientRect();
          return { left: board.left, top: board.top, right: board.right, bottom: board.bottom,
                   scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth };
        });
        const label = `${viewport.width}×${viewport.height}`;
        assert.ok(fit.left >= 0 && fit.top >= 0, label);
        assert.ok(fit.right <= viewport.width + 0.5 && fit.bottom <= viewport.height + 0.5, `${label}: ${JSON.stringify(fit)}`);
        const fills = (side, room) => Math.abs(side - room) <= room / 100;
        assert.ok(fills(fit.right - fit.left, viewport.width) || fills(fit.bottom - fit.top, viewport.height),
                  `${label}: the board takes the room it has, ${JSON.stringify(fit)}`);
        assert.equal(fit.scrolls, false, label);
        assert.deepEqual(await cutOff(page), [], `${label}: every control on the screen`);
        await page.tap("#Toolbar_1");
        await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
        // A screen three times as fine as the board gets the pictures drawn for it.
        const sources = await page.$$eval("#GamePanel img", (list) => list.map((e) => e.currentSrc.split("/").pop()));
        assert.ok(sources.length > 0 && sources.every((name) => name.endsWith("-3.webp")), `${label}: ${sources}`);
        const { numbers, answer } = await board(page);
        const path = search(numbers, (last) => last === answer);
        for (const [a, b, operation] of path) {
          const slots = await freeSlots(page);
          await page.tap("#SlotButton_" + slots[a].pop());
          await page.tap("#NumberLabel_" + slots[b].pop());  // the number itself picks its slot too
          await page.tap("#OperationButton_" + operation);
        }
        const box = await messageBox(page);
        assert.equal(box.title, "ПОБЕДА!", label);
        await box.press("ОК");
        // The game's menu opens where it was asked for, at the board's scale.
        const panel = await page.$eval("#GamePanel", (e) => e.getBoundingClientRect().toJSON());
        await page.mouse.click(panel.x + panel.width / 2, panel.y + panel.height / 2, { button: "right" });
        const menu = await page.waitForSelector("#menu");
        const room = await menu.evaluate((e) => e.getBoundingClientRect().toJSON());
        assert.ok(Math.abs(room.left - Math.min(panel.x + panel.width / 2, viewport.width - room.width)) < 2, `${label}: ${JSON.stringify(room)}`);
        assert.ok(room.right <= viewport.width + 0.5 && room.bottom <= viewport.height + 0.5, label);
        await page.keyboard.press("Escape");
        // A long press opens it too, and the lifted finger clicks nothing under it.
        const slot = await page.$eval("#SlotButton_0", (e) => e.getBoundingClientRect().toJSON());
        const touch = (type, box) => page.evaluate(([t, x, y]) => document.elementFromPoint(x, y).dispatchEvent(
          new PointerEvent(t, { pointerType: "touch", clientX: x, clientY: y, bubbles: true, cancelable: true })),
          [type, box.x + box.width / 2, box.y + box.height / 2]);
        const before = await text(page, "SlotButton_0");
        await touch("pointerdown", slot);
        const opened = await page.waitForSelector("#menu", { timeout: 2000 });
        await touch("pointerup", slot);
        await page.evaluate(() => document.getElementById("SlotButton_0").click());  // the click the lifting sends
        assert.equal(await text(page, "SlotButton_0"), before, `${label}: the long press picked nothing`);
        // The menu stands in the panel it belongs to; a finger held on its item opens no menu over it.
        const item = await page.$eval("#menu [role=menuitem]", (e) => e.getBoundingClientRect().toJSON());
        await touch("pointerdown", item);
        await page.waitForTimeout(800);
        assert.equal(await opened.evaluate((e) => e.isConnected), true, `${label}: the menu the finger is on stays`);
        await touch("pointerup", item);
        await page.keyboard.press("Escape");
        assert.deepEqual(page.problems, [], label);
      } finally {
        await context.close();
      }
    }
  });

  test("goes on with the intro screen's paper past its picture where a phone's board is larger", async () => {
    // Each arrangement at its own size, one screen pixel to a board pixel: upright the board is
    // taller than the picture, on its side wider. Every line of pixels beyond the picture must
    // be one the picture's own paper has, below its printed words: the squares and the margin
    // go on, in step, with no edge where the picture ends.
    for (const viewport of [{ width: 391, height: 608 }, { width: 696, height: 304 }]) {
      const context = await browser.newContext({ viewport, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
      try {
        const page = await openGame(context);
        await page.mouse.move(0, viewport.height - 1);  // no button lit up under the pointer
        const shot = await boardShot(page);
        const worst = await page.evaluate(async (shot) => {
          const board = document.getElementById("window");
          const origin = board.getBoundingClientRect();
          const first = (list) => list.split(",")[0].trim().split(" ").map(parseFloat);
          const [left, top] = first(getComputedStyle(board).backgroundPosition);
          const [width, height] = first(getComputedStyle(board).backgroundSize);
          const words = Math.max(...[...board.querySelectorAll(".intro")].map((e) => e.getBoundingClientRect().bottom - origin.top));
          const toolbar = document.getElementById("Toolbar").getBoundingClientRect();
          const image = await globalThis.zivokaTestPixels(shot);
          const range = (from, to) => Array.from({ length: Math.max(0, to - from) }, (_, i) => from + i);
          const paperRows = range(Math.ceil(words) + 2, Math.min(top + height, image.height));
          // The share of a line's pixels beyond the picture that differ from the nearest line of its paper.
          const off = (pixel, count) => (a, b) =>
            range(0, count).filter((i) => [0, 1, 2].some((c) => Math.abs(image.data[pixel(a, i) + c] - image.data[pixel(b, i) + c]) > 40)).length / count;
          // Of the paper's lines, those a whole number of its squares away (19 pixels in the window).
          const nearest = (line, paper, square, differ) => Math.min(...paper
            .filter((other) => Math.abs((line - other) - square * Math.round((line - other) / square)) <= 0.5)
            .map((other) => differ(line, other)));
          const rowOff = off((y, x) => (y * image.width + x) * 4, image.width);
          const columnOff = off((x, i) => ((paperRows[0] + i) * image.width + x) * 4, paperRows.length);
          const below = range(top + height, image.height).map((y) => nearest(y, paperRows, 19 * height / 432, rowOff));
          const beside = [...range(Math.round(toolbar.right - origin.left), left), ...range(left + width, image.width)]
            .map((x) => nearest(x, range(left, left + width), 19 * width / 391, columnOff));
          return { below: Math.max(0, ...below), beside: Math.max(0, ...beside), lines: below.length + beside.length };
        }, shot);
        const label = `${viewport.width}×${viewport.height}`;
        assert.ok(worst.lines > 0, `${label}: the board is larger than the picture`);
        assert.ok(worst.below <= 0.02 && worst.beside <= 0.02, `${label}: ${JSON.stringify(worst)}`);
        assert.deepEqual(page.problems, [], label);
      } finally {
        await context.close();
      }
    }
  });

  test("gives every target a finger's width on a 360 px phone, upright and on its side, and is won by taps on them", async () => {
    // Upright and on its side, with and without the browser's bar (and on its side the phone's own) above the page.
    for (const viewport of [{ width: 360, height: 640 }, { width: 360, height: 560 }, { width: 640, height: 360 },
                            { width: 640, height: 280 }]) {
      const context = await browser.newContext({ viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
      const side = `${viewport.width}×${viewport.height}`;
      try {
        const page = await openGame(context);
        const tap = async (selector) => {
          const box = await page.$eval(selector, (e) => e.getBoundingClientRect().toJSON());
          assert.ok(box.width >= 44 && box.height >= 44, `${side}: ${selector} is ${box.width}×${box.height}`);
          await page.tap(selector);
        };
        const everyTargetFits = async (where, least) => {
          const { small, count } = await smallTargets(page);
          assert.ok(count >= least, `${side}, ${where}: ${count} targets measured`);
          assert.deepEqual(small, [], `${side}, ${where}`);
          assert.deepEqual(await cutOff(page), [], `${side}, ${where}`);
        };
        await everyTargetFits("the intro", 4);
        await tap("#Toolbar_2");
        await page.waitForFunction(() => window.zivokaPage.visible("SettingsPanel") === 1);
        await everyTargetFits("the settings", 4 + 9);
        await tap("#Toolbar_3");
        await page.waitForFunction(() => window.zivokaPage.visible("HelpPanel") === 1);
        await everyTargetFits("the help", 4);
        await tap("#Toolbar_1");
        await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
        await everyTargetFits("the game", 4 + 2 * 3 + 4 + 1);  // at least three numbers and four operations
        const { numbers, answer } = await board(page);
        for (const [a, b, operation] of search(numbers, (last) => last === answer)) {
          const slots = await freeSlots(page);
          await tap("#NumberLabel_" + slots[a].pop());
          await tap("#SlotButton_" + slots[b].pop());
          await everyTargetFits("two picks", 4 + 2 * 2 + 4 + 1);  // at least two numbers and four operations
          await tap("#OperationButton_" + operation);
        }
        await page.waitForSelector("#modal .box");
        await everyTargetFits("the verdict", 1);
        await tap("#modal .buttons button");
        await page.waitForSelector("#modal", { state: "detached" });
        const panel = await page.$eval("#GamePanel", (e) => e.getBoundingClientRect().toJSON());
        await page.mouse.click(panel.x + 20, panel.y + 40, { button: "right" });
        await page.waitForSelector("#menu");
        await everyTargetFits("the menu", 9);
        await page.keyboard.press("Escape");
        assert.deepEqual(page.problems, [], side);
      } finally {
        await context.close();
      }
    }
  });

  test("fetches the intro screen, its largest picture, before its style is read", async () => {
    const page = await openGame();
    const fetched = await page.evaluate(() => performance.getEntriesByType("resource")
      .filter((entry) => /intro-[12]\.(png|webp)$/.test(entry.name)).map((entry) => entry.initiatorType));
    assert.deepEqual(fetched, ["link"], "one intro picture, for this screen's pixel ratio, asked by the preload");
    // Its pixels are the window's own intro screen, every one.
    const fixture = windowFixture("intro");
    const differing = await page.evaluate(async (fixture) => {
      const pixels = globalThis.zivokaTestPixels;
      const [shown, window] = [await pixels("intro-1.webp"), await pixels(fixture)];
      if (shown.width !== window.width || shown.height !== window.height) return -1;
      let count = 0;
      for (let i = 0; i < shown.data.length; ++i) count += shown.data[i] !== window.data[i];
      return count;
    }, fixture);
    assert.equal(differing, 0, "the page's intro screen is the window's, pixel for pixel");
  });

  test("ships its page and scripts without the comments of their sources", async () => {
    for (const file of ["index.html", "page_scripts.js"]) {
      const shipped = await (await fetch(address + file)).text();
      assert.doesNotMatch(shipped, /<!--|\/\*/, `${file}: a block comment`);
      const lines = shipped.split("\n").filter((line) => /^\s*\/\//.test(line) && !line.startsWith("// SPDX-License-Identifier:"));
      assert.deepEqual(lines, [], `${file}: lines of comment`);
    }
  });

  test("draws its first frame's words in no face or size the board does not use", async () => {
    // Each face and size is a lookup of the browser's fonts before the first frame is drawn.
    for (const viewport of [{ width: 391, height: 432 }, { width: 360, height: 640 }, { width: 1280, height: 900 }]) {
      const context = await browser.newContext({ viewport });
      const page = await openGame(context);
      const faces = await page.evaluate(() => {
        const board = document.getElementById("window");
        const inBoard = new Set();
        const outside = new Map();
        for (const element of document.querySelectorAll("body *")) {
          if (![...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim())) continue;
          if (!element.getClientRects().length) continue;
          const style = getComputedStyle(element);
          // The size as drawn: the board's scale included.
          const size = parseFloat(style.fontSize) * element.currentCSSZoom;
          const face = `${style.fontFamily} ${style.fontWeight} ${style.fontStyle} ${size.toFixed(2)}px`;
          if (board.contains(element)) inBoard.add(face);
          else outside.set(element.id || element.tagName, face);
        }
        return [...outside].filter(([, face]) => !inBoard.has(face));
      });
      assert.deepEqual(faces, [], `at ${viewport.width}×${viewport.height}`);
      await context.close();
    }
  });

  test("sets its words in the window's font where the browser has none of it, as on most phones", async () => {
    // Where the window's font is installed, the page takes it and fetches no face of its own.
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    const page = await openGame(context);
    await startExample(page);
    const fetched = await page.evaluate(async () => {
      await document.fonts.ready;
      return performance.getEntriesByType("resource").map((entry) => entry.name).filter((name) => name.endsWith(".woff2"));
    });
    assert.deepEqual(fetched, []);
    await context.close();
    // A browser that finds no font of the window's family on its machine: DejaVu Sans alone,
    // drawn with the machine's own settings (its hinting among them).
    const folder = mkdtempSync(join(tmpdir(), "zivoka-fonts-"));
    writeFileSync(join(folder, "fonts.conf"), `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>${join(folder, "cache")}</cachedir>
<include ignore_missing="yes">/etc/fonts/conf.d</include></fontconfig>`);
    const without = await launchBrowser({ ...process.env, FONTCONFIG_FILE: join(folder, "fonts.conf") });
    let own = null;
    try {
      const shares = await sharesOfPanelsAsWritten(without);
      for (const [view, share] of Object.entries(shares))
        assertLooksAsTheWindow(view, share);
      // Both faces come from the page's own files, offline too, once the page was kept.
      const context = await without.newContext({ viewport: { width: 391, height: 432 } });
      own = await stoppableServer();
      const first = await openGame(context, own.address);
      await workerReady(first);
      await first.close();
      own.stop();
      await context.setOffline(true);
      const page = await openGame(context, own.address);
      await startExample(page);
      const faces = await page.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts].filter((face) => face.family.replace(/"/g, "") === "Zivoka Sans")
          .map((face) => `${face.weight} ${face.status}`);
      });
      assert.deepEqual(faces.sort(), ["400 loaded", "700 loaded"]);
      assert.deepEqual(page.problems, []);
    } finally {
      own?.stop();
      await without.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test("keeps every file of the built page in its service worker's list, so that nothing is fetched offline", () => {
    const worker = readFileSync(join(process.env.ZIVOKA_PAGE, "service_worker.js"), "utf8");
    const listed = JSON.parse(/const pageFiles = (\[.*\]);/.exec(worker)[1]);
    // The worker itself is the browser's to keep; the font's licence is read, not played.
    const played = readdirSync(process.env.ZIVOKA_PAGE).filter((name) => !["service_worker.js", "sans-licence.txt"].includes(name));
    assert.deepEqual([...listed].sort(), ["./", ...played].sort());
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

  test("plays one version's files at a start, a new version from the start after it was fetched whole", async () => {
    // A copy of the page in a folder of its own, changed there as the next build would change it.
    const folder = mkdtempSync(join(tmpdir(), "zivoka-versions-"));
    cpSync(process.env.ZIVOKA_PAGE, folder, { recursive: true });
    const versionServer = await startServer(folder, 0);
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    const problems = [];
    const start = async () => {
      const page = await context.newPage();
      page.on("pageerror", (error) => problems.push(error.message));
      await page.goto(`http://127.0.0.1:${versionServer.address().port}/`);
      await page.waitForSelector("body[data-ready=true]");
      await page.evaluate(() => navigator.serviceWorker.ready);
      return page;
    };
    const versionOf = (page) => page.evaluate(() => document.documentElement.dataset.testVersion || "1");
    // The browser looks for a newer worker as a page starts, when it will; here it is asked
    // outright. What became of the newer one: "installed" (waiting), "redundant" or none.
    const lookForNewer = (page) => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      await registration.update().catch(() => {});
      const worker = registration.installing || registration.waiting;
      if (!worker) return "none";
      while (worker.state === "installing") await new Promise((done) => worker.addEventListener("statechange", done, { once: true }));
      return worker.state;
    });
    const edit = (name, change) => writeFileSync(join(folder, name), change(readFileSync(join(folder, name), "utf8")));
    try {
      let page = await start();
      await page.close();
      // The next version is out, but its module cannot be fetched yet.
      edit("index.html", (text) => text.replace('<html lang="ru"', '<html lang="ru" data-test-version="2"'));
      edit("service_worker.js", (text) => text.replace(/const version = "[^"]*"/, 'const version = "test-2"'));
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
      await context.close();
      versionServer.close();
      rmSync(folder, { recursive: true, force: true });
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

  test("scores full marks with Lighthouse for accessibility, best practices and search, on a phone", async () => {
    const { default: lighthouse } = await import("lighthouse");
    const { launch } = await import("chrome-launcher");
    const chrome = await launch({
      chromePath: findChromium(),
      chromeFlags: ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update", "--disable-sync",
                    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
    });
    try {
      const result = await lighthouse(address, {
        port: chrome.port, logLevel: "error", formFactor: "mobile",
        onlyCategories: ["accessibility", "best-practices", "seo"],
      });
      const scores = Object.fromEntries(Object.entries(result.lhr.categories).map(([name, c]) => [name, c.score]));
      const failing = Object.values(result.lhr.audits)
        .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === "binary")
        .map((audit) => audit.id);
      assert.deepEqual(scores, { accessibility: 1, "best-practices": 1, seo: 1 }, failing.join(", "));
    } finally {
      chrome.kill();
    }
  });

  test("has nothing axe-core finds wrong on a phone, by the rules of touch targets too", async () => {
    const rules = { runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"] } };
    for (const viewport of [{ width: 360, height: 640 }, { width: 640, height: 360 }]) {
      const context = await browser.newContext({ viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
      try {
        const page = await openGame(context);
        const views = { start: await accessibilityViolations(page, rules) };
        await page.tap("#Toolbar_1");
        await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
        views.game = await accessibilityViolations(page, rules);
        await page.tap("#SlotButton_0");
        await page.tap("#SlotButton_1");
        views["two picks"] = await accessibilityViolations(page, rules);
        await page.tap("#Toolbar_2");
        views.settings = await accessibilityViolations(page, rules);
        await page.tap("#Toolbar_3");
        views.help = await accessibilityViolations(page, rules);
        for (const [view, violations] of Object.entries(views)) assert.deepEqual(violations, [], `${viewport.width}: ${view}`);
      } finally {
        await context.close();
      }
    }
  });

  test("has nothing axe-core finds wrong on any view", async () => {
    const page = await openGame();
    const views = {};
    views.start = await accessibilityViolations(page);
    await startExample(page);
    views.game = await accessibilityViolations(page);
    await page.keyboard.press("1");
    await page.keyboard.press("2");
    views["game with two picks"] = await accessibilityViolations(page);
    await page.keyboard.press("Shift+F10");
    // A menu from the frame after it opens, once its first item has the keyboard.
    await page.waitForSelector("#menu[role=menu]");
    views["the game's menu"] = await accessibilityViolations(page);
    await page.keyboard.press("Escape");
    await page.click("#Toolbar_2");
    views.settings = await accessibilityViolations(page);
    await page.click("#Toolbar_3");
    views.help = await accessibilityViolations(page);
    await page.click("#Toolbar_4");
    const box = await messageBox(page);
    views["a box"] = await accessibilityViolations(page);
    await box.press("Нет");
    for (const [view, violations] of Object.entries(views)) assert.deepEqual(violations, [], view);
  });

  test("answers the keys on a Russian layout by where they are, and opens the menu from the keyboard", async () => {
    const page = await openGame();
    await page.keyboard.press("F2");
    await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
    const before = (await board(page)).numbers.length;
    await page.keyboard.press("1");
    await page.keyboard.press("2");
    await pressRussian(page, "+", "Equal", { shiftKey: true });
    await page.waitForFunction(() => window.zivokaPage.visible("SlotButton_1") === 0);
    await pressRussian(page, "я", "KeyZ", { ctrlKey: true });  // Ctrl+Z
    await page.waitForFunction(() => window.zivokaPage.visible("SlotButton_1") === 1);
    assert.equal((await board(page)).numbers.length, before, "the merge is taken back");
    await page.keyboard.press("1");
    await page.keyboard.press("2");
    await pressRussian(page, "к", "KeyR");  // r: the root
    await pressRussian(page, "н", "KeyY", { ctrlKey: true });  // Ctrl+Y: nothing to make again
    await page.focus("#SlotButton_3");
    await pressRussian(page, "ContextMenu", "ContextMenu");
    await page.waitForSelector("#menu");
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute("role")), "menuitem");
    await page.keyboard.press("Escape");
    assert.equal(await page.$("#menu"), null);
    assert.equal(await page.evaluate(() => document.activeElement.id), "SlotButton_3",
                 "the keyboard is back on the control it opened the menu from");
    assert.deepEqual(page.problems, []);
  });

  test("offers the game panel's menu with its keys, and copies an example that a paste opens", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: address });
    const page = await openGame(context);
    await startExample(page);
    await page.click("#GamePanel", { button: "right", position: { x: 200, y: 330 } });
    const items = await page.$$eval("#menu [role=menuitem]", (list) => list.map((e) => e.textContent));
    assert.deepEqual(items, ["Отменить ходCtrl+Z", "Вернуть ходCtrl+Shift+Z, Ctrl+Y", "ПодсказкаF4",
                             "Скопировать примерCtrl+C", "Открыть пример…Ctrl+O", "Вставить примерCtrl+V",
                             "Пример дняCtrl+D", "СтатистикаF6", "Показывать, решается ли примерF7"]);
    // One item lit, the one under the pointer, and the arrows go on from it.
    const lit = () => page.$$eval("#menu [role=menuitem]", (list) =>
      list.filter((e) => getComputedStyle(e).backgroundColor !== "rgba(0, 0, 0, 0)").map((e) => e.textContent));
    assert.deepEqual(await lit(), ["Отменить ходCtrl+Z"], "the first item, as the menu opens");
    await page.hover("#menu [role=menuitem]:has-text('Подсказка')");
    assert.deepEqual(await lit(), ["ПодсказкаF4"]);
    await page.keyboard.press("ArrowDown");
    assert.deepEqual(await lit(), ["Скопировать примерCtrl+C"]);
    await page.click("#menu [role=menuitem]:has-text('Скопировать пример')");
    assert.equal(await page.$("#menu"), null, "the menu closes");
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const code = copied.match(/пример (Z[0-9A-Z-]+):/);
    assert.ok(code, copied);
    const numbers = (await board(page)).numbers.sort((a, b) => a - b);
    const answer = await text(page, "Answer");
    await page.click("#Toolbar_3");  // away from the game, to the help panel
    await page.keyboard.press("Control+v");
    await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
    assert.equal(await text(page, "Answer"), answer);
    assert.deepEqual((await board(page)).numbers.sort((a, b) => a - b), numbers, "the pasted code's example");
    await context.close();
  });

  test("lets a screen reader hear every value on the board", async () => {
    const page = await openGame();
    await startExample(page);
    const label = (id) => page.getAttribute("#" + id, "aria-label");
    assert.equal(await label("Answer"), "Ответ: " + (await text(page, "Answer")));
    assert.equal(await label("NumberLabel_0"), "Число 1: " + (await text(page, "NumberLabel_0")));
    assert.equal(await label("SlotButton_0"),
                 `Ячейка 1: ${await text(page, "NumberLabel_0")}, свободно. Новый пример, ответ ${await text(page, "Answer")}`,
                 "the keyboard goes to the first slot, which says the new answer");
    assert.equal(await page.evaluate(() => document.activeElement.id), "SlotButton_0");
    await page.click("#SlotButton_0");
    assert.match(await label("SlotButton_0"), /^Ячейка 1: -?\d+, выбрано первым, A$/);
    // A screen reader on a page says nothing of a new name on the control it is on: the live line says it.
    assert.equal(await text(page, "said"), await label("SlotButton_0"), "the pick is said");
    assert.equal(await page.getAttribute("#said", "aria-live"), "polite");
    await page.click("#SlotButton_1");
    const names = ["Сложение", "Вычитание", "Умножение", "Деление"];
    for (let row = 0; row < 4; ++row) {
      const preview = await text(page, "Preview_" + row);
      const heard = preview === "X" ? [`${names[row]}: нельзя`, `${names[row]}, нельзя`]
                                    : [`${names[row]}: ${preview}`, `${names[row]}, получится ${preview}`];
      assert.deepEqual([await label("Preview_" + row), await label("OperationButton_" + row)], heard, names[row]);
    }
    const button = page.getByRole("button", { name: /^Сложение, получится/ });
    assert.equal(await button.count(), 1, "the button is found by what it would give");
    assert.equal(await page.evaluate(() => document.activeElement.id), "OperationButton_0",
                 "after the second pick the keyboard is on the first operation offered");
    assert.match(await page.getAttribute("#OperationButton_0", "aria-description"), /B = -?\d+, выбрано вторым$/);
  });

  test("says the slot again where a merge taken back leaves its words as they were", async () => {
    const page = await openGame();
    await page.keyboard.press("Control+o");
    await page.fill("#modal .entry", "Z311-0000001C-9");  // 13, 0 and -7: 13 + 0 is 13
    await page.keyboard.press("Enter");
    await page.waitForSelector("#modal", { state: "detached" });
    for (const key of ["1", "2", "Space"]) await page.keyboard.press(key);
    const slot = "Ячейка 1: 13, свободно";
    assert.deepEqual(await page.evaluate(() => [document.activeElement.id, document.activeElement.ariaLabel]),
                     ["SlotButton_0", slot]);
    assert.equal(await text(page, "said"), "Ячейка 1: 13, выбрано первым, A", "the pick was the last thing said");
    await page.keyboard.press("Control+z");
    assert.equal(await text(page, "NumberLabel_1"), "0", "the merge is taken back");
    assert.equal(await page.evaluate(() => document.activeElement.id), "SlotButton_0");
    assert.equal(await text(page, "said"), slot + ". Ход отменён: 13 + 0", "the slot's words again, then what was taken back");
    assert.deepEqual(page.problems, []);
  });

  test("opens an example by its code as the desktop game does", { skip: !process.env.ZIVOKA_DESKTOP_EXAMPLES }, async () => {
    const examples = JSON.parse(readFileSync(process.env.ZIVOKA_DESKTOP_EXAMPLES || "/dev/null", "utf8") || "[]");
    assert.ok(examples.length > 0);
    const page = await openGame();
    for (const example of examples) {
      await page.keyboard.press("Control+o");
      await page.fill("#modal .entry", example.code);
      await page.keyboard.press("Enter");
      await page.waitForSelector("#modal", { state: "detached" });
      const shownNumbers = await page.evaluate((count) => {
        const out = [];
        for (let slot = 0; slot < count; ++slot) out.push(document.getElementById("NumberLabel_" + slot).textContent);
        return out;
      }, example.numbers.length);
      assert.deepEqual(shownNumbers, example.numbers, example.code);
      assert.equal(await text(page, "Answer"), example.answer, example.code);
    }
    assert.deepEqual(page.problems, []);
  });

  test("finds the hint in a worker of its own, so that no frame waits on it", async () => {
    const page = await openGame();
    await startExample(page);
    await page.keyboard.press("F4");
    const box = await messageBox(page);
    assert.equal(box.title, "Подсказка");
    assert.deepEqual(await page.evaluate(() => [window.zivokaHints.inWorker(), window.zivokaHints.answered()]), [true, 1]);
    await box.press("ОК");
    await page.keyboard.press("F4");
    await page.keyboard.press("Escape");  // no longer wanted: no box follows
    await page.waitForTimeout(300);
    assert.equal(await page.$("#modal"), null);
    assert.equal(await page.evaluate(() => document.body.classList.contains("busy")), false);
    assert.deepEqual(page.problems, []);
  });

  test("shows every view of the scripted game as the desktop renders it", { skip: !process.env.ZIVOKA_CONTRACT_VIEWS }, async () => {
    const expected = JSON.parse(readFileSync(process.env.ZIVOKA_CONTRACT_VIEWS || "/dev/null", "utf8") || "[]");
    const steps = readFileSync(process.env.ZIVOKA_CONTRACT_SCRIPT, "utf8").split("\n")
      .filter((line) => line.trim() && !line.startsWith("#"));
    assert.equal(steps.length + 1, expected.length, "a view for the start and one a step");
    const page = await openGame();
    const data = await page.evaluate(() => window.zivokaData);
    const buttonText = { 1: data.buttons.ok, 6: data.buttons.yes, 7: data.buttons.no };
    const layoutName = { SlotButton: "SlotButton", OperationButton: "OperationButton", Answer: "Answer", Toolbar: "Toolbar",
                         CountScroll: "CountScroll", GroupBox: "GroupBox", RangeOption: "RangeOption", AnotherExample: "AnotherExample" };
    const idOf = (control, index) => (["Answer", "CountScroll", "AnotherExample"].includes(control)
      ? layoutName[control] : `${layoutName[control]}_${index}`);

    // The player does the step on the page, as a player would.
    async function act(line) {
      const [what, answer] = line.split(" | ");
      const [verb, name, index, value] = what.trim().split(/\s+/);
      if (verb === "press" && name === "Answer") await page.click("#Answer", { button: "right" });
      else if (verb === "press") await page.click("#" + idOf(name, index));
      else if (verb === "value" && name === "CountScroll") {
        await page.focus("#CountScroll");
        for (let tries = 0; tries < 10; ++tries) {
          const now = Number(await page.getAttribute("#CountScroll", "aria-valuenow"));
          if (now === Number(value)) break;
          await page.keyboard.press(now < Number(value) ? "ArrowRight" : "ArrowLeft");
        }
      } else if (verb === "value") {
        const box = `#${idOf(name, index)} input`;
        if ((await page.isChecked(box)) !== (value === "1")) await page.click(box);
      } else if (verb === "command") {
        const key = data.keys.commands.find((entry) => entry.name === name).keys[0];
        await page.keyboard.press(key.replace("Ctrl", "Control"));
      }
      if (!answer) return;
      await page.waitForSelector("#modal .box");
      const [kind, ...words] = answer.split(" ");
      if (kind === "text") {
        await page.fill("#modal .entry", words.join(" "));
        await page.keyboard.press("Enter");
      } else {
        await page.click(`#modal .buttons button:text-is("${buttonText[words[0]]}")`);
      }
      await page.waitForSelector("#modal", { state: "detached" });
    }

    // What the page shows of each element, as the view names it.
    const shownOnPage = () => page.evaluate((view) => view.map((element) => {
      const node = document.getElementById(element.id);
      if (!node) return { id: element.id, missing: true };
      const box = node.classList.contains("check") ? node.querySelector("input") : null;
      const seen = { id: element.id, visible: !node.hidden };
      if (/^(SlotButton|NumberLabel|Preview|Answer|CountLabel)(_|$)/.test(element.id)) seen.caption = node.textContent;
      if ("disabled" in node || box) seen.enabled = !(box || node).disabled;
      if (box) seen.value = box.checked ? 1 : 0;
      if (node.getAttribute("role") === "scrollbar") seen.value = Number(node.getAttribute("aria-valuenow"));
      // A new example's announcement is said on top of the name; the plain name is the view's.
      if (element.name) seen.name = (box || node).dataset.plainName ?? (box || node).getAttribute("aria-label");
      return seen;
    }), expected[0].view);
    // A label that shows nothing carries no name on the page.
    const wanted = (view) => view.map((element) => {
      const seen = { id: element.id, visible: element.visible };
      if (/^(SlotButton|NumberLabel|Preview|Answer|CountLabel)(_|$)/.test(element.id)) seen.caption = element.caption;
      const unnamed = /^(NumberLabel|Preview|Answer|CountLabel)(_|$)/.test(element.id) && element.caption === "" && element.name;
      return { ...seen, ...element, ...(unnamed ? { name: null } : {}) };
    });

    for (let step = 0; step < expected.length; ++step) {
      if (step > 0) await act(steps[step - 1]);
      const view = JSON.stringify(expected[step].view);
      await page.waitForFunction((want) => JSON.stringify(window.zivokaPage.view()) === want, view, { timeout: 5000 })
        .catch(() => {});
      assert.deepEqual(await page.evaluate(() => window.zivokaPage.view()), expected[step].view,
                       `the page's game renders the desktop's view after "${expected[step].line}"`);
      const onPage = await shownOnPage();
      const rendered = wanted(expected[step].view);
      for (let i = 0; i < onPage.length; ++i) {
        if (onPage[i].missing) continue;  // the toolbar itself is no element of the page
        for (const key of Object.keys(onPage[i]))
          assert.deepEqual(onPage[i][key], rendered[i][key], `${onPage[i].id}.${key} after "${expected[step].line}"`);
      }
    }
    assert.deepEqual(page.problems, []);
  });
});
