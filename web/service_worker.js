// SPDX-License-Identifier: MIT
// The page as an app that starts without the network: its files are kept
// at the first visit and served from there at once, each fetched again in
// the background, so that a new version of the game is played from the
// start after it arrived. values.dat and the statistics are not files of
// the page: they stay in IndexedDB, which this worker never touches.
"use strict";

const cacheName = "zivoka";
const pageFiles = [@FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(pageFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

// The kept file at once where there is one; the network's answer, kept for
// the next start, in any case.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: true });
    const fresh = fetch(request).then((response) => {
      if (response.ok) cache.put(request, response.clone());
      return response;
    });
    if (kept) {
      event.waitUntil(fresh.catch(() => {}));
      return kept;
    }
    return fresh;
  }));
});
