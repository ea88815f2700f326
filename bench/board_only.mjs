// SPDX-License-Identifier: MIT
// The built page's board with none of the game's code: how fast any page that
// shows this board can answer "Старт" in this browser, whatever runs behind it.
//   node bench/board_only.mjs PAGE_DIR OUT_DIR panel|label
// panel: "Старт" shows the game panel with five new numbers and an answer and
//        moves the keyboard to the first slot, and the help button shows the
//        help, as the game does, but by hand;
// label: the game panel is shown from the start and "Старт" only writes a new
//        answer: the least a click can change on the board.
// Measure it as a baseline: ZIVOKA_BENCH_BASELINE=OUT_DIR bench/web.sh ...
import { cpSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [pageDir, outDir, kind] = process.argv.slice(2);
if (!pageDir || !outDir || !["panel", "label"].includes(kind)) {
  console.error("usage: node bench/board_only.mjs PAGE_DIR OUT_DIR panel|label");
  process.exit(2);
}

// The board's own switch from one view to another, as the page's markup has it.
const common = `
  const byId = (id) => document.getElementById(id);
  const only = (panel) => {
    for (const element of document.querySelectorAll("#window [id]"))
      if (element.classList.contains("intro") || element.classList.contains("panel")) element.hidden = element.id !== panel;
  };
  let clicks = 0;`;

const handlers = {
  panel: `
  byId("Toolbar_1").addEventListener("click", () => {
    only("GamePanel");
    ++clicks;
    for (let slot = 0; byId("NumberLabel_" + slot); ++slot) {
      byId("NumberLabel_" + slot).textContent = String((slot * 37 + clicks * 11) % 90 - 40);
      byId("NumberLabel_" + slot).hidden = byId("SlotButton_" + slot).hidden = slot >= 5;
    }
    byId("Answer").textContent = String(100 + clicks);
    byId("SlotButton_0").focus({ preventScroll: true });
  });
  byId("Toolbar_3").addEventListener("click", () => only("HelpPanel"));`,
  label: `
  only("GamePanel");
  byId("Toolbar_1").addEventListener("click", () => { byId("Answer").textContent = String(100 + ++clicks); });`,
};

const script = `<script>
{${common}${handlers[kind]}
  byId("window").hidden = false;
  document.body.dataset.ready = "true";
  document.body.dataset.readyAt = String(performance.now());
}
</script>
</body>`;

rmSync(outDir, { recursive: true, force: true });
cpSync(pageDir, outDir, { recursive: true });
rmSync(join(outDir, "service_worker.js"), { force: true });
let html = readFileSync(join(outDir, "index.html"), "utf8");
// A page whose markup has moved on would give a board that answers nothing,
// and a bench that waits for it forever: said here instead.
const gameScripts = /<script src="(page_scripts|zivoka)\.js"[^>]*><\/script>\n?/g;
const used = ["Toolbar_1", "Toolbar_3", "GamePanel", "HelpPanel", "Answer", "NumberLabel_0", "SlotButton_0"];
const missing = used.filter((id) => !html.includes(`id="${id}"`));
if ((html.match(gameScripts) || []).length !== 2 || !html.includes("</body>") || missing.length) {
  console.error("board_only: the page's markup is not as expected: its two game scripts, </body> and " +
                `the controls ${used.join(", ")}${missing.length ? ` (missing: ${missing.join(", ")})` : ""}`);
  process.exit(1);
}
html = html.replace(gameScripts, "").replace("</body>", script);
writeFileSync(join(outDir, "index.html"), html);
