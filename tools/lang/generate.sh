#!/usr/bin/env bash
# Regenerates data/lang/english.kvl and data/lang/slovencina.kvl from the text tables in
# src/core/l10n. Run it after changing a table and commit the result; the core tests fail while
# the committed files and the tables differ.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S tools/lang -B build-lang -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-lang >/dev/null
build-lang/make_lang_files data/lang
