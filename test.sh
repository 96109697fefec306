#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless, then, in one clang tree, the core tests
# once more under AddressSanitizer and UndefinedBehaviorSanitizer and every fuzz target for a few
# seconds.
set -euo pipefail
cd "$(dirname "$0")"
# The end-to-end tests drive the program under a virtual display; the template tests check the
# shipped pages with OpenSP and the W3C DTDs, xmllint, HTML Tidy and PHP; the preview check shows
# a page in a real browser; the printing check reads the PDF it prints; the style file check parses
# CSS with css-tree under Node.js; the fuzz targets need clang and its libFuzzer runtime; xprop
# tells when the window manager is ready; the install test validates the metainfo, reads the
# manual page and refreshes the icon cache; dbus-daemon and at-spi2-core let a test read the
# program's dialogs as a screen reader does.
./scripts/ensure-packages.sh xvfb xauth x11-utils xdotool openbox qt6-qpa-plugins \
  desktop-file-utils xdg-utils appstream man-db gtk-update-icon-cache w3c-sgml-lib opensp \
  libxml2-utils tidy php-cli nodejs chromium poppler-utils clang libclang-rt-14-dev dbus-daemon \
  at-spi2-core
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600 -LE display
# The tests on virtual displays mostly wait on the program: they run beside each other.
ctest --test-dir build --output-on-failure -j4 --timeout 600 -L display

# The core built once with clang and its sanitizers: its tests, then the readers of outside text
# under libFuzzer, about half a minute in all.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DKORVANE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-fuzz --output-on-failure -j"$jobs" --timeout 600
./tests/fuzz/run.sh build-fuzz 7
