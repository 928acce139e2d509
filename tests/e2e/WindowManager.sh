# shellcheck shell=bash
# Sourced after Session.sh: the program under a small window manager (openbox) on the private X server, as a
# player's desktop runs it: a frame around the window, focus given by the manager, menus and keys through
# it. A script calls wm_start, which starts the server, the manager and a copy of the program in $work, and
# leaves win, menu and button_y set as find_game_window sets them.

wm_pid=""

wm_cleanup() {
  if [[ -n $wm_pid ]] && kill -0 "$wm_pid" 2>/dev/null; then kill "$wm_pid" 2>/dev/null || true; fi
  e2e_cleanup
}
trap wm_cleanup EXIT

# The manager marks the root window once it has taken the screen.
wm_running() { DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

wm_start() {
  command -v openbox >/dev/null || fail "openbox is not installed (apt-get install openbox)"
  command -v xprop >/dev/null || fail "xprop is not installed (apt-get install x11-utils)"
  start_x
  DISPLAY=$display openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  poll 100 wm_running || fail "openbox did not take the screen"
  start_program
  # The manager frames the window: its parent is no longer the root.
  wm_framed || fail "openbox did not frame the window"
  xdo windowactivate --sync "$win" || fail "the window could not be activated"
}

wm_framed() {
  local root parent
  root=$(DISPLAY=$display xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  parent=$(DISPLAY=$display xwininfo -children -id "$win" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  [[ -n $parent && $parent != "$root" ]]
}

# The program's open menus: popup windows of its own besides the main one.
menu_open() { [[ -n $(other_windows) ]]; }
