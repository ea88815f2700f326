#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package, unpacks it into a scratch root as dpkg would
# install it, checks the files of the desktop integration, and starts the
# packaged game.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/*.deb)
echo "built $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends
dpkg-deb -x "$deb" "$scratch/root"

id=org.example.Zivoka
for file in usr/games/zivoka usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/16x16/apps/$id.png usr/share/icons/hicolor/24x24/apps/$id.png \
            usr/share/icons/hicolor/32x32/apps/$id.png usr/share/icons/hicolor/48x48/apps/$id.png \
            usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/zivoka/screenshot.png; do
  [ -s "$scratch/root/$file" ] || { echo "the package lacks $file"; exit 1; }
done
file "$scratch/root/usr/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48' ||
  { echo "the 48-pixel icon is not 48 pixels"; exit 1; }

mkdir "$scratch/run"
status=0
(cd "$scratch/run" && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 3 "$scratch/root/usr/games/zivoka") || status=$?
[ "$status" = 124 ] || { echo "the packaged game did not keep running (status $status)"; exit 1; }
[ -f "$scratch/run/values.dat" ] || { echo "the packaged game did not start in its directory"; exit 1; }
echo "the packaged game starts"
