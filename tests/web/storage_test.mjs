// SPDX-License-Identifier: MIT
// The page's storage: the settings and the statistics kept, two tabs at once, and storage that fails.
//   ZIVOKA_PAGE=build/web/web/page ZIVOKA_LAYOUT=…/layout.json node storage_test.mjs
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  browser,
  address,
  openGame,
  reloadGame,
  text,
  messageBox,
  search,
  board,
  freeSlots,
  statistics,
  play,
  finishExample,
  lose,
  limitStorage,
  startExample,
  servePage,
} from "./page_harness.mjs";

servePage();

describe("the page", () => {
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

  // The page's storage made to fail from inside the page: the reading of a
  // file refused (zivokaTestUnreadable, the end of its path), or every
  // transaction and every opening of a database left unanswered.
  const failingStorage = () => {
    const get = IDBObjectStore.prototype.get;
    IDBObjectStore.prototype.get = function (...args) {
      if (window.zivokaTestUnreadable && String(args[0]).endsWith(window.zivokaTestUnreadable))
        throw new DOMException("the test's storage cannot be read", "UnknownError");
      return get.apply(this, args);
    };
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (...args) {
      const tx = transaction.apply(this, args);
      if (window.zivokaTestSilent)
        for (const end of ["oncomplete", "onerror", "onabort"]) Object.defineProperty(tx, end, { set() {}, get() { return null; } });
      return tx;
    };
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function (...args) {
      return window.zivokaTestSilent ? {} : open.apply(this, args);
    };
  };
  const lost = (count) => `5 чисел: решено 0 из ${count}, ошибок ${count}, серия 0, лучшая серия 0`;
  const notKept = "\n\nСтатистика не сохраняется: браузер не сохранил запись (IndexedDB).";

  // Another tab has the statistics' turn for as long as the test needs: the
  // browser's lock held, or the turn's record in the turns' database, where
  // the page's own tab would give it up after ten seconds.
  const turnKey = "zivoka:/zivoka/statistics";
  const takeTheTurn = (other) => other.evaluate((key) => new Promise((taken, failed) => {
    if (navigator.locks) {
      navigator.locks.request(key, () => new Promise((release) => { window.zivokaTestRelease = release; taken(); }));
      return;
    }
    const opening = indexedDB.open("zivoka-turns", 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore("turns");
    opening.onerror = () => failed(opening.error);
    opening.onsuccess = () => {
      const tx = opening.result.transaction(["turns"], "readwrite");
      tx.objectStore("turns").put({ owner: "another tab", until: Date.now() + 60000 }, key);
      tx.oncomplete = () => {
        window.zivokaTestRelease = () => opening.result.transaction(["turns"], "readwrite").objectStore("turns").delete(key);
        taken();
      };
      tx.onerror = () => failed(tx.error);
    };
  }), turnKey);
  const giveTheTurnBack = (other) => other.evaluate(() => window.zivokaTestRelease());
  const unreadable = (file) => (other, page) => page.evaluate((file) => { window.zivokaTestUnreadable = file; }, file);
  for (const [failure, withoutLocks, fail, mend] of [
    ["another tab has the turn", false, takeTheTurn, giveTheTurnBack],
    ["another tab has the turn in the turns' database", true, takeTheTurn, giveTheTurnBack],
    ["the storage cannot be read", false, unreadable("/statistics"), unreadable("")],
  ]) {
    test(`counts a verdict once while ${failure}, and keeps it once at the next event after`, async () => {
      const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
      if (withoutLocks) await context.addInitScript(() => Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined }));
      await context.addInitScript(failingStorage);
      const other = await openGame(context);
      const page = await openGame(context);
      await startExample(page);
      await fail(other, page);
      // Each event after the loss tries the save again: the box's "ОК", the statistics' box.
      await (await finishExample(page, lose)).press("ОК");
      assert.equal(await statistics(page), lost(1) + notKept);
      await mend(other, page);
      assert.equal(await statistics(page), lost(1), "kept at the next event");
      await reloadGame(page);
      assert.equal(await statistics(page), lost(1), "once, in the browser's storage");
      assert.deepEqual([...other.problems, ...page.problems], []);
      await context.close();
    });
  }

  test("opens the storage again at the next save after it was cleared with the page open", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    const page = await openGame(context);
    await startExample(page);
    await (await finishExample(page, lose)).press("ОК");
    assert.equal(await statistics(page), lost(1));
    const session = await context.newCDPSession(page);
    await session.send("Storage.clearDataForOrigin", { origin: new URL(address).origin, storageTypes: "indexeddb" });
    // The next example is dealt by the box's "ОК".
    await (await finishExample(page, lose)).press("ОК");
    assert.equal(await statistics(page), lost(1), "the record as the cleared storage now holds it");
    await (await finishExample(page, lose)).press("ОК");
    assert.equal(await statistics(page), lost(2));
    await reloadGame(page);
    assert.equal(await statistics(page), lost(2), "kept in the storage opened again");
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test("shows the figures and deals the day's example as stored after another tab saved", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    const first = await openGame(context);
    const second = await openGame(context);
    await startExample(second);
    await (await finishExample(second, lose)).press("ОК");
    await first.bringToFront();
    assert.equal(await statistics(first), lost(1), "the other tab's verdict in this tab's box");

    const dealDay = async (page) => {
      await page.bringToFront();
      await page.keyboard.press("Control+d");
      await page.waitForFunction(() => window.zivokaPage.visible("DayLabel") === 1);
      return text(page, "DayLabel");
    };
    assert.match(await dealDay(second), /лёгкий \(1 из 3\)$/);
    const box = await finishExample(second, (last, answer) => last === answer);
    assert.equal(box.title, "ПОБЕДА!");
    await box.press("ОК");
    assert.match(await dealDay(first), /средний \(2 из 3\)$/, "the easy one the other tab solved is not dealt again");
    assert.deepEqual([...first.problems, ...second.problems], []);
    await context.close();
  });

  // How long the page takes from the next click or key to its next box, by
  // its own clock, once act() is done: Infinity where no box comes in ten seconds.
  async function boxAfter(page, act) {
    await page.evaluate(() => {
      window.zivokaTestTook = new Promise((done) => {
        let started;
        const start = () => { started ??= performance.now(); };
        addEventListener("click", start, { capture: true, once: true });
        addEventListener("keydown", start, { capture: true, once: true });
        const watch = new MutationObserver(() => {
          if (started === undefined || !document.querySelector("#modal .box")) return;
          watch.disconnect();
          done(performance.now() - started);
        });
        watch.observe(document.body, { childList: true, subtree: true });
        setTimeout(() => done(Infinity), 10000);
      });
    });
    await act();
    const took = await page.evaluate(() => window.zivokaTestTook);
    return { took, box: took === Infinity ? null : await messageBox(page) };
  }

  test("shows each box within five seconds of a storage that never answers, and keeps the figures for when it does", async () => {
    const context = await browser.newContext({ viewport: { width: 391, height: 432 } });
    await context.addInitScript(failingStorage);
    const page = await openGame(context);
    await startExample(page);
    const { numbers, answer } = await board(page);
    const path = search(numbers, (last) => last !== answer);
    await play(page, path.slice(0, -1));
    // The last merge's numbers picked, then the merge that loses: its event's save is the one timed.
    const [a, b, operation] = path.at(-1);
    const slots = await freeSlots(page);
    await page.click("#SlotButton_" + slots[a].pop());
    await page.click("#SlotButton_" + slots[b].pop());
    await page.evaluate(() => { window.zivokaTestSilent = true; });
    const within = (what, { took }) => assert.ok(took <= 5000, `${what} in ${took} ms`);
    const verdict = await boxAfter(page, () => page.click("#OperationButton_" + operation));
    within("the verdict", verdict);
    assert.equal(verdict.box.title, "ОШИБКА");
    await verdict.box.press("ОК");
    for (let box = 0; box < 2; ++box) {
      const shown = await boxAfter(page, () => page.keyboard.press("F6"));
      within("the statistics", shown);
      assert.equal(shown.box.text, lost(1) + notKept);
      await shown.box.press("ОК");
    }
    await page.click("#Toolbar_2");
    await page.click("#GroupBox_1");
    const settings = await boxAfter(page, () => page.click("#Save"));
    within("the settings' box", settings);
    assert.equal(settings.box.text, "Не удалось записать настройки в файл values.dat.");
    await settings.box.press("ОК");

    await page.evaluate(() => { window.zivokaTestSilent = false; });
    await page.click("#Save");
    await page.waitForFunction(() => document.getElementById("Save").disabled);
    assert.equal(await statistics(page), lost(1), "kept once the storage answers");
    await reloadGame(page);
    assert.equal(await statistics(page), lost(1));
    await page.click("#Toolbar_2");
    assert.equal(await page.$eval("#GroupBox_1 input", (e) => e.checked), true, "and the settings saved the second time");
    assert.deepEqual(page.problems, []);
    await context.close();
  });
});
