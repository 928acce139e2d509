#!/usr/bin/env bash
# The window's title, 数独, as both the new-style (_NET_WM_NAME) and the old-style (WM_NAME) title,
# whatever the locale the game starts in: none at all, C, C.UTF-8 and any other UTF-8 locale the
# machine has.
# Usage: Title.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"

locales=(unset C C.UTF-8)
other=$(locale -a 2>/dev/null | grep -Eiv '^(C|POSIX)([.@]|$)' | grep -Ei '\.utf-?8$' | head -n 1 || true)
[[ -n $other ]] && locales+=("$other")

start_x
cp "$exe" "$work/olvane9x9"
for loc in "${locales[@]}"; do
  settings=()
  [[ $loc != unset ]] && settings=("LANG=$loc")
  (
    cd "$work"
    exec env -i DISPLAY="$display" HOME="$work" PATH=/usr/bin:/bin "${settings[@]}" \
      ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"} ./olvane9x9
  ) >"$work/app.log" 2>&1 &
  app_pid=$!
  find_game_window
  # xprop turns either title into the text of its own (UTF-8) locale.
  titles=$(DISPLAY=$display LC_ALL=C.UTF-8 xprop -notype -id "$win" _NET_WM_NAME WM_NAME)
  expected=$'_NET_WM_NAME = "数独"\nWM_NAME = "数独"'
  [[ $titles == "$expected" ]] || fail "LANG $loc: the titles are $titles"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
done

echo "PASS: both titles are 数独 with LANG ${locales[*]}"
