#!/usr/bin/env bash
# The explained step from the keyboard in the real program: deal level 2 (puzzle 67387906, whose next step
# is a naked single, 4 at [4, 1]); Ctrl+Shift+H twice only marks and names it, drawing the 4 it places as a
# green candidate on the screen, the third makes it. Ctrl+Z takes it back and Ctrl+Y brings it again; each
# saved game must hold what the board held. With "drawn" the green 4 is looked for on the screen too.
# Usage: ExplainStep.sh PATH_TO_olvane9x9 [drawn]
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9 [drawn]}
drawn=${2:-}
source "$(dirname "$0")/Session.sh"
if [[ -n $drawn ]]; then command -v import >/dev/null || fail "ImageMagick's import is not installed"; fi

# Whether the candidate 4 of square [4, 1] shows in the step's green, read from the screen ("x,y: (r,g,b) ...").
green_four() {
  local x=$((79 + 3 * 44 + 4)) y=$((menu + 32 + 48 + 4 + 12))
  DISPLAY=$display timeout 10 import -window "$win" -crop "12x12+$x+$y" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[(,)]' 'NR > 1 && $3 < 90 && $4 - $3 > 60 && $5 < 90 { found = 1 } END { exit !found }'
}
no_green_four() { ! green_four; }
# Only where the screen is read.
looked() { [[ -z $drawn ]] || "$@"; }

sav=$work/olvane9x9.sav
save() { save_by_button "$sav" "$1"; }

e2e_start
click_button 145 # level 2: puzzle 67387906
xdo key ctrl+shift+h
sleep 0.5
looked no_green_four || fail "the first press drew the step's candidates"
xdo key ctrl+shift+h
looked poll 50 green_four || fail "the second press drew no green 4 at [4, 1]"
save "after two presses"
check_saved_game "$sav" "the game after the step was marked and named"

xdo key ctrl+shift+h
looked poll 50 no_green_four || fail "the green 4 stayed after the step was made"
save "after the third press"
check_saved_game "$sav" "the game after the step was made" 4 1 4

xdo key ctrl+z
save "after Ctrl+Z"
check_saved_game "$sav" "the game after the step was undone"
xdo key ctrl+y
save "after Ctrl+Y"
check_saved_game "$sav" "the game after the step was redone" 4 1 4

click_button 518                    # BtnExit
answer_question "the save question" # Yes
wait_for_exit "after Yes"
echo "PASS: the explained step"
