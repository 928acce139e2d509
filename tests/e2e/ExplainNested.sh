#!/usr/bin/env bash
# The hardest puzzles explained on the real screen: paste AI Escargot, with no notes of the player's.
# Its third step is a dynamic forcing chain that takes 9 from r8c6, its sixth a nested one that takes
# 5 from r6c4: Ctrl+Shift+H twice draws each with its removal in the removal's crimson, the third
# press makes it and the drawing goes.
# Usage: ExplainNested.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"
command -v xclip >/dev/null || fail "xclip is not installed"
command -v import >/dev/null || fail "ImageMagick's import is not installed"

position="1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3.."

# Whether square [col, row] shows the crimson of a removal, read off the screen.
removal_in() {
  local x=$((79 + ($1 - 1) * 44 + 3)) y=$((menu + 32 + 48 + ($2 - 1) * 44 + 3))
  DISPLAY=$display timeout 10 import -window "$win" -crop "38x38+$x+$y" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[(,)]' 'NR > 1 && $3 > 150 && $4 < 70 && $5 > 80 && $5 < 170 { found = 1 } END { exit !found }'
}
no_removal_in() { ! removal_in "$@"; }
# Each press waits for the one before: a step of the nested family takes its time to find.
press() {
  local n
  for ((n = 0; n < $1; n++)); do
    xdo key ctrl+shift+h
    sleep 0.3
  done
}

e2e_start
click_button 145 # level 2, so the window has the keyboard
printf '%s' "$position" | DISPLAY=$display xclip -quiet -selection clipboard -i >"$work/xclip.log" 2>&1 &
xclip_pid=$!
poll 50 bash -c "DISPLAY=$display timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -q '7.9'" ||
  fail "xclip never offered the position"
xdo key ctrl+v
sleep 0.5
kill "$xclip_pid" 2>/dev/null || true
xdo mousemove --window "$win" 5 5

press 6 # a hidden single and a finned swordfish, made
press 2
poll 300 removal_in 6 8 || fail "the dynamic forcing chain's removal of 9 from r8c6 is not drawn"
press 1
poll 300 no_removal_in 6 8 || fail "the dynamic forcing chain's drawing stayed after the step was made"
press 6 # two more dynamic forcing chains, made
press 2
poll 300 removal_in 4 6 || fail "the nested forcing chain's removal of 5 from r6c4 is not drawn"
press 1
poll 300 no_removal_in 4 6 || fail "the nested forcing chain's drawing stayed after the step was made"

click_button 518                    # BtnExit
answer_question "the save question" # Yes
wait_for_exit "after Yes"
echo "PASS: dynamic and nested forcing chains drawn on the screen"
