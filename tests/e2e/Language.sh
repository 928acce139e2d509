#!/usr/bin/env bash
# The window in another language, as a player switches it and a screen reader then reads it: a click on
# 设置, Up to its last item 语言, Right into it, Down Down to English and Return; Language.py finds the
# menus, a level button and a board cell named in English. Then F10 and the arrows to 中文, read in
# Chinese. Ctrl+Q closes the game, and the settings file keeps the choice.
# Usage: Language.sh PATH_TO_olvane9x9 PYTHON_WITH_PYATSPI
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9 PYTHON}
python=${2:?usage: $0 PATH_TO_olvane9x9 PYTHON}
source "$(dirname "$0")/AccessibilityBus.sh"
e2e_start

read_as() {
  DISPLAY=$display timeout 60 "$python" "$(dirname "$0")/Language.py" "$app_pid" "$1" >>"$work/reader.log" 2>&1 ||
    fail "the window read in $1"
}

xdo mousemove --window "$win" 93 $((menu / 2))
sleep 0.2
xdo click 1
sleep 0.5
xdo key Up Right
sleep 0.3
xdo key Down Down Return
read_as en

xdo key F10
sleep 0.3
xdo key Right Right
sleep 0.3
xdo key Up Right
sleep 0.3
xdo key Down Return
read_as zh

xdo key ctrl+q
wait_for_exit "Ctrl+Q"
grep -q $'^Language=zh\r$' "$work/olvane9x9.ini" || fail "the settings file does not keep the language"
cat "$work/reader.log"
echo "PASS: chosen from the menu, the window read in English, then in Chinese; the choice kept"
