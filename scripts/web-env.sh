# SPDX-License-Identifier: MIT
# Sourced by the scripts that build the browser page: what Debian's
# Emscripten needs to run.
export NODE_PATH=/usr/share/nodejs
# Emscripten keeps its prebuilt libraries in its cache; where that folder is
# not this user's to write, a copy of the user's own is used.
if [ ! -w /usr/share/emscripten/cache ] && [ -z "${EM_CACHE:-}" ]; then
  export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/zivoka-emscripten"
  [ -d "$EM_CACHE" ] || cp -r /usr/share/emscripten/cache "$EM_CACHE"
fi
