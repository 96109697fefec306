#!/usr/bin/env python3
"""Draws the palette pictures of the colours page. Usage: palettes.py OUTPUT_FOLDER

default.jpg (150 x 150): 15 hue columns, 14 rows from light to dark, and a grey row at the bottom.
web-safe.png (144 x 96): the 216 colours whose channels are multiples of 0x33, in 8-pixel swatches.
Writes a PPM and converts it with ImageMagick's convert.
"""
import colorsys
import os
import subprocess
import sys
import tempfile

CELL = 10


def write_ppm(path, width, height, pixel):
    with open(path, "wb") as f:
        f.write(f"P6 {width} {height} 255\n".encode())
        for y in range(height):
            for x in range(width):
                f.write(bytes(pixel(x, y)))


def default_palette(x, y):
    column, row = x // CELL, y // CELL
    if row == 14:
        level = round(255 * column / 14)
        return (level, level, level)
    hue = column / 15
    lightness = 0.92 - row * (0.84 / 13)
    r, g, b = colorsys.hls_to_rgb(hue, lightness, 1.0)
    return (round(r * 255), round(g * 255), round(b * 255))


def web_safe(x, y):
    # Six blocks of 6 x 6 swatches, three blocks across and two down; red chooses the block.
    column, row = x // 8, y // 8
    red = (row // 6) * 3 + column // 6
    return (red * 0x33, (row % 6) * 0x33, (column % 6) * 0x33)


def main():
    folder = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "default.ppm")
        write_ppm(ppm, 150, 150, default_palette)
        # Full chroma resolution and high quality, so each swatch keeps its colour.
        subprocess.run(["convert", ppm, "-sampling-factor", "1x1", "-quality", "97",
                        os.path.join(folder, "default.jpg")], check=True)
        ppm = os.path.join(tmp, "web-safe.ppm")
        write_ppm(ppm, 144, 96, web_safe)
        subprocess.run(["convert", ppm, "-strip", os.path.join(folder, "web-safe.png")],
                       check=True)


if __name__ == "__main__":
    main()
