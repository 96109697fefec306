#!/usr/bin/env bash
# Installs the program into temporary prefixes as a user would and checks what the install lays out
# and refreshes (modes, desktop database, icon cache, metainfo, manual page), the per-user folder
# of the installed program (filled from the installed data, kept apart from it even with the prefix
# ~/.local, brought up to date at the next start without losing an edit, private folders owner-only),
# the command line's --help and --version, the desktop entry as the handler of HTML pages, an
# install without the cache tools, and that the removal leaves nothing behind.
# Usage: install.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
fail() { echo "FAIL: $*"; exit 1; }

# The build folder's record of its last install belongs to the developer: kept and put back.
records=(install_manifest.txt install_folders.cmake)
for record in "${records[@]}"; do
  [ -f "$build/$record" ] && cp "$build/$record" "$work/saved-$record"
done
restore() {
  for record in "${records[@]}"; do
    rm -f "$build/$record"
    [ -f "$work/saved-$record" ] && cp "$work/saved-$record" "$build/$record"
  done
  rm -rf "$work"
}
trap restore EXIT

cmake_program=$(command -v cmake)
install_into() { "$cmake_program" --install "$build" --prefix "$1"; }
remove_install() { "$cmake_program" --build "$build" --target uninstall >/dev/null; }

# start_until CONDITION...: starts the installed program, headless, until CONDITION holds (60 s
# at most, generous for a busy machine), then ends it (SIGTERM as a session end, SIGKILL when a
# question holds it up for as long).
start_until() {
  QT_QPA_PLATFORM=offscreen "$bin" &
  local pid=$!
  for _ in $(seq 600); do
    "$@" && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
mode() { stat -c %a "$1"; }

# --- An install into a prefix, by someone whose umask shuts everyone else out.
prefix="$work/prefix"
(umask 077 && install_into "$prefix") > "$work/install.log"
bin="$prefix/bin/korvane"
share="$prefix/share"
[ -x "$bin" ] || fail "no installed binary"
[ -f "$share/korvane/web/HTML 5.kvw" ] || fail "no installed reference data"
[ -f "$share/applications/korvane.desktop" ] || fail "no desktop entry"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$share/icons/hicolor/${size}x${size}/apps/korvane.png" ] || fail "no ${size}px icon"
done
[ -f "$share/icons/hicolor/scalable/apps/korvane.svg" ] || fail "no scalable icon"
[ "$(mode "$bin")" = 755 ] || fail "the binary has mode $(mode "$bin")"
unreadable=$(find "$prefix" \( -type d ! -perm 755 \) -o \( -type f ! -perm 644 ! -path "$bin" \))
[ -z "$unreadable" ] || fail "not readable by every user as installed: $unreadable"

desktop-file-validate "$share/applications/korvane.desktop" || fail "desktop entry not valid"
grep -q '^text/html=.*korvane.desktop' "$share/applications/mimeinfo.cache" ||
  fail "the desktop database of the prefix does not list korvane for text/html"
for type in text/plain application/json image/svg+xml text/markdown text/x-scss \
  application/x-httpd-php application/xhtml+xml text/css; do
  grep -q "^$type=.*korvane.desktop" "$share/applications/mimeinfo.cache" ||
    fail "korvane is not offered for $type"
done
[ -f "$share/icons/hicolor/icon-theme.cache" ] || fail "the icon cache was not refreshed"
appstreamcli validate --no-net "$share/metainfo/org.korvane.Korvane.metainfo.xml" ||
  fail "the metainfo does not validate"
manual=$(MANPATH="$share/man" MANWIDTH=80 man -P cat korvane 2>&1) || fail "man korvane: $manual"
for section in OPTIONS FILES ENVIRONMENT --help XDG_DATA_HOME recovery/; do
  grep -q -- "$section" <<<"$manual" || fail "the manual page lacks $section"
done

# --help and --version print and end without a window (no display is set up here).
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
user="$XDG_DATA_HOME/korvane"
help=$("$bin" --help)
grep -q -- '--version' <<<"$help" || fail "--help does not name the options"
grep -qF "keeps your files in $user" <<<"$help" || fail "--help does not name $user: $help"
[ "$("$bin" --version)" = "Korvane 1.0" ] || fail "--version prints '$("$bin" --version)'"
[ ! -e "$user" ] || fail "--help made the per-user folder"

# --- The first start fills the per-user folder; the installed data is only read.
before=$(cd "$share/korvane" && find . -type f -exec sha256sum {} + | sort)
(umask 000 && start_until test -f "$user/settings/settings.ini")
[ -f "$user/settings/settings.ini" ] || fail "no settings in the per-user folder"
[ -f "$user/web/HTML 5.kvw" ] || fail "the per-user folder was not filled"
[ ! -e "$user/korvane" ] || fail "the executable was copied into the per-user folder"
[ "$(cd "$share/korvane" && find . -type f -exec sha256sum {} + | sort)" = "$before" ] ||
  fail "the installed data changed"
[ ! -e "$share/korvane/settings" ] || fail "settings written into the installed data"
for private in recovery temp; do
  [ "$(mode "$user/$private")" = 700 ] || fail "$private/ has mode $(mode "$user/$private")"
done

# --- An upgrade: one shipped file the user never touched, one the user changed.
printf '\n<!-- newer -->\n' >> "$share/korvane/templates/HTML5.kvt"
printf '\n; newer\n' >> "$share/korvane/web/HTML 5.kvw"
printf '\n; my ticks\n' >> "$user/web/HTML 5.kvw"
edited=$(sha256sum < "$user/web/HTML 5.kvw")
upgraded() {
  [ -f "$user/web/HTML 5.kvw.new" ] &&
    cmp -s "$share/korvane/templates/HTML5.kvt" "$user/templates/HTML5.kvt"
}
start_until upgraded
cmp -s "$share/korvane/templates/HTML5.kvt" "$user/templates/HTML5.kvt" ||
  fail "the untouched template was not updated"
[ "$(sha256sum < "$user/web/HTML 5.kvw")" = "$edited" ] || fail "the user's tag file was replaced"
cmp -s "$share/korvane/web/HTML 5.kvw" "$user/web/HTML 5.kvw.new" ||
  fail "the newer tag file was not put beside the user's"

# A user-level install of the desktop entry makes it the handler of HTML pages (xdg-mime names
# only handlers whose program is on the PATH).
mkdir -p "$XDG_DATA_HOME/applications"
cp "$share/applications/korvane.desktop" "$XDG_DATA_HOME/applications/"
handler=$(PATH="$prefix/bin:$PATH" XDG_CURRENT_DESKTOP=X-Generic bash -c \
  'xdg-mime default korvane.desktop text/html && xdg-mime query default text/html')
[ "$handler" = "korvane.desktop" ] || fail "xdg-mime names '$handler' for text/html"

# --- The removal takes away everything the install laid out and made, and nothing of the user's.
remove_install
[ ! -e "$prefix" ] || fail "the removal left: $(find "$prefix")"
[ -f "$user/web/HTML 5.kvw" ] || fail "the removal touched the per-user folder"

# --- With the prefix ~/.local the installed data is where the data home puts the user's folder.
export HOME="$work/home2"
unset XDG_DATA_HOME
mkdir -p "$HOME"
prefix="$HOME/.local"
share="$prefix/share"
bin="$prefix/bin/korvane"
install_into "$prefix" >/dev/null
user="$share/korvane-user"
grep -qF "keeps your files in $user" <<<"$("$bin" --help)" || fail "--help does not name $user"
start_until test -f "$user/settings/settings.ini"
[ -f "$user/settings/settings.ini" ] || fail "no settings in $user"
for own in settings recovery temp; do
  [ ! -e "$share/korvane/$own" ] || fail "$own/ written into the installed data"
done
printf '\n; my ticks\n' >> "$user/web/HTML 5.kvw"
edited=$(sha256sum < "$user/web/HTML 5.kvw")
install_into "$prefix" >/dev/null
rm "$user/settings/settings.ini"
start_until test -f "$user/settings/settings.ini"
[ "$(sha256sum < "$user/web/HTML 5.kvw")" = "$edited" ] || fail "installing again lost the ticks"
remove_install
[ -f "$user/web/HTML 5.kvw" ] || fail "the removal took the user's folder"
[ ! -e "$share/korvane" ] && [ ! -e "$prefix/bin" ] || fail "the removal left files in ~/.local"

# --- Without the cache tools the install says so and goes on.
prefix="$work/bare"
output=$(PATH=/nonexistent install_into "$prefix" 2>&1) || fail "install without tools: $output"
grep -q 'update-desktop-database was not found' <<<"$output" || fail "no word of the database"
grep -q 'gtk-update-icon-cache was not found' <<<"$output" || fail "no word of the icon cache"
[ -x "$prefix/bin/korvane" ] || fail "the install without tools stopped"
remove_install
[ ! -e "$prefix" ] || fail "the removal left: $(find "$prefix")"
echo "installed, upgraded and removed as expected"
