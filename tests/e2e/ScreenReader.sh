#!/usr/bin/env bash
# The game as a screen reader reads it: on a private D-Bus session with the accessibility bus running,
# deal level 2, then let ScreenReader.py find the board's table of 81 cells, read a given and an empty
# cell, follow the focus as the arrow keys move the cursor, read the digit typed, hear the check's
# result on the help line twice, and find the level buttons by name.
# Usage: ScreenReader.sh PATH_TO_olvane9x9 PYTHON_WITH_PYATSPI
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9 PYTHON}
python=${2:?usage: $0 PATH_TO_olvane9x9 PYTHON}
source "$(dirname "$0")/AccessibilityBus.sh"
e2e_start
click_button 145 # level 2: puzzle 67387906
DISPLAY=$display timeout 60 "$python" "$(dirname "$0")/ScreenReader.py" "$app_pid" "$win" "$(tool_x 394)" "$button_y" >"$work/reader.log" 2>&1 ||
  fail "the screen reader's view"
cat "$work/reader.log"
echo "PASS: the board read as a table, the focus followed the cursor, the check heard, the level buttons found by name"
