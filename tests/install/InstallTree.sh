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
  echo usr/bin/olvane-deal
  echo usr/bin/olvane9x9
  echo "usr/share/applications/$id.desktop"
  for s in "${sizes[@]}"; do echo "usr/share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
  echo usr/share/man/man6/olvane-deal.6.gz
  echo "usr/share/metainfo/$id.metainfo.xml"
} | LC_ALL=C sort >"$work/expected"
(cd "$root" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/actual"
diff "$work/expected" "$work/actual" >&2 || fail "the installed files differ from the expected list (- expected, + found)"

[[ -x $root/usr/bin/olvane9x9 ]] || fail "olvane9x9 is not executable"
out=$("$root/usr/bin/olvane-deal" --number 39) || fail "the installed olvane-deal did not run"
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
grep -qx 'Exec=olvane9x9' "$desktop" || fail "the menu entry does not start olvane9x9"

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/validate.out" 2>&1 ||
  fail "appstreamcli rejects the metainfo: $(cat "$work/validate.out")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the installed menu entry"
grep -Eq '<release version="[0-9.]+" date="[0-9]{4}-[0-9]{2}-[0-9]{2}"' "$metainfo" || fail "the metainfo has no release"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no screenshot"

zcat "$root/usr/share/man/man6/olvane-deal.6.gz" | grep -q '^\.TH OLVANE-DEAL 6 ' || fail "the man page is not olvane-deal(6)"

echo "PASS: $(wc -l <"$work/expected") files in place; desktop entry and metainfo validate"
