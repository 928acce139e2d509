# shellcheck shell=bash
# Shared by the end-to-end scripts (sourced): a private X server on a free display, polling, xdotool with a
# time limit, the game's window and its controls, and the files a level-2 deal of puzzle 67387906 leaves.
# A script sets `exe` and calls e2e_start to run a copy of the program in $work; one that starts the program
# its own way calls start_x, sets app_pid and calls find_game_window. `layout`, if set before start_x, is the
# X server's keyboard layout. Every *.log in $work is shown when a check fails.

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
display=""
win=""

e2e_cleanup() {
  if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  # A test may have made folders read-only; as an ordinary user they must be writable to go.
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$work"/*.log; do
    if [[ -s $log ]]; then sed "s|^|  $(basename "$log" .log): |" "$log" >&2; fi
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

# Whether process $1 is the one listening on display $2's socket (the abstract one, which the kernel gives
# to one process only).
listens_on_display() {
  local inode
  for inode in $(awk -v name="@/tmp/.X11-unix/X$2" '$8 == name { print $7 }' /proc/net/unix); do
    find "/proc/$1/fd" -lname "socket:\[$inode\]" 2>/dev/null | grep -q . && return 0
  done
  return 1
}

# A private X server. Xvfb picks a free display itself (-displayfd: it takes the first display whose
# socket it can bind, then writes the number), so two tests started together never share one; the
# socket is then checked to be this test's server's.
start_x() {
  local number_file=$work/display.number n
  : >"$number_file"
  # -noreset: the server keeps a keyboard layout set before the program connects, and between runs.
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$number_file" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  poll 100 grep -q '[0-9]' "$number_file" || fail "Xvfb reported no display"
  n=$(tr -dc '0-9' <"$number_file")
  display=":$n"
  listens_on_display "$xvfb_pid" "$n" || fail "display $display is not served by this test's Xvfb ($xvfb_pid)"
  DISPLAY=$display timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "no answer from the X server on $display"
  if [[ -n ${layout:-} ]]; then
    DISPLAY=$display setxkbmap "$layout" || fail "the X server has no '$layout' keyboard layout"
  fi
}

# Finds the game's window and sets win, menu (the menu bar's height: there is no window manager, so the
# window is its client area, the menu bar above the 555 x 554 central part) and button_y (the middle of the
# tool buttons).
# The window is found by its process, not by its title: how an X client writes a title that is not
# ASCII depends on its locale, and these tests run in any.
find_game_window() {
  [[ -n $app_pid ]] || fail "find_game_window needs app_pid"
  # The program's short-lived windows may go between the search and the question that follows it (xdotool
  # then stops on the X error), so this asks again until the main window, 555 pixels wide, answers.
  local WIDTH HEIGHT X Y SCREEN WINDOW geometry candidate seen=""
  win=""
  for ((try = 0; try < 100; try++)); do
    for candidate in $(xdo search --onlyvisible --pid "$app_pid" 2>/dev/null); do
      geometry=$(xdo getwindowgeometry --shell "$candidate" 2>/dev/null) || continue
      eval "$geometry"
      seen="${WIDTH}x${HEIGHT}"
      if ((WIDTH == 555)); then
        win=$candidate
        break 2
      fi
    done
    sleep 0.1
  done
  [[ -n $seen ]] || fail "the window never appeared"
  menu=$((HEIGHT - 554))
  ((WIDTH == 555 && menu > 0 && menu < 60)) || fail "unexpected window size ${WIDTH}x${HEIGHT}"
  button_y=$((menu + 2 + 12))
}

# The program, copied into a fresh folder so its .ini and .sav land there and start from nothing.
start_program() {
  cp "$exe" "$work/olvane9x9"
  (
    cd "$work"
    unset QT_QPA_PLATFORM
    exec env DISPLAY="$display" ./olvane9x9
  ) >"$work/app.log" 2>&1 &
  app_pid=$!
  find_game_window
}

e2e_start() {
  start_x
  start_program
}

# Waits for the program to end after $1, successfully.
wait_for_exit() {
  poll 150 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "$1: the program did not end"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  ((status == 0)) || fail "$1: the program ended with status $status"
}

# Tool buttons by their left edge; the board's squares by column and row, in window coordinates.
tool_x() { echo $(($1 + 12)); }
square_x() { echo $((79 + ($1 - 1) * 44 + 22)); }
square_y() { echo $((menu + 32 + 48 + ($1 - 1) * 44 + 22)); }

# A quick click, as the pointer passes: no balloon has time to show.
click_at() { xdo mousemove --window "$win" "$1" "$2" click 1; }

# Puts the pointer on a tool button by its left edge, lets it settle briefly, then clicks.
click_button() {
  xdo mousemove --window "$win" "$(tool_x "$1")" "$button_y"
  sleep 0.1
  xdo click 1
}

# Saves with BtnSave and waits for the saved game at $1 to appear; $2 names the moment in a failure.
save_by_button() {
  rm -f "$1"
  click_button 62
  poll 150 test -s "$1" || fail "no saved game after BtnSave ($2)"
}

# The program's windows on the screen other than the main one, one id a line.
other_windows() { xdo search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$win" || true; }

# Waits up to 10 s for the question box at exit, found by its caption; prints its id.
wait_for_question() {
  for ((i = 0; i < 100; i++)); do
    for w in $(other_windows); do
      if [[ $(xdo getwindowname "$w" 2>/dev/null) == Confirm ]]; then
        echo "$w"
        return 0
      fi
    done
    sleep 0.1
  done
  return 0
}

# Answers the question at exit with Return, its default answer; $1 names it for the failure.
answer_question() {
  local question
  question=$(wait_for_question)
  [[ -n $question ]] || fail "$1 never appeared"
  xdo windowfocus --sync "$question" || true
  xdo key --clearmodifiers Return
}

# Puzzle 67387906 by rows, '.' for an empty square.
puzzle_rows=(
  "3.7.69.25"
  ".....7..9"
  "9..31...."
  ".....3.7."
  "64.7....2"
  "73.5..4.8"
  ".7.8..693"
  ".6.97.15."
  "5..1.6..7"
)

# The saved game: number, elapsed seconds, then the 81 squares column by column, every line ending in CR LF.
# Any small elapsed count is accepted. Optional "col row digit" arguments name the player's digits expected
# on top of the puzzle.
check_saved_game() {
  local sav=$1 what=$2 elapsed ch
  shift 2
  declare -A player=()
  while (($# >= 3)); do
    player["$1,$2"]=$3
    shift 3
  done
  [[ -f $sav ]] || fail "$what: no file $sav"
  elapsed=$(sed -n '2p' "$sav" | tr -d '\r')
  [[ $elapsed =~ ^[0-9]+$ ]] && ((elapsed < 120)) || fail "$what: line 2 is '$elapsed', not a small number"
  {
    printf '67387906\r\n%s\r\n' "$elapsed"
    for ((col = 1; col <= 9; col++)); do
      for ((row = 1; row <= 9; row++)); do
        ch=${puzzle_rows[row - 1]:col-1:1}
        if [[ -n ${player["$col,$row"]:-} ]]; then
          printf '%s N\r\n' "${player["$col,$row"]}"
        elif [[ $ch == . ]]; then
          printf '0 N\r\n'
        else
          printf '%s Y\r\n' "$ch"
        fi
      done
    done
  } >"$work/expected.sav"
  if ! cmp -s "$work/expected.sav" "$sav"; then
    diff <(od -c "$work/expected.sav") <(od -c "$sav") | head -n 20 >&2 || true
    fail "$what differs from the expected game"
  fi
}

# The settings file $1 that a level-2 deal of 67387906 leaves at exit, with every option as it starts; $2
# names the run for the failure.
check_settings() {
  printf '[options]\r\nHiliteRowAndColumn=1\r\nHiliteCell=1\r\nHiliteErrors=0\r\nUserFont=1\r\nTimer=1\r\nDifficulty=2\r\nCurrent=67387906\r\n' \
    >"$work/expected.ini"
  if ! cmp -s "$work/expected.ini" "$1"; then
    od -c "$1" 2>&1 | head -n 20 >&2 || true
    fail "$2: the settings file $1 is not the expected one"
  fi
}
