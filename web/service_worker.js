// SPDX-License-Identifier: MIT
// The page as an app that starts without the network. Each version of the
// page's files is kept whole, in a cache of its own, before it is used: a
// start is served one version's files only, never a new script beside an
// old module. A new version, found when the browser looks for a newer
// worker as the page starts, is fetched past the browser's own cache while
// the old one plays on, and is the one played from the next start, once no
// page of the old one is open. Each file is asked of the server only if it
// changed since the browser had it, so a first visit fetches again nothing
// the page already has, and is kept only where it holds what this version's
// file holds. A version that cannot be fetched whole is
// not kept at all; the browser tries it again at a later start. values.dat
// and the statistics are not files of the page: they stay in IndexedDB,
// which this worker never touches.
"use strict";

const version = "@VERSION@";  // a digest of what the page's files hold, made by the build
const cachePrefix = "zivoka";
const cacheName = `${cachePrefix}-${version}`;
const pageFiles = [@FILES@];
const pageDigests = {@DIGESTS@};  // SHA-256 of each file as this version holds it

async function digestOf(response) {
  const bytes = new Uint8Array(await crypto.subtle.digest("SHA-256", await response.arrayBuffer()));
  return [...bytes].map((byte) => byte.toString(16).padStart(2, "0")).join("");
}

// The browser's copy where the server says it is current, else the server's:
// kept only where it is this version's.
async function keep(cache, file) {
  const response = await fetch(new Request(file, { cache: "no-cache" }));
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  if (await digestOf(response.clone()) !== pageDigests[file]) throw new Error(`${file}: not this version's`);
  await cache.put(file, response);
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => Promise.all(pageFiles.map((file) => keep(cache, file))))
    .catch(async (error) => {
      console.warn("Зивока: this version of the page is not kept", error);
      await caches.delete(cacheName);
      throw error;
    }));
});

// The versions before this one go once this one is in use. It takes over
// no page that is open: a tab that starts as a version takes over waits for
// the takeover to end, and the browser holds a takeover until such a tab is
// ready, so neither would go on. A first visit's page plays on from the
// network, as it started; the next start is this version's.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
                                      .map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
