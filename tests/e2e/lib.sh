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

# focus WINDOW: a window just mapped may not take the focus yet (BadMatch): try until it does.
focus() {
  for _ in $(seq 100); do
    xdotool windowfocus --sync "$1" 2>/dev/null && return
    sleep 0.1
  done
}

# wait_for_file PATH: waits up to 20 s for a file to appear.
wait_for_file() {
  for _ in $(seq 200); do
    [ -f "$1" ] && return
    sleep 0.1
  done
}

# wait_changed PATH BYTES: waits up to 20 s for the file's bytes, as `od -c` shows them, to be
# no longer BYTES.
wait_changed() {
  for _ in $(seq 200); do
    [ "$(od -c "$1")" != "$2" ] && return
    sleep 0.1
  done
}

# start_editing WORK_DIR FILE: under the virtual display, starts the portable copy on FILE of
# WORK_DIR/site and waits until its main window has the focus; the program's process is $pid.
start_editing() {
  cd "$1/site"
  QT_QPA_PLATFORM=xcb "$1/program/korvane" "$2" &
  pid=$!
  # The main window is the one shown whose title ends in the program's name.
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Korvane$' | head -n 1)
  wait_for_file "$1/program/settings/html.kvh"
  focus "$window"
}

# save_and_stop WORK_DIR FILE: Ctrl+S, then waits up to 20 s for FILE of WORK_DIR/site to hold
# bytes and ends the program started by start_editing.
save_and_stop() {
  xdotool key --delay 50 ctrl+s
  for _ in $(seq 200); do
    [ -s "$1/site/$2" ] && break
    sleep 0.1
  done
  stop_program "$pid"
}

# wait_windows PID COUNT: waits up to 20 s until the program shows COUNT windows (an open menu is
# one of them).
wait_windows() {
  for _ in $(seq 200); do
    [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -eq "$2" ] && return
    sleep 0.1
  done
  echo "the program does not show $2 windows"
  return 1
}

# stop_program PID: ends the program and waits until it has gone.
stop_program() {
  kill "$1"
  wait "$1" 2>/dev/null || true
}

# close_window PID: closes the focused window with Alt+F4, as a user does under a window manager
# (the program's close steps run), and waits up to 10 s for the program to end.
close_window() {
  xdotool key --delay 50 alt+F4
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  wait "$1" 2>/dev/null || true
}

# run_drive [ARGUMENTS...]: runs $work/drive.sh with $work and the arguments on a virtual display
# of its own.
run_drive() {
  chmod +x "$work/drive.sh"
  "$(dirname "${BASH_SOURCE[0]}")/with_display.sh" "$work/drive.sh" "$work" "$@"
}
