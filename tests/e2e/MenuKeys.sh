#!/usr/bin/env bash
# The keyboard's way into the commands, in the real program under a window manager. After a level-2 deal:
#   ctrl-s      Ctrl+S saves the game.
#   f10         F10 opens the first menu, Down Down walks to 保存 and Return saves; F10 again and Escape, and
#               the keys are the board's again: Down Right 1 writes at the cursor, Ctrl+S saves.
#   alt-escape  with the cursor on [2, 1], Alt then Escape hides the cursor (a 1 typed then writes nothing);
#               the next arrow shows it again and a 1 is written.
#   escape-click  a menu opened by a click and closed by Escape; the pointer rests on another menu's title and
#               a click opens that menu (it once opened as the pointer passed and the click closed it).
# Each ends with the save question at exit answered Yes.
# Usage: MenuKeys.sh PATH_TO_olvane9x9 SCENARIO
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9 SCENARIO}
scenario=${2:?usage: $0 PATH_TO_olvane9x9 SCENARIO}
source "$(dirname "$0")/Session.sh"
source "$(dirname "$0")/WindowManager.sh"

sav=$work/olvane9x9.sav
saved() { poll 100 test -s "$sav" || fail "$1: no saved game"; }

wm_start
click_button 145 # level 2: puzzle 67387906
case $scenario in
  ctrl-s)
    xdo key ctrl+s
    saved "after Ctrl+S"
    check_saved_game "$sav" "the game saved by Ctrl+S"
    ;;
  f10)
    xdo key F10
    poll 50 menu_open || fail "F10 opened no menu"
    xdo key Down Down Return # 载入, then 保存
    saved "after F10 Down Down Return"
    check_saved_game "$sav" "the game saved from the menu F10 opened"
    poll 50 bash -c '! [[ -n $(DISPLAY='"$display"' xdotool search --onlyvisible --pid '"$app_pid"' | grep -vx '"$win"') ]]' ||
      fail "the menu stayed open after its command"
    # Closed by Escape, the menu gives the keys back: the arrows move the cursor, the shortcuts work.
    rm -f "$sav"
    xdo key F10
    poll 50 menu_open || fail "F10 opened no menu the second time"
    xdo key Escape
    sleep 0.3
    xdo key Down Right 1 ctrl+s
    saved "after Escape out of the menu, Down, Right, 1 and Ctrl+S"
    check_saved_game "$sav" "the game typed after the menu closed" 2 1 1
    ;;
  alt-escape)
    xdo key Down Right # the cursor on [2, 1]
    xdo key alt
    sleep 0.3
    xdo key Escape 1 # hidden: the 1 only holds
    click_button 62  # BtnSave
    saved "after Alt, Escape and 1"
    check_saved_game "$sav" "the game after Alt, Escape and 1"
    rm -f "$sav"
    xdo key Down Right 1 # the arrow is not swallowed: the cursor shows again and takes the 1
    click_button 62
    saved "after Down, Right and 1"
    check_saved_game "$sav" "the game after the cursor came back" 2 1 1
    ;;
  escape-click)
    xdo mousemove --window "$win" 56 $((menu / 2)) # 选局
    sleep 0.2
    xdo click 1
    poll 50 menu_open || fail "a click on 选局 opened no menu"
    xdo key Escape
    poll 50 bash -c '! [[ -n $(DISPLAY='"$display"' xdotool search --onlyvisible --pid '"$app_pid"' | grep -vx '"$win"') ]]' ||
      fail "Escape left the menu open"
    xdo mousemove --window "$win" 93 $((menu / 2)) # 设置
    sleep 0.5
    menu_open && fail "设置 opened as the pointer passed over it"
    xdo click 1
    poll 50 menu_open || fail "a click on 设置 after Escape opened no menu"
    xdo key Escape
    sleep 0.3
    ;;
  *) fail "unknown scenario $scenario" ;;
esac

click_button 518                    # BtnExit
answer_question "the save question" # Yes
wait_for_exit "after Yes"
echo "PASS: $scenario under openbox"
