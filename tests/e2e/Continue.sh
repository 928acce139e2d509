#!/usr/bin/env bash
# Continue where you left off, in the real program: 设置 › 启动时继续 on (a click on the menu, then keys), deal level 2
# (puzzle 67387906), write a 1 on [2, 1], let the clock run, Ctrl+Q: the window closes without a question
# and keeps the game beside the settings, never in the .sav. Started again, the game is back: a save
# holds the 1 and the clock's time, and the clock goes on running.
# Usage: Continue.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"

sav=$work/olvane9x9.sav
slot=$work/olvane9x9.continue

e2e_start
xdo mousemove --window "$win" 93 $((menu / 2)) # 设置
sleep 0.2
xdo click 1
sleep 0.5
xdo key Up Up # the item above the language submenu: 启动时继续
sleep 0.3
[[ -n ${SHOT:-} ]] && DISPLAY=$display import -window root "$SHOT"
xdo key Return
sleep 0.3
click_button 145 # level 2: puzzle 67387906
xdo key Down Right 1 # the player's 1 on [2, 1]
sleep 3
xdo key ctrl+q
wait_for_exit "Ctrl+Q with the option on" # a question would keep it open
[[ -s $slot ]] || fail "no continue slot after the close"
[[ ! -e $sav ]] || fail "the close wrote the player's saved game"
grep -q $'^ContinueAtStart=1\r$' "$work/olvane9x9.ini" || fail "the option is not in the settings"

start_program
save_by_button "$sav" "after the start"
check_saved_game "$sav" "the continued game" 2 1 1
first=$(sed -n '2p' "$sav" | tr -d '\r')
((first >= 2)) || fail "the clock came back at $first seconds, not the 3 it had run"
sleep 2.5
save_by_button "$sav" "later"
later=$(sed -n '2p' "$sav" | tr -d '\r')
((later > first)) || fail "the continued clock does not run: $first then $later seconds"

echo "PASS: with 启动时继续 on, Ctrl+Q asked nothing; the next start had the 1 on [2, 1] and the clock at $first s, running ($later s)"
