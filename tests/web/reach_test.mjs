// SPDX-License-Identifier: MIT
// The page's menu and boxes where a player reaches them: every item of the game's menu and of
// its submenus, and every button of a box, on the screen, by the pointer, the keyboard and the
// finger, in a desktop browser, in the window's own size and on a phone upright and on its side.
//   ZIVOKA_PAGE=build/web/web/page ZIVOKA_LAYOUT=…/layout.json node reach_test.mjs
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { browser, openGame, outOfReach, servePage, startExample } from "./page_harness.mjs";

servePage();

const SCREENS = [
  { width: 1280, height: 800 },
  { width: 391, height: 432 },
  { width: 360, height: 640, touch: true },
  { width: 640, height: 360, touch: true },
  { width: 640, height: 280, touch: true },  // on its side under the browser's bar and the phone's own
];
const SUBMENUS = ["Пример дня", "Сложность"];

function newContext(screen) {
  return browser.newContext({ viewport: { width: screen.width, height: screen.height },
                              ...(screen.touch ? { deviceScaleFactor: 3, hasTouch: true, isMobile: true } : {}) });
}

const sideOf = (screen) => `${screen.width}×${screen.height}${screen.touch ? ", touch" : ""}`;
const boxOf = (page, selector) => page.$eval(selector, (e) => e.getBoundingClientRect().toJSON());
const opener = (name) => `#menu [aria-haspopup=menu]:has-text('${name}')`;

// A finger on the screen: touched and held, lifted, or drawn along it as a player swipes.
async function finger(page) {
  const session = await page.context().newCDPSession(page);
  return {
    async longPress(x, y) {
      await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
      await page.waitForSelector("#menu", { timeout: 3000 });
      await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    },
    async swipe(x, y, yDistance) {
      const steps = 20;
      await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
      for (let step = 1; step <= steps; ++step) {
        await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x, y: y + yDistance * step / steps }] });
        await page.waitForTimeout(16);
      }
      // Held still before it is lifted: no fling goes on scrolling after it, nor takes the next tap.
      await page.waitForTimeout(200);
      await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    },
    detach: () => session.detach(),
  };
}

// The points of the game panel the menu is opened at: near each corner and in the middle.
async function pointsOfThePanel(page) {
  const panel = await boxOf(page, "#GamePanel");
  const right = Math.min(panel.right, page.viewportSize().width) - 12;
  const bottom = Math.min(panel.bottom, page.viewportSize().height) - 12;
  return [["its top left", panel.left + 12, panel.top + 24], ["its middle", (panel.left + right) / 2, (panel.top + bottom) / 2],
          ["its bottom right", right, bottom]];
}

// Each way a player opens the game's menu on this screen, and opens one of its submenus.
async function waysToOpen(page, screen) {
  const ways = [];
  const hand = screen.touch ? await finger(page) : null;
  for (const [where, x, y] of await pointsOfThePanel(page)) {
    if (screen.touch) {
      ways.push({
        name: `a long press at ${where}`,
        open: () => hand.longPress(x, y),
        async openSubmenu(name) {
          // Swiped to where the item shows, as a player would, and tapped.
          await page.$eval(opener(name), (e) => e.scrollIntoView({ block: "nearest" }));
          const item = await boxOf(page, opener(name));
          await page.touchscreen.tap(item.x + item.width / 2, item.y + item.height / 2);
        },
      });
    } else {
      ways.push({ name: `a right click at ${where}`, open: () => page.mouse.click(x, y, { button: "right" }),
                  openSubmenu: (name) => page.hover(opener(name)) });
    }
  }
  if (!screen.touch)
    ways.push({
      name: "Shift+F10",
      open: () => page.keyboard.press("Shift+F10"),
      async openSubmenu(name) {
        for (let step = 0; step < 20; ++step) {
          if (await page.evaluate((name) => document.activeElement.getAttribute("aria-haspopup") === "menu" &&
                                            document.activeElement.textContent.startsWith(name), name)) break;
          await page.keyboard.press("ArrowDown");
        }
        await page.keyboard.press("ArrowRight");
      },
    });
  return { ways, done: () => hand?.detach() };
}

describe("the page's menu", () => {
  test("opens with every item on the screen, and each submenu beside its item or under it, wholly on the screen", async () => {
    for (const screen of SCREENS) {
      const context = await newContext(screen);
      const side = sideOf(screen);
      try {
        const page = await openGame(context);
        await startExample(page);
        const { ways, done } = await waysToOpen(page, screen);
        for (const way of ways)
          for (const name of SUBMENUS) {
            const label = `${side}, ${way.name}`;
            await way.open();
            await page.waitForSelector("#menu");
            const menu = await outOfReach(page, "#menu button", true);
            assert.ok(menu.count >= 12, `${label}: ${menu.count} items measured`);
            assert.deepEqual(menu.out, [], `${label}: every item of the menu within reach`);
            const list = `.submenu[aria-label='${name}']`;
            await way.openSubmenu(name);
            await page.waitForSelector(list, { state: "visible" });
            // Wholly on the screen as it opens: no item of it to scroll to first.
            const submenu = await outOfReach(page, `${list} button`);
            assert.equal(submenu.count, 4, label);
            assert.deepEqual(submenu.out, [], `${label}: every item of "${name}" on the screen as it opens`);
            const item = await boxOf(page, opener(name));
            const beside = await boxOf(page, list);
            const inline = await page.$eval("#menu", (e) => e.classList.contains("inline"));
            if (inline)
              assert.ok(Math.abs(beside.top - item.bottom) <= 1, `${label}: "${name}" under its item, ${JSON.stringify([item, beside])}`);
            else {
              // Beside it, or where neither side has the room, at the edge of the screen on the side with more.
              const { width } = page.viewportSize();
              const room = Math.max(item.left, width - item.right);
              const edge = item.left > width - item.right ? Math.abs(beside.left) <= 1 : Math.abs(beside.right - width) <= 1;
              assert.ok((beside.width > room ? edge : Math.abs(beside.left - item.right) <= 1 || Math.abs(beside.right - item.left) <= 1) &&
                        beside.top < item.bottom && beside.bottom > item.top,
                        `${label}: "${name}" beside its item, ${JSON.stringify([item, beside])}`);
            }
            const all = await outOfReach(page, "#menu button", true);
            assert.deepEqual(all.out, [], `${label}: with "${name}" open, every item within reach`);
            if (screen.touch) {
              // A finger has no pointer to move off the item: a second tap on it closes the submenu.
              await way.openSubmenu(name);
              assert.equal(await page.isHidden(list), true, `${label}: "${name}" closed by a second tap`);
            }
            await page.keyboard.press("Escape");
            await page.keyboard.press("Escape");
            await page.waitForSelector("#menu", { state: "detached" });
          }
        await done();
        assert.deepEqual(page.problems, [], side);
      } finally {
        await context.close();
      }
    }
  });

  test("scrolls under a finger with a submenu open, which a swipe keeps open", async () => {
    const screen = SCREENS.find((s) => s.touch && s.height > s.width);
    const context = await newContext(screen);
    try {
      const page = await openGame(context);
      await startExample(page);
      const hand = await finger(page);
      const [, x, y] = (await pointsOfThePanel(page))[0];
      await hand.longPress(x, y);
      await page.$eval(opener("Сложность"), (e) => e.scrollIntoView({ block: "nearest" }));
      const item = await boxOf(page, opener("Сложность"));
      await page.touchscreen.tap(item.x + item.width / 2, item.y + item.height / 2);
      const list = ".submenu[aria-label='Сложность']";
      await page.waitForSelector(list, { state: "visible" });
      const scrolled = () => page.$eval("#menu", (e) => e.scrollTop);
      const menu = await boxOf(page, "#menu");
      assert.ok(await page.$eval("#menu", (e) => e.scrollHeight > e.clientHeight), "the menu is taller than the screen");
      // Drawn down from an item of the menu, then up from an item of the submenu.
      for (const [from, yDistance] of [["#menu > [role=menuitem]:nth-child(5)", 120], [`${list} [role=menuitemradio]`, -120]]) {
        const before = await scrolled();
        const start = await boxOf(page, from);
        const y = start.y + start.height / 2;
        assert.ok(y > 20 && y < screen.height - 20, `${from} on the screen at ${y}`);
        await hand.swipe(menu.x + menu.width / 2, y, yDistance);
        const after = await scrolled();
        assert.ok(yDistance > 0 ? after < before - 20 : after > before + 20,
                  `a swipe of ${yDistance} px from ${from} scrolls the menu: ${before} to ${after}`);
        assert.equal(await page.isVisible(list), true, `a swipe of ${yDistance} px from ${from} keeps the submenu open`);
      }
      assert.deepEqual((await outOfReach(page, "#menu button", true)).out, [], "after the swipes");
      await hand.detach();
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });
});

describe("the page's boxes", () => {
  test("keep a long paste's box on the screen: its text scrolls within it, its button stays in reach", async () => {
    const word = "Ж".repeat(10000);
    const words = Array.from({ length: 1000 }, (_, i) => String(i % 10).repeat(9)).join(" ");
    for (const screen of [SCREENS[1], SCREENS[2], SCREENS[3]])
      for (const [what, paste] of [["one word", word], ["words", words]]) {
        const context = await newContext(screen);
        const label = `${sideOf(screen)}, ${what}`;
        try {
          const page = await openGame(context);
          await startExample(page);
          await page.keyboard.press("Control+O");
          await page.waitForSelector("#modal .entry");
          await page.fill("#modal .entry", paste);
          await page.keyboard.press("Enter");
          await page.waitForSelector("#modal .text");
          const text = await page.textContent("#modal .text");
          assert.ok(text.startsWith("Это не код примера: «") && text.includes(paste), `${label}: the paste is told whole`);
          const box = await outOfReach(page, "#modal .box, #modal button");
          assert.equal(box.count, 2, label);
          assert.deepEqual(box.out, [], `${label}: the box and its button on the screen`);
          // The text is cut to the room the box has, and scrolls there to its end.
          const room = await page.$eval("#modal .text", (e) => {
            const scroller = e.closest(".body");
            scroller.scrollTop = scroller.scrollHeight;
            const end = document.createRange();
            end.setStart(e.firstChild, e.firstChild.length - 1);
            end.setEnd(e.firstChild, e.firstChild.length);
            const last = end.getBoundingClientRect();
            const seen = scroller.getBoundingClientRect();
            return { scrolls: scroller.scrollHeight > scroller.clientHeight, endShown: last.bottom <= seen.bottom + 0.5 && last.top >= seen.top - 0.5 };
          });
          assert.deepEqual(room, { scrolls: true, endShown: true }, label);
          if (screen.touch) {
            // Under a finger too: a swipe up from the end's top shows more of the text.
            await page.$eval("#modal .body", (e) => { e.scrollTop = 0; });
            const text = await boxOf(page, "#modal .body");
            const hand = await finger(page);
            await hand.swipe(text.x + text.width / 2, text.y + text.height * 0.8, -text.height / 2);
            await hand.detach();
            assert.ok(await page.$eval("#modal .body", (e) => e.scrollTop) > 20, `${label}: the text scrolls under a finger`);
          }
          const ok = await boxOf(page, "#modal .buttons button");
          if (screen.touch) await page.touchscreen.tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
          else await page.mouse.click(ok.x + ok.width / 2, ok.y + ok.height / 2);
          await page.waitForSelector("#modal", { state: "detached", timeout: 3000 });
          assert.deepEqual(page.problems, [], label);
        } finally {
          await context.close();
        }
      }
  });

  test("cuts a box to the screen again as the phone turns", async () => {
    const screen = SCREENS.find((s) => s.touch && s.height > s.width);
    const context = await newContext(screen);
    try {
      const page = await openGame(context);
      await startExample(page);
      await page.keyboard.press("Control+O");
      await page.waitForSelector("#modal .entry");
      await page.fill("#modal .entry", "1".repeat(1500));  // a box that fits the phone upright, and not on its side
      await page.keyboard.press("Enter");
      await page.waitForSelector("#modal .text");
      const scrolls = () => page.$eval("#modal .body", (e) => e.scrollHeight > e.clientHeight);
      for (const [turn, width, height, cut] of [["upright", screen.width, screen.height, false],
                                                ["on its side", screen.height, screen.width, true],
                                                ["upright again", screen.width, screen.height, false]]) {
        await page.setViewportSize({ width, height });
        await page.waitForFunction(([width, height]) => innerWidth === width && innerHeight === height, [width, height]);
        // The frame the screen's new size is drawn in: the page hears of it before it.
        await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
        assert.deepEqual((await outOfReach(page, "#modal .box, #modal button")).out, [], turn);
        assert.equal(await scrolls(), cut, `${turn}: the text ${cut ? "scrolls" : "whole"}`);
      }
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });
});
