#!/usr/bin/env bash
# Types into the built program under a virtual display, ends it with SIGTERM as a session end
# does, and checks that the typed text was kept in a recovery copy readable by its owner only
# (under a umask that opens everything), no lock file was left, the settings were written, and the
# next start offers the copy.
# Usage: recovery.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
source "$1/lib.sh"
umask 000 # the copies of unsaved work are private all the same
QT_QPA_PLATFORM=xcb "$1/program/korvane" &
pid=$!
window=$(window_named ' — Korvane$')
wait_for_file "$1/program/settings/settings.ini"
rm "$1/program/settings/settings.ini"
focus "$window"
xdotool type --delay 50 'kept text'
# The copy is written a few seconds after the last key.
wait_recovery_copy "$1"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
echo "$status" > "$1/status"
# The ended program leaves its copies but not its lock.
find "$1/program/recovery" -name '*.lock' | wc -l > "$1/locks"
# The next start asks whether to restore the copy.
QT_QPA_PLATFORM=xcb "$1/program/korvane" &
pid=$!
if window_named '^Confirmation$' >/dev/null; then
  echo asked > "$1/asked"
fi
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
DRIVE
run_drive

[ "$(cat "$work/status")" = 0 ] || { echo "SIGTERM did not end the program normally"; exit 1; }
[ "$(cat "$work/locks")" = 0 ] || { echo "SIGTERM left the program's lock file"; exit 1; }
[ -f "$work/program/settings/settings.ini" ] || { echo "the settings were not written"; exit 1; }
copies=("$work/program/recovery/"*.kvr)
[ -f "${copies[0]}" ] || { echo "no recovery copy"; exit 1; }
grep -q 'kept text' "${copies[0]}" || { echo "the copy lacks the typed text"; exit 1; }
[ "$(stat -c %a "$work/program/recovery")" = 700 ] || { echo "recovery/ is open to others"; exit 1; }
[ "$(stat -c %a "${copies[0]}")" = 600 ] || { echo "the copy is open to others"; exit 1; }
[ -f "$work/asked" ] || { echo "the next start did not offer the copy"; exit 1; }
echo "the typed text survived SIGTERM"
