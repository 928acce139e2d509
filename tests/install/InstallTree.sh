#!/usr/bin/env bash
# cmake --install into a temporary root: exactly the expected files in their places, executables
# that run, icons of the named sizes, and a menu entry and description that their validators accept.
# Usage: InstallTree.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

id=org.olvane.Olvane9x9
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.out" 2>&1 ||
  fail "cmake --install: $(cat "$work/install.out")"

sizes=(16 22 24 32 48 64 128 256)
{
  echo usr/games/olvane-deal
  echo usr/games/olvane9x9
  echo "usr/share/applications/$id.desktop"
  for s in "${sizes[@]}"; do echo "usr/share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
  echo usr/share/man/man6/olvane-deal.6.gz
  echo usr/share/man/man6/olvane9x9.6.gz
  echo usr/share/doc/olvane9x9/copyright
  echo "usr/share/metainfo/$id.metainfo.xml"
} | LC_ALL=C sort >"$work/expected"
(cd "$root" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/actual"
diff "$work/expected" "$work/actual" >&2 || fail "the installed files differ from the expected list (- expected, + found)"

[[ -x $root/usr/games/olvane9x9 ]] || fail "olvane9x9 is not executable"
out=$("$root/usr/games/olvane-deal" --number 39) || fail "the installed olvane-deal did not run"
[[ $out =~ ^39\ 36\ [.1-9]{81}$ ]] || fail "the installed olvane-deal printed '$out'"

for s in "${sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${s}x${s}/apps/$id.png
  info=$(file -b "$png")
  [[ $info == "PNG image data, $s x $s, "* ]] || fail "$png: $info"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Name=Olvane 9x9 Puzzle' "$desktop" || fail "the menu entry's name"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the menu entry's categories"
grep -q '^Name\[zh_CN\]=' "$desktop" || fail "the menu entry has no Chinese name"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the installed icon"
# By its full path: /usr/games is not on every PATH, and other prefixes' games folders are on none.
grep -qx 'Exec=/usr/games/olvane9x9' "$desktop" || fail "the menu entry does not start /usr/games/olvane9x9"
grep -qx 'TryExec=/usr/games/olvane9x9' "$desktop" || fail "the menu entry does not try /usr/games/olvane9x9"

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/validate.out" 2>&1 ||
  fail "appstreamcli rejects the metainfo: $(cat "$work/validate.out")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the installed menu entry"
grep -Eq '<release version="[0-9.]+" date="[0-9]{4}-[0-9]{2}-[0-9]{2}"' "$metainfo" || fail "the metainfo has no release"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no screenshot"

grep -qx '  <project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no MIT license"

for page in olvane-deal olvane9x9; do
  zcat "$root/usr/share/man/man6/$page.6.gz" | grep -q "^\.TH ${page^^} 6 " || fail "the man page is not $page(6)"
done

# The license in Debian's machine-readable form carries LICENSE's holder and every line of its text.
copyright=$root/usr/share/doc/olvane9x9/copyright
license=$(dirname "$0")/../../LICENSE
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'Copyright: 2026 the Olvane 9x9 Puzzle developers' "$copyright" || fail "the copyright file names no holder"
grep -qx 'License: MIT' "$copyright" || fail "the copyright file names no MIT license"
diff <(sed '1,/^Copyright (c)/d' "$license" | sed '1{/^$/d}') \
  <(sed '1,/^License: MIT$/d' "$copyright" | sed 's/^ //; s/^\.$//') >&2 ||
  fail "the copyright file's license text differs from LICENSE"

echo "PASS: $(wc -l <"$work/expected") files in place; desktop entry and metainfo validate"
