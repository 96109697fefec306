#!/usr/bin/env bash
# Completes CSS in a page's style block with real key events under a virtual display, with
# completion as you type switched off in the settings: Ctrl+Space lists the properties, Enter
# puts one in and lists its values, Tab puts a value in, Escape closes a list and keeps the text.
# Saves with Ctrl+S and checks the bytes on disk.
# Usage: completion.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"
mkdir -p "$work/site" "$work/program/settings"
: > "$work/site/page.html"
printf '[Editor]\r\nDoplnatPriPisani=0\r\n' > "$work/program/settings/settings.ini"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
source "$1/lib.sh"
start_editing "$1" page.html
# The ">" closes the style element; the caret stays inside it.
xdotool type --delay 50 '<style>p{colo'
xdotool key --delay 50 ctrl+space Return
xdotool type --delay 50 'red'
xdotool key --delay 50 Tab
xdotool type --delay 50 '; marg'
xdotool key --delay 50 ctrl+space Escape
save_and_stop "$1" page.html
DRIVE
run_drive

expected='<style>p{color: red; marg</style>'
actual=$(tr -d '\r' < "$work/site/page.html")
if [ "$expected" != "$actual" ]; then
  echo "completed text differs"; echo "expected: $expected"; echo "actual:   $actual"
  exit 1
fi
echo "completed as expected"
