#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the installed game runs from another folder and shows
# the same menu as the build tree's binary; the desktop entry, metainfo and icons are in place and
# valid.
set -euo pipefail
build=$1
source "$(dirname "$0")/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

id=io.github.mergeduo.MergeDuo
share="$prefix/share"
[[ -x "$prefix/bin/mergeduo" ]] || { echo "install: no bin/mergeduo"; exit 1; }
for f in mergeduo/UI/Game/package.xml mergeduo/cfg/sound.txt mergeduo/Effect "mergeduo/Sound/Hexa-点击.wav" \
  "applications/$id.desktop" "metainfo/$id.metainfo.xml" "icons/hicolor/scalable/apps/$id.svg"; do
  [[ -e "$share/$f" ]] || { echo "install: share/$f missing"; exit 1; }
done
for size in 48 64 128 256 512; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ -f "$icon" ]] || { echo "install: $icon missing"; exit 1; }
  [[ $(png_size "$icon") == "${size}x${size}" ]] || { echo "install: $icon is $(png_size "$icon")"; exit 1; }
done

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; exit 1; }
grep -q '^Exec=mergeduo$' "$share/applications/$id.desktop"
grep -q "<release version=\"$("$prefix/bin/mergeduo" --version | cut -d' ' -f2)\"" "$share/metainfo/$id.metainfo.xml" ||
  { echo "install: the metainfo's release is not the game's version"; exit 1; }

menu_shot "$prefix/bin/mergeduo" "$work/data-installed" "$work/installed.png"
menu_shot "$build/mergeduo" "$work/data-build" "$work/build.png"
cmp -s "$work/installed.png" "$work/build.png" ||
  { echo "install: the installed game's menu differs from the build tree's"; exit 1; }
echo "install test passed"
