// SPDX-License-Identifier: MIT
// Lighthouse's mobile profile (simulated slow 4G, a 4x slower processor) on
// the page, served compressed from 127.0.0.1, in Debian's Chromium: each
// run's scores, its largest paint and the bytes it loaded, and the median.
//   node bench/lighthouse.mjs PAGE_DIR [RUNS]      (after npm ci in tests/web)
import { createRequire } from "node:module";
import { join } from "node:path";
import { startServer } from "../web/serve.mjs";

const require = createRequire(join(process.cwd(), "tests/web/package.json"));
const { default: lighthouse } = await import(require.resolve("lighthouse"));
const { launch } = await import(require.resolve("chrome-launcher"));
const [pageDir, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);

const server = await startServer(pageDir, 0);
const address = `http://127.0.0.1:${server.address().port}/`;
const results = [];
for (let run = 0; run < runs; ++run) {
  const chrome = await launch({
    chromePath: process.env.ZIVOKA_CHROMIUM || "/usr/bin/chromium",
    chromeFlags: ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
  });
  try {
    const { lhr } = await lighthouse(address, { port: chrome.port, logLevel: "error", formFactor: "mobile" });
    const score = (name) => Math.round(lhr.categories[name].score * 100);
    const result = {
      performance: score("performance"), accessibility: score("accessibility"),
      bestPractices: score("best-practices"), seo: score("seo"),
      largestPaint: lhr.audits["largest-contentful-paint"].numericValue,
      firstPaint: lhr.audits["first-contentful-paint"].numericValue,
      bytes: lhr.audits["total-byte-weight"].numericValue,
      // Each metric the score is made of, with its own score: where a point is lost.
      metrics: ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift",
                "speed-index"].map((id) => `${id} ${lhr.audits[id].displayValue} (${lhr.audits[id].score})`).join(", "),
      // The largest paint's parts as Lighthouse simulates them.
      phases: (lhr.audits["largest-contentful-paint-element"].details?.items?.[1]?.items || [])
        .map((item) => `${item.phase} ${Math.round(item.timing)} ms`).join(", "),
    };
    results.push(result);
    console.log(`run ${run + 1}: performance ${result.performance}, accessibility ${result.accessibility},` +
                ` best practices ${result.bestPractices}, SEO ${result.seo}; first paint` +
                ` ${(result.firstPaint / 1000).toFixed(2)} s, largest ${(result.largestPaint / 1000).toFixed(2)} s,` +
                ` ${(result.bytes / 1024).toFixed(0)} KiB\n  ${result.metrics}\n  largest paint: ${result.phases}`);
  } finally {
    chrome.kill();
  }
}
server.close();
const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1];
console.log(`median of ${runs}: performance ${median(results.map((r) => r.performance))},` +
            ` largest paint ${(median(results.map((r) => r.largestPaint)) / 1000).toFixed(2)} s`);
