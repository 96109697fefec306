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
find_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

window=$(find_window ' — Korvane$')
wait_for_file settings/settings.ini
focus "$window"
xdotool key --delay 80 alt+t s
dialog=$(find_window '^Settings$')
focus "$dialog"
# The language list has the focus: the last line is the built-in Slovak; Tab reaches OK.
xdotool key --delay 80 End Tab space
question=$(find_window '^Restart$')
focus "$question"
xdotool key --delay 80 Return

# The running instance ends by itself.
for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the first instance did not end"; kill "$pid"; exit 1
fi
wait "$pid" || { echo "the first instance failed"; exit 1; }

again=$(find_window ' — Korvane$')
[ -n "$again" ] || { echo "no new instance"; exit 1; }
second=$(xdotool getwindowpid "$again")
[ "$second" != "$pid" ] || { echo "the same process"; exit 1; }
for _ in $(seq 200); do
  grep -q 'JazykProgramu=slovencina.kvl' settings/settings.ini && break
  sleep 0.1
done
focus "$again"
# Slovak: Nás&troje, &Nastavenia...; the dialog is titled "Nastavenia".
xdotool key --delay 80 alt+t n
status=0
find_window '^Nastavenia$' > "$1/slovak" || status=1
# A terminated instance still writes its settings: let it finish before the folder goes.
kill "$second" 2>/dev/null || true
for _ in $(seq 100); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
exit $status
DRIVE
if ! run_drive; then
  echo "the restart did not bring up a Slovak instance"; exit 1
fi
[ -s "$work/slovak" ] || { echo "the new instance does not show Slovak menus"; exit 1; }
grep -q 'JazykProgramu=slovencina.kvl' "$work/program/settings/settings.ini" \
  || { echo "the language choice was not stored"; exit 1; }
echo "restarted in Slovak"
