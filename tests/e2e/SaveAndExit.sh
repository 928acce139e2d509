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
question=$(wait_for_question)
[[ -n $question ]] || fail "the save question never appeared"
xdo windowfocus --sync "$question" || true
xdo key --clearmodifiers Return # Yes is the default answer

if ! poll 150 bash -c "! kill -0 $app_pid 2>/dev/null"; then
  fail "the program did not end after Yes"
fi
status=0
wait "$app_pid" || status=$?
app_pid=""
((status == 0)) || fail "the program ended with status $status"

check_saved_game "$work/olvane9x9.sav" "the game saved by Yes at exit"

# The settings file, written fresh at exit.
printf '[options]\r\nHiliteRowAndColumn=1\r\nHiliteCell=1\r\nHiliteErrors=0\r\nUserFont=1\r\nTimer=1\r\nDifficulty=2\r\nCurrent=67387906\r\n' \
  >"$work/expected.ini"
if ! cmp -s "$work/expected.ini" "$work/olvane9x9.ini"; then
  od -c "$work/olvane9x9.ini" | head -n 20 >&2 || true
  fail "the settings file is not the expected one"
fi

echo "PASS: dealt 67387906, saved it, answered Yes at exit; .sav and .ini as expected"
