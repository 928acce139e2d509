#!/usr/bin/env bash
# A digit key held while clicking writes its digit, by the key's place on the keyboard. Scenarios:
#   shift    US layout: Shift held, then 5 (it types %) while clicking an empty square writes 5
#   azerty   French layout, whose digit row types & é " ' ( ...: the keys in the places of 5 and 2 write 5 and 2
# Usage: HeldDigit.sh PATH_TO_olvane9x9 SCENARIO
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9 SCENARIO}
scenario=${2:?usage: $0 PATH_TO_olvane9x9 SCENARIO}
case $scenario in
  shift) layout=us ;;
  azerty) layout=fr ;;
  *) echo "unknown scenario '$scenario'" >&2 && exit 1 ;;
esac
source "$(dirname "$0")/Session.sh"

# Holds the keys (xdotool's names, joined by +) while clicking square [col, row].
hold_and_click() {
  local keys=$1 col=$2 row=$3
  xdo mousemove --window "$win" "$(square_x "$col")" "$(square_y "$row")"
  xdo keydown "$keys"
  xdo click 1
  xdo keyup "$keys"
}

sav=$work/olvane9x9.sav
e2e_start
click_at "$(tool_x 145)" "$button_y" # level 2: puzzle 67387906
case $scenario in
  shift)
    hold_and_click shift+5 2 1
    expected=(2 1 5)
    ;;
  azerty)
    hold_and_click parenleft 2 1
    hold_and_click eacute 4 1
    expected=(2 1 5 4 1 2)
    ;;
esac
click_at "$(tool_x 62)" "$button_y" # BtnSave
poll 150 test -s "$sav" || fail "no saved game after BtnSave"
check_saved_game "$sav" "the game after holding keys on the $layout layout" "${expected[@]}"
echo "PASS: $scenario"
