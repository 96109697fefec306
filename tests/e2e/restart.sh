#!/usr/bin/env bash
# Switches the language in the settings dialog of the built program under a virtual display and
# answers Yes to the restart question: the running instance must end, and a new one must come up
# with Slovak menus (its Tools menu then opens the dialog by the Slovak access key and caption).
# Usage: restart.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
source "$1/lib.sh"
cd "$1/program"
QT_QPA_PLATFORM=xcb ./korvane &
pid=$!

window=$(window_named ' — Korvane$')
wait_for_file settings/settings.ini
focus "$window"
# The menu's letter goes to the menu only once it is open.
xdotool key --delay 80 alt+t
wait_windows "$pid" 2
xdotool key --delay 80 s
dialog=$(window_named '^Settings$')
focus "$dialog"
# The language list has the focus: the last line is the built-in Slovak; Tab reaches OK.
xdotool key --delay 80 End Tab space
question=$(window_named '^Restart$')
focus "$question"
xdotool key --delay 80 Return

# The running instance ends by itself.
if ! wait_until "the first instance to end" ended "$pid"; then
  kill "$pid"; exit 1
fi
wait "$pid" || { echo "the first instance failed"; exit 1; }

again=$(window_named ' — Korvane$')
[ -n "$again" ] || { echo "no new instance"; exit 1; }
second=$(xdotool getwindowpid "$again")
[ "$second" != "$pid" ] || { echo "the same process"; exit 1; }
wait_until "the Slovak language in the settings" grep -q 'JazykProgramu=slovencina.kvl' settings/settings.ini
focus "$again"
# Slovak: Nás&troje, &Nastavenia...; the dialog is titled "Nastavenia".
xdotool key --delay 80 alt+t
wait_windows "$second" 2
xdotool key --delay 80 n
status=0
window_named '^Nastavenia$' > "$1/slovak" || status=1
# A terminated instance still writes its settings: let it finish before the folder goes.
kill "$second" 2>/dev/null || true
wait_until "the second instance to end" ended "$second" || true
exit $status
DRIVE
if ! run_drive; then
  echo "the restart did not bring up a Slovak instance"; exit 1
fi
[ -s "$work/slovak" ] || { echo "the new instance does not show Slovak menus"; exit 1; }
grep -q 'JazykProgramu=slovencina.kvl' "$work/program/settings/settings.ini" \
  || { echo "the language choice was not stored"; exit 1; }
echo "restarted in Slovak"
