#!/usr/bin/env bash
# Runs a command on a virtual display of its own (1024x768, 24 bits) whose number the display
# server picks itself, so that any number of tests can each have one at the same time; with
# --window-manager, openbox manages its windows, and the command starts once openbox is ready.
# Usage: with_display.sh [--window-manager] COMMAND [ARGUMENTS...]
set -euo pipefail
manager=no
if [ "${1:-}" = --window-manager ]; then
  manager=yes
  shift
fi
here=$(mktemp -d)
server=
wm=
cleanup() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$server" ] || { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
  rm -rf "$here"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$here/display" >"$here/log" 2>&1 &
server=$!
# Generous bounds: a slow machine busy with other tests may take many seconds to start them.
end=$((SECONDS + 60))
until [ -s "$here/display" ]; do
  kill -0 "$server" 2>/dev/null || { cat "$here/log" >&2; exit 1; }
  [ "$SECONDS" -lt "$end" ] || { echo "the virtual display did not start within 60 s" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n 1 "$here/display")"
if [ "$manager" = yes ]; then
  # openbox is ready once it has put its check window on the root window. One seen to end before
  # that, on a busy machine, is started again; what it said goes with a failure.
  end=$((SECONDS + 60))
  openbox >>"$here/wm.log" 2>&1 &
  wm=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ "$SECONDS" -lt "$end" ] || { echo "openbox was not ready within 60 s:" >&2; cat "$here/wm.log" >&2; exit 1; }
    if ! kill -0 "$wm" 2>/dev/null; then
      echo "--- openbox ended before it was ready; started again" >>"$here/wm.log"
      openbox >>"$here/wm.log" 2>&1 &
      wm=$!
    fi
    sleep 0.05
  done
fi
status=0
"$@" || status=$?
exit $status
