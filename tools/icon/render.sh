#!/usr/bin/env bash
# Renders the application icon's PNG sizes from dist/linux/icons/korvane.svg (output committed).
set -euo pipefail
cd "$(dirname "$0")/../.."
for size in 16 22 24 32 48 64 128 256; do
  convert -background none -density 384 dist/linux/icons/korvane.svg -resize "${size}x${size}" \
    -strip "PNG32:dist/linux/icons/korvane-${size}.png"
done
