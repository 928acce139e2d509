#!/usr/bin/env bash
# Copy and paste through the real X clipboard: deal level 2, copy the puzzle with Ctrl+C and read it with
# xclip; then offer a grid of another puzzle (67387906 with one more given) with xclip, paste it with
# Ctrl+V and save: the saved game holds the pasted givens under puzzle number 0. Then a title line over a
# ruled grid where a blank is an empty square (the same puzzle with [1, 1] left empty) is pasted and saved.
# Usage: Clipboard.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"
command -v xclip >/dev/null || fail "xclip is not installed"

line=$(printf '%s' "${puzzle_rows[@]}")
clipboard() { DISPLAY=$display timeout 5 xclip -o -selection clipboard 2>/dev/null; }

e2e_start
click_button 145 # level 2: puzzle 67387906
xdo key ctrl+c
poll 50 bash -c "[[ \$(DISPLAY=$display timeout 5 xclip -o -selection clipboard 2>/dev/null) == $line ]]" ||
  fail "Ctrl+C left '$(clipboard || true)' on the clipboard, not the puzzle"

# The same puzzle with [2, 1] given as 1, laid out as a grid with rules.
rows=("${puzzle_rows[@]}")
rows[0]="31${rows[0]:2}"
grid=""
for ((r = 0; r < 9; r++)); do
  row=${rows[r]//./0}
  grid+="${row:0:3} | ${row:3:3} | ${row:6:3}"$'\n'
  ((r == 2 || r == 5)) && grid+=$'----+-----+----\n'
done
printf '%s' "$grid" | DISPLAY=$display xclip -quiet -selection clipboard -i >"$work/xclip.log" 2>&1 &
xclip_pid=$!
poll 50 bash -c "DISPLAY=$display timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -q '31'" ||
  fail "xclip never offered the grid"
xdo key ctrl+v

sav=$work/olvane9x9.sav
rm -f "$sav"
click_button 62 # BtnSave
poll 150 test -s "$sav" || fail "no saved game after the paste"
kill "$xclip_pid" 2>/dev/null || true
[[ $(sed -n '1p' "$sav") == $'0\r' ]] || fail "the saved game's number is '$(sed -n '1p' "$sav")', not 0"
[[ $(sed -n '12p' "$sav") == $'1 Y\r' ]] || fail "the pasted given [2, 1] was saved as '$(sed -n '12p' "$sav")'"
[[ $(sed -n '3p' "$sav") == $'3 Y\r' ]] || fail "the given [1, 1] was saved as '$(sed -n '3p' "$sav")'"
(($(wc -l <"$sav") == 83)) || fail "the saved game is not 83 lines"


# "Today's puzzle:" over a ruled grid, blanks for empty squares, [1, 1] empty and [2, 1] given as 1.
rows[0]=" ${rows[0]:1}"
ruled=$'Today\'s puzzle:\n'
for ((r = 0; r < 9; r++)); do
  ((r % 3 == 0)) && ruled+=$'+-------+-------+-------+\n'
  row=${rows[r]//./ }
  ruled+="| ${row:0:1} ${row:1:1} ${row:2:1} | ${row:3:1} ${row:4:1} ${row:5:1} | ${row:6:1} ${row:7:1} ${row:8:1} |"$'\n'
done
ruled+=$'+-------+-------+-------+\n'
printf '%s' "$ruled" | DISPLAY=$display xclip -quiet -selection clipboard -i >"$work/xclip.log" 2>&1 &
xclip_pid=$!
poll 50 bash -c "DISPLAY=$display timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -q 'Today'" ||
  fail "xclip never offered the ruled grid"
xdo key ctrl+v
rm -f "$sav"
click_button 62 # BtnSave
poll 150 test -s "$sav" || fail "no saved game after the paste of the ruled grid"
kill "$xclip_pid" 2>/dev/null || true
[[ $(sed -n '1p' "$sav") == $'0\r' ]] || fail "the ruled grid: the saved game's number is '$(sed -n '1p' "$sav")'"
[[ $(sed -n '3p' "$sav") == $'0 N\r' ]] || fail "the blank [1, 1] was saved as '$(sed -n '3p' "$sav")'"
[[ $(sed -n '12p' "$sav") == $'1 Y\r' ]] || fail "the ruled grid's [2, 1] was saved as '$(sed -n '12p' "$sav")'"
[[ $(sed -n '21p' "$sav") == $'7 Y\r' ]] || fail "the ruled grid's [3, 1] was saved as '$(sed -n '21p' "$sav")'"

echo "PASS: copied the puzzle to the X clipboard, pasted a grid and a titled ruled grid with blanks from it"
