// SPDX-License-Identifier: MIT
// The page on a phone: the touch arrangement, upright and on its side, played by taps.
//   ZIVOKA_PAGE=build/web/web/page ZIVOKA_LAYOUT=…/layout.json node touch_test.mjs
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  browser,
  boardShot,
  openGame,
  text,
  messageBox,
  finishExample,
  accessibilityViolations,
  freeSlots,
  search,
  board,
  cutOff,
  outOfReach,
  smallTargets,
  servePage,
} from "./page_harness.mjs";

servePage();

// A finger on the middle of what the selector finds: whatever is on top there takes the tap.
async function tapMiddle(page, selector) {
  const box = await page.$eval(selector, (e) => e.getBoundingClientRect().toJSON());
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

describe("the page", () => {
  test("fits the whole board on a phone's screen, upright and on its side, and plays by taps", async () => {
    for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }, { width: 360, height: 640 }]) {
      const context = await browser.newContext({ viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
      try {
        const page = await openGame(context);
        const fit = await page.evaluate(() => {
          const board = document.getElementById("window").getBoundingClientRect();
          // The board with the commands in the room it keeps for them.
          const commands = document.getElementById("commands");
          const kept = commands.hidden ? board : commands.getBoundingClientRect();
          return { left: board.left, top: board.top, right: board.right, bottom: board.bottom,
                   width: Math.max(board.right, kept.right) - board.left, height: Math.max(board.bottom, kept.bottom) - board.top,
                   scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth };
        });
        const label = `${viewport.width}×${viewport.height}`;
        assert.ok(fit.left >= 0 && fit.top >= 0, label);
        assert.ok(fit.right <= viewport.width + 0.5 && fit.bottom <= viewport.height + 0.5, `${label}: ${JSON.stringify(fit)}`);
        const fills = (side, room) => Math.abs(side - room) <= room / 100;
        assert.ok(fills(fit.width, viewport.width) || fills(fit.height, viewport.height),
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
          await tapMiddle(page, "#NumberLabel_" + slots[b].pop());  // the number itself picks its slot
          await page.tap("#OperationButton_" + operation);
        }
        const box = await messageBox(page);
        assert.equal(box.title, "ПОБЕДА!", label);
        await box.press("ОК");
        // The game's menu opens where it was asked for, at the board's scale.
        const panel = await page.$eval("#GamePanel", (e) => e.getBoundingClientRect().toJSON());
        await page.mouse.click(panel.x + panel.width / 2, panel.y + panel.height / 2, { button: "right" });
        const menu = await page.waitForSelector("#menu");
        assert.deepEqual(await page.$$eval("#menu kbd", (list) => list.filter((e) => e.getClientRects().length).length), 0,
                         `${label}: no key names for a finger`);
        assert.equal(await page.$eval("#Preview_0", (e) => getComputedStyle(e).textDecorationLine), "none",
                     `${label}: a result is no link`);
        assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).touchAction), "manipulation");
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

  test("fills an upright phone's screen: the board and the commands' row take its height, five numbers their room", async () => {
    for (const viewport of [{ width: 360, height: 640 }, { width: 390, height: 844 }, { width: 412, height: 915 }]) {
      const context = await browser.newContext({ viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
      const side = `${viewport.width}×${viewport.height}`;
      try {
        const page = await openGame(context);
        await page.tap("#Toolbar_1");
        await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
        const boxOf = (selector) => page.$eval(selector, (e) => e.getBoundingClientRect().toJSON());
        const board = await boxOf("#window");
        const row = await boxOf("#commands");
        assert.ok(Math.abs(board.width - viewport.width) <= 1, `${side}: the board is ${board.width} wide`);
        assert.ok(Math.abs(row.top - board.bottom) <= 0.5 && Math.abs(row.bottom - viewport.height) <= 1,
                  `${side}: no empty band, the board ends at ${board.bottom}, the row at ${row.bottom}`);
        const panel = await boxOf("#GamePanel");
        assert.ok(board.bottom - panel.bottom <= 8, `${side}: the game panel reaches the board's foot`);
        // Five numbers, two to a row: their rows reach down to the operations.
        const slots = await page.$$eval("[id^=SlotButton_]", (list) => list.filter((e) => !e.hidden)
          .map((e) => e.getBoundingClientRect().toJSON()));
        assert.equal(slots.length, 5, side);
        const operations = await boxOf("#OperationButton_0");
        const top = Math.min(...slots.map((b) => b.top));
        const bottom = Math.max(...slots.map((b) => b.bottom));
        assert.ok(bottom - top >= 0.9 * (operations.top - top), `${side}: the numbers take ${bottom - top} of ${operations.top - top}`);
        assert.ok(new Set(slots.map((b) => b.left)).size === 2, `${side}: two to a row`);
        assert.deepEqual(await cutOff(page), [], side);
      } finally {
        await context.close();
      }
    }
  });

  test("shows a pick on the number itself, and sets the count with a stepper", async () => {
    const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    try {
      const page = await openGame(context);
      await page.tap("#Toolbar_1");
      await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
      const look = (id) => page.$eval("#" + id, (e) => {
        const style = getComputedStyle(e);
        return { text: e.textContent, seen: style.color !== "rgba(0, 0, 0, 0)", framed: style.boxShadow !== "none" };
      });
      const slot = (i) => page.$eval(`#SlotButton_${i}`, (e) => e.getBoundingClientRect().toJSON());
      const number = (i) => page.$eval(`#NumberLabel_${i}`, (e) => e.getBoundingClientRect().toJSON());
      assert.deepEqual(await slot(0), await number(0), "the slot's button lies over its number");
      assert.deepEqual(await look("SlotButton_0"), { text: ">", seen: false, framed: false });
      await tapMiddle(page, "#NumberLabel_0");
      await tapMiddle(page, "#NumberLabel_3");
      assert.deepEqual(await look("SlotButton_0"), { text: "A", seen: true, framed: true });
      assert.deepEqual(await look("SlotButton_3"), { text: "B", seen: true, framed: true });
      assert.deepEqual(await look("SlotButton_1"), { text: ">", seen: false, framed: false });
      // A merge takes a slot off the numbers left, not a row off the board: nothing moves under the finger.
      await tapMiddle(page, "#NumberLabel_0");
      await tapMiddle(page, "#NumberLabel_3");
      const before = await Promise.all([0, 1, 2].map(slot));
      await tapMiddle(page, "#NumberLabel_2");
      await tapMiddle(page, "#NumberLabel_4");
      await page.tap("#OperationButton_0");
      await page.waitForFunction(() => document.getElementById("SlotButton_4").hidden);  // the row's one slot
      assert.deepEqual(await Promise.all([0, 1, 2].map(slot)), before);

      await page.tap("#Toolbar_2");
      await page.waitForFunction(() => window.zivokaPage.visible("SettingsPanel") === 1);
      const stepper = () => page.$eval("#CountScroll", (e) => ({
        value: e.getAttribute("aria-valuenow"),
        shown: getComputedStyle(e, "::after").content,
        groove: getComputedStyle(e.querySelector(".groove")).display,
        signs: [...e.querySelectorAll(".arrow")].map((a) => getComputedStyle(a, "::after").content),
      }));
      assert.deepEqual(await stepper(), { value: "5", shown: '"5"', groove: "none", signs: ['"\u2212"', '"+"'] });
      await page.tap("#CountScroll .more");
      await page.tap("#CountScroll .more");
      await page.tap("#CountScroll .less");
      assert.deepEqual((await stepper()).shown, '"6"');
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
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
          assert.deepEqual((await outOfReach(page, undefined, true)).out, [], `${side}, ${where}: the menu's items and the box's buttons`);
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
          await tap("#SlotButton_" + slots[a].pop());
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
        // A submenu opens under its item, within the menu, which scrolls where the screen is short.
        await tap("#menu [aria-haspopup=menu]:has-text('Сложность')");
        await everyTargetFits("the levels' submenu", 9 + 4);
        await tap("#menu [role=menuitemradio]:has-text('Трудный')");
        await page.waitForFunction(() => document.getElementById("said").textContent.includes("Сложность «Трудный»"));
        assert.deepEqual(page.problems, [], side);
      } finally {
        await context.close();
      }
    }
  });

  test("holds the menu's commands as buttons in the room under the board on a phone, and beside it in a wide browser", async () => {
    const cases = [
      { viewport: { width: 360, height: 640 }, touch: true, arrangement: "row" },
      { viewport: { width: 390, height: 844 }, touch: true, arrangement: "row" },
      { viewport: { width: 1280, height: 800 }, touch: false, arrangement: "column" },
      { viewport: { width: 391, height: 432 }, touch: false, arrangement: null },
    ];
    for (const { viewport, touch, arrangement } of cases) {
      const side = `${viewport.width}×${viewport.height}`;
      const context = await browser.newContext({ viewport, ...(touch ? { deviceScaleFactor: 3, hasTouch: true, isMobile: true } : {}) });
      try {
        const page = await openGame(context);
        const nav = await page.$("#commands");
        assert.ok(nav, side);
        if (!arrangement) {
          assert.equal(await nav.isVisible(), false, `${side}: no room, no buttons; the menu has them`);
          continue;
        }
        assert.equal(await nav.getAttribute("class"), arrangement, side);
        const boxes = await page.$$eval("#commands button", (list) => list.filter((e) => e.getClientRects().length)
          .map((e) => ({ text: e.textContent, ...e.getBoundingClientRect().toJSON() })));
        assert.deepEqual(boxes.map((b) => b.text), ["Отменить", "Подсказка", "Пример дня", "Статистика"],
                         `${side}: "Поделиться" only once there is something to share`);
        const board = await page.$eval("#window", (e) => e.getBoundingClientRect().toJSON());
        for (const b of boxes) {
          assert.ok(b.width >= 44 && b.height >= 44, `${side}: ${b.text} is ${b.width}×${b.height}`);
          assert.ok(b.left >= 0 && b.right <= viewport.width && b.bottom <= viewport.height, `${side}: ${b.text} on the screen`);
          assert.ok(arrangement === "row" ? b.top >= board.bottom - 0.5 : b.left >= board.right - 0.5, `${side}: ${b.text} off the board`);
        }
        const press = (name) => (touch ? page.tap(`#commands button:has-text('${name}')`)
                                       : page.click(`#commands button:has-text('${name}')`));
        await press("Пример дня");
        await page.waitForFunction(() => window.zivokaPage.visible("DayLabel") === 1);
        await press("Отменить");
        await page.waitForFunction(() => document.getElementById("said").textContent.includes("Нечего отменить"));
        await press("Подсказка");
        let box = await messageBox(page);
        assert.equal(box.title, "Подсказка", side);
        await box.press("ОК");
        await press("Статистика");
        box = await messageBox(page);
        assert.equal(box.title, "Статистика", side);
        await box.press("ОК");
        await page.waitForSelector("#modal", { state: "detached" });
        const won = await finishExample(page, (last, goal) => last === goal);
        await won.press("ОК");
        await page.waitForSelector("#commands button:has-text('Поделиться')", { state: "visible" });
        const share = await page.$eval("#commands button:has-text('Поделиться')", (e) => e.getBoundingClientRect().toJSON());
        assert.ok(share.width >= 44 && share.height >= 44 && share.right <= viewport.width, `${side}: ${JSON.stringify(share)}`);
        await press("Поделиться");
        await page.waitForFunction(() => document.getElementById("said").textContent.includes("Результат скопирован"));
        assert.deepEqual(await accessibilityViolations(page), [], `${side}: the buttons beside the board`);
        assert.deepEqual(page.problems, [], side);
      } finally {
        await context.close();
      }
    }
  });
});
