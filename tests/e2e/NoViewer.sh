#!/usr/bin/env bash
# Printing where no program opens PDF files: the desktop's opener answers "no method available" (as
# xdg-open does with no viewer installed), and the player gets a box saying so; Return closes it, the
# sheet stays and the game goes on.
# Usage: NoViewer.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"

mkdir "$work/fakebin"
printf '#!/bin/sh\necho "xdg-open: no method available for opening $1" >&2\nexit 3\n' >"$work/fakebin/xdg-open"
chmod 755 "$work/fakebin/xdg-open"
export PATH="$work/fakebin:$PATH"

e2e_start
click_button 145 # Btn1: level 2 deals puzzle 67387906
click_button 485 # BtnPrint
poll 150 test -s "$work/Puzzle.pdf" || fail "no sheet in the working folder"

box=""
for ((i = 0; i < 100; i++)); do
  for w in $(other_windows); do
    if [[ $(xdo getwindowname "$w" 2>/dev/null) == Information ]]; then box=$w; fi
  done
  [[ -z $box ]] || break
  sleep 0.1
done
[[ -n $box ]] || fail "no box told the player that no viewer opened the sheet"
xdo windowfocus --sync "$box" || true
xdo key --clearmodifiers Return
poll 50 bash -c "! DISPLAY=$display xdotool search --onlyvisible --pid $app_pid 2>/dev/null | grep -qx $box" ||
  fail "Return did not close the box"
[[ -s $work/Puzzle.pdf ]] || fail "the sheet is gone"
# The game goes on: the exit button asks about the game in progress.
click_button 518
answer_question "the save question"
wait_for_exit "after the box"

echo "PASS: the player was told that no viewer opened the sheet; the sheet stayed"
