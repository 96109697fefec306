#!/usr/bin/env bash
# Runs every fuzz target of a KORVANE_FUZZ build for a while: first over the inputs that once
# broke it (regressions/<name>), then from its seeds (corpus/<name>) for SECONDS seconds. As many
# targets run at once as there are processors.
# Usage: tests/fuzz/run.sh BUILD_DIR [SECONDS] [TARGET...]
set -euo pipefail
build=$1
seconds=${2:-8}
shift $(( $# >= 2 ? 2 : 1 ))
here=$(cd "$(dirname "$0")" && pwd)
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for bin in "$build"/tests/fuzz/korvane_*_fuzz; do
    n=$(basename "$bin"); n=${n#korvane_}; names+=("${n%_fuzz}")
  done
fi

# fuzz_one NAME REPORT: runs one target; what it found goes to REPORT, and REPORT.failed is made
# when it found something.
fuzz_one() {
  local name=$1 report=$2
  local bin="$build/tests/fuzz/korvane_${name}_fuzz" work
  work=$(mktemp -d)
  if [ -d "$here/regressions/$name" ]; then
    "$bin" -runs=1 "$here/regressions/$name"/* >"$work/log" 2>&1 || {
      { echo "fuzz $name: a regression input fails again"; tail -30 "$work/log"; } >"$report"
      touch "$report.failed"
      return; }
  fi
  if "$bin" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$work/" "$work" "$here/corpus/$name" >"$work/log" 2>&1; then
    echo "fuzz $name: $(grep -o 'Done [0-9]* runs' "$work/log" || echo done) in ${seconds}s" >"$report"
    rm -rf "$work"
  else
    { echo "fuzz $name: FAILED; the input is kept in $work"; tail -40 "$work/log"; } >"$report"
    touch "$report.failed"
  fi
}

reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
slots=$(nproc)
for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do
    wait -n
  done
  fuzz_one "$name" "$reports/$name" &
done
wait
failed=0
for name in "${names[@]}"; do
  cat "$reports/$name"
  [ ! -e "$reports/$name.failed" ] || failed=1
done
exit $failed
