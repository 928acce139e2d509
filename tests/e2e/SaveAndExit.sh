#!/usr/bin/env bash
# The real program in a private X server: deal level 2, save, exit with Yes to the save question, then check the
# saved game and the settings file it leaves beside the executable.
# Usage: SaveAndExit.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
work=$(mktemp -d)
xvfb_pid=""
app_pid=""

cleanup() {
  if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [[ -f $work/app.log ]]; then sed 's/^/  program: /' "$work/app.log" >&2; fi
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

# A copy in a fresh folder, so its .ini and .sav land there and start from nothing.
cp "$exe" "$work/olvane9x9"

# The first free display; another run may take one between the check and the start, so try until one holds.
display=""
for n in $(seq 97 120); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  if poll 50 test -S "/tmp/.X11-unix/X$n" && kill -0 "$xvfb_pid" 2>/dev/null &&
    DISPLAY=":$n" timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1; then
    display=":$n"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[[ -n $display ]] || fail "no free X display in :97..:120"

# The saved game: number, elapsed seconds, then the 81 squares column by column, every line ending in CR LF.
rows=(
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
check_saved_game() {
  local sav=$1 what=$2 elapsed
  [[ -f $sav ]] || fail "$what: no file"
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

(
  cd "$work"
  unset QT_QPA_PLATFORM
  exec env DISPLAY="$display" ./olvane9x9
) >"$work/app.log" 2>&1 &
app_pid=$!

win=$(xdo search --sync --onlyvisible --name "数独" | head -n 1) || fail "the window never appeared"
[[ -n $win ]] || fail "the window never appeared"
eval "$(xdo getwindowgeometry --shell "$win")"
# No window manager: the window is its client area, the menu bar above the 555 x 554 central part.
menu=$((HEIGHT - 554))
((WIDTH == 555 && menu > 0 && menu < 60)) || fail "unexpected window size ${WIDTH}x${HEIGHT}"
button_y=$((menu + 2 + 12))
click() { xdo mousemove --window "$win" "$1" "$button_y" click 1; }

click $((145 + 12)) # Btn1: level 2 deals puzzle 67387906
click $((62 + 12))  # BtnSave
poll 150 test -s "$work/olvane9x9.sav" || fail "no saved game after BtnSave"
check_saved_game "$work/olvane9x9.sav" "the game saved by BtnSave"
# Gone again, so only a Yes to the save question can bring it back.
rm "$work/olvane9x9.sav"

click $((518 + 12)) # BtnExit: the close request asks whether to save the game in progress
question=""
for ((i = 0; i < 100; i++)); do
  question=$(xdo search --onlyvisible --pid "$app_pid" --name "." 2>/dev/null | grep -vx "$win" | head -n 1 || true)
  [[ -n $question ]] && break
  sleep 0.1
done
[[ -n $question ]] || fail "the save question never appeared"
xdo windowfocus --sync "$question" || true
xdo key --clearmodifiers Return # Yes is the default answer

if ! poll 150 bash -c "! kill -0 $app_pid 2>/dev/null"; then
  fail "the program did not end after Yes"
fi
status=0
wait "$app_pid" || status=$?
app_pid=""
((status == 0)) || fail "the program ended with status $status"

check_saved_game "$work/olvane9x9.sav" "the game saved by Yes at exit"

# The settings file, written fresh at exit.
printf '[options]\r\nHiliteRowAndColumn=1\r\nHiliteCell=1\r\nHiliteErrors=0\r\nUserFont=1\r\nTimer=1\r\nDifficulty=2\r\nCurrent=67387906\r\n' \
  >"$work/expected.ini"
if ! cmp -s "$work/expected.ini" "$work/olvane9x9.ini"; then
  od -c "$work/olvane9x9.ini" | head -n 20 >&2 || true
  fail "the settings file is not the expected one"
fi

echo "PASS: dealt 67387906, saved it, answered Yes at exit; .sav and .ini as expected"
