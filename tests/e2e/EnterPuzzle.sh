#!/usr/bin/env bash
# Entry mode in the real program: deal level 2, open entry mode with Ctrl+I, type the givens of puzzle
# 67387906 at the keyboard cursor, start them with Return and save: the saved game holds that puzzle under
# number 0. Then, with a digit of the player's on the board, Ctrl+I, a given typed, a restart (Ctrl+R,
# which does nothing while a puzzle is entered) and Escape twice (the first hides the cursor) leave the
# game as it was.
# Usage: EnterPuzzle.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"

sav=$work/olvane9x9.sav
save() { save_by_button "$sav" "$1"; }
# The saved game must be puzzle 67387906's board under number $1.
check_number() {
  [[ $(sed -n '1p' "$sav") == "$1"$'\r' ]] || fail "$2: the saved number is '$(sed -n '1p' "$sav")', not $1"
  sed '1s/.*/67387906\r/' "$sav" >"$work/renumbered.sav"
  check_saved_game "$work/renumbered.sav" "$2" "${@:3}"
}

e2e_start
click_button 145 # level 2: puzzle 67387906
keys=(ctrl+i Down) # entry mode; the cursor shows on [1, 1]
for ((r = 0; r < 9; r++)); do
  row=${puzzle_rows[r]}
  for ((c = 0; c < 9; c++)); do
    [[ ${row:c:1} == . ]] || keys+=("${row:c:1}")
    ((c < 8)) && keys+=(Right)
  done
  ((r < 8)) && keys+=(Down Home)
done
xdo key --delay 15 "${keys[@]}" Return
save "after entering the puzzle"
check_number 0 "the entered puzzle"

xdo key Escape Down Right 1 # the player's 1 on [2, 1]
xdo key ctrl+i Down 5 ctrl+r Escape Escape
save "after leaving entry mode"
check_number 0 "the game after entry mode was left" 2 1 1

echo "PASS: typed puzzle 67387906 in entry mode, played and saved it as number 0"
