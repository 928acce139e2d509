#!/usr/bin/env bash
# cpack -G DEB from the build folder: the package's name, version and architecture, its dependencies
# (the libraries found in the binaries, then the fonts and the file opener), its files under /usr, and
# programs without the compilers' notes, and hardened (stack protector, relro, bind now) unless the
# build is the sanitizers' one, which goes without.
# Usage: DebPackage.sh BUILD_DIR VERSION [hardened|sanitized]
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR VERSION [hardened|sanitized]}
version=${2:?usage: $0 BUILD_DIR VERSION [hardened|sanitized]}
kind=${3:-hardened}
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
for f in ./usr/games/olvane9x9 ./usr/games/olvane-deal "./usr/share/applications/$id.desktop" \
  "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "./usr/share/icons/hicolor/48x48/apps/$id.png" ./usr/share/man/man6/olvane-deal.6.gz \
  ./usr/share/man/man6/olvane9x9.6.gz ./usr/share/doc/olvane9x9/copyright \
  ./usr/share/doc/olvane9x9/changelog.Debian.gz; do
  grep -qxF "$f" "$work/files" || fail "the package lacks $f"
done
stray=$(grep -v '^\./usr/\(games\|share\)/' "$work/files" || true)
[[ -z $stray ]] || fail "files outside /usr/games and /usr/share: $stray"

dpkg-deb -x "$deb" "$work/x"
zcat "$work/x/usr/share/doc/olvane9x9/changelog.Debian.gz" | head -n 1 |
  grep -qx "olvane9x9 ($version-1) unstable; urgency=medium" || fail "the Debian change log does not start with $version-1"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "Maintainer is no name and address: $(field Maintainer)"
for program in olvane9x9 olvane-deal; do
  exe=$work/x/usr/games/$program
  info=$(file -b "$exe")
  [[ $info == *", stripped"* ]] || fail "$program is not stripped: $info"
  # Read whole first: grep -q leaving early would fail the pipe.
  sections=$(readelf -S -W "$exe") dynamic=$(readelf -d -W "$exe") headers=$(readelf -l -W "$exe")
  symbols=$(readelf --dyn-syms -W "$exe")
  ! grep -q ' \.comment ' <<<"$sections" || fail "$program keeps a .comment section"
  [[ $kind == hardened ]] || continue
  grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic" || fail "$program is not linked with -z now"
  grep -q GNU_RELRO <<<"$headers" || fail "$program is not linked with -z relro"
  grep -q ' __stack_chk_fail' <<<"$symbols" || fail "$program has no stack protector"
done

echo "PASS: $(basename "$deb") depends on $depends"
