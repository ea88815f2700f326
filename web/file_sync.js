// SPDX-License-Identifier: MIT
// fsync in the page: the game's folder reaches the browser's storage through
// the page's own storage script, file by file, as the game hands each back.
// Emscripten's own fsync writes the whole folder behind that script's back,
// files the game has not handed back among them, and where the browser's
// storage refuses the write it never returns, and the game with it. Here a
// sync has nothing to do: what the game wrote is in memory, and the storage
// script says whether it reached the storage.
mergeInto(LibraryManager.library, {
  fd_sync__sig: "ii",
  fd_sync: function (fd) {
    return 0;
  },
});
