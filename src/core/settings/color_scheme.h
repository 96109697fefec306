#pragma once

#include "core/documents/document.h"
#include "core/settings/color_text.h"

#include <QString>

#include <vector>

namespace korvane {

// The kinds of token a colouring scheme can colour. Each scheme has its own subset; the name of
// each kind is the section name of the scheme files.
enum class TokenKind {
    Asp,
    Comment,
    Documentation,
    EscapeAmpersand,
    Identifier,
    InvalidSymbol,
    Key,
    Number,
    ReservedWord,
    Space,
    String,
    Symbol,
    Text,
    UnknownWord,
    Value,
    Variable,
};

// "Asp", "Comment", "Escape ampersand", "Reserved word", ...
QString tokenKindName(TokenKind kind);

// Bits of a token style, as the scheme files store them.
enum FontStyleBit : int { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4, StyleStrikeOut = 8 };
inline constexpr int kAllStyleBits = StyleBold | StyleItalic | StyleUnderline | StyleStrikeOut;

// How one kind of token looks: text and background colour (clNone: the editor's own colour shows)
// and any of bold, italic, underlined, struck out.
struct TokenAttribute
{
    TokenKind kind;
    ColorValue foreground = colors::clNone;
    ColorValue background = colors::clNone;
    int style = 0; // FontStyleBit flags

    QString name() const { return tokenKindName(kind); }
    bool bold() const { return style & StyleBold; }
    bool italic() const { return style & StyleItalic; }
    bool underline() const { return style & StyleUnderline; }
    bool strikeOut() const { return style & StyleStrikeOut; }

    friend bool operator==(const TokenAttribute &, const TokenAttribute &) = default;
};

// The shipped looks of the schemes: Light, each kind of token in its own colour on white (the
// look of a first start); Dark, the same on a dark background; Classic, bold and italic on the
// editor's own colours with a few coloured tokens, the look of the program's early versions.
enum class SchemeSet { Light, Dark, Classic };

// One colouring scheme (HTML, CSS, JavaScript or PHP): its token attributes in ascending order of
// their names, letter case ignored, which is also the order of the scheme file. A value type; a
// new scheme holds the built-in look of its language.
class ColorScheme
{
public:
    // The built-in scheme of a language in a set; Highlighter::None gives an empty scheme.
    explicit ColorScheme(Highlighter language, SchemeSet set = SchemeSet::Classic);

    Highlighter language() const { return m_language; }
    const std::vector<TokenAttribute> &attributes() const { return m_attributes; }
    std::vector<TokenAttribute> &attributes() { return m_attributes; }
    // The attribute of that kind, or nullptr when this scheme has none.
    const TokenAttribute *attribute(TokenKind kind) const;
    TokenAttribute *attribute(TokenKind kind);

    friend bool operator==(const ColorScheme &, const ColorScheme &) = default;

private:
    Highlighter m_language;
    std::vector<TokenAttribute> m_attributes;
};

// The four schemes the editor colours with, one per language.
struct ColorSchemes
{
    // The built-in schemes of a set.
    ColorSchemes(SchemeSet set = SchemeSet::Light); // NOLINT: `= {}` gives a first start's look

    ColorScheme shlHTML;
    ColorScheme shlCSS;
    ColorScheme shlJavaScript;
    ColorScheme shlPHP;

    // The scheme of a language; None has none.
    const ColorScheme *forLanguage(Highlighter language) const;
    ColorScheme *forLanguage(Highlighter language);

    friend bool operator==(const ColorSchemes &, const ColorSchemes &) = default;
};

} // namespace korvane
