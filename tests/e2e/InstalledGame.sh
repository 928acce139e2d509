#!/usr/bin/env bash
# The installed game as a player without root meets it, in a private X server. The files are
# installed under a temporary prefix whose games folder the player cannot write; the game is started
# by running the Exec line of the installed menu entry (with that folder off PATH), from a read-only
# working folder, with HOME and XDG_* in a temporary home. Run as root, the player is the nobody
# account; run as anyone else, it is that user, and read-only folders are enough. It deals, prints, saves and exits with Yes; started again, it loads.
# The settings and the saved game must be in the XDG folders, the sheet in the documents folder, and
# nothing beside the binary. A writable copy of the same binary keeps its files beside itself.
# Usage: InstalledGame.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
source "$(dirname "$0")/Session.sh"

# Root ignores file modes, so as root the game runs as nobody; anyone else plays as themselves.
as_player=()
if (($(id -u) == 0)); then
  as_player=(setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups)
fi
give_to_player() { if ((${#as_player[@]})); then chown -R nobody:"$(id -gn nobody)" "$@"; fi; }

root=$work/root
cmake --install "$build" --prefix "$root/usr" >"$work/install.out" 2>&1 || fail "cmake --install failed"
bin=$root/usr/games
chmod -R a-w "$bin"
readonly_folder=$work/readonly
mkdir -m 555 "$readonly_folder"
chmod 755 "$work"

# The player's home, with a documents folder named the way xdg-user-dirs names it.
home=$work/home
mkdir -p "$home/config" "$home/Docs" "$work/fakebin"
printf '# xdg-user-dirs\nXDG_DOCUMENTS_DIR="$HOME/Docs"\n' >"$home/config/user-dirs.dirs"
# The desktop's file opener, replaced by one that only notes what it was asked to open.
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"$HOME/opened.txt"\n' >"$work/fakebin/xdg-open"
chmod 755 "$work/fakebin/xdg-open"
mkdir -p -m 700 "$home/runtime"
give_to_player "$home"

desktop=$root/usr/share/applications/org.olvane.Olvane9x9.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ -n $exec_line ]] || fail "no Exec line in $desktop"
# Field codes stand for files handed over by the launcher; there are none here.
exec_line=$(sed 's/ *%[fFuUik]//g' <<<"$exec_line")

start_x

# Starts the command as the player from the folder $1, with the temporary home (and the leak checker's
# options of a sanitizer build).
start_as_player() {
  local folder=$1
  shift
  (
    cd "$folder"
    exec "${as_player[@]}" \
      env -i DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
      XDG_RUNTIME_DIR="$home/runtime" PATH="$work/fakebin:/usr/bin:/bin" LANG=C.UTF-8 \
      ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"} sh -c "exec $*"
  ) >>"$work/app.log" 2>&1 &
  app_pid=$!
}

no_stray_files() {
  local extra
  extra=$(find "$bin" -mindepth 1 ! -name olvane9x9 ! -name olvane-deal)
  [[ -z $extra ]] || fail "$1: files beside the installed binary: $extra"
}

# 1. From the menu entry, in a folder the player cannot write.
start_as_player "$readonly_folder" "$exec_line"
find_game_window
# The window carries the game's icon at the desktop's sizes.
icons=$(DISPLAY=$display xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 16 32 48 128; do
  [[ $icons == *"Icon ($size x $size)"* ]] || fail "the window icon has no $size x $size picture: $icons"
done
[[ ! -e $home/data ]] || fail "the data folder exists before anything was saved"

click_button 145 # Btn1: level 2 deals puzzle 67387906
click_button 485 # BtnPrint
poll 150 test -s "$home/Docs/Puzzle.pdf" || fail "no sheet in the documents folder"
poll 50 test -s "$home/opened.txt" || fail "the sheet was not handed to the file opener"
grep -q "$home/Docs/Puzzle.pdf" "$home/opened.txt" || fail "opened $(cat "$home/opened.txt"), not the sheet"
click_button 62 # BtnSave
sav=$home/data/olvane9x9/olvane9x9.sav
ini=$home/config/olvane9x9/olvane9x9.ini
poll 150 test -s "$sav" || fail "no saved game under XDG_DATA_HOME after BtnSave"
check_saved_game "$sav" "the game saved by BtnSave"
rm "$sav"
click_button 518 # BtnExit asks whether to save the game in progress
answer_question "the save question" # Yes is the default answer
wait_for_exit "first run"
check_saved_game "$sav" "the game saved by Yes at exit"
check_settings "$ini" "first run"
for folder in "$home/config/olvane9x9" "$home/data/olvane9x9" "$home/data"; do
  [[ $(stat -c %a "$folder") == 700 ]] || fail "$folder is not private to the player"
done
no_stray_files "first run"

# 2. Started again, it loads the game: only a game in progress makes the exit ask.
start_as_player "$home" "$exec_line"
find_game_window
click_button 37 # BtnOpen loads the saved game
sleep 0.5
# Gone again, so only a Yes to the question can bring it back.
rm "$sav"
click_button 518
answer_question "the save question after a load"
wait_for_exit "second run"
check_saved_game "$sav" "the loaded game saved again"
no_stray_files "second run"

# 3. A copy in a folder the player owns keeps its files beside itself, as a build does.
portable=$work/portable
mkdir "$portable"
cp "$bin/olvane9x9" "$portable/"
give_to_player "$portable"
rm -rf "$home/config/olvane9x9" "$home/data"
start_as_player "$portable" ./olvane9x9
find_game_window
click_button 145
click_button 518
answer_question "the save question of the copy"
wait_for_exit "writable copy"
check_saved_game "$portable/olvane9x9.sav" "the copy's saved game"
check_settings "$portable/olvane9x9.ini" "writable copy"
[[ ! -e $home/config/olvane9x9 && ! -e $home/data ]] || fail "the writable copy wrote into the XDG folders"

echo "PASS: installed game kept its files under XDG_CONFIG_HOME and XDG_DATA_HOME, printed to the documents folder and loaded its save; the writable copy kept them beside itself"
