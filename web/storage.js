// SPDX-License-Identifier: MIT
// The game's folder in the browser's storage (IndexedDB): read in before the
// game starts, and each file the game changed written back after the frame,
// the others left as another tab may have written them. A file that tabs
// share, such as the statistics, is taken up one tab at a time: read fresh
// from storage under a lock, changed by the game, written back, released.
"use strict";

window.zivokaStorage = (function () {
  const { within, transactionOn } = window.zivokaTransactions;
  let folder = null;          // the folder in storage; null where the browser refuses it
  const written = new Map();  // each file's contents as last read from or written to storage
  let turn = null;            // this tab's turn with a shared file: what ends it, once had
  let upToDate = false;       // the shared file held is what the storage holds: it may be written back
  // The files the tabs share: written back only when the game hands them
  // back, never in the background, so that a write the game was told had
  // failed does not reach the storage later behind its back.
  const shared = new Set();
  let keeping = Promise.resolve();
  // The stamp each shared file bore in the browser's local storage when this
  // tab last read it from storage or wrote it there, by name: a tab that
  // writes a shared file stamps it anew, so that the others see at a glance,
  // waiting on nothing, that their copies are old. Unknown where this tab's
  // copy is not what the storage held; none where the browser has no local storage.
  const kStampPrefix = "zivoka-stamp:";
  const kUnknown = Symbol("unknown");
  let seen = null;
  const stampKey = (name) => kStampPrefix + pathOf(name);
  function stampOf(name) {
    try { return localStorage.getItem(stampKey(name)); } catch (refused) { return kUnknown; }
  }

  // Every wait on the storage ends: the browser may never answer a request
  // whose transaction it gave up, and a tab may never give back its turn. A
  // save waits this long in all, its turn, its reading and its writing
  // together, so that with the page's own work the box of its event is up
  // within the five seconds the page promises.
  const kPatience = 4500;
  // Once a save has failed, the next ones wait this long in all, until one
  // goes through: a storage that stopped answering costs each event little,
  // and the game tries a failed save once an event.
  const kPatienceAfterFailure = 1000;
  // A turn lasts until the tab hands its file back, and never longer than
  // this, so that a tab gone or stuck holds up no other for long.
  const kLongestTurn = 10000;
  let failing = false;        // the last save failed
  let saveEnds = Infinity;    // when the save under way has waited long enough
  const soon = () => Date.now() + kPatience;

  const pathOf = (name) => folder + "/" + name;
  const same = (a, b) => a !== undefined && b !== undefined && a.length === b.length && a.every((x, i) => x === b[i]);

  // The folder's regular files in memory, by name.
  function files() {
    const found = new Map();
    for (const name of FS.readdir(folder)) {
      if (name === "." || name === "..") continue;
      try {
        if (FS.isFile(FS.stat(pathOf(name)).mode)) found.set(name, FS.readFile(pathOf(name)));
      } catch (error) { /* gone meanwhile */ }
    }
    return found;
  }

  // The connection to the storage, opened again where the browser closed it
  // (the storage cleared, or wanted by a newer version in another tab) or a
  // transaction on it failed: the next save opens the storage as it is then.
  const watched = new WeakSet();
  function forget(db) {
    for (const name of Object.keys(IDBFS.dbs)) if (IDBFS.dbs[name] === db) delete IDBFS.dbs[name];
    try { db.close(); } catch (closed) { /* closed already */ }
  }
  function watch(db) {
    if (watched.has(db)) return db;
    watched.add(db);
    db.addEventListener("close", () => forget(db));
    db.addEventListener("versionchange", () => forget(db));
    return db;
  }
  function database(until) {
    return within(new Promise((resolve, reject) => IDBFS.getDB(folder, (error, db) => (error ? reject(error) : resolve(watch(db))))),
                  "opening the storage", until);
  }

  async function transaction(mode, work, until) {
    const db = await database(until);
    try {
      return await transactionOn(db, IDBFS.DB_STORE_NAME, mode, work, until);
    } catch (error) {
      forget(db);
      throw error;
    }
  }

  // Turns with a shared file where the browser has no Web Locks (a page
  // served over plain http from a name other than localhost): a record in a
  // database of the page's own, read and taken in one transaction, which the
  // browser never runs beside another tab's on the same store.
  const kTurnsDatabase = "zivoka-turns";
  const kTurnsStore = "turns";
  let turns = null;
  function forgetTurns(db) {
    turns = null;
    try { db?.close(); } catch (closed) { /* closed already */ }
  }
  function turnsDatabase(until) {
    turns ||= within(new Promise((resolve, reject) => {
      const opening = indexedDB.open(kTurnsDatabase, 1);
      opening.onupgradeneeded = () => opening.result.createObjectStore(kTurnsStore);
      opening.onsuccess = () => {
        const db = opening.result;
        db.addEventListener("close", () => forgetTurns(db));
        db.addEventListener("versionchange", () => forgetTurns(db));
        resolve(db);
      };
      opening.onerror = (event) => { event.preventDefault(); reject(opening.error); };
      opening.onblocked = () => reject(new Error("the turns' database is blocked"));
    }), "opening the turns' database", until).catch((error) => { turns = null; throw error; });
    return turns;
  }

  function someoneNew() {
    const bytes = crypto.getRandomValues(new Uint32Array(4));
    return [...bytes].map((n) => n.toString(36)).join("-");
  }

  async function storedTurn(key, until) {
    const db = await turnsDatabase(until);
    const me = someoneNew();
    while (Date.now() < until) {
      let taken;
      try {
        taken = await transactionOn(db, kTurnsStore, "readwrite", (store, done) => {
          const held = store.get(key);
          held.onsuccess = () => {
            if (held.result && held.result.until > Date.now()) return done(false);
            store.put({ owner: me, until: Date.now() + kLongestTurn }, key);
            done(true);
          };
        }, until);
      } catch (error) {
        forgetTurns(db);
        throw error;
      }
      if (taken) {
        return () => transactionOn(db, kTurnsStore, "readwrite", (store) => {
          const held = store.get(key);
          held.onsuccess = () => { if (held.result && held.result.owner === me) store.delete(key); };
        }, soon()).catch((error) => console.warn("Зивока: the turn was not given back; it ends by itself", error));
      }
      await new Promise((wait) => setTimeout(wait, 10 + 20 * Math.random()));
    }
    return null;
  }

  // The browser's own lock, asked for until the time is up and held no
  // longer than the longest turn.
  function webLockTurn(key, until) {
    return new Promise((resolve) => {
      navigator.locks.request(key, { signal: AbortSignal.timeout(Math.max(0, until - Date.now())) }, () => new Promise((release) => {
        const timer = setTimeout(release, kLongestTurn);
        resolve(() => { clearTimeout(timer); release(); });
      })).catch(() => resolve(null));
    });
  }

  // This tab's turn with the file: what ends it, or null where it did not come in time.
  async function takeTurn(name, until) {
    const key = "zivoka:" + pathOf(name);
    try {
      return navigator.locks ? await webLockTurn(key, until) : await storedTurn(key, until);
    } catch (error) {
      console.warn("Зивока: no turn with the shared file", error);
      return null;
    }
  }

  function localEntry(name) {
    let entry = null;
    IDBFS.loadLocalEntry(pathOf(name), (error, found) => { entry = error ? null : found; });
    return entry;
  }

  // The folder's files put in place from what the page read while the game's
  // code came, where that is this storage's own folder at its own version;
  // else read again, the storage making or mending its folder on the way.
  async function fill(storage, stored) {
    if (stored === "none") return;  // nothing kept yet: the folder is made when the game first saves
    if (stored && stored.paths && stored.db.version === IDBFS.DB_VERSION && stored.store === IDBFS.DB_STORE_NAME) {
      IDBFS.dbs[storage] = watch(stored.db);  // the connection the storage would open
      const byPath = new Map(stored.paths.map((path, i) => [path, stored.entries[i]]));
      // A folder before the files in it.
      for (const path of [...byPath.keys()].filter((path) => path.startsWith(storage + "/")).sort())
        IDBFS.storeLocalEntry(path, byPath.get(path), (error) => { if (error) throw error; });
      return;
    }
    if (stored && stored.db) stored.db.close();
    await new Promise((resolve, reject) => FS.syncfs(true, (error) => (error ? reject(error) : resolve())));
  }

  // Where the browser refuses storage the game gets a folder it cannot
  // write, and says so when it saves.
  async function mount(storage, noStorage) {
    try {
      if (!window.indexedDB) throw new Error("no storage");
      FS.mkdir(storage);
      FS.mount(IDBFS, {}, storage);
      await within(fill(storage, await within(window.zivokaStored, "reading the storage", soon())), "reading the folder", soon());
      folder = storage;
      for (const [name, contents] of files()) written.set(name, contents);
      if (window.zivokaStamps) {
        seen = new Map();
        for (const [key, stamp] of Object.entries(window.zivokaStamps))
          if (key.startsWith(kStampPrefix + storage + "/")) seen.set(key.slice(kStampPrefix.length + storage.length + 1), stamp);
      }
      return 1;
    } catch (error) {
      folder = null;
      try { FS.unmount(storage); } catch (ignored) { /* never mounted */ }
      FS.mkdir(noStorage, 0o555);
      return 0;
    }
  }

  // Writes back the files the game changed since they were last written, of
  // those that wanted(name), or fails once the time is up: whether there were any.
  async function keepChanged(wanted, until) {
    if (!folder) return false;
    const changed = [...files()].filter(([name, contents]) => wanted(name) && !same(written.get(name), contents));
    if (!changed.length) return false;
    await transaction("readwrite", (store) => {
      for (const [name] of changed) {
        const entry = localEntry(name);
        if (entry) store.put(entry, pathOf(name));
      }
    }, until);
    for (const [name, contents] of changed) written.set(name, contents);
    return true;
  }

  function keep() {
    keeping = keeping.then(() => keepChanged((name) => !shared.has(name), soon()))
      .catch((error) => console.warn("Зивока: the browser did not keep the save", error));
    return keeping;
  }

  // Holds the shared file for this tab, and brings it up to date from what
  // the other tabs wrote: this tab's copy is what the storage holds, none
  // where it holds none (a write that never reached it is not built on).
  // Whether it is: where the turn does not come, or the storage does not
  // answer in time, the copy stays as it is, the game adds nothing to it,
  // and nothing this tab writes reaches the storage. Without storage there
  // is nothing to bring up to date.
  async function takeShared(name) {
    if (!folder) return true;
    shared.add(name);
    saveEnds = Date.now() + (failing ? kPatienceAfterFailure : kPatience);
    upToDate = false;
    turn = await takeTurn(name, saveEnds);
    if (!turn) {
      failing = true;
      return false;
    }
    seen?.set(name, kUnknown);
    try {
      await within(keeping, "the saves before", saveEnds);
      const stamp = stampOf(name);  // no other tab writes the file in this one's turn
      const request = await transaction("readonly", (store) => store.get(pathOf(name)), saveEnds);
      const stored = request.result;
      if (stored && FS.isFile(stored.mode)) {
        FS.writeFile(pathOf(name), stored.contents);
        written.set(name, FS.readFile(pathOf(name)));
      } else if (!stored) {
        try { FS.unlink(pathOf(name)); } catch (error) { /* none here either */ }
        written.delete(name);
      }
      seen?.set(name, stamp);
      upToDate = true;
      return true;
    } catch (error) {
      console.warn("Зивока: the browser's storage could not be read", error);
      failing = true;
      return false;
    }
  }

  // Writes the shared file back and lets the other tabs have it: whether
  // the storage took it. Without storage there is nothing to take.
  async function handBackShared(name) {
    if (!folder) return true;
    try {
      if (!upToDate) return false;
      if (await keepChanged((file) => file === name, saveEnds)) {
        const stamp = someoneNew();
        try { localStorage.setItem(stampKey(name), stamp); } catch (refused) { seen = null; }
        seen?.set(name, stamp);
      }
      failing = false;
      return true;
    } catch (error) {
      console.warn("Зивока: the browser did not keep the save", error);
      seen?.set(name, kUnknown);
      failing = true;
      return false;
    } finally {
      if (turn) turn();
      turn = null;
      upToDate = false;
    }
  }

  // Whether another tab may have written the shared file since this one
  // last read it from storage or wrote it there. Without storage there is
  // no other tab's file.
  function changedElsewhere(name) {
    if (!folder) return false;
    if (!seen) return true;
    const mine = seen.has(name) ? seen.get(name) : null;
    return mine === kUnknown || mine !== stampOf(name);
  }

  return { mount, keep, takeShared, changedElsewhere, handBackShared };
})();
