/*
 * Converts colour values to and from the settings text through one table of names. ColorToText
 * scans the table for the first entry holding the value and falls back to a "$" hexadecimal form.
 * TextToColor scans the table for a name, letter case ignored, then tries the INI integer reading,
 * and raises EConvertError when neither fits. Both directions and colorIdentifiers() share the
 * table's order.
 */
#include "core/settings/color_text.h"

#include "core/errors/errors.h"
#include "core/ini/ini_file.h"

namespace korvane {

namespace {

// A system colour value, with the high bit set and n below it: sys(5) is 0x80000005, the same
// value as colors::clWindow.
constexpr ColorValue sys(int n)
{
    return ColorValue(0x80000000u + quint32(n));
}

// The order decides which name is written, because ColorToText stops at the first entry with a
// value. For values shared by several entries (clSilver and clLtGray, clBtnFace and cl3DFace,
// sys(20) under four names), the earliest name is the one that reaches the file.
constexpr ColorIdentifier kIdentifiers[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
    {"clWhite", 0xFFFFFF},
    {"clCream", 0xF0FBFF},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", sys(0)},
    {"clBackground", sys(1)},
    {"clActiveCaption", sys(2)},
    {"clInactiveCaption", sys(3)},
    {"clMenu", sys(4)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clMenuText", sys(7)},
    {"clWindowText", sys(8)},
    {"clCaptionText", sys(9)},
    {"clActiveBorder", sys(10)},
    {"clInactiveBorder", sys(11)},
    {"clAppWorkspace", sys(12)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clBtnFace", sys(15)},
    {"clBtnShadow", sys(16)},
    {"clGrayText", sys(17)},
    {"clBtnText", sys(18)},
    {"clInactiveCaptionText", sys(19)},
    {"clBtnHighlight", sys(20)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clInfoText", sys(23)},
    {"clInfoBk", sys(24)},
    {"clHotLight", sys(26)},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clForm", sys(29)},
    {"clEndColors", sys(83)},
    {"clColorDesktop", sys(1)},
    {"cl3DFace", sys(15)},
    {"cl3DShadow", sys(16)},
    {"cl3DHiLight", sys(20)},
    {"clBtnHiLight", sys(20)},
    {"clForeground", -1},
    {"clButton", -2},
    {"clLight", -3},
    {"clMidlight", -4},
    {"clDark", -5},
    {"clMid", -6},
    {"clText", -7},
    {"clBrightText", -8},
    {"clButtonText", -9},
    {"clBase", -10},
    {"clShadow", -12},
    {"clHighlightedText", -14},
    {"clNormalForeground", -33},
    {"clNormalButton", -34},
    {"clNormalLight", -35},
    {"clNormalMidlight", -36},
    {"clNormalDark", -37},
    {"clNormalMid", -38},
    {"clNormalText", -39},
    {"clNormalBrightText", -40},
    {"clNormalButtonText", -41},
    {"clNormalBase", -42},
    {"clNormalBackground", -43},
    {"clNormalShadow", -44},
    {"clNormalHighlight", -45},
    {"clNormalHighlightedText", -46},
    {"clDisabledForeground", -65},
    {"clDisabledButton", -66},
    {"clDisabledLight", -67},
    {"clDisabledMidlight", -68},
    {"clDisabledDark", -69},
    {"clDisabledMid", -70},
    {"clDisabledText", -71},
    {"clDisabledBrightText", -72},
    {"clDisabledButtonText", -73},
    {"clDisabledBase", -74},
    {"clDisabledBackground", -75},
    {"clDisabledShadow", -76},
    {"clDisabledHighlight", -77},
    {"clDisabledHighlightedText", -78},
    {"clActiveForeground", -97},
    {"clActiveButton", -98},
    {"clActiveLight", -99},
    {"clActiveMidlight", -100},
    {"clActiveDark", -101},
    {"clActiveMid", -102},
    {"clActiveText", -103},
    {"clActiveBrightText", -104},
    {"clActiveButtonText", -105},
    {"clActiveBase", -106},
    {"clActiveBackground", -107},
    {"clActiveShadow", -108},
    {"clActiveHighlight", -109},
    {"clActiveHighlightedText", -110},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clMedGray", 0xA4A0A0},
};

// Characters past this length are cut off before any comparison or parse. A text whose first 255
// characters form a name or number reads as that colour, whatever follows.
constexpr qsizetype kMaxColorTextLength = 255;

} // namespace

std::span<const ColorIdentifier> colorIdentifiers()
{
    return kIdentifiers;
}

QString ColorToText(ColorValue color)
{
    // This is a linear scan in table order. For 0xC0C0C0 the first hit is clSilver, so clLtGray is
    // never written.
    for (const ColorIdentifier &id : kIdentifiers) {
        if (id.value == color) {
            return QString::fromLatin1(id.name);
        }
    }
    // When the value has no name, its 32-bit pattern is written as eight zero-padded hex digits.
    // For example, 0x123456 gives "$00123456", and -200 gives "$FFFFFF38", because the cast turns
    // a negative value into its two's-complement form.
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

ColorValue TextToColor(const QString &text)
{
    const QStringView used = QStringView(text).left(kMaxColorTextLength);
    // Names are tried before numbers, so "CLRED" gives 0x0000FF without reaching the integer
    // parser.
    for (const ColorIdentifier &id : kIdentifiers) {
        if (used.compare(QLatin1String(id.name), Qt::CaseInsensitive) == 0) {
            return id.value;
        }
    }
    if (const std::optional<int> number = parseIniInteger(used)) {
        return *number;
    }
    // The message quotes the truncated text, not the whole input.
    throw EConvertError(QStringLiteral("\"%1\" is not a valid colour value").arg(used));
}

} // namespace korvane
