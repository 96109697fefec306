#pragma once

#include "core/settings/color_scheme.h"

#include <optional>
#include <span>

namespace korvane {

// One line of a colouring page of the settings dialog. `word` names the line's controls (the
// colour buttons are "clb" + page + "Pismo" or "Pozadie" + word); the line's index in its page is
// also the index of its check box in the page's bold, italic, underlined and struck-out groups.
//
// A line edits one token attribute, except the CSS line for strings and brackets: it shows
// "String" and is stored into "String" and "Symbol" alike, so a hand-edited "Symbol" that differs
// is made equal again by the next store. Attributes without a line ("Space", "Escape ampersand",
// "Documentation", "Invalid symbol") are never touched.
struct SchemeRow
{
    const char *word;
    TokenKind shown;
    std::optional<TokenKind> alsoStored;
};

// The lines of a language's page in their order; none for Highlighter::None.
std::span<const SchemeRow> schemeRows(Highlighter language);

// What line `row` of the scheme's page shows: the colours and style of its shown attribute.
// `row` must be an index of schemeRows(scheme.language()).
TokenAttribute schemeRowLook(const ColorScheme &scheme, int row);

// Stores a line of the page into the scheme: every attribute of the line takes the two colours
// and `style` (FontStyleBit flags; other bits are dropped) in place of its own.
void storeSchemeRow(ColorScheme &scheme, int row, ColorValue foreground, ColorValue background,
                    int style);

} // namespace korvane
