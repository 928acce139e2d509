#!/usr/bin/env bash
# The on-screen solve in the real program under a window manager: deal level 2 (puzzle 67387906, 45 open
# squares, 200 ms each), start the solve with Ctrl+Shift+F, and while it plays save with Ctrl+S (the window
# answers: the file holds a board part way through) and press keys meant for the board (an arrow, a 9, Ctrl+Z:
# none of them may act, now or at the end). Once it has played, a second save holds the answer, and BtnExit
# closes without a question: the solve ended the game.
# Usage: SolveWhilePlaying.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"
source "$(dirname "$0")/WindowManager.sh"

sav=$work/olvane9x9.sav
answer=317469825456287319928315746285643971641798532739521468172854693863972154594136287
filled() { grep -cv '^0 N' <(tail -n +3 "$1" | tr -d '\r'); }

wm_start
click_button 145 # level 2
xdo key ctrl+shift+f
sleep 1.5
xdo key Down Right 9 ctrl+z
xdo key ctrl+s
poll 20 test -s "$sav" || fail "Ctrl+S during the solve saved nothing within 2 s: the window did not answer"
n=$(filled "$sav")
((n > 36 && n < 81)) || fail "the game saved during the solve has $n filled squares, not a board part way"

rm -f "$sav"
sleep 9 # 45 squares at 200 ms, and some room
xdo key ctrl+s
poll 50 test -s "$sav" || fail "no saved game after the solve"
# Column by column, as the file holds the squares.
for ((col = 1; col <= 9; col++)); do
  for ((row = 1; row <= 9; row++)); do
    want=${answer:(row - 1) * 9 + col - 1:1}
    line=$(sed -n "$((2 + (col - 1) * 9 + row))p" "$sav" | tr -d '\r')
    [[ ${line%% *} == "$want" ]] || fail "square [$col, $row] holds '$line' after the solve, not $want"
  done
done

click_button 518 # BtnExit: the game is over, nothing to ask
wait_for_exit "BtnExit after the solve"
echo "PASS: the window answered during the solve, which ignored the board's keys and ended the game"
