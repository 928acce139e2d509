#!/usr/bin/env bash
# The window made larger on the real X server, then a digit held while clicking a square of the larger board
# lands in that square. Scenarios:
#   drag   the window is resized from outside, as a window manager does for a drag
#   zoom   Ctrl+Plus grows it one step; Ctrl+0 gives back the opening size
#   bound  Ctrl+Plus four times on the 1024 x 768 screen: the window stops at the screen, wholly on it;
#          then Ctrl+0 puts it back where and as large as it opened
# Usage: Grow.sh PATH_TO_olvane9x9 SCENARIO
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9 SCENARIO}
scenario=${2:?usage: $0 PATH_TO_olvane9x9 SCENARIO}
source "$(dirname "$0")/Session.sh"

# One step larger: squares of 55 pixels, the inside 694 x 679, the board 498 pixels at (99, 60) in the panel.
width=694 height=679
big_x() { echo $((99 + ($1 - 1) * 55 + 27)); }
big_y() { echo $((menu + 32 + 60 + ($1 - 1) * 55 + 27)); }

window_size() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdo getwindowgeometry --shell "$win")"
  echo "${WIDTH}x${HEIGHT}"
}

window_place() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdo getwindowgeometry --shell "$win")"
  echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

sav=$work/olvane9x9.sav
e2e_start
click_at "$(tool_x 145)" "$button_y" # level 2: puzzle 67387906
if [[ $scenario == bound ]]; then
  opened=$(window_place)
  xdo mousemove --window "$win" 300 5
  for press in 1 2 3 4; do
    xdo key ctrl+plus
    sleep 0.4
    eval "$(xdo getwindowgeometry --shell "$win")"
    ((X >= 0 && Y >= 0 && X + WIDTH <= 1024 && Y + HEIGHT <= 768)) ||
      fail "press $press: the window ${WIDTH}x${HEIGHT} at ($X, $Y) goes past the 1024 x 768 screen"
  done
  ((HEIGHT == 768)) || fail "the window stopped at ${WIDTH}x${HEIGHT}, short of the screen's height"
  [[ $(window_place) != "$opened" ]] || fail "the window grew without moving from $opened"
  xdo key ctrl+0
  poll 50 test "$(window_place)" = "$opened" || fail "Ctrl+0 left the window at $(window_place), not $opened"
  echo "PASS: $scenario"
  exit 0
fi
case $scenario in
  drag) xdo windowsize "$win" "$width" $((height + menu)) ;;
  zoom)
    xdo mousemove --window "$win" 300 5
    xdo key ctrl+plus
    ;;
  *) fail "unknown scenario '$scenario'" ;;
esac
poll 50 test "$(window_size)" = "${width}x$((height + menu))" || fail "$scenario: the window is $(window_size)"
sleep 0.3
# [8, 9] and [2, 1]: the first lies wholly outside the board of the opening size.
for square in "8 9 4" "2 1 5"; do
  read -r col row digit <<<"$square"
  xdo mousemove --window "$win" "$(big_x "$col")" "$(big_y "$row")"
  xdo keydown "$digit"
  xdo click 1
  xdo keyup "$digit"
done
click_at "$(tool_x 62)" "$button_y" # BtnSave: the tool bar keeps its place
poll 150 test -s "$sav" || fail "no saved game after BtnSave"
check_saved_game "$sav" "the game after clicks on the larger board" 8 9 4 2 1 5
if [[ $scenario == zoom ]]; then
  xdo key ctrl+0
  poll 50 test "$(window_size)" = "555x$((554 + menu))" || fail "Ctrl+0 left the window at $(window_size)"
fi
echo "PASS: $scenario"
