/*
 * Turns stored colour values into QColors and picks palettes for scheme sets. An RGB value maps
 * straight to its channels. Any other value is tried first as a system colour index, mapped to the
 * nearest palette group and role. If that fails it is tried as a palette-role code, and the colour
 * is then read from the given palette. The editor text and background helpers fall back to the
 * palette's window text and window colours when no colour results. paletteForSchemeSet swaps in a
 * fixed palette only when the set's kind differs from the desktop's.
 */
#include "platform/colors.h"

#include <QGuiApplication>

#include <optional>

namespace korvane {

namespace {

// The desktop's system colours by number, as the nearest role of a Qt palette.
std::optional<std::pair<QPalette::ColorGroup, QPalette::ColorRole>> systemColorRole(int n)
{
    using P = QPalette;
    // Numbers without a case, such as 25 or any above 29, give nullopt, which colorFromValue turns
    // into an invalid QColor.
    switch (n) {
    case 0:  // scroll bar
    case 15: // button face
        return {{P::Normal, P::Button}};
    case 1:  // desktop
    case 12: // application workspace
    case 16: // button shadow
        return {{P::Normal, P::Dark}};
    case 2:  // active caption
    case 13: // highlight
    case 27: // gradient of the active caption
        return {{P::Active, P::Highlight}};
    case 3: // inactive caption
    case 28:
        return {{P::Inactive, P::Highlight}};
    case 4:  // menu
    case 10: // borders
    case 11:
    case 29: // form
        return {{P::Normal, P::Window}};
    case 5: // window
        return {{P::Normal, P::Base}};
    case 6:  // window frame
    case 21: // 3D dark shadow
        return {{P::Normal, P::Shadow}};
    case 7: // menu text
        return {{P::Normal, P::WindowText}};
    case 8: // window text
        return {{P::Normal, P::Text}};
    case 9:  // caption text
    case 14: // highlighted text
        return {{P::Active, P::HighlightedText}};
    case 17: // grey text
        return {{P::Disabled, P::Text}};
    case 18: // button text
        return {{P::Normal, P::ButtonText}};
    case 19: // inactive caption text
        return {{P::Inactive, P::HighlightedText}};
    case 20: // button highlight
        return {{P::Normal, P::Light}};
    case 22: // 3D light
        return {{P::Normal, P::Midlight}};
    case 23: // tool tip text
        return {{P::Normal, P::ToolTipText}};
    case 24: // tool tip background
        return {{P::Normal, P::ToolTipBase}};
    case 26: // hot light
        return {{P::Normal, P::Link}};
    default:
        return std::nullopt;
    }
}

// The palette roles -1 to -14 (current group), -33 to -46 (normal), -65 to -78 (disabled) and
// -97 to -110 (active), each run in this order.
std::optional<std::pair<QPalette::ColorGroup, QPalette::ColorRole>> paletteRole(ColorValue v)
{
    using P = QPalette;
    // A role is found by its distance from its group's first code, so the order of this array must
    // match the order the comment above the function lists.
    static constexpr P::ColorRole kRoles[] = {
        P::WindowText, P::Button, P::Light,      P::Midlight,       P::Dark,
        P::Mid,        P::Text,   P::BrightText, P::ButtonText,     P::Base,
        P::Window,     P::Shadow, P::Highlight,  P::HighlightedText};
    static constexpr std::pair<int, P::ColorGroup> kGroups[] = {
        {-1, P::Current}, {-33, P::Normal}, {-65, P::Disabled}, {-97, P::Active}};
    for (const auto &[first, group] : kGroups) {
        // Worked example: v = -35 gives -33 - (-35) = 2 in the Normal run, which is Light. For v =
        // -20, the Current run gives 19 (past the 14 roles) and every other run goes negative, so
        // the result is nullopt.
        const int index = first - v;
        if (index >= 0 && index < int(std::size(kRoles))) {
            return {{group, kRoles[index]}};
        }
    }
    return std::nullopt;
}

} // namespace

QColor colorFromValue(ColorValue value, const QPalette &palette)
{
    // RGB values bypass the palette, so the same value gives the same colour under every scheme
    // set.
    if (isRgbColor(value)) {
        return QColor(colorRed(value), colorGreen(value), colorBlue(value));
    }
    std::optional<std::pair<QPalette::ColorGroup, QPalette::ColorRole>> role;
    // A negative index means the value names no system colour; such values go on to the
    // palette-role codes.
    if (const int n = systemColorIndex(value); n >= 0) {
        role = systemColorRole(n);
    } else {
        role = paletteRole(value);
    }
    // A value that neither lookup resolves gives a default-constructed, invalid QColor.
    return role ? palette.color(role->first, role->second) : QColor();
}

QColor colorFromValue(ColorValue value)
{
    return colorFromValue(value, QGuiApplication::palette());
}

QColor editorTextColor(ColorValue value, const QPalette &palette)
{
    const QColor c = colorFromValue(value, palette);
    // The fallback is read through colorFromValue from the same palette, so a replaced scheme
    // palette also supplies the fallback colour.
    return c.isValid() ? c : colorFromValue(colors::clWindowText, palette);
}

QColor editorTextColor(ColorValue value)
{
    return editorTextColor(value, QGuiApplication::palette());
}

QColor editorBackgroundColor(ColorValue value, const QPalette &palette)
{
    const QColor c = colorFromValue(value, palette);
    return c.isValid() ? c : colorFromValue(colors::clWindow, palette);
}

QColor editorBackgroundColor(ColorValue value)
{
    return editorBackgroundColor(value, QGuiApplication::palette());
}

ColorValue valueFromColor(const QColor &color)
{
    return color.isValid() ? rgbColor(color.red(), color.green(), color.blue()) : colors::clNone;
}

bool isDarkColor(const QColor &color)
{
    // QColor lightness runs from 0 to 255. A grey of 0x7F in each channel has lightness 127 and so
    // counts as dark, while 0x80 counts as light.
    return color.lightness() < 128;
}

bool isDarkPalette(const QPalette &palette)
{
    // Only Base is looked at, so a palette with a light Window and a dark Base counts as dark.
    return isDarkColor(palette.color(QPalette::Base));
}

QPalette paletteForSchemeSet(SchemeSet set, const QPalette &desktop)
{
    const bool dark = isDarkPalette(desktop);
    // Only a mismatch between the set and the desktop replaces the palette. A Dark set on a dark
    // desktop keeps the desktop's own colours.
    if (set == SchemeSet::Dark && !dark) {
        // The two-colour QPalette constructor derives the other roles from the button and window
        // colours; the roles the editor reads are then set one by one.
        QPalette p(QColor(0x2D, 0x2D, 0x30), QColor(0x25, 0x25, 0x26));
        p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        p.setColor(QPalette::Text, QColor(0xD4, 0xD4, 0xD4));
        p.setColor(QPalette::WindowText, QColor(0xD4, 0xD4, 0xD4));
        p.setColor(QPalette::ButtonText, QColor(0x9D, 0xA5, 0xB4));
        p.setColor(QPalette::Highlight, QColor(0x26, 0x4F, 0x78));
        p.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
        return p;
    }
    if (set == SchemeSet::Light && dark) {
        QPalette p(QColor(0xEF, 0xEF, 0xEF), QColor(0xEF, 0xEF, 0xEF));
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::WindowText, Qt::black);
        p.setColor(QPalette::ButtonText, Qt::black);
        p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
        p.setColor(QPalette::HighlightedText, Qt::white);
        return p;
    }
    // Every other set, or a set matching the desktop's kind, gets the desktop palette unchanged.
    return desktop;
}

} // namespace korvane
