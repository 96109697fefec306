# Shared steps of the end-to-end scripts; sourced, not run.

# portable_copy BUILD_DIR WORK_DIR: the built program with its data folders in WORK_DIR/program,
# a portable copy that keeps its settings there.
portable_copy() {
  mkdir -p "$2/program"
  cp "$1/korvane" "$2/program/"
  for folder in lang web templates palettes help; do
    cp -r "$1/$folder" "$2/program/"
  done
}

# portable_work BUILD_DIR: sets $work to a new temporary folder, removed when the script ends,
# holding the portable copy (program/) and these steps (lib.sh) for the part of the script that
# runs under the virtual display.
portable_work() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  portable_copy "$1" "$work"
  cp "${BASH_SOURCE[0]}" "$work/lib.sh"
}

# The longest any step waits for the program: generous, as a slow machine busy with other tests
# may take many seconds to show a window or take a key. A step that waits longer fails and says
# what it waited for.
e2e_wait=60

# wait_until WHAT COMMAND [ARGUMENTS...]: runs COMMAND every tenth of a second until it succeeds;
# after $e2e_wait seconds fails, saying on standard error that it waited for WHAT.
wait_until() {
  local what=$1 end=$((SECONDS + e2e_wait))
  shift
  until "$@"; do
    if [ "$SECONDS" -ge "$end" ]; then
      echo "FAIL: waited $e2e_wait s for $what" >&2
      return 1
    fi
    sleep 0.1
  done
}

# window_named PATTERN: prints the id of a window shown whose title matches PATTERN, once there
# is one.
window_named() {
  local found
  shown_named() {
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ]
  }
  wait_until "a window titled like '$1'" shown_named "$1" || return 1
  echo "$found"
}

# no_window_named PATTERN: waits until no window whose title matches PATTERN is shown.
no_window_named() {
  shown_none() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
  wait_until "the window titled like '$1' to close" shown_none "$1"
}

# focus WINDOW: a window just mapped may not take the focus yet (BadMatch): try until it does.
focus() {
  takes_focus() { xdotool windowfocus --sync "$1" 2>/dev/null; }
  wait_until "the window $1 to take the focus" takes_focus "$1"
}

# wait_framed WINDOW: waits until the window manager has put its frame around the window; until
# then it may still move and resize it.
wait_framed() {
  framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
  wait_until "the window manager to frame the window" framed "$1"
}

# wait_for_file PATH: waits for a file to appear.
wait_for_file() {
  wait_until "the file $1" test -f "$1"
}

# wait_changed PATH BYTES: waits for the file's bytes, as `od -c` shows them, to be no longer
# BYTES.
wait_changed() {
  differs() { [ "$(od -c "$1")" != "$2" ]; }
  wait_until "$1 to change" differs "$1" "$2"
}

# save_changed PATH: Ctrl+S, then waits for the file's bytes to be no longer what they were.
save_changed() {
  local saved
  saved=$(od -c "$1")
  xdotool key --delay 50 ctrl+s
  wait_changed "$1" "$saved"
}

# wait_recovery_copy WORK_DIR: waits for the portable copy to keep a recovery copy of unsaved
# work.
wait_recovery_copy() {
  copied() { ls "$1/program/recovery/"*.kvr >/dev/null 2>&1; }
  wait_until "a recovery copy of the typed text" copied "$1"
}

# start_editing WORK_DIR FILE: under the virtual display, starts the portable copy on FILE of
# WORK_DIR/site and waits until its main window has the focus; the program's process is $pid.
start_editing() {
  cd "$1/site"
  QT_QPA_PLATFORM=xcb "$1/program/korvane" "$2" &
  pid=$!
  # The main window is the one shown whose title ends in the program's name.
  local window
  window=$(window_named 'Korvane$')
  wait_for_file "$1/program/settings/html.kvh"
  focus "$window"
}

# save_and_stop WORK_DIR FILE: Ctrl+S, then waits for FILE of WORK_DIR/site to hold bytes and
# ends the program started by start_editing.
save_and_stop() {
  xdotool key --delay 50 ctrl+s
  wait_until "$2 to be saved" test -s "$1/site/$2"
  stop_program "$pid"
}

# wait_windows PID COUNT: waits until the program shows COUNT windows (an open menu is one of
# them).
wait_windows() {
  counted() { [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -eq "$2" ]; }
  wait_until "the program to show $2 windows" counted "$1" "$2"
}

# stop_program PID: ends the program and waits until it has gone.
stop_program() {
  kill "$1"
  wait "$1" 2>/dev/null || true
}

# ended PID: the process has gone.
ended() { ! kill -0 "$1" 2>/dev/null; }

# close_window PID: closes the focused window with Alt+F4, as a user does under a window manager
# (the program's close steps run), and waits for the program to end.
close_window() {
  xdotool key --delay 50 alt+F4
  wait_until "the program to end after Alt+F4" ended "$1" || return 1
  wait "$1" 2>/dev/null || true
}

# run_drive [ARGUMENTS...]: runs $work/drive.sh with $work and the arguments on a virtual display
# of its own.
run_drive() {
  chmod +x "$work/drive.sh"
  "$(dirname "${BASH_SOURCE[0]}")/with_display.sh" "$work/drive.sh" "$work" "$@"
}
