#include "core/settings/color_scheme.h"

#include <algorithm>

namespace korvane {

namespace {

using colors::clNone;

struct BuiltIn
{
    TokenKind kind;
    ColorValue foreground;
    ColorValue background;
    int style;
};

// The look of each language before any scheme file was read.
std::vector<BuiltIn> builtInAttributes(Highlighter language)
{
    using K = TokenKind;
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
    return {};
}

ColorScheme::ColorScheme(Highlighter language)
    : m_language(language)
{
    for (const BuiltIn &b : builtInAttributes(language)) {
        m_attributes.push_back({b.kind, b.foreground, b.background, b.style});
    }
    // The files list attributes by name; keep that order whatever the table above says.
    std::stable_sort(m_attributes.begin(), m_attributes.end(),
                     [](const TokenAttribute &a, const TokenAttribute &b) {
                         return a.name().compare(b.name(), Qt::CaseInsensitive) < 0;
                     });
}

const TokenAttribute *ColorScheme::attribute(TokenKind kind) const
{
    const auto it = std::find_if(m_attributes.cbegin(), m_attributes.cend(),
                                 [kind](const TokenAttribute &a) { return a.kind == kind; });
    return it == m_attributes.cend() ? nullptr : &*it;
}

TokenAttribute *ColorScheme::attribute(TokenKind kind)
{
    return const_cast<TokenAttribute *>(std::as_const(*this).attribute(kind));
}

const ColorScheme *ColorSchemes::forLanguage(Highlighter language) const
{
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
    return const_cast<ColorScheme *>(std::as_const(*this).forLanguage(language));
}

} // namespace korvane
