#!/usr/bin/env bash
# Builds Korvane (Release) and starts it; an optional first argument names a file to open.
set -euo pipefail
start_dir=$PWD
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
./scripts/ensure-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCH=OFF >/dev/null
cmake --build build --target korvane -j"$(nproc)"
# Relative file names are resolved by the program against the folder the user started in.
cd "$start_dir"
exec "$here/build/korvane" "$@"
