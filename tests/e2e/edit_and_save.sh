#!/usr/bin/env bash
# Starts the built program on a file under a virtual display, types into it with real key events
# (Alt chords among them, which must type nothing, and Escape on the question Ctrl+F4 asks, which
# must keep the document open), saves with Ctrl+S and checks the bytes on disk. The settings ask for
# the Windows form, which writes CR LF after every line and a tab for eight blanks.
# Usage: edit_and_save.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"
mkdir -p "$work/site"
printf 'a\tb\nsecond' > "$work/site/page one.html"
mkdir -p "$work/program/settings"
printf '[Ostatne]\r\nKonceRiadkov=2\r\n' > "$work/program/settings/settings.ini"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
source "$1/lib.sh"
cd "$1/site"
QT_QPA_PLATFORM=xcb "$1/program/korvane" "page one.html" &
pid=$!
window=$(window_named ' — Korvane$')
# The first show ends by writing the settings and the scheme files: wait for them instead of a
# fixed time.
wait_for_file "$1/program/settings/html.kvh"
focus "$window"
xdotool key --delay 50 ctrl+End
xdotool type --delay 50 'X'
xdotool key --delay 50 ctrl+Home
xdotool type --delay 50 'Y'
# Alt chords that no menu takes type nothing.
xdotool key --delay 50 alt+q alt+x alt+1
# Closing asks whether to save; Escape answers nothing, so the document stays open.
xdotool key --delay 50 ctrl+F4
question=$(window_named '^Confirmation$')
focus "$question"
xdotool key --delay 50 Escape
no_window_named '^Confirmation$'
focus "$window"
save_changed "$1/site/page one.html"
stop_program "$pid"
DRIVE
run_drive

expected=$(printf 'Ya\tb\r\nsecondX\r\n' | od -c)
actual=$(od -c < "$work/site/page one.html")
if [ "$expected" != "$actual" ]; then
  echo "saved bytes differ"; echo "expected:"; echo "$expected"; echo "actual:"; echo "$actual"
  exit 1
fi
for f in settings.ini html.kvh css.kvh javascript.kvh php.kvh; do
  [ -f "$work/program/settings/$f" ] || { echo "the first show did not write settings/$f"; exit 1; }
done
grep -q 'JazykProgramu=english.kvl' "$work/program/settings/settings.ini" \
  || { echo "settings.ini lacks the language"; exit 1; }
grep -q 'KonceRiadkov=2' "$work/program/settings/settings.ini" \
  || { echo "settings.ini lost the Windows form"; exit 1; }
[ -d "$work/program/lang" ] || { echo "no lang folder"; exit 1; }
echo "saved as expected"
