#!/usr/bin/env bash
# Runs every fuzz target of a KORVANE_FUZZ build for a while: first over the inputs that once
# broke it (regressions/<name>), then from its seeds (corpus/<name>) for SECONDS seconds.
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
failed=0
for name in "${names[@]}"; do
  bin="$build/tests/fuzz/korvane_${name}_fuzz"
  work=$(mktemp -d)
  if [ -d "$here/regressions/$name" ]; then
    "$bin" -runs=1 "$here/regressions/$name"/* >"$work/log" 2>&1 || {
      echo "fuzz $name: a regression input fails again"; tail -30 "$work/log"; failed=1; }
  fi
  if "$bin" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$work/" "$work" "$here/corpus/$name" >"$work/log" 2>&1; then
    echo "fuzz $name: $(grep -o 'Done [0-9]* runs' "$work/log" || echo done) in ${seconds}s"
    rm -rf "$work"
  else
    echo "fuzz $name: FAILED; the input is kept in $work"
    tail -40 "$work/log"
    failed=1
  fi
done
exit $failed
