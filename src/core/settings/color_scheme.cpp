/*
 * Builds the token colours and styles of each highlighted language from built-in tables and hands
 * them out by language. A ColorScheme copies one language's rows for the chosen set, either the
 * Classic table or the light or dark columns of the two-set table, then orders them by attribute
 * name. ColorSchemes holds one scheme per language, all of the same set; forLanguage and attribute
 * return pointers into them, or null where a language or kind has none.
 */
#include "core/settings/color_scheme.h"

#include <algorithm>

namespace korvane {

namespace {

using colors::clNone;

// One row of the classic tables: a token kind with its colours and style.
struct BuiltIn
{
    TokenKind kind;
    ColorValue foreground;
    ColorValue background;
    // 0, or a single Style constant, in the tables below.
    int style;
};

// An RGB colour written as it is in style sheets, #RRGGBB, as a colour value (0x00BBGGRR).
constexpr ColorValue rgb(unsigned hex)
{
    // Swaps the red and blue bytes: rgb(0x6A737D) gives 0x007D736A.
    return ColorValue(((hex & 0xFF) << 16) | (hex & 0xFF00) | ((hex >> 16) & 0xFF));
}

// The colours of a token kind on white (Light: every kind of token its own colour, dark enough
// to read, contrast 4.5:1 or more) and on a dark background (Dark, about #1E1E1E: light, softly
// saturated colours); both sets share the style.
struct TwoSets
{
    TokenKind kind;
    ColorValue lightForeground;
    // Most rows hold clNone here; only Asp in HTML and InvalidSymbol in JavaScript and PHP set a
    // background, in both sets.
    ColorValue lightBackground;
    ColorValue darkForeground;
    ColorValue darkBackground;
    int style;
};

std::vector<TwoSets> twoSets(Highlighter language)
{
    using K = TokenKind;
    // One comment colour per set, shared by all four languages.
    const ColorValue lightComment = rgb(0x6A737D);
    const ColorValue darkComment = rgb(0x7CA668);
    switch (language) {
    // Ten kinds; Space and Text hold clNone in every column with style 0.
    case Highlighter::Html:
        return {
            {K::Asp, rgb(0x24292E), rgb(0xFFF5D1), rgb(0xE0E0E0), rgb(0x3A3522), 0},
            {K::Comment, lightComment, clNone, darkComment, clNone, StyleItalic},
            {K::EscapeAmpersand, rgb(0x005CC5), clNone, rgb(0xD7BA7D), clNone, 0},
            {K::Identifier, rgb(0x6F42C1), clNone, rgb(0x9CDCFE), clNone, 0},
            {K::ReservedWord, rgb(0x22863A), clNone, rgb(0x569CD6), clNone, StyleBold},
            {K::Space, clNone, clNone, clNone, clNone, 0},
            {K::Symbol, rgb(0x586069), clNone, rgb(0x9DA5B4), clNone, 0},
            {K::Text, clNone, clNone, clNone, clNone, 0},
            {K::UnknownWord, rgb(0xCB2431), clNone, rgb(0xF48771), clNone, StyleBold},
            {K::Value, rgb(0x032F62), clNone, rgb(0xCE9178), clNone, 0},
        };
    case Highlighter::Css:
        return {
            {K::Comment, lightComment, clNone, darkComment, clNone, StyleItalic},
            {K::Identifier, rgb(0x22863A), clNone, rgb(0xD7BA7D), clNone, 0},
            {K::Key, rgb(0x005CC5), clNone, rgb(0x9CDCFE), clNone, 0},
            {K::Number, rgb(0xB93A00), clNone, rgb(0xB5CEA8), clNone, 0},
            {K::Space, clNone, clNone, clNone, clNone, 0},
            // One row of the dialog holds both, strings and brackets.
            {K::String, rgb(0x032F62), clNone, rgb(0xCE9178), clNone, 0},
            {K::Symbol, rgb(0x032F62), clNone, rgb(0xCE9178), clNone, 0},
        };
    // Only JavaScript lists Documentation, an italic colour beside Comment.
    case Highlighter::JavaScript:
        return {
            {K::Comment, lightComment, clNone, darkComment, clNone, StyleItalic},
            {K::Documentation, rgb(0x5A6F57), clNone, rgb(0x8FB57E), clNone, StyleItalic},
            {K::Identifier, rgb(0x24292E), clNone, rgb(0x9CDCFE), clNone, 0},
            {K::InvalidSymbol, rgb(0xB31D28), rgb(0xFFEEF0), rgb(0xF48771), rgb(0x4B1818), 0},
            {K::Number, rgb(0x005CC5), clNone, rgb(0xB5CEA8), clNone, 0},
            {K::ReservedWord, rgb(0xC2185B), clNone, rgb(0xC586C0), clNone, StyleBold},
            {K::Space, clNone, clNone, clNone, clNone, 0},
            {K::String, rgb(0x032F62), clNone, rgb(0xCE9178), clNone, 0},
            {K::Symbol, rgb(0x6F42C1), clNone, rgb(0xD4D4D4), clNone, 0},
        };
    // Only PHP lists Variable.
    case Highlighter::Php:
        return {
            {K::Comment, lightComment, clNone, darkComment, clNone, StyleItalic},
            {K::Identifier, rgb(0x6F42C1), clNone, rgb(0xDCDCAA), clNone, 0},
            {K::InvalidSymbol, rgb(0xB31D28), rgb(0xFFEEF0), rgb(0xF48771), rgb(0x4B1818), 0},
            {K::Number, rgb(0x005CC5), clNone, rgb(0xB5CEA8), clNone, 0},
            {K::ReservedWord, rgb(0xC2185B), clNone, rgb(0xC586C0), clNone, StyleBold},
            {K::Space, clNone, clNone, clNone, clNone, 0},
            {K::String, rgb(0x032F62), clNone, rgb(0xCE9178), clNone, 0},
            {K::Symbol, rgb(0x586069), clNone, rgb(0xD4D4D4), clNone, 0},
            {K::Variable, rgb(0xB93A00), clNone, rgb(0x9CDCFE), clNone, 0},
        };
    case Highlighter::None:
        break;
    }
    // Highlighter::None gets no rows, so its scheme has no attributes.
    return {};
}

// The look of each language in the early versions.
std::vector<BuiltIn> classicAttributes(Highlighter language)
{
    using K = TokenKind;
    // The same kinds per language as twoSets, so switching sets changes only colours and styles;
    // the numeric colours are ColorValue literals, not rgb() values.
    switch (language) {
    case Highlighter::Html:
        return {
            {K::Asp, colors::clBlack, colors::clYellow, 0},
            {K::Comment, clNone, clNone, 0},
            {K::EscapeAmpersand, colors::clLime, clNone, StyleBold},
            {K::Identifier, clNone, clNone, StyleBold},
            {K::ReservedWord, 0x00FF0080, clNone, StyleBold},
            {K::Space, clNone, clNone, 0},
            {K::Symbol, clNone, clNone, StyleBold},
            {K::Text, clNone, clNone, 0},
            {K::UnknownWord, colors::clRed, clNone, StyleBold},
            {K::Value, 0x00FF8000, clNone, 0},
        };
    // Classic CSS sets no colour, only italic comments and bold keys.
    case Highlighter::Css:
        return {
            {K::Comment, clNone, clNone, StyleItalic},
            {K::Identifier, clNone, clNone, 0},
            {K::Key, clNone, clNone, StyleBold},
            {K::Number, clNone, clNone, 0},
            {K::Space, clNone, clNone, 0},
            {K::String, clNone, clNone, 0},
            {K::Symbol, clNone, clNone, 0},
        };
    case Highlighter::JavaScript:
        return {
            {K::Comment, clNone, clNone, StyleItalic},
            {K::Documentation, clNone, clNone, StyleItalic},
            {K::Identifier, clNone, clNone, 0},
            {K::InvalidSymbol, clNone, clNone, 0},
            {K::Number, clNone, clNone, 0},
            {K::ReservedWord, clNone, clNone, StyleBold},
            {K::Space, colors::clWindow, clNone, 0},
            {K::String, clNone, clNone, 0},
            {K::Symbol, clNone, clNone, 0},
        };
    // Classic PHP underlines identifiers, the only table using StyleUnderline.
    case Highlighter::Php:
        return {
            {K::Comment, clNone, clNone, StyleItalic},
            {K::Identifier, clNone, clNone, StyleUnderline},
            {K::InvalidSymbol, clNone, clNone, 0},
            {K::Number, clNone, clNone, 0},
            {K::ReservedWord, clNone, clNone, StyleBold},
            {K::Space, clNone, clNone, 0},
            {K::String, clNone, clNone, 0},
            {K::Symbol, clNone, clNone, 0},
            {K::Variable, clNone, clNone, 0},
        };
    case Highlighter::None:
        break;
    }
    return {};
}

} // namespace

QString tokenKindName(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Asp:
        return QStringLiteral("Asp");
    case TokenKind::Comment:
        return QStringLiteral("Comment");
    case TokenKind::Documentation:
        return QStringLiteral("Documentation");
    case TokenKind::EscapeAmpersand:
        return QStringLiteral("Escape ampersand");
    case TokenKind::Identifier:
        return QStringLiteral("Identifier");
    case TokenKind::InvalidSymbol:
        return QStringLiteral("Invalid symbol");
    case TokenKind::Key:
        return QStringLiteral("Key");
    case TokenKind::Number:
        return QStringLiteral("Number");
    case TokenKind::ReservedWord:
        return QStringLiteral("Reserved word");
    case TokenKind::Space:
        return QStringLiteral("Space");
    case TokenKind::String:
        return QStringLiteral("String");
    case TokenKind::Symbol:
        return QStringLiteral("Symbol");
    case TokenKind::Text:
        return QStringLiteral("Text");
    case TokenKind::UnknownWord:
        return QStringLiteral("Unknown word");
    case TokenKind::Value:
        return QStringLiteral("Value");
    case TokenKind::Variable:
        return QStringLiteral("Variable");
    }
    // A value outside the listed kinds gives an empty name.
    return {};
}

ColorScheme::ColorScheme(Highlighter language, SchemeSet set)
    : m_language(language)
{
    // Classic rows are copied as they are; any other set takes the light columns for Light and the
    // dark ones otherwise.
    if (set == SchemeSet::Classic) {
        for (const BuiltIn &b : classicAttributes(language)) {
            // Fields in order: kind, foreground, background, style.
            m_attributes.push_back({b.kind, b.foreground, b.background, b.style});
        }
    } else {
        const bool light = set == SchemeSet::Light;
        for (const TwoSets &t : twoSets(language)) {
            m_attributes.push_back({t.kind, light ? t.lightForeground : t.darkForeground,
                                    light ? t.lightBackground : t.darkBackground, t.style});
        }
    }
    // The files list attributes by name; keep that order whatever the table above says.
    std::stable_sort(m_attributes.begin(), m_attributes.end(),
                     [](const TokenAttribute &a, const TokenAttribute &b) {
                         // Names compare without regard to case; stable_sort keeps table order for
                         // names that compare equal.
                         return a.name().compare(b.name(), Qt::CaseInsensitive) < 0;
                     });
}

const TokenAttribute *ColorScheme::attribute(TokenKind kind) const
{
    // First attribute of that kind by linear scan; a kind the language does not list, such as
    // Variable for HTML, gives nullptr. The pointer is into m_attributes.
    const auto it = std::find_if(m_attributes.cbegin(), m_attributes.cend(),
                                 [kind](const TokenAttribute &a) { return a.kind == kind; });
    return it == m_attributes.cend() ? nullptr : &*it;
}

TokenAttribute *ColorScheme::attribute(TokenKind kind)
{
    // Reuses the const lookup; the cast only removes the const that std::as_const added, as *this
    // is not const here.
    return const_cast<TokenAttribute *>(std::as_const(*this).attribute(kind));
}

// All four schemes take the same set.
ColorSchemes::ColorSchemes(SchemeSet set)
    : shlHTML(Highlighter::Html, set)
    , shlCSS(Highlighter::Css, set)
    , shlJavaScript(Highlighter::JavaScript, set)
    , shlPHP(Highlighter::Php, set)
{}

const ColorScheme *ColorSchemes::forLanguage(Highlighter language) const
{
    // Highlighter::None, or any value not listed, gives nullptr.
    switch (language) {
    case Highlighter::Html:
        return &shlHTML;
    case Highlighter::Css:
        return &shlCSS;
    case Highlighter::JavaScript:
        return &shlJavaScript;
    case Highlighter::Php:
        return &shlPHP;
    case Highlighter::None:
        break;
    }
    return nullptr;
}

ColorScheme *ColorSchemes::forLanguage(Highlighter language)
{
    // Same const-lookup reuse as the non-const attribute.
    return const_cast<ColorScheme *>(std::as_const(*this).forLanguage(language));
}

} // namespace korvane
