# Shared steps of the real-X tests: a private Xvfb, polling, xdotool with a time limit, and the
# game's window. Source it after setting `work` to the test's temporary folder.

xvfb_pid=""
display=""

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [[ -f $log ]] && sed "s|^|  $(basename "$log"): |" "$log" >&2
  done
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
poll() {
  local tries=$1
  shift
  for ((i = 0; i < tries; i++)); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

xdo() { DISPLAY=$display timeout 10 xdotool "$@"; }

# The first free display; another run may take one between the check and the start, so try until one holds.
start_xvfb() {
  for n in $(seq 97 130); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.out" 2>&1 &
    xvfb_pid=$!
    if poll 50 test -S "/tmp/.X11-unix/X$n" && kill -0 "$xvfb_pid" 2>/dev/null &&
      DISPLAY=":$n" timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1; then
      display=":$n"
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  fail "no free X display in :97..:130"
}

stop_xvfb() {
  if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# Finds the game's window and sets win and button_y (the tool buttons' middle row).
find_game_window() {
  win=$(xdo search --sync --onlyvisible --name "数独" | head -n 1) || fail "the window never appeared"
  [[ -n $win ]] || fail "the window never appeared"
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdo getwindowgeometry --shell "$win")"
  # No window manager: the window is its client area, the menu bar above the 555 x 554 central part.
  local menu=$((HEIGHT - 554))
  ((WIDTH == 555 && menu > 0 && menu < 60)) || fail "unexpected window size ${WIDTH}x${HEIGHT}"
  button_y=$((menu + 2 + 12))
}

# Rests the pointer on a tool button by its left edge, then clicks it.
click_button() {
  xdo mousemove --window "$win" $(($1 + 12)) "$button_y"
  sleep 0.1
  xdo click 1
}

# Waits for a second visible window (a box over the game) and answers it with Return.
answer_box_with_return() {
  local box=""
  for ((i = 0; i < 100; i++)); do
    box=$(xdo search --onlyvisible --name "." 2>/dev/null | grep -vx "$win" | head -n 1 || true)
    [[ -n $box ]] && break
    sleep 0.1
  done
  [[ -n $box ]] || fail "$1 never appeared"
  xdo windowfocus --sync "$box" || true
  xdo key --clearmodifiers Return
}

# The saved game of puzzle 67387906 as dealt: number, elapsed seconds, then the 81 squares column by
# column, every line ending in CR LF. Any small elapsed count is accepted.
check_saved_game() {
  local sav=$1 what=$2 elapsed ch
  local rows=("3.7.69.25" ".....7..9" "9..31...." ".....3.7." "64.7....2" "73.5..4.8" ".7.8..693" ".6.97.15."
    "5..1.6..7")
  [[ -f $sav ]] || fail "$what: no file $sav"
  elapsed=$(sed -n '2p' "$sav" | tr -d '\r')
  [[ $elapsed =~ ^[0-9]+$ ]] && ((elapsed < 120)) || fail "$what: line 2 is '$elapsed', not a small number"
  {
    printf '67387906\r\n%s\r\n' "$elapsed"
    for ((col = 0; col < 9; col++)); do
      for ((row = 0; row < 9; row++)); do
        ch=${rows[row]:col:1}
        if [[ $ch == . ]]; then printf '0 N\r\n'; else printf '%s Y\r\n' "$ch"; fi
      done
    done
  } >"$work/expected.sav"
  if ! cmp -s "$work/expected.sav" "$sav"; then
    diff <(od -c "$work/expected.sav") <(od -c "$sav") | head -n 20 >&2 || true
    fail "$what differs from the dealt puzzle"
  fi
}

# The settings a level-2 deal of 67387906 leaves at exit, with every option as it starts.
check_settings() {
  printf '[options]\r\nHiliteRowAndColumn=1\r\nHiliteCell=1\r\nHiliteErrors=0\r\nUserFont=1\r\nTimer=1\r\nDifficulty=2\r\nCurrent=67387906\r\n' \
    >"$work/expected.ini"
  if ! cmp -s "$work/expected.ini" "$1"; then
    od -c "$1" 2>&1 | head -n 20 >&2 || true
    fail "$2: the settings file $1 is not the expected one"
  fi
}
