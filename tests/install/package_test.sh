#!/usr/bin/env bash
# The Debian package: built by CPack from the build tree, it holds the binary, the resources and the
# desktop entry under /usr, declares its run-time dependencies, and its unpacked tree runs the game.
set -euo pipefail
build=$1
source "$(dirname "$0")/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
version=$("$build/mergeduo" --version | cut -d' ' -f2)
deb=$(ls "$work"/out/mergeduo_"$version"_*.deb)

dpkg-deb -I "$deb" >"$work/info.txt"
field() { sed -n "s/^ $1: //p" "$work/info.txt"; }
[[ $(field Package) == mergeduo && $(field Version) == "$version" ]] ||
  { echo "package: wrong name or version"; cat "$work/info.txt"; exit 1; }
[[ $(field Maintainer) == *'<'*'@'*'>' ]] || { echo "package: no maintainer"; exit 1; }
depends=$(field Depends)
for dep in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libharfbuzz0b fonts-dosis \
  fonts-noto-core fonts-noto-cjk; do
  [[ "$depends" == *"$dep"* ]] || { echo "package: Depends lacks $dep: $depends"; exit 1; }
done

dpkg-deb -c "$deb" >"$work/contents.txt"
for f in ./usr/bin/mergeduo ./usr/share/mergeduo/UI/Game/package.xml ./usr/share/mergeduo/cfg/BoxNum.txt \
  "./usr/share/mergeduo/Sound/Hexa-点击.wav" ./usr/share/applications/io.github.mergeduo.MergeDuo.desktop \
  ./usr/share/metainfo/io.github.mergeduo.MergeDuo.metainfo.xml \
  ./usr/share/icons/hicolor/48x48/apps/io.github.mergeduo.MergeDuo.png; do
  grep -q " $f\$" "$work/contents.txt" || { echo "package: $f missing"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
menu_shot "$work/root/usr/bin/mergeduo" "$work/data-package" "$work/package.png"
menu_shot "$build/mergeduo" "$work/data-build" "$work/build.png"
cmp -s "$work/package.png" "$work/build.png" ||
  { echo "package: the packaged game's menu differs from the build tree's"; exit 1; }
echo "package test passed"
