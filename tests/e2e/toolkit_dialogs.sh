#!/usr/bin/env bash
# Opens the file dialog and the print dialog of the built program on a first start in a Slovak
# desktop, under a virtual display, and reads them as a screen reader does: the toolkit's own
# buttons and labels must be Slovak as well, and the print dialog's PDF entry must carry the name
# the Slovak help gives it.
# Usage: toolkit_dialogs.sh BUILD_DIR [SCREENSHOT_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"
shots=${2:-}
cp "$1/tests/korvane_accessible_tree" "$work/"
mkdir -p "$work/home"
# The Slovak help is where the user meets the dialog's names.
pdf_entry=$(grep -o 'alebo „[^“]*(PDF)“' "$1/help/sk/menus.html" | sed 's/^alebo „//; s/“$//')
[ -n "$pdf_entry" ] || { echo "FAIL: the Slovak help names no PDF entry"; exit 1; }

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
work=$1
shots=$2
source "$work/lib.sh"
cd "$work/program"
# read_window TITLE OUT: waits for a window of that title to be read into OUT.
read_window() {
  readable() { "$work/korvane_accessible_tree" "$1" > "$2" 2>/dev/null; }
  wait_until "a window titled $1 on the accessibility bus" readable "$1" "$2"
}
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }
# gone TITLE: waits for the window of that title to close.
gone() {
  # 1: read whole, and no such window; 3 would be a read cut short.
  unreadable() {
    local status=0
    "$work/korvane_accessible_tree" "$1" > /dev/null 2>&1 || status=$?
    [ "$status" = 1 ]
  }
  wait_until "the window $1 to close" unreadable "$1"
}

# The toolkit joins the accessibility bus only when the bus is up as it starts; asking for the
# bus's address brings it up.
"$work/korvane_accessible_tree" '' > /dev/null 2>&1 || true
# A first start follows the desktop's language.
HOME="$work/home" LC_ALL= LC_MESSAGES= LANG=sk_SK.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  QT_QPA_PLATFORM=xcb ./korvane &
pid=$!
# Where the desktop's locale is not installed the window system's older title property cannot hold
# the dash of the title: look for its plain end.
window=$(window_named 'Korvane$')
wait_for_file settings/settings.ini
read_window 'NovySubor — Korvane' "$work/main.txt"
focus "$window"
xdotool key --delay 80 ctrl+o
read_window 'Otvoriť súbor...' "$work/open.txt"
shot file-dialog
xdotool key --delay 80 Escape
gone 'Otvoriť súbor...'
focus "$window"
xdotool key --delay 80 ctrl+p
read_window 'Tlačiť' "$work/print.txt"
shot print-dialog
xdotool key --delay 80 Escape
gone 'Tlačiť'
stop_program "$pid"
DRIVE
chmod +x "$work/drive.sh"
# A session bus of its own, on which the accessibility bus starts; its socket goes into the runtime
# folder, one of its own too, so that runs beside each other keep apart.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- "$(dirname "$0")/with_display.sh" "$work/drive.sh" "$work" "$shots"

fail() { echo "FAIL: $*"; echo "--- what the screen reader read:"; cat "$2"; exit 1; }
# has FILE ROLE NAME: an element of that role and name was read.
has() { grep -q -x -F "$(printf '%s\t%s' "$2" "$3")" <(sed 's/^ *//' "$1"); }
for line in 'push button|Otvoriť' 'label|Hľadať v:' 'label|Názov súboru:' 'label|Súbory typu:'; do
  has "$work/open.txt" "${line%%|*}" "${line#*|}" || fail "the file dialog lacks ${line#*|}" "$work/open.txt"
done
has "$work/open.txt" 'push button' 'Open' && fail "the file dialog still says Open" "$work/open.txt"
for line in 'push button|Tlačiť' 'push button|Zrušiť' "combo box|$pdf_entry"; do
  has "$work/print.txt" "${line%%|*}" "${line#*|}" || fail "the print dialog lacks ${line#*|}" "$work/print.txt"
done
echo "the file and print dialogs speak Slovak; the PDF entry is \"$pdf_entry\" as in the help"
