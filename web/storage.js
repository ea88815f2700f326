// SPDX-License-Identifier: MIT
// The game's folder in the browser's storage (IndexedDB): read in before the
// game starts, and each file the game changed written back after the frame,
// the others left as another tab may have written them. A file that tabs
// share, such as the statistics, is taken up one tab at a time: read fresh
// from storage under a lock, changed by the game, written back, released.
"use strict";

window.zivokaStorage = (function () {
  let folder = null;          // the folder in storage; null where the browser refuses it
  const written = new Map();  // each file's contents as last read from or written to storage
  let releaseShared = null;   // ends the hold on a shared file
  // The files the tabs share: written back only when the game hands them
  // back, never in the background, so that a write the game was told had
  // failed does not reach the storage later behind its back.
  const shared = new Set();
  let keeping = Promise.resolve();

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

  function database() {
    return new Promise((resolve, reject) => IDBFS.getDB(folder, (error, db) => (error ? reject(error) : resolve(db))));
  }

  // One transaction on the folder's store; resolves with what work returns once it is complete.
  async function transaction(mode, work) {
    const db = await database();
    return new Promise((resolve, reject) => {
      const tx = db.transaction([IDBFS.DB_STORE_NAME], mode);
      let result;
      tx.oncomplete = () => resolve(result);
      tx.onerror = () => reject(tx.error);
      tx.onabort = () => reject(tx.error);
      result = work(tx.objectStore(IDBFS.DB_STORE_NAME));
    });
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
      IDBFS.dbs[storage] = stored.db;  // the connection the storage would open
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
      await fill(storage, await window.zivokaStored);
      folder = storage;
      for (const [name, contents] of files()) written.set(name, contents);
      return 1;
    } catch (error) {
      folder = null;
      try { FS.unmount(storage); } catch (ignored) { /* never mounted */ }
      FS.mkdir(noStorage, 0o555);
      return 0;
    }
  }

  // Writes back the files the game changed since they were last written, of those that wanted(name).
  async function keepChanged(wanted) {
    if (!folder) return;
    const changed = [...files()].filter(([name, contents]) => wanted(name) && !same(written.get(name), contents));
    if (!changed.length) return;
    await transaction("readwrite", (store) => {
      for (const [name] of changed) {
        const entry = localEntry(name);
        if (entry) store.put(entry, pathOf(name));
      }
    });
    for (const [name, contents] of changed) written.set(name, contents);
  }

  function keep() {
    keeping = keeping.then(() => keepChanged((name) => !shared.has(name)))
      .catch((error) => console.warn("Зивока: the browser did not keep the save", error));
    return keeping;
  }

  // Holds the shared file for this tab, and brings it up to date from what
  // the other tabs wrote: this tab's copy is what the storage holds, none
  // where it holds none (a write that never reached it is not built on).
  async function takeShared(name) {
    if (!folder) return;
    shared.add(name);
    if (navigator.locks) {
      await new Promise((held) => navigator.locks.request("zivoka:" + pathOf(name), () =>
        new Promise((release) => { releaseShared = release; held(); })));
    }
    try {
      await keeping;
      const request = await transaction("readonly", (store) => store.get(pathOf(name)));
      const stored = request.result;
      if (stored && FS.isFile(stored.mode)) {
        FS.writeFile(pathOf(name), stored.contents);
        written.set(name, FS.readFile(pathOf(name)));
      } else if (!stored) {
        try { FS.unlink(pathOf(name)); } catch (error) { /* none here either */ }
        written.delete(name);
      }
    } catch (error) {
      console.warn("Зивока: the browser's storage could not be read", error);
    }
  }

  // Writes the shared file back and lets the other tabs have it: whether
  // the storage took it. Without storage there is nothing to take.
  async function handBackShared(name) {
    if (!folder) return true;
    try {
      await keepChanged((file) => file === name);
      return true;
    } catch (error) {
      console.warn("Зивока: the browser did not keep the save", error);
      return false;
    } finally {
      if (releaseShared) releaseShared();
      releaseShared = null;
    }
  }

  return { mount, keep, takeShared, handBackShared };
})();
