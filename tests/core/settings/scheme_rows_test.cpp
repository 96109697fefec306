/*
 * Checks the scheme rows each highlighter language offers, through the `schemeRows`,
 * `storeSchemeRow` and `schemeRowLook` functions. For each language, the row words must come back
 * in the expected order. Storing a distinct look through every row must change exactly the listed
 * attributes and no others, and reading each row back must give that row's look. Two single cases
 * cover the CSS row that also writes Symbol, and a style value whose bits fall outside the style
 * flags.
 */
#include "core/settings/scheme_rows.h"

#include "support/param_name.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// One language's page: a case name for printing, the highlighter, and the two lists the functions'
// results are compared against.
struct RowsCase
{
    const char *name;
    Highlighter language;
    // The line words of the page, in line order.
    QStringList words;
    // The attributes that storing every line changes, in name order.
    QStringList stored;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const RowsCase &c, std::ostream *os)
{
    *os << c.name;
}

class SchemePage : public testing::TestWithParam<RowsCase>
{};

TEST_P(SchemePage, EachLineShowsAndStoresItsAttributesAndNoOthers)
{
    const RowsCase &c = GetParam();
    QStringList words;
    // Words are collected in the order `schemeRows` returns them, so the comparison also checks
    // their order.
    for (const SchemeRow &row : schemeRows(c.language)) {
        words.append(QString::fromLatin1(row.word));
    }
    EXPECT_EQ(words, c.words);

    // An untouched scheme of the same language is the baseline; after the stores, any attribute
    // that differs from it counts as changed.
    const ColorScheme builtIn(c.language);
    ColorScheme scheme(c.language);
    // Row 3, for example, gets foreground 0x100003, background -203 and style 4; because each row
    // has its own values, a row that wrote another row's attribute would show up in the read-back
    // below.
    for (int row = 0; row < int(words.size()); ++row) {
        // A look no built-in attribute has, different for every line.
        storeSchemeRow(scheme, row, 0x100000 + row, -(200 + row), (row % 15) + 1);
    }
    QStringList changed;
    // Attributes are compared by position, which relies on two schemes of one language listing
    // their attributes in the same order.
    for (std::size_t i = 0; i < scheme.attributes().size(); ++i) {
        if (scheme.attributes()[i] != builtIn.attributes()[i]) {
            changed.append(scheme.attributes()[i].name());
        }
    }
    EXPECT_EQ(changed, c.stored);
    for (int row = 0; row < int(words.size()); ++row) {
        const TokenAttribute look = schemeRowLook(scheme, row);
        EXPECT_EQ(look.foreground, 0x100000 + row) << row;
        EXPECT_EQ(look.background, -(200 + row)) << row;
        EXPECT_EQ(look.style, (row % 15) + 1) << row;
    }
}

// The html and php pages change one attribute per row, while css has five rows but six changed
// attributes, because its fifth row writes both String and Symbol.
INSTANTIATE_TEST_SUITE_P(
    Languages, SchemePage,
    testing::Values(
        RowsCase{"html",
                 Highlighter::Html,
                 {"ASP", "Poznamka", "Atribut", "Tag", "Symbol", "Text", "NeznamyTag", "Hodnota"},
                 {"Asp", "Comment", "Identifier", "Reserved word", "Symbol", "Text", "Unknown word",
                  "Value"}},
        RowsCase{"css",
                 Highlighter::Css,
                 {"Poznamka", "Identifikator", "Vlastnost", "Cislo", "RetazecAZatvorky"},
                 {"Comment", "Identifier", "Key", "Number", "String", "Symbol"}},
        RowsCase{"javaScript",
                 Highlighter::JavaScript,
                 {"Poznamka", "FunkcieAPremenne", "KlucoveSlovo", "Cislo", "Retazec", "Symbol"},
                 {"Comment", "Identifier", "Number", "Reserved word", "String", "Symbol"}},
        RowsCase{
            "php",
            Highlighter::Php,
            {"Poznamka", "Funkcia", "KlucoveSlovo", "Cislo", "Retazec", "Symbol", "Premenna"},
            {"Comment", "Identifier", "Number", "Reserved word", "String", "Symbol", "Variable"}}),
    testing_support::ParamName{});

// String and Symbol start with different looks; row 4 shows String's look, and storing that look
// back gives Symbol the same colours and style while Symbol keeps its own kind.
TEST(SchemeLine, TheCssStringLineShowsStringAndMakesSymbolEqualAgain)
{
    ColorScheme css(Highlighter::Css);
    // As a hand-edited file may leave them.
    *css.attribute(TokenKind::String) = {TokenKind::String, 0x0000FF, colors::clNone, StyleBold};
    *css.attribute(TokenKind::Symbol) = {TokenKind::Symbol, 0x00FF00, 0x123456, StyleItalic};
    const TokenAttribute look = schemeRowLook(css, 4);
    EXPECT_EQ(look, *css.attribute(TokenKind::String));
    storeSchemeRow(css, 4, look.foreground, look.background, look.style);
    EXPECT_EQ(*css.attribute(TokenKind::Symbol),
              (TokenAttribute{TokenKind::Symbol, 0x0000FF, colors::clNone, StyleBold}));
}

// Style 12 reads back as underline plus strike-out with neither bold nor italic; storing 0xF0 |
// StyleBold through row 7 keeps only StyleBold.
TEST(SchemeLine, AStyleOf12ShowsUnderlinedAndStruckOutAndStrayBitsAreNotStored)
{
    ColorScheme html(Highlighter::Html);
    html.attribute(TokenKind::Value)->style = 12;
    const TokenAttribute look = schemeRowLook(html, 7);
    EXPECT_TRUE(look.underline() && look.strikeOut());
    EXPECT_FALSE(look.bold() || look.italic());
    storeSchemeRow(html, 7, look.foreground, look.background, 0xF0 | StyleBold);
    EXPECT_EQ(html.attribute(TokenKind::Value)->style, StyleBold);
}

} // namespace
