#!/usr/bin/env bash
# Types tags into a page with real key events under a virtual display: the ">" of an opening tag
# puts in its closing tag, a void element gets none, "</" completes the open element, and Ctrl
# chords type nothing. Saves with Ctrl+S and checks the bytes on disk.
# Usage: editing_aids.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"
mkdir -p "$work/site"
: > "$work/site/page.html"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
source "$1/lib.sh"
start_editing "$1" page.html
xdotool type --delay 50 '<div class="x">'
xdotool type --delay 50 '<br>'
xdotool key --delay 50 ctrl+1 ctrl+period ctrl+comma ctrl+semicolon ctrl+apostrophe ctrl+l
xdotool key --delay 50 End Return
xdotool type --delay 50 '<ul><li>a</'
xdotool type --delay 50 '</'
save_and_stop "$1" page.html
DRIVE
run_drive

expected='<div class="x"><br></div>|<ul><li>a</li></ul>'
actual=$(tr -d '\r' < "$work/site/page.html" | sed -e ':a' -e 'N' -e '$!ba' -e 's/\n/|/g')
if [ "$expected" != "$actual" ]; then
  echo "typed text differs"; echo "expected: $expected"; echo "actual:   $actual"
  exit 1
fi
echo "typed as expected"
