#!/usr/bin/env bash
# Ends the built program with SIGTERM while a modal dialog is up and the settings cannot be
# written (their file replaced by a folder, as a full disk fails them): the program must end at
# once with status 0, the error on standard error and the typed text in a recovery copy.
# Usage: signal_with_box.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
source "$1/lib.sh"
QT_QPA_PLATFORM=xcb "$1/program/korvane" 2>"$1/stderr" &
pid=$!
window=$(window_named ' — Korvane$')
wait_for_file "$1/program/settings/settings.ini"
rm "$1/program/settings/settings.ini"
mkdir -p "$1/program/settings/settings.ini/blocked"
focus "$window"
xdotool type --delay 50 'kept text'
wait_recovery_copy "$1"
xdotool key ctrl+o
window_named '^Open File' >/dev/null
kill -TERM "$pid"
# Only how long to wait before calling it a hang.
if ! wait_until "the program to end after SIGTERM" ended "$pid"; then
  echo hung > "$1/status"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  exit 0
fi
status=0
wait "$pid" || status=$?
echo "$status" > "$1/status"
DRIVE
run_drive

status=$(cat "$work/status")
[ "$status" = 0 ] || { echo "SIGTERM with a dialog up ended with: $status"; exit 1; }
grep -q 'settings.ini' "$work/stderr" || { echo "the settings error is not on standard error"; exit 1; }
copies=("$work/program/recovery/"*.kvr)
[ -f "${copies[0]}" ] || { echo "no recovery copy"; exit 1; }
grep -q 'kept text' "${copies[0]}" || { echo "the copy lacks the typed text"; exit 1; }
echo "SIGTERM ended the program with a dialog up"
