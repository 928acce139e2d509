#!/usr/bin/env bash
# The explained step from the keyboard in the real program: deal level 2 (puzzle 67387906, whose next step
# is a naked single, 4 at [4, 1]); Ctrl+Shift+H twice only marks and names it, the third makes it. Ctrl+Z
# takes it back and Ctrl+Y brings it again; each saved game must hold what the board held.
# Usage: ExplainStep.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"

sav=$work/olvane9x9.sav
save() { save_by_button "$sav" "$1"; }

e2e_start
click_button 145 # level 2: puzzle 67387906
xdo key ctrl+shift+h ctrl+shift+h
save "after two presses"
check_saved_game "$sav" "the game after the step was marked and named"

xdo key ctrl+shift+h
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
