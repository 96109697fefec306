#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless, then the core tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")"
# The end-to-end tests drive the program under a virtual display; the template tests check the
# shipped pages with OpenSP and the W3C DTDs, xmllint, HTML Tidy and PHP; the preview check shows
# a page in a real browser; the printing check reads the PDF it prints; the fuzz targets need
# clang and its libFuzzer runtime.
./scripts/ensure-packages.sh xvfb xauth xdotool openbox qt6-qpa-plugins desktop-file-utils xdg-utils \
  w3c-sgml-lib opensp libxml2-utils tidy php-cli chromium poppler-utils clang libclang-rt-14-dev
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKORVANE_CORE_ONLY=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --timeout 600

# Readers of outside text under libFuzzer: clang, the core instrumented, about a minute in all.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DKORVANE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
./tests/fuzz/run.sh build-fuzz 7
