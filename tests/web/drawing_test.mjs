// SPDX-License-Identifier: MIT
// The page drawn as the window draws itself: its controls, pictures, panels, colours and words.
//   ZIVOKA_PAGE=build/web/web/page ZIVOKA_LAYOUT=…/layout.json node drawing_test.mjs
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  browser,
  address,
  layout,
  launchBrowser,
  windowFixture,
  boardShot,
  shareOffTheWindow,
  assertLooksAsTheWindow,
  sharesOfPanelsAsWritten,
  openGame,
  stoppableServer,
  workerReady,
  shown,
  board,
  startExample,
  servePage,
} from "./page_harness.mjs";

servePage();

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
});
