#!/usr/bin/env bash
# cpack -G DEB from the build folder: the package's name, version and architecture, its dependencies
# (the libraries found in the binaries, then the fonts and the file opener), and its files under /usr.
# Usage: DebPackage.sh BUILD_DIR VERSION
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR VERSION}
version=${2:?usage: $0 BUILD_DIR VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.out" 2>&1) || fail "cpack: $(tail -n 20 "$work/cpack.out")"
arch=$(dpkg --print-architecture)
deb=$work/olvane9x9_${version}-1_${arch}.deb
[[ -f $deb ]] || fail "no $(basename "$deb"); made: $(cd "$work" && ls ./*.deb 2>/dev/null)"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == olvane9x9 ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version-1" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"

depends=$(field Depends)
names=" $(sed -E 's/\([^)]*\)//g; s/[|,]/ /g' <<<"$depends" | tr -s ' ') "
for needed in fonts-liberation fonts-dejavu-core fonts-wqy-microhei xdg-utils libqt6widgets6 libqt6gui6 libc6; do
  [[ $names == *" $needed "* ]] || fail "Depends lacks $needed: $depends"
done
[[ $names =~ \ libhpdf-[0-9.]+\  ]] || fail "Depends lacks libharu: $depends"
# Computed dependencies carry the versions the binaries need.
[[ $depends =~ libqt6widgets6\ \(\>=\ [0-9] ]] || fail "libqt6widgets6 without a version: $depends"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort >"$work/files"
id=org.olvane.Olvane9x9
for f in ./usr/bin/olvane9x9 ./usr/bin/olvane-deal "./usr/share/applications/$id.desktop" \
  "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "./usr/share/icons/hicolor/48x48/apps/$id.png" ./usr/share/man/man6/olvane-deal.6.gz; do
  grep -qxF "$f" "$work/files" || fail "the package lacks $f"
done
stray=$(grep -v '^\./usr/\(bin\|share\)/' "$work/files" || true)
[[ -z $stray ]] || fail "files outside /usr/bin and /usr/share: $stray"

dpkg-deb -x "$deb" "$work/x"
info=$(file -b "$work/x/usr/bin/olvane9x9")
[[ $info == *", stripped"* ]] || fail "the game is not stripped: $info"

echo "PASS: $(basename "$deb") depends on $depends"
