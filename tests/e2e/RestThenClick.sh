#!/usr/bin/env bash
# A player rests the pointer on a control until its balloon shows, then clicks: the click must do what it does
# without the balloon. Scenarios:
#   level   rest on the level 2 button, click: it deals
#   square  rest on an empty square, click: the wheel opens and a digit on it fills the square
#   save    rest on BtnSave, click: the game is saved
#   exit    rest on BtnExit, click: the save question comes up
#   onto    rest on the board, then move onto the balloon and click at once, before it can get out of the way:
#           the click reaches the board beneath
# Usage: RestThenClick.sh PATH_TO_olvane9x9 SCENARIO
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9 SCENARIO}
scenario=${2:?usage: $0 PATH_TO_olvane9x9 SCENARIO}
source "$(dirname "$0")/Session.sh"

# Rests the pointer on a point for 1.6 s, checks that a balloon came up, then clicks. Notes in under_pointer
# the window that was under the pointer at the click, for a check after the click's outcome.
under_pointer=""
rest_and_click() {
  local x=$1 y=$2 what=$3
  xdo mousemove --window "$win" "$x" "$y"
  sleep 1.6
  [[ -n $(other_windows) ]] || fail "$what: no balloon after resting 1.6 s"
  local X Y SCREEN WINDOW
  eval "$(xdo getmouselocation --shell)"
  under_pointer=$WINDOW
  xdo click 1
}

sav=$work/olvane9x9.sav
e2e_start
case $scenario in
  level)
    rest_and_click "$(tool_x 145)" "$button_y" "level 2 button"
    click_at "$(tool_x 62)" "$button_y" # BtnSave, to see what was dealt
    poll 150 test -s "$sav" || fail "no saved game: nothing was dealt?"
    check_saved_game "$sav" "the game dealt after resting on the level 2 button"
    ;;
  square)
    click_at "$(tool_x 145)" "$button_y"
    x=$(square_x 2) y=$(square_y 1) # an empty square of puzzle 67387906
    rest_and_click "$x" "$y" "empty square [2, 1]"
    click_at "$x" $((y + 37)) # the wheel's 5, below its centre
    click_at "$(tool_x 62)" "$button_y"
    poll 150 test -s "$sav" || fail "no saved game after BtnSave"
    check_saved_game "$sav" "the game after choosing 5 on the wheel" 2 1 5
    ;;
  save)
    click_at "$(tool_x 145)" "$button_y"
    rest_and_click "$(tool_x 62)" "$button_y" "BtnSave"
    poll 150 test -s "$sav" || fail "no saved game after resting on BtnSave and clicking"
    check_saved_game "$sav" "the game saved by BtnSave"
    ;;
  exit)
    click_at "$(tool_x 145)" "$button_y"
    rest_and_click "$(tool_x 518)" "$button_y" "BtnExit"
    [[ -n $(wait_for_question) ]] || fail "the save question never appeared after resting on BtnExit and clicking"
    ;;
  onto)
    click_at "$(tool_x 145)" "$button_y"
    xdo mousemove --window "$win" "$(square_x 7)" "$(square_y 7)"
    sleep 1
    balloon=$(other_windows)
    [[ -n $balloon ]] || fail "no balloon after resting 1 s on the board"
    eval "$(xdo getwindowgeometry --shell "$balloon" | sed 's/^/B/')"
    eval "$(xdo getwindowgeometry --shell "$win" | sed 's/^/W/')"
    # A point on the balloon over an empty square, away from the balloon's edges and the squares' borders.
    col="" row=""
    for ((y = BY + 10; y < BY + BHEIGHT - 10; y += 4)); do
      for ((x = BX + 10; x < BX + BWIDTH - 10; x += 4)); do
        bx=$((x - WX - 79)) by=$((y - WY - menu - 80))
        ((bx % 44 > 8 && bx % 44 < 36 && by % 44 > 8 && by % 44 < 36)) || continue
        c=$((bx / 44 + 1)) r=$((by / 44 + 1))
        if [[ ${puzzle_rows[r - 1]:c-1:1} == . ]]; then
          col=$c row=$r
          break 2
        fi
      done
    done
    [[ -n $col ]] || fail "the balloon lies over no empty square"
    # At once: the press may reach the balloon before it gets out of the way.
    DISPLAY=$display timeout 10 xdotool mousemove "$x" "$y" click 1
    DISPLAY=$display timeout 10 xdotool mousemove "$x" $((y + 37)) click 1 # the wheel's 5
    click_at "$(tool_x 62)" "$button_y"
    poll 150 test -s "$sav" || fail "no saved game after BtnSave"
    check_saved_game "$sav" "the game after a click on the balloon and 5 on the wheel" "$col" "$row" 5
    under_pointer=$win # the pointer was put on the balloon on purpose
    ;;
  *)
    fail "unknown scenario '$scenario'"
    ;;
esac
[[ $under_pointer == "$win" ]] || fail "the click worked, but the balloon lay under the pointer"
echo "PASS: $scenario"
