#!/usr/bin/env bash
# Keyboard play in the real program: deal level 2, show the cursor with an arrow key (the pointer is on the
# tool bar, so it shows on the top-left square), move it right onto the empty square [2, 1], type 1, undo it
# with Ctrl+Z and save, redo it with Ctrl+Y and save, then exit with Yes to the save question. Each saved game
# must hold what the board held, and the settings file must be today's.
# Usage: KeyboardPlay.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"

sav=$work/olvane9x9.sav
save() { save_by_button "$sav" "$1"; }

e2e_start
click_button 145 # level 2: puzzle 67387906
xdo key Down     # shows the cursor on [1, 1], a given 3
xdo key Right
xdo key 1
save "after typing 1"
check_saved_game "$sav" "the game after typing 1 at the cursor" 2 1 1

xdo key ctrl+z
save "after Ctrl+Z"
check_saved_game "$sav" "the game after undoing the 1"

xdo key ctrl+y
save "after Ctrl+Y"
check_saved_game "$sav" "the game after redoing the 1" 2 1 1
[[ ! -e $work/olvane9x9.notes ]] || fail "a notes file was written for a game without notes"

click_button 518                    # BtnExit
answer_question "the save question" # Yes
wait_for_exit "after Yes"
check_saved_game "$sav" "the game saved by Yes at exit" 2 1 1
check_settings "$work/olvane9x9.ini" "at exit"

echo "PASS: typed 1 at the keyboard cursor, undid and redid it, saved each time"
