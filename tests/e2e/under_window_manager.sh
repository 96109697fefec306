#!/usr/bin/env bash
# Runs a test program on a virtual display with a window manager, through the display server
# (xcb) instead of the offscreen platform: real windows, real focus, real key events.
# Usage: under_window_manager.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
if [ -z "${KORVANE_UNDER_XVFB:-}" ]; then
  KORVANE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
sleep 1
QT_QPA_PLATFORM=xcb "$@"
