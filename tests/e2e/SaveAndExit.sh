#!/usr/bin/env bash
# The real program in a private X server: deal level 2, save, exit with Yes to the save question, then check the
# saved game and the settings file it leaves beside the executable.
# Usage: SaveAndExit.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"

e2e_start
click() { click_at "$1" "$button_y"; }

click "$(tool_x 145)" # Btn1: level 2 deals puzzle 67387906
click "$(tool_x 62)"  # BtnSave
poll 150 test -s "$work/olvane9x9.sav" || fail "no saved game after BtnSave"
check_saved_game "$work/olvane9x9.sav" "the game saved by BtnSave"
# Gone again, so only a Yes to the save question can bring it back.
rm "$work/olvane9x9.sav"

click "$(tool_x 518)" # BtnExit: the close request asks whether to save the game in progress
answer_question "the save question" # Yes is the default answer
wait_for_exit "after Yes"
check_saved_game "$work/olvane9x9.sav" "the game saved by Yes at exit"
check_settings "$work/olvane9x9.ini" "at exit" # written fresh at exit

echo "PASS: dealt 67387906, saved it, answered Yes at exit; .sav and .ini as expected"
