#!/usr/bin/env bash
# The splitter between the editor and the tool panel under a virtual display with a window manager:
# the handle is dragged with the mouse, the window closed as a user does, and the next start must
# show the panel at the width it was left at: the handle is found where that width puts it, and
# dragged once more.
# Usage: panel_width.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
portable_work "$1"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
source "$1/lib.sh"
settings="$1/program/settings/settings.ini"
stored_width() { sed -n 's/^SirkaPravehoPanelu=\([0-9-]*\).*/\1/p' "$settings"; }
# One start: waits for the first show to have written the settings, drags the splitter's handle
# (6 pixels wide, left of the panel) by DX pixels, and closes the window.
start_drag_close() {
  # The first show writes every key: one taken out tells when it has run.
  sed -i '/^AktivnaStrana=/d' "$settings"
  QT_QPA_PLATFORM=xcb "$1/program/korvane" &
  local pid=$!
  local window
  window=$(window_named ' — Korvane$')
  wait_until "the first show to write the settings" grep -q '^AktivnaStrana=' "$settings"
  focus "$window"
  # The window manager may still frame and resize the window after it is shown, which moves the
  # handle: the geometry is read once it is framed and two reads a moment apart agree.
  wait_framed "$window"
  local before=""
  settled() {
    local now
    now=$(xdotool getwindowgeometry --shell "$window")
    [ "$now" = "$before" ] && return 0
    before=$now
    return 1
  }
  wait_until "the window to keep its size" settled
  eval "$before"
  local width x y
  width=$(stored_width)
  x=$((WIDTH - width - 3))
  y=$((HEIGHT / 2))
  echo "window ${WIDTH}x$HEIGHT, panel $width, handle at $x" >> "$1/log"
  # Each step waits until the pointer is where it was sent, so a busy program sees the press on
  # the handle and the move after it.
  xdotool mousemove --sync --window "$window" "$x" "$y"
  xdotool mousedown 1
  xdotool mousemove --sync --window "$window" $((x + $2 / 2)) "$y"
  xdotool mousemove --sync --window "$window" $((x + $2)) "$y"
  xdotool mouseup 1
  close_window "$pid"
}
start_drag_close "$1" -80
stored_width > "$1/after_first"
start_drag_close "$1" 40
stored_width > "$1/after_second"
DRIVE
chmod +x "$work/drive.sh"
# A settings file from before: the panel starts at 250 pixels.
mkdir -p "$work/program/settings"
printf '[PanelNastroje]\r\nSirkaPravehoPanelu=250\r\n' > "$work/program/settings/settings.ini"
"$(dirname "$0")/with_display.sh" --window-manager "$work/drive.sh" "$work"

first=$(cat "$work/after_first")
second=$(cat "$work/after_second")
echo "panel width: 250, dragged wider by 80: $first; next start, narrower by 40: $second"
[ "$first" = 330 ] || { cat "$work/log"; echo "the dragged width was not kept: $first"; exit 1; }
[ "$second" = 290 ] || { cat "$work/log"; echo "the next start did not show the panel at $first: $second"; exit 1; }
echo "the panel keeps its width across a restart"
