// SPDX-License-Identifier: MIT
// Serves the built page on the loopback address only, compressed where the
// browser accepts it, as any static web server would, each file compressed once.
//   node serve.mjs FOLDER [PORT]
// The tests start it on a free port with startServer(folder, 0).
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png", ".webp": "image/webp",
  ".json": "application/json", ".woff2": "font/woff2", ".txt": "text/plain; charset=utf-8",
  ".webmanifest": "application/manifest+json",
};

// The requested file inside the folder; nothing outside it is ever read.
function fileOf(folder, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://127.0.0.1").pathname);
  } catch {
    return null;
  }
  const file = normalize(join(folder, path.endsWith("/") ? path + "index.html" : path));
  return file.startsWith(folder + sep) ? file : null;
}

// Each file compressed once, as a static server's precompressed copies are,
// again where the file changed since.
const compressed = new Map();
async function gzipped(file, body) {
  const { mtimeMs, size } = await stat(file);
  const kept = compressed.get(file);
  if (kept && kept.mtimeMs === mtimeMs && kept.size === size) return kept.body;
  const fresh = gzipSync(body, { level: 9 });
  compressed.set(file, { mtimeMs, size, body: fresh });
  return fresh;
}

async function answer(folder, request, response) {
  const file = fileOf(folder, request.url);
  const type = file && types[extname(file)];
  if (!type || request.method !== "GET") {
    response.writeHead(404).end();
    return;
  }
  try {
    // Asked again with the tag it was given, an unchanged file is not sent again.
    const { mtimeMs, size } = await stat(file);
    const tag = `"${size}-${Math.round(mtimeMs)}"`;
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, { ETag: tag, "Cache-Control": "no-cache" }).end();
      return;
    }
    let body = await readFile(file);
    const headers = { "Content-Type": type, "Cache-Control": "no-cache", ETag: tag };
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "") && !/^(image\/(png|webp)|font\/woff2)$/.test(type)) {
      body = await gzipped(file, body);
      headers["Content-Encoding"] = "gzip";
    }
    response.writeHead(200, headers).end(body);
  } catch {
    response.writeHead(404).end();
  }
}

export function startServer(root, port) {
  const folder = resolve(root);
  const server = createServer((request, response) => answer(folder, request, response));
  return new Promise((done) => server.listen(port, "127.0.0.1", () => done(server)));
}

if (import.meta.url === `file://${resolve(process.argv[1])}`) {
  const server = await startServer(process.argv[2] || ".", Number(process.argv[3] || 8080));
  console.log(`Зивока: http://127.0.0.1:${server.address().port}/`);
}
