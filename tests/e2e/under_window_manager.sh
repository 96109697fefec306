#!/usr/bin/env bash
# Runs a test program on a virtual display with a window manager, through the display server
# (xcb) instead of the offscreen platform: real windows, real focus, real key events.
# Usage: under_window_manager.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
QT_QPA_PLATFORM=xcb KORVANE_TEST_PLATFORM=xcb exec "$(dirname "$0")/with_display.sh" --window-manager "$@"
