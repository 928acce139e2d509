#!/usr/bin/env bash
# A wing explained on the real screen: paste a position whose next step is the XY-wing 1-3-7 (r3c2, r4c2,
# r4c9; it takes 1 from r3c9), with no notes of the player's. Ctrl+Shift+H once draws no candidate; twice
# draws the wing's candidates in its three squares, one of each in the blue of "holds", and the 1 it
# removes in the removal's crimson, and nothing in a square the step does not use; the pointer's row and
# column tints stay off while the step shows; the third press makes it, the drawing goes and the tints
# come back.
# The position replaces a dealt game, as a player would paste one.
# Usage: ExplainWing.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"
command -v xclip >/dev/null || fail "xclip is not installed"
command -v import >/dev/null || fail "ImageMagick's import is not installed"

position="..8624..5465179328..2853.4...4296.5..967154.225134896754.9.....62.4.15..18.5....4"

# Whether square [col, row] shows ink of the step's pattern (blue) or of a removal (red), read off the
# screen ("x,y: (r,g,b) ...").
ink_in() {
  local x=$((79 + ($1 - 1) * 44 + 3)) y=$((menu + 32 + 48 + ($2 - 1) * 44 + 3))
  DISPLAY=$display timeout 10 import -window "$win" -crop "38x38+$x+$y" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[(,)]' -v kind="$3" 'NR > 1 {
        if (kind == "blue" && $5 > 150 && $3 < 90 && $4 < 130) found = 1
        if (kind == "removal" && $3 > 150 && $4 < 70 && $5 > 80 && $5 < 170) found = 1
        if (kind == "tint" && $3 >= 245 && $4 >= 220 && $4 <= 240 && $5 >= 245) found = 1
      } END { exit !found }'
}
no_ink_in() { ! ink_in "$@"; }
wing_drawn() { ink_in 2 3 blue && ink_in 2 4 blue && ink_in 9 4 blue && ink_in 9 3 removal; }

e2e_start
click_button 145 # level 2, so the window has the keyboard
printf '%s' "$position" | DISPLAY=$display xclip -quiet -selection clipboard -i >"$work/xclip.log" 2>&1 &
xclip_pid=$!
poll 50 bash -c "DISPLAY=$display timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -q '8624'" ||
  fail "xclip never offered the position"
xdo key ctrl+v
sleep 0.5
kill "$xclip_pid" 2>/dev/null || true

# The pointer over r7c5, empty: its row and column are tinted (r7c3, in another box, is empty too).
xdo mousemove --window "$win" $((79 + 4 * 44 + 22)) $((menu + 32 + 48 + 6 * 44 + 22))
poll 50 ink_in 3 7 tint || fail "the pointer's row is not tinted"
xdo key ctrl+shift+h
sleep 0.5
no_ink_in 2 3 blue || fail "the first press drew the wing's candidates"
xdo key ctrl+shift+h
poll 50 wing_drawn || fail "the second press did not draw the wing: blue candidates in r3c2, r4c2, r4c9 and a crossed-out 1 in r3c9"
no_ink_in 1 1 blue || fail "r1c1, which the step does not use, shows candidates"
no_ink_in 1 1 removal || fail "r1c1, which the step does not use, shows a removal"
no_ink_in 3 7 tint || fail "the pointer's row tint shows under the drawn step"

xdo key ctrl+shift+h
poll 50 no_ink_in 9 3 removal || fail "the drawing stayed after the step was made"
poll 50 ink_in 3 7 tint || fail "the pointer's row tint did not come back after the step was made"

click_button 518                    # BtnExit
answer_question "the save question" # Yes
wait_for_exit "after Yes"
echo "PASS: the wing's step drawn on the screen"
