// SPDX-License-Identifier: MIT
// The page's keys and its menu.
//   ZIVOKA_PAGE=build/web/web/page ZIVOKA_LAYOUT=…/layout.json node keys_test.mjs
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  browser,
  address,
  layout,
  pressRussian,
  openGame,
  text,
  shown,
  messageBox,
  freeSlots,
  merges,
  board,
  play,
  startExample,
  servePage,
  reloadGame,
  accessibilityViolations,
} from "./page_harness.mjs";

servePage();

describe("the page", () => {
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

  test("takes Escape on a box for the box alone: the picks on the board stay", async () => {
    const page = await openGame();
    await startExample(page);
    await page.keyboard.press("1");
    assert.equal(await text(page, "SlotButton_0"), "A");
    for (const key of ["F6", "Control+o"]) {
      await page.keyboard.press(key);
      await page.waitForSelector("#modal .box");
      await page.keyboard.press("Escape");
      await page.waitForSelector("#modal", { state: "detached" });
      await page.waitForTimeout(100);  // the game's answer to a key dropped after the box
      assert.equal(await text(page, "SlotButton_0"), "A", `the pick after ${key}'s box closed by Escape`);
    }
    assert.deepEqual(page.problems, []);
  });

  test("names each key in its control's tooltip, as the window does, and the key named plays the control", async () => {
    const page = await openGame();
    await startExample(page);
    const tips = await page.$$eval("[title]", (list) => Object.fromEntries(list.map((e) => [e.id, e.title])));
    const windowTips = {
      Toolbar_1: "Новый пример (клавиша F2)", Toolbar_2: "Настройки игры", Toolbar_3: "Как играть (клавиша F1)",
      Toolbar_4: "Выйти из игры", Answer: "Ответ (назвать: клавиша F8). Решение: правый щелчок или клавиша F3",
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
    await page.keyboard.press("End");
    await page.keyboard.press("ArrowRight");
    assert.equal(await text(page, "said"), "Не больше 10 чисел", "a key past the bar's end says where it is");
    assert.deepEqual(await focused(), { id: "CountScroll", checked: undefined, value: "10" });
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");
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
    await page.focus("#CountScroll");
    assert.equal((await focused()).value, "6");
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
    assert.deepEqual(items, ["Отменить ходCtrl+Z", "Повторить ходCtrl+Shift+Z, Ctrl+Y", "Вернуть проигранный примерF9", "ПодсказкаF4",
                             "Скопировать примерCtrl+C", "Поделиться результатомCtrl+Shift+C", "Открыть пример…Ctrl+O", "Вставить примерCtrl+V",
                             "Пример дня\u25b8", "Первый нерешённыйCtrl+D", "ЛёгкийCtrl+Alt+7", "СреднийCtrl+Alt+8",
                             "ТрудныйCtrl+Alt+9", "СтатистикаF6", "Показывать, решается ли примерF7",
                             "Назвать ответF8", "Сложность\u25b8"]);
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

  test("chooses the level in the menu's submenu by the arrows and by its key, and keeps it for the next visit", async () => {
    const page = await openGame();
    await startExample(page);
    const checked = () => page.$$eval("#menu [role=menuitemradio][aria-checked=true]", (list) => list.map((e) => e.textContent));
    await page.click("#GamePanel", { button: "right", position: { x: 200, y: 330 } });
    await page.hover("#menu [aria-haspopup=menu]:has-text('Сложность')");
    assert.equal(await page.getAttribute("#menu [aria-haspopup=menu]:has-text('Сложность')", "aria-expanded"), "true", "opened under the pointer");
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Как в настройкахCtrl+Alt+0",
                 "the keyboard goes to the item checked");
    assert.deepEqual(await checked(), ["Как в настройкахCtrl+Alt+0"]);
    // The check's mark is drawn, not part of the item's name for a screen reader.
    const { nodes } = await (await page.context().newCDPSession(page)).send("Accessibility.getFullAXTree");
    const radios = nodes.filter((node) => node.role && node.role.value === "menuitemradio").map((node) => node.name.value);
    assert.equal(radios.length, 4, radios.join("; "));
    assert.ok(radios.every((name) => !name.includes("\u2022")), radios.join("; "));
    assert.deepEqual(await page.$$eval(".submenu[aria-label='Сложность'] [role=menuitemradio]", (list) => list.map((e) => e.getAttribute("aria-keyshortcuts"))),
                     ["Control+Alt+0", "Control+Alt+1", "Control+Alt+2", "Control+Alt+3"]);
    assert.deepEqual(await accessibilityViolations(page), [], "the menu and its submenu, open");
    await page.keyboard.press("ArrowLeft");
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-haspopup")), "menu", "back on its item");
    assert.equal(await page.isHidden(".submenu[aria-label='Сложность']"), true);
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    assert.equal(await page.$("#menu"), null, "the menu closes");
    await page.waitForFunction(() => document.getElementById("said").textContent.includes("Сложность «Лёгкий»"));
    // A screen reader drops the live line's words after Alt and a digit, taken
    // for a switch of the browser's tab: they are the description of the
    // control the keyboard is on, which it says, until the keyboard leaves.
    const focused = await page.evaluate(() => [document.activeElement.id, document.activeElement.getAttribute("aria-description")]);
    await page.keyboard.press("Control+Alt+3");
    await page.waitForFunction(() => (document.activeElement.getAttribute("aria-description") || "").includes("Сложность «Трудный»"));
    assert.doesNotMatch(await text(page, "said"), /Трудный/, "said once, not on the live line too");
    await page.keyboard.press("Tab");
    assert.equal(await page.$eval("#" + focused[0], (e) => e.getAttribute("aria-description")), focused[1],
                 "the control's own description once the keyboard has left");
    await page.click("#GamePanel", { button: "right", position: { x: 200, y: 330 } });
    await page.click("#menu [aria-haspopup=menu]:has-text('Сложность')");
    assert.deepEqual(await checked(), ["ТрудныйCtrl+Alt+3"]);
    await page.keyboard.press("Escape");
    await page.keyboard.press("Escape");
    assert.equal(await page.$("#menu"), null, "Escape closes the submenu, then the menu");
    await page.waitForTimeout(300);  // the save reaches storage after its frame
    await reloadGame(page);
    await startExample(page);
    await page.click("#GamePanel", { button: "right", position: { x: 200, y: 330 } });
    await page.click("#menu [aria-haspopup=menu]:has-text('Сложность')");
    assert.deepEqual(await checked(), ["ТрудныйCtrl+Alt+3"], "kept in the browser's storage");
    assert.deepEqual(page.problems, []);
  });
});
