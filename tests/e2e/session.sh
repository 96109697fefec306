#!/usr/bin/env bash
# Opens two files in the built program under a virtual display with a window manager, brings the
# first to the front, closes the window as a user does (Alt+F4 through the window manager), starts
# the program again without file names and finds both files back in their tabs, in their order,
# with the first in front. The window's title names the document in front, so the tabs are read
# by stepping through them with Ctrl+PgDn.
# Usage: session.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"
mkdir -p "$work/site" "$work/home"
printf '<p>first</p>' > "$work/site/first.html"
printf 'p { color: red }' > "$work/site/second.css"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
work=$1
source "$work/lib.sh"
export HOME="$work/home" QT_QPA_PLATFORM=xcb
# titled TEXT: the id of the window whose title starts with TEXT, once there is one.
titled() {
  window_named "^$1 — "
}
# step KEY TEXT: presses KEY until the title starts with TEXT; a key the window took before it
# was ready for keys is pressed again, one the window did take is not.
step() {
  for _ in $(seq 20); do
    xdotool key --delay 50 "$1"
    for _ in $(seq 30); do
      xdotool search --onlyvisible --name "^$2 — " >/dev/null 2>&1 && return
      sleep 0.1
    done
  done
  echo "the title never showed $2" >&2
  return 1
}

cd "$work/site"
"$work/program/korvane" first.html second.css &
pid=$!
window=$(titled second.css)
wait_for_file "$work/program/settings/settings.ini"
focus "$window"
step ctrl+Prior first.html
close_window "$pid"
cp "$work/program/settings/session.ini" "$work/kept.ini"

cd "$work"
"$work/program/korvane" &
pid=$!
window=$(titled first.html)
echo "in front: first.html" > "$work/front"
focus "$window"
: > "$work/order"
for name in second.css NewFile first.html; do
  step ctrl+Next "$name"
  echo "$name" >> "$work/order"
done
close_window "$pid"
DRIVE
chmod +x "$work/drive.sh"
"$(dirname "$0")/with_display.sh" --window-manager "$work/drive.sh" "$work"

grep -q "first.html" "$work/kept.ini" && grep -q "second.css" "$work/kept.ini" \
  || { echo "the close did not keep both files:"; cat "$work/kept.ini"; exit 1; }
[ -f "$work/front" ] || { echo "the second start did not put first.html in front"; exit 1; }
[ "$(tr '\n' ' ' < "$work/order")" = "second.css NewFile first.html " ] \
  || { echo "the tabs after the second start: $(cat "$work/order")"; exit 1; }
echo "both files came back, first.html in front"
