// SPDX-License-Identifier: MIT
// Where the game keeps its files in the browser: the folder its storage is
// mounted at, which is also the name of the IndexedDB database that holds it.
#pragma once

namespace zivoka::web {

// The game's folder in the browser's storage, read in before the game starts.
inline constexpr const char* kStorageFolder = "/zivoka";
// Where the game keeps its data when the browser refuses storage: a folder it
// cannot write, so that a save is reported as failed, as on the desktop.
inline constexpr const char* kNoStorageFolder = "/zivoka-unsaved";

}  // namespace zivoka::web
