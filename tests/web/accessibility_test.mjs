// SPDX-License-Identifier: MIT
// The page for a screen reader and by the rules of axe-core and Lighthouse.
//   ZIVOKA_PAGE=build/web/web/page ZIVOKA_LAYOUT=…/layout.json node accessibility_test.mjs
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import {
  browser,
  address,
  accessibilityViolations,
  findChromium,
  openGame,
  text,
  messageBox,
  finishExample,
  search,
  board,
  startExample,
  servePage,
} from "./page_harness.mjs";

servePage();

describe("the page", () => {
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
    await page.keyboard.press("2");  // by its key: the picks' words come with the keyboard
    const names = ["Сложение", "Вычитание", "Умножение", "Деление"];
    const heardOf = async (row) => {
      const preview = await text(page, "Preview_" + row);
      return preview === "X" ? [`${names[row]}: нельзя`, `${names[row]}, нельзя`]
                             : [`${names[row]}: ${preview}`, `${names[row]}, получится ${preview}`];
    };
    for (let row = 1; row < 4; ++row)
      assert.deepEqual([await label("Preview_" + row), await label("OperationButton_" + row)], await heardOf(row), names[row]);
    const button = page.getByRole("button", { name: /^Сложение, получится/ });
    assert.equal(await button.count(), 1, "the button is found by what it would give");
    assert.equal(await page.evaluate(() => document.activeElement.id), "OperationButton_0",
                 "after the second pick the keyboard is on the first operation offered");
    // The picks arrive with the keyboard: said with the operation's name, once, and no tooltip
    // or description to be said again beside them, until the keyboard leaves.
    const words = (id) => page.$eval("#" + id, (e) => [e.getAttribute("aria-label"), e.getAttribute("aria-description"), e.getAttribute("title")]);
    const [preview, name] = await heardOf(0);
    assert.equal(await label("Preview_0"), preview);
    const [arrived, none, noTip] = await words("OperationButton_0");
    assert.match(arrived, new RegExp(`^${name}\\. Применить действие «Сложение» к числам A и B: A = -?\\d+, выбрано первым, B = -?\\d+, выбрано вторым$`));
    assert.deepEqual([none, noTip], [null, null]);
    await page.keyboard.press("ArrowRight");
    const [left, description, tip] = await words("OperationButton_0");
    assert.equal(left, name, "its own name once the keyboard has left");
    assert.equal(description, arrived.slice(name.length + 2));
    assert.equal(tip, "Сложение (клавиша +)");
    // By the mouse, the operation keeps its words and its tooltip where they are.
    await page.click("#SlotButton_2");
    await page.click("#SlotButton_3");
    assert.equal(await page.evaluate(() => document.activeElement.id), "OperationButton_0");
    const [clicked, picks, kept] = await words("OperationButton_0");
    assert.match(clicked, /^Сложение, (получится -?\d+|нельзя)$/);
    assert.match(picks, /B = -?\d+, выбрано вторым$/);
    assert.equal(kept, "Сложение (клавиша +)");
  });

  test("says a new example once where the keyboard is already on the first slot", async () => {
    const page = await openGame();
    await page.keyboard.press("F2");
    await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
    for (const key of ["F2", "Control+d", "Control+Alt+9"]) {
      assert.equal(await page.evaluate(() => document.activeElement.id), "SlotButton_0", `on the first slot before ${key}`);
      const before = await text(page, "Answer");
      await page.keyboard.press(key);
      // After Alt and a digit the words are the description of the control the keyboard is on.
      const heard = key.includes("Alt") ? "document.activeElement.getAttribute('aria-description') || ''"
                                        : "document.getElementById('said').textContent";
      await page.waitForFunction(`(${heard}).includes("Новый пример, ответ") && document.getElementById("Answer").textContent !== ${JSON.stringify(before)}`);
      const said = await page.evaluate(heard);
      assert.equal(said, `Ячейка 1: ${await text(page, "NumberLabel_0")}, свободно. Новый пример, ответ ${await text(page, "Answer")}` +
                         (key === "F2" ? "" : said.slice(said.indexOf(". Пример дня"))), key);
      assert.equal(said.split("Ячейка 1").length, 2, `the slot said once after ${key}: ${said}`);
    }
    assert.deepEqual(page.problems, []);
  });

  test("reads a box's lines as lines: the statistics' figures run into no next line", async () => {
    const page = await openGame();
    await page.keyboard.press("Control+d");  // a day's example: its count's line and the days' line
    await page.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
    const verdict = await finishExample(page, (last, answer) => last === answer);
    await verdict.press("ОК");
    await page.keyboard.press("F6");
    const box = await messageBox(page);
    const lines = box.text.split("\n");
    assert.ok(lines.length >= 2, box.text);
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const dialog = nodes.find((node) => node.role && node.role.value === "dialog");
    assert.ok(dialog, "the box is a dialog to a screen reader");
    const description = dialog.description ? dialog.description.value : "";
    for (const line of lines) assert.ok(description.includes(line), `"${line}" in "${description}"`);
    for (let at = 1; at < lines.length; ++at)
      assert.ok(!description.includes(lines[at - 1] + " " + lines[at]), `a line's end runs into the next: "${description}"`);
    await box.press("ОК");
    assert.deepEqual(page.problems, []);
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

  test("says why a key does nothing, reaches the answer by Tab and the arrows, and hides the intro under the board", async () => {
    const page = await openGame();
    await page.keyboard.press("Control+o");
    await page.fill("#modal .entry", "Z311-0000001C-9");  // 13, 0 and -7
    await page.keyboard.press("Enter");
    await page.waitForSelector("#modal", { state: "detached" });
    const hidden = await page.evaluate(() => ["Presents", "Copyright", "Site"].map((id) =>
      document.getElementById(id).getAttribute("aria-hidden")));
    assert.deepEqual(hidden, ["true", "true", "true"], "the intro under the game panel is out of the tree");
    await page.keyboard.press("/");
    assert.equal(await text(page, "said"), "Сначала выберите два числа");
    for (const key of ["1", "2"]) await page.keyboard.press(key);
    await page.keyboard.press("/");
    assert.equal(await text(page, "said"), "Деление нельзя: на ноль не делят");
    assert.equal(await text(page, "NumberLabel_1"), "0", "nothing merged");
    await page.keyboard.press("F8");
    assert.equal(await text(page, "said"), "Ответ: " + (await text(page, "Answer")));
    await page.focus("#AnotherExample");
    await page.keyboard.press("Shift+Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Answer", "the answer is a stop of Tab");
    await page.keyboard.press("ArrowLeft");
    const before = await page.evaluate(() => document.activeElement.id);
    assert.match(before, /^OperationButton_/, "Left goes back to the last operation offered");
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Answer");
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.evaluate(() => document.activeElement.id), "AnotherExample");
    await page.keyboard.press("F1");
    assert.match(await text(page, "said"), /^У Вас есть ответ и числа/, "the help read out");
    assert.equal(await page.evaluate(() => document.getElementById("Site").getAttribute("aria-hidden")), null,
                 "below the help's panel, in view");
    assert.deepEqual(page.problems, []);
  });
});
