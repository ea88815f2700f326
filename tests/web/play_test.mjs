// SPDX-License-Identifier: MIT
// The page played to its verdicts: the game behind it, its boxes, its codes, its hint and the scripted game.
//   ZIVOKA_PAGE=build/web/web/page ZIVOKA_LAYOUT=…/layout.json node play_test.mjs
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import {
  browser,
  address,
  openGame,
  text,
  messageBox,
  search,
  board,
  play,
  startExample,
  statistics,
  finishExample,
  lose,
  servePage,
} from "./page_harness.mjs";

servePage();

describe("the page", () => {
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

  test("deals the day's examples of the desktop game for the page's own date and for a date typed", { skip: !process.env.ZIVOKA_DESKTOP_EXAMPLES }, async () => {
    const days = JSON.parse(readFileSync(process.env.ZIVOKA_DESKTOP_EXAMPLES || "/dev/null", "utf8") || "[]")
      .filter((example) => example.day);
    const dayOf = (typed, grade) => days.find((example) => example.day === typed && example.grade === grade);
    assert.ok(dayOf("01.01.2027", 0) && dayOf("31.12.2026", 0));
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    // Late morning of the first of January where the browser is: the game reads the page's clock.
    const played = await openGame(context, address, (page) => page.clock.setFixedTime(new Date(2027, 0, 1, 11, 0, 0)));
    const shows = async (example) => {
      const numbers = await played.evaluate((count) => [...Array(count).keys()]
        .map((slot) => document.getElementById("NumberLabel_" + slot).textContent), example.numbers.length);
      assert.deepEqual(numbers, example.numbers, example.code);
      assert.equal(await text(played, "Answer"), example.answer, example.code);
      assert.equal(await text(played, "DayLabel"), example.label);
      assert.equal(await played.isVisible("#DayLabel"), true);
    };
    await played.keyboard.press("Control+d");
    await played.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
    await shows(dayOf("01.01.2027", 0));
    await played.keyboard.press("Control+Alt+9");
    await shows(dayOf("01.01.2027", 2));
    await played.keyboard.press("Control+o");
    await played.fill("#modal .entry", "31.12.2026");
    await played.keyboard.press("Enter");
    await played.waitForSelector("#modal", { state: "detached" });
    await shows(dayOf("31.12.2026", 0));
    // The next day has not come by the page's clock: a box says so, and the board stays.
    await played.keyboard.press("Control+o");
    await played.fill("#modal .entry", "2.1.2027");
    await played.keyboard.press("Enter");
    const notYet = await messageBox(played);
    assert.equal(notYet.title, "Открыть пример");
    assert.equal(notYet.text, "День 2 января 2027 ещё не наступил: примеры дня открываются в свой день и позже.");
    await notYet.press("ОК");
    await shows(dayOf("31.12.2026", 0));
    await played.keyboard.press("F2");
    assert.equal(await played.isVisible("#DayLabel"), false, "the player's own example says nothing of a day");

    // The day's easy one won, its result shared: the clipboard holds no number of the board.
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: address });
    // Nothing of a day finished yet: the menu's share item is greyed, and a click on it does nothing.
    await played.click("#GamePanel", { button: "right", position: { x: 200, y: 330 } });
    const shareItem = played.locator("#menu [role=menuitem]:has-text('Поделиться результатом')");
    assert.equal(await shareItem.getAttribute("aria-disabled"), "true");
    assert.equal(await shareItem.evaluate((item) => getComputedStyle(item).color), "rgb(140, 140, 140)");
    assert.equal(await played.locator("#menu [role=menuitem]:has-text('Статистика')").getAttribute("aria-disabled"), "false");
    // A player's click, which a test's would wait on while the item is not enabled.
    await shareItem.click({ force: true });
    assert.equal(await played.isVisible("#menu"), true, "the menu stays open");
    await played.keyboard.press("Escape");
    await played.waitForSelector("#menu", { state: "detached" });
    await played.keyboard.press("Control+Alt+7");
    const easy = dayOf("01.01.2027", 0);
    await shows(easy);
    const box = await finishExample(played, (last, answer) => last === answer);
    await box.press("ОК");
    await played.waitForFunction(() => window.zivokaPage.visible("GamePanel") === 1);
    await played.click("#GamePanel", { button: "right", position: { x: 200, y: 330 } });
    assert.equal(await shareItem.getAttribute("aria-disabled"), "false", "offered once a day's example is finished");
    await shareItem.click();
    await played.waitForFunction(() => document.getElementById("said").textContent.includes("Результат скопирован"));
    const shared = await played.evaluate(() => navigator.clipboard.readText());
    assert.match(shared, /^Зивока, 1 января 2027: 1 из 3, без подсказок, 3 хода$/);
    // Read as whole numbers: the 7 of "2027" is no 7 of the board.
    const numbersShared = shared.match(/-?\d+/g).map(Number);
    for (const number of [...easy.numbers, easy.answer])
      if (Math.abs(Number(number)) > 3) assert.ok(!numbersShared.includes(Number(number)), `${number} in "${shared}"`);
    assert.deepEqual(played.problems, []);
    await context.close();
  });

  test("finds the hint in a worker of its own, started before the first hint, so that no frame waits on it", async () => {
    const page = await openGame();
    // The worker starts in the idle time after the page is ready, before any hint is asked.
    await page.waitForFunction(() => window.zivokaHints.inWorker(), null, { timeout: 5000 });
    assert.equal(await page.evaluate(() => window.zivokaHints.answered()), 0);
    await page.evaluate(() => {
      window.askedOfWorker = [];
      const search = window.zivokaHints.search;
      window.zivokaHints.search = (id, text) => { window.askedOfWorker.push(text); search(id, text); };
    });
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
    await startExample(page);
    await page.keyboard.press("F4");
    await (await messageBox(page)).press("ОК");

    // The worker runs a module of its own, built apart from the page's: it
    // answers every question asked as the page's own module does.
    const answers = await page.evaluate(async () => {
      const worker = new Worker("hint_worker.js");
      const fromWorker = await Promise.all(window.askedOfWorker.map((text, id) => new Promise((done) => {
        worker.addEventListener("message", (event) => { if (event.data.id === id) done(event.data.answer); });
        worker.postMessage({ id, text });
      })));
      worker.terminate();
      const here = window.askedOfWorker.map((text) => {
        const pointer = Module.ccall("zivoka_hint_answer", "number", ["string"], [text]);
        const answer = Module.UTF8ToString(pointer);
        Module._free(pointer);
        return answer;
      });
      return { fromWorker, here };
    });
    assert.equal(answers.here.length, 3, "three hints asked");
    assert.ok(answers.here.every((answer) => answer.length > 0));
    assert.deepEqual(answers.fromWorker, answers.here);
    assert.deepEqual(page.problems, []);
  });

  test("shows every view of the scripted game as the desktop renders it, the hint and the mark included", { skip: !process.env.ZIVOKA_CONTRACT_VIEWS }, async () => {
    const expected = JSON.parse(readFileSync(process.env.ZIVOKA_CONTRACT_VIEWS || "/dev/null", "utf8") || "[]");
    const lines = readFileSync(process.env.ZIVOKA_CONTRACT_SCRIPT, "utf8").split("\n")
      .filter((line) => line.trim() && !line.startsWith("#"));
    // The script is played on its own date, late in the morning where the browser is.
    const [year, month, day] = lines.find((line) => line.startsWith("date ")).split(" ")[1].split("-").map(Number);
    const steps = lines.filter((line) => !line.startsWith("date "));
    assert.equal(steps.length + 1, expected.length, "a view for the start and one a step");
    // A fresh profile: nothing stored, as the desktop's fresh folder; the
    // clipboard the browser's, which the page writes and a paste reads.
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: address });
    const page = await openGame(context, address, (page) => page.clock.setFixedTime(new Date(year, month - 1, day, 11, 0, 0)));
    await page.evaluate(() => navigator.clipboard.writeText(""));
    const data = await page.evaluate(() => window.zivokaData);
    const buttonText = { 1: data.buttons.ok, 6: data.buttons.yes, 7: data.buttons.no };
    const idOf = (control, index) => (["Answer", "CountScroll", "AnotherExample", "Save"].includes(control)
      ? control : `${control}_${index}`);

    // The player does the step on the page, as a player would, and answers
    // its question once it is up (a hint's once the worker found it): what
    // the boxes and questions said, as the desktop's tool writes them.
    async function act(line) {
      const [what, answer] = line.split(" | ");
      const [verb, name, index, value] = what.replace(/ by chance$/, "").trim().split(/\s+/);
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
      if (!answer) return [];
      const box = await page.waitForSelector("#modal .box", { timeout: 15000 });
      const [kind, ...words] = answer.split(" ");
      if (kind === "text") {
        const asked = ["", await box.$eval(".body", (e) => e.textContent)];
        await page.fill("#modal .entry", words.join(" "));
        await page.keyboard.press("Enter");
        await page.waitForSelector("#modal", { state: "detached" });
        // A box that follows the words (a code that is none) is no part of this script.
        return [asked];
      }
      const asked = [await box.$eval(".caption", (e) => e.textContent), await box.$eval(".text", (e) => e.textContent)];
      await page.click(`#modal .buttons button:text-is("${buttonText[words[0]]}")`);
      await page.waitForSelector("#modal", { state: "detached" });
      return [asked];
    }

    // What the page shows of each element, as the view names it.
    const shownOnPage = () => page.evaluate((view) => view.map((element) => {
      const node = document.getElementById(element.id);
      if (!node) return { id: element.id, missing: true };
      const box = node.classList.contains("check") ? node.querySelector("input") : null;
      // A panel drawn once unseen, at no opacity and out of reach, in the idle time after the start is not shown.
      const seen = { id: element.id, visible: !node.hidden && !node.classList.contains("preparing") };
      if (/^(SlotButton|NumberLabel|Preview|Answer|CountLabel|Solvable|DayLabel|LevelLabel|SecondTryLabel)(_|$)/.test(element.id)) seen.caption = node.textContent;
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
      if (/^(SlotButton|NumberLabel|Preview|Answer|CountLabel|Solvable|DayLabel|LevelLabel|SecondTryLabel)(_|$)/.test(element.id)) seen.caption = element.caption;
      const unnamed = /^(NumberLabel|Preview|Answer|CountLabel)(_|$)/.test(element.id) && element.caption === "" && element.name;
      return { ...seen, ...element, ...(unnamed ? { name: null } : {}) };
    });
    // Dealt by chance, the page's board has numbers of its own: what shows
    // them is left out, and all else (the mark, every control's state) stays.
    const byChance = (id, key) => /^(SlotButton|NumberLabel|Answer)(_|$)/.test(id) && ["caption", "name"].includes(key);
    const comparable = (view, chance) => view.map((element) => Object.fromEntries(Object.entries(element)
      .filter(([key]) => !chance || !byChance(element.id, key))));

    for (let step = 0; step < expected.length; ++step) {
      const { line, byChance: chance, asked, clipboard } = expected[step];
      const asks = step > 0 ? await act(steps[step - 1]) : [];
      assert.deepEqual(asks, asked, `the boxes of "${line}"`);
      // As a player waits for the mark by the answer: its search runs in the page's worker.
      const want = JSON.stringify(comparable(expected[step].view, chance));
      // While a save is on its way to the browser's storage the game gives no view.
      await page.waitForFunction(([want, chance, skip]) => {
        const cut = (view) => view.map((element) => Object.fromEntries(Object.entries(element)
          .filter(([key]) => !chance || !new RegExp(skip).test(element.id) || !["caption", "name"].includes(key))));
        const view = window.zivokaPage.view();
        return view !== null && JSON.stringify(cut(view)) === want;
      }, [want, chance, "^(SlotButton|NumberLabel|Answer)(_|$)"], { timeout: 10000 }).catch(() => {});
      await page.waitForFunction(() => window.zivokaPage.view() !== null);
      assert.deepEqual(comparable(await page.evaluate(() => window.zivokaPage.view()), chance),
                       comparable(expected[step].view, chance), `the page's game renders the desktop's view after "${line}"`);
      const onPage = await shownOnPage();
      const rendered = wanted(expected[step].view);
      for (let i = 0; i < onPage.length; ++i) {
        if (onPage[i].missing) continue;  // the toolbar itself is no element of the page
        for (const key of Object.keys(onPage[i]))
          if (!chance || !byChance(onPage[i].id, key))
            assert.deepEqual(onPage[i][key], rendered[i][key], `${onPage[i].id}.${key} after "${line}"`);
      }
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), clipboard, `the clipboard after "${line}"`);
    }
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test("brings a lost example back for a second try, whose win is counted as one", async () => {
    const page = await openGame();
    await startExample(page);
    const lost = await board(page);
    const verdict = await finishExample(page, lose);
    assert.equal(verdict.title, "ОШИБКА");
    await verdict.press("ОК");
    await page.keyboard.press("Control+z");
    const back = await messageBox(page);
    assert.equal(back.title, "Вторая попытка");
    await back.press("ОК");
    const again = await board(page);
    assert.equal(again.answer, lost.answer, "the lost example, not the next");
    assert.ok(again.numbers.length >= 2 && again.numbers.length <= lost.numbers.length);
    assert.ok(search(again.numbers, (last) => last === again.answer), `the answer still in reach of ${again.numbers}`);
    const won = await finishExample(page, (last, answer) => last === answer);
    assert.equal(won.title, "ПОБЕДА!");
    await won.press("ОК");
    const figures = await statistics(page);
    assert.match(figures, /решено 0 из 1, ошибок 1, серия 0, лучшая серия 0, со второй попытки 1/);
    assert.deepEqual(page.problems, []);
  });
});
