#!/usr/bin/env bash
# Drives the JS, PHP, character, colour and file pages of the built program under a virtual display
# with real key events only: each insert page puts its text into the document, which is saved and
# read back; the file page opens a file of the home folder in a new tab, which is changed and saved.
# Usage: tool_pages.sh BUILD_DIR [SCREENSHOT_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"
shots=${2:-}
mkdir -p "$work/site" "$work/home"
: > "$work/site/out.html"
printf 'picked' > "$work/home/pick.html"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
work=$1
shots=$2
source "$work/lib.sh"
cd "$work/site"
HOME="$work/home" QT_QPA_PLATFORM=xcb "$work/program/korvane" out.html &
pid=$!
window=$(window_named ' — Korvane$')
wait_for_file "$work/program/settings/settings.ini"
focus "$window"
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }
# The program takes the keys in the order they come; only a menu's letter must wait until the
# menu is open, and the keys after it until it has closed.
keys() { xdotool key --delay 80 "$@"; }
menu() {
  xdotool key --delay 80 "alt+$1"
  wait_windows "$pid" 2
  xdotool key --delay 80 "$2"
  wait_windows "$pid" 1
}
# A first start shows the newest versions the program ships.
# JS: the menu item focuses the version box; the tree is next. Open the first group, insert its
# first name.
menu i s
keys Tab Home Right Down
shot js
keys Return
# PHP: the first group is "Functions", whose children are groups; insert the first function.
menu i p
keys Tab Home Right Down Right Down
shot php
keys Return
# Characters: the menu item focuses the first button; the list is before it. Row 38 as reference.
menu t m
keys shift+Tab Home Down Down Down Down Down
shot characters
keys Return
# Colours: the named colour list is before the first button; clNavy is the fifth entry.
menu t c
keys shift+Tab Home Down Down Down Down Tab Tab
shot colours
keys space
save_changed "$work/site/out.html"
# Files: before the colour page's first control comes the tab bar, where the arrows choose the
# page; the file browser is the first. After the tab bar, which needs no scroll arrows, comes the
# page's drive box, whose last entry is the home folder.
menu t c
keys shift+Tab shift+Tab Left Left Left Left Left Left Left Left
keys Tab End Tab Down
shot files
keys Return
before=$(od -c "$work/home/pick.html")
keys ctrl+End X ctrl+s
wait_changed "$work/home/pick.html" "$before"
stop_program "$pid"
DRIVE
run_drive "$shots"

fail() { echo "FAIL: $*"; exit 1; }
# New documents end their lines with LF; a file keeps its own form (pick.html has no line end).
expected=$(printf 'decodeURI()array_change_key_case&#38;#000080\n' | od -c)
actual=$(od -c < "$work/site/out.html")
[ "$expected" = "$actual" ] || { echo "expected:"; echo "$expected"; echo "actual:"; echo "$actual"; fail "the inserted text differs"; }
[ "$(od -c < "$work/home/pick.html")" = "$(printf 'pickedX' | od -c)" ] || fail "the file page did not open pick.html: $(od -c < "$work/home/pick.html")"
echo "pages inserted and opened as expected"
