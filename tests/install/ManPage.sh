#!/usr/bin/env bash
# The man page and --help tell the same: the synopsis is the usage lines, and every option line of
# --help, name, value and text, is an option of the man page, with no option in the page alone.
# Usage: ManPage.sh PATH_TO_olvane-deal PATH_TO_olvane-deal.6
set -euo pipefail

tool=${1:?usage: $0 TOOL PAGE}
page=${2:?usage: $0 TOOL PAGE}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

help=$("$tool" --help) || fail "--help failed"
# One long line per paragraph, plain ASCII, no hyphenation, runs of blanks as one.
rendered=$(LC_ALL=C groff -man -Tascii -rLL=2000n -rHY=0 -P-cbou "$page" 2>&1) || fail "groff: $rendered"
flat=$(tr -s ' \n' '  ' <<<"$rendered")

# The usage: its first line and the indented forms after it, up to the option lines.
usage=$(sed -n '1p; 2,/^  -/{/^  -/!p}' <<<"$help")
[[ $usage == "usage: "* ]] || fail "--help does not start with the usage line"
synopsis=$(sed 's/^usage: //; s/^ *//' <<<"$usage" | tr -s ' \n' '  ')
[[ $flat == *" SYNOPSIS ${synopsis% } DESCRIPTION "* ]] || fail "the synopsis is not '${synopsis% }'"

options=$(grep '^  -' <<<"$help") || fail "--help lists no options"
while IFS= read -r line; do
  entry=$(tr -s ' ' <<<"${line#  }")
  [[ $flat == *" $entry "* ]] || fail "the man page does not say '$entry'"
done <<<"$options"
tail=$(tail -n 1 <<<"$help")
[[ $flat == *" $tail "* ]] || fail "the man page does not say '$tail'"

help_names=$(grep -o -- '--[a-z]*' <<<"$options" | sort -u)
page_names=$(sed -n '/^OPTIONS/,/^EXIT STATUS/p' <<<"$rendered" | grep -o -- '--[a-z]*' | sort -u)
[[ $help_names == "$page_names" ]] || fail "options differ: help '$(echo $help_names)', page '$(echo $page_names)'"

echo "PASS: the man page carries the usage line and all $(wc -l <<<"$options") option lines of --help"
