#!/usr/bin/env bash
# Edits one line of a real LF, blank-indented file of a git project in the window and saves it:
# git must see that one line changed and nothing else (no CR LF, no tabs for the blanks).
# Usage: git_one_line.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"
mkdir -p "$work/site"
cat > "$work/site/page.js" <<'PAGE'
// A page script, indented with blanks.
function greet(name) {
        const gap = "a        b";
        if (name) {
                return "Hello, " + name + gap;
        }
        return "Hello";
}
PAGE
git -C "$work/site" init -q
git -C "$work/site" add page.js
git -C "$work/site" -c user.name=e2e -c user.email=e2e@example.invalid commit -qm page

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
source "$1/lib.sh"
cd "$1/site"
QT_QPA_PLATFORM=xcb "$1/program/korvane" page.js &
pid=$!
window=$(window_named ' — Korvane$')
# The first show ends by writing the settings: wait for them instead of a fixed time.
wait_for_file "$1/program/settings/settings.ini"
focus "$window"
xdotool key --delay 50 ctrl+Home Down Down End
xdotool type --delay 50 ' // x'
save_changed "$1/site/page.js"
stop_program "$pid"
DRIVE
run_drive

numstat=$(git -C "$work/site" diff --numstat)
if [ "$numstat" != "$(printf '1\t1\tpage.js')" ]; then
  echo "git sees more than the one line: $numstat"
  git -C "$work/site" diff | cat -A
  exit 1
fi
grep -q 'const gap = "a        b"; // x$' "$work/site/page.js" \
  || { echo "the edit is not in the file"; cat -A "$work/site/page.js"; exit 1; }
echo "one line changed, as typed"
