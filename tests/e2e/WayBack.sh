#!/usr/bin/env bash
# The way back after a paste, in the real program: deal level 2 (puzzle 67387906), write a 1 on [2, 1] at
# the keyboard cursor, paste another puzzle with Ctrl+V (offered by xclip), then Ctrl+Z: a save holds
# puzzle 67387906 with the player's 1. Ctrl+Y goes to the pasted puzzle again, saved under number 0.
# Usage: WayBack.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"
command -v xclip >/dev/null || fail "xclip is not installed"

sav=$work/olvane9x9.sav

e2e_start
click_button 145 # level 2: puzzle 67387906
xdo key Down Right 1 # the player's 1 on [2, 1]

# Puzzle 67387906 with [2, 1] given as 1 and [4, 1] as 4: a good puzzle of its own, with one answer.
rows=("${puzzle_rows[@]}")
rows[0]="317${rows[0]:3}"
rows[0]="${rows[0]:0:3}4${rows[0]:4}"
printf '%s' "${rows[@]}" | DISPLAY=$display xclip -quiet -selection clipboard -i >"$work/xclip.log" 2>&1 &
xclip_pid=$!
poll 50 bash -c "DISPLAY=$display timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -q '^3174'" ||
  fail "xclip never offered the puzzle"
xdo key ctrl+v
save_by_button "$sav" "after the paste"
[[ $(sed -n '1p' "$sav") == $'0\r' ]] || fail "the paste did not replace the game: number '$(sed -n '1p' "$sav")'"

xdo key ctrl+z
save_by_button "$sav" "after undo"
check_saved_game "$sav" "the game undo brought back" 2 1 1

xdo key ctrl+y
save_by_button "$sav" "after redo"
[[ $(sed -n '1p' "$sav") == $'0\r' ]] || fail "redo did not bring the pasted puzzle: number '$(sed -n '1p' "$sav")'"
[[ $(sed -n '12p' "$sav") == $'1 Y\r' ]] || fail "the pasted given [2, 1] came back as '$(sed -n '12p' "$sav")'"
kill "$xclip_pid" 2>/dev/null || true

echo "PASS: Ctrl+Z after a paste brought back puzzle 67387906 with the player's 1, Ctrl+Y the pasted puzzle"
