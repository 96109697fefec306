#pragma once

#include <QString>

#include <span>

namespace korvane {

// A colour as the settings store it: a signed 32-bit number. 0 to 0x00FFFFFF is an RGB colour laid
// out as 0x00BBGGRR (red in the low byte); 0x80000000 + n is the desktop's system colour number n;
// the small negative numbers are colour roles of the widget palette; clNone and clDefault stand
// for "no colour of its own" and "the default colour".
using ColorValue = qint32;

namespace colors {
inline constexpr ColorValue clBlack = 0x000000;
inline constexpr ColorValue clRed = 0x0000FF;
inline constexpr ColorValue clLime = 0x00FF00;
inline constexpr ColorValue clYellow = 0x00FFFF;
inline constexpr ColorValue clSilver = 0xC0C0C0;
inline constexpr ColorValue clNone = 0x1FFFFFFF;
inline constexpr ColorValue clDefault = 0x20000000;
inline constexpr ColorValue clWindow = ColorValue(0x80000005u);
inline constexpr ColorValue clWindowText = ColorValue(0x80000008u);
inline constexpr ColorValue clHighlight = ColorValue(0x8000000Du);
inline constexpr ColorValue clHighlightText = ColorValue(0x8000000Eu);
inline constexpr ColorValue clBtnFace = ColorValue(0x8000000Fu);
inline constexpr ColorValue clBtnText = ColorValue(0x80000012u);
} // namespace colors

// The first three bytes of an RGB colour.
constexpr int colorRed(ColorValue c)
{
    return c & 0xFF;
}
constexpr int colorGreen(ColorValue c)
{
    return (c >> 8) & 0xFF;
}
constexpr int colorBlue(ColorValue c)
{
    return (c >> 16) & 0xFF;
}
constexpr ColorValue rgbColor(int red, int green, int blue)
{
    return ColorValue((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}
constexpr bool isRgbColor(ColorValue c)
{
    return c >= 0 && c <= 0x00FFFFFF;
}
// The system colour number n of 0x80000000 + n, or -1 for any other value.
constexpr int systemColorIndex(ColorValue c)
{
    return (quint32(c) & 0xFF000000u) == 0x80000000u ? int(quint32(c) & 0x00FFFFFFu) : -1;
}

struct ColorIdentifier
{
    const char *name;
    ColorValue value;
};

// Every colour name the settings know, in the order in which names are looked up: RGB names,
// clNone and clDefault, the system colours, the palette roles, three more RGB names. Some values
// have more than one name; the first one in this order is the one written.
std::span<const ColorIdentifier> colorIdentifiers();

// The settings text of a colour: its first name in the identifier table, else "$" and eight
// upper-case hexadecimal digits of the 32-bit value.
QString ColorToText(ColorValue color);

// The colour of a settings text: a name of the identifier table, letter case ignored, or an integer
// (decimal, or hexadecimal after "$"). Only the first 255 characters count. Any other text, the
// empty one included, raises EConvertError.
ColorValue TextToColor(const QString &text);

} // namespace korvane
