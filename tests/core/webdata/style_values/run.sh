#!/usr/bin/env bash
# Checks every suggested value of the shipped style files with the CSS parser css-tree, installed
# into the build tree at the version package-lock.json pins (once; again when the lock changes).
# Usage: run.sh BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../../../.." && pwd)
npm_dir=$1/style-value-check
command -v npm >/dev/null || "$source_dir/scripts/ensure-packages.sh" npm
if ! cmp -s "$here/package-lock.json" "$npm_dir/installed.lock"; then
  rm -rf "$npm_dir"
  mkdir -p "$npm_dir"
  cp "$here/package.json" "$here/package-lock.json" "$npm_dir"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$npm_dir/installed.lock"
fi
node "$here/check.mjs" "$npm_dir" "$source_dir/data/web/"CSS*.kvw
