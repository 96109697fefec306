/*
 * Maps each language's settings-dialog lines to token attributes, and reads or stores the look of
 * a line. The row tables give each line's control word, the attribute it shows and, for one CSS
 * line, a second attribute that takes the same values. storeSchemeRow writes through the local
 * store helper.
 */
#include "core/settings/scheme_rows.h"

namespace korvane {

namespace {

using K = TokenKind;

constexpr SchemeRow kHtmlRows[] = {
    {"ASP", K::Asp, {}},
    {"Poznamka", K::Comment, {}},
    {"Atribut", K::Identifier, {}},
    {"Tag", K::ReservedWord, {}},
    {"Symbol", K::Symbol, {}},
    {"Text", K::Text, {}},
    {"NeznamyTag", K::UnknownWord, {}},
    {"Hodnota", K::Value, {}},
};

// The last line here is the only one with a second attribute: storing CSS row 4 sets both String
// and Symbol.
constexpr SchemeRow kCssRows[] = {
    {"Poznamka", K::Comment, {}},
    {"Identifikator", K::Identifier, {}},
    {"Vlastnost", K::Key, {}},
    {"Cislo", K::Number, {}},
    {"RetazecAZatvorky", K::String, K::Symbol},
};

constexpr SchemeRow kJavaScriptRows[] = {
    {"Poznamka", K::Comment, {}},
    {"FunkcieAPremenne", K::Identifier, {}},
    {"KlucoveSlovo", K::ReservedWord, {}},
    {"Cislo", K::Number, {}},
    {"Retazec", K::String, {}},
    {"Symbol", K::Symbol, {}},
};

constexpr SchemeRow kPhpRows[] = {
    {"Poznamka", K::Comment, {}},
    {"Funkcia", K::Identifier, {}},
    {"KlucoveSlovo", K::ReservedWord, {}},
    {"Cislo", K::Number, {}},
    {"Retazec", K::String, {}},
    {"Symbol", K::Symbol, {}},
    {"Premenna", K::Variable, {}},
};

void store(ColorScheme &scheme, TokenKind kind, ColorValue foreground, ColorValue background,
           int style)
{
    // Kinds the scheme lacks are skipped without notice, and the style is cut to the four
    // FontStyleBit flags.
    if (TokenAttribute *a = scheme.attribute(kind)) {
        a->foreground = foreground;
        a->background = background;
        a->style = style & kAllStyleBits;
    }
}

} // namespace

std::span<const SchemeRow> schemeRows(Highlighter language)
{
    switch (language) {
    case Highlighter::Html:
        return kHtmlRows;
    case Highlighter::Css:
        return kCssRows;
    case Highlighter::JavaScript:
        return kJavaScriptRows;
    case Highlighter::Php:
        return kPhpRows;
    case Highlighter::None:
        break;
    }
    return {};
}

TokenAttribute schemeRowLook(const ColorScheme &scheme, int row)
{
    // The caller must pass a row within the page and a scheme that has the line's shown kind;
    // neither is checked here.
    return *scheme.attribute(schemeRows(scheme.language())[std::size_t(row)].shown);
}

void storeSchemeRow(ColorScheme &scheme, int row, ColorValue foreground, ColorValue background,
                    int style)
{
    const SchemeRow &line = schemeRows(scheme.language())[std::size_t(row)];
    store(scheme, line.shown, foreground, background, style);
    // Only the CSS strings line has alsoStored, so on every other line a single attribute changes.
    if (line.alsoStored) {
        store(scheme, *line.alsoStored, foreground, background, style);
    }
}

} // namespace korvane
