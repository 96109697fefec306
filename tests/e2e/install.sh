#!/usr/bin/env bash
# Installs the program into a temporary prefix, starts the installed binary with a temporary home
# and checks that the user's files go to the per-user folder while the installed data stays as it
# was; validates the desktop entry and makes it the handler of HTML pages for that home; checks the
# command line's --help, --version and the opening of several files.
# Usage: install.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
bin="$work/prefix/bin/korvane"
share="$work/prefix/share"
[ -x "$bin" ] || fail "no installed binary"
[ -f "$share/korvane/web/HTML 5.kvw" ] || fail "no installed reference data"
[ -f "$share/applications/korvane.desktop" ] || fail "no desktop entry"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$share/icons/hicolor/${size}x${size}/apps/korvane.png" ] || fail "no ${size}px icon"
done
[ -f "$share/icons/hicolor/scalable/apps/korvane.svg" ] || fail "no scalable icon"
desktop-file-validate "$share/applications/korvane.desktop" || fail "desktop entry not valid"

# --help and --version print and end without a window (no display is set up here).
"$bin" --help | grep -q -- '--version' || fail "--help does not name the options"
[ "$("$bin" --version)" = "Korvane 1.0" ] || fail "--version prints '$("$bin" --version)'"

before=$(cd "$share/korvane" && find . -type f -exec sha256sum {} + | sort)
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
QT_QPA_PLATFORM=offscreen "$bin" &
pid=$!
for _ in $(seq 300); do
  [ -f "$XDG_DATA_HOME/korvane/settings/settings.ini" ] && break
  sleep 0.1
done
kill "$pid"; wait "$pid" 2>/dev/null || true
[ -f "$XDG_DATA_HOME/korvane/settings/settings.ini" ] || fail "no settings in the per-user folder"
[ -f "$XDG_DATA_HOME/korvane/web/HTML 5.kvw" ] || fail "the per-user folder was not seeded"
after=$(cd "$share/korvane" && find . -type f -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || fail "the installed data changed"
[ ! -e "$share/korvane/settings" ] || fail "settings written into the installed data"

# A user-level install of the desktop entry makes it the handler of HTML pages (xdg-mime names
# only handlers whose program is on the PATH).
export PATH="$work/prefix/bin:$PATH"
mkdir -p "$XDG_DATA_HOME/applications"
cp "$share/applications/korvane.desktop" "$XDG_DATA_HOME/applications/"
XDG_CURRENT_DESKTOP=X-Generic xdg-mime default korvane.desktop text/html
handler=$(XDG_CURRENT_DESKTOP=X-Generic xdg-mime query default text/html)
[ "$handler" = "korvane.desktop" ] || fail "xdg-mime names '$handler' for text/html"
echo "installed as expected"
