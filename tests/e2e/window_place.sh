#!/usr/bin/env bash
# Starts and closes the built program three times under a virtual display with a window manager
# (so the window has a frame): the window must come back where it was closed, not creep. Then a
# stored place off every screen and a size larger than the screen must come back onto the screen.
# Usage: window_place.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
source "$1/lib.sh"
settings="$1/program/settings/settings.ini"
# One start: waits for the window, prints its place and size, closes it as a user does.
start_and_close() {
  QT_QPA_PLATFORM=xcb "$1/program/korvane" &
  local pid=$!
  local window
  window=$(window_named ' — Korvane$')
  wait_for_file "$settings"
  # The place is read once the window manager has put its frame around the window.
  wait_framed "$window"
  focus "$window"
  xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '
  echo
  close_window "$pid"
}
start_and_close "$1" > "$1/run1"
start_and_close "$1" > "$1/run2"
start_and_close "$1" > "$1/run3"
# A place that puts the title bar above and left of the screen, larger than the screen.
sed -i -e 's/^Vlavo=.*/Vlavo=-3000/' -e 's/^Hore=.*/Hore=-2000/' \
  -e 's/^Sirka=.*/Sirka=5000/' -e 's/^Vyska=.*/Vyska=4000/' "$settings"
start_and_close "$1" > "$1/offscreen"
DRIVE
chmod +x "$work/drive.sh"
"$(dirname "$0")/with_display.sh" --window-manager "$work/drive.sh" "$work"

echo "starts: $(cat "$work/run1") | $(cat "$work/run2") | $(cat "$work/run3")"
if [ "$(cat "$work/run2")" != "$(cat "$work/run1")" ] || [ "$(cat "$work/run3")" != "$(cat "$work/run1")" ]; then
  echo "the window moved between starts"; exit 1
fi
eval "$(cat "$work/offscreen")"
echo "from off the screen: X=$X Y=$Y WIDTH=$WIDTH HEIGHT=$HEIGHT"
if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ "$WIDTH" -gt 1024 ] || [ "$HEIGHT" -gt 768 ]; then
  echo "a place off the screen was not brought back"; exit 1
fi
echo "the window stays where it was"
