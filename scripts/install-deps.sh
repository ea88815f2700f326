#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, with apt-get, whatever Debian packages the game needs that this machine lacks.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-wayland libgl-dev
  libgtest-dev libgmock-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth x11-utils libx11-dev libxtst-dev libxdamage-dev fonts-dejavu-extra
)
if [ "${ZIVOKA_WITH_TEST_TOOLS:-0}" = 1 ]; then
  packages+=(libbenchmark-dev clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file lintian weston
             dbus dbus-x11 at-spi2-core python3-pyatspi orca openbox x11-xkb-utils libglib2.0-bin)
fi
# The browser edition: Emscripten (its optimiser needs acorn from node-acorn),
# fontTools to cut the window's font down for the page,
# and for its tests Debian's Chromium. Node.js and npm are taken as they are
# where the machine has them, from whatever source.
if [ "${ZIVOKA_WITH_WEB:-0}" = 1 ]; then
  packages+=(emscripten node-acorn webp python3-fonttools python3-brotli)
  [ "${ZIVOKA_WITH_TEST_TOOLS:-0}" = 1 ] && packages+=(chromium)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
