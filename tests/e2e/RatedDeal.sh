#!/usr/bin/env bash
# Rated and practice puzzles from the menus in the real program under a window manager: F10, then Right to 选局, Up Up to 更难的谜题,
# Right into it and Down to the third family (fish); Return deals. The saved game's givens, solved by
# olvane-deal, must have one answer and rate fish. Then 练习技巧's first family and its first technique
# (intersections, pointing): the solve rates intersection and one of its steps is a pointing. A rated
# game saves with number 0, as an entered one.
# Usage: RatedDeal.sh PATH_TO_olvane9x9 PATH_TO_olvane-deal
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9 PATH_TO_olvane-deal}
deal=${2:?usage: $0 PATH_TO_olvane9x9 PATH_TO_olvane-deal}
source "$(dirname "$0")/Session.sh"
source "$(dirname "$0")/WindowManager.sh"

sav=$work/olvane9x9.sav

# The saved game's givens, row by row ('.' empty): the file lists the squares column by column.
saved_givens() {
  local squares=() line
  while IFS= read -r line; do squares+=("${line%$'\r'}"); done < <(tail -n +3 "$sav")
  ((${#squares[@]} == 81)) || fail "the saved game has ${#squares[@]} squares"
  local out="" row col cell
  for ((row = 0; row < 9; row++)); do
    for ((col = 0; col < 9; col++)); do
      cell=${squares[col * 9 + row]}
      if [[ $cell == *Y ]]; then out+=${cell%% *}; else out+=.; fi
    done
  done
  echo "$out"
}

deal_from_menu() {
  rm -f "$sav"
  xdo key F10
  sleep 0.3
  xdo key "$@"
  sleep 0.5
  xdo key ctrl+s
  poll 150 test -s "$sav" || fail "no saved game after the deal ($*)"
  [[ $(head -n 1 "$sav" | tr -d '\r') == 0 ]] || fail "a rated game was saved with a number"
}

wm_start
deal_from_menu Right Up Up Right Down Down Return
givens=$(saved_givens)
[[ $givens == *.* ]] || fail "no puzzle was dealt: '$givens'"
solved=$("$deal" --solve <<<"$givens")
[[ $solved =~ ^1\ [1-9]{81}\ fish$ ]] || fail "the fish puzzle $givens solves as '$solved'"

deal_from_menu Right Up Right Right Return
givens=$(saved_givens)
solved=$("$deal" --solve --steps <<<"$givens")
[[ $(head -n 1 <<<"$solved") =~ ^1\ [1-9]{81}\ intersection$ ]] || fail "the pointing puzzle solves as '$solved'"
grep -q '^  pointing ' <<<"$solved" || fail "no step of the pointing puzzle is a pointing: $solved"
