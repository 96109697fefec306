/*
 * Checks the builders that turn an entry of the element list, or the parts of a CSS rule or
 * declaration, into text for the editor. elementName cuts an entry down to its element name.
 * buildTag adds the chosen attributes, sets the letter case and returns the text with caretLeft,
 * the count of characters from the caret to the end of the text. enclosingParts splits that result
 * at the caret into the text to put before and after a selection, or gives nullopt. buildRule,
 * ruleCaretFromLineEnd and buildDeclaration build CSS text and place its caret the same way.
 */
#include "core/markup/css_markup.h"
#include "core/markup/tag_markup.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;
using korvane::testing_support::ParamName;

namespace {

// "entry" is a line as the element list holds it. "expected" is its bare name, or empty.
struct NameCase
{
    const char *name;
    QString entry;
    QString expected;
};

class ElementNameTest : public testing::TestWithParam<NameCase>
{};

TEST_P(ElementNameTest, CutsTheEntryToItsName)
{
    EXPECT_EQ(elementName(GetParam().entry), GetParam().expected);
}

// In these rows the name runs from after a leading "<", if there is one, up to the first blank,
// "/" or ">". When no ">" follows the name ("<br"), or when the name is empty ("></x>"), the
// result is empty.
INSTANTIATE_TEST_SUITE_P(Entries, ElementNameTest,
                         testing::Values(NameCase{"emptyElement", "<br />", "br"},
                                         NameCase{"pair", "<a></a>", "a"},
                                         NameCase{"openingOnly", "<p>", "p"},
                                         NameCase{"noBlank", "<br/>", "br"},
                                         NameCase{"withAttribute", "<td class=\"x\"></td>", "td"},
                                         NameCase{"capitals", "<TABLE></TABLE>", "TABLE"},
                                         NameCase{"noAngle", "<br", ""}, NameCase{"empty", "", ""},
                                         NameCase{"noOpeningAngle", "li></li>", "li"},
                                         NameCase{"onlyClosing", "></x>", ""}),
                         ParamName());

// "caretLeft" counts characters from the end of "text" back to the caret. "capitals" asks for
// upper case instead of lower case.
struct TagCase
{
    const char *name;
    QString entry;
    QStringList attributes;
    bool capitals;
    QString expected;
    int caretLeft;
};

class BuildTagTest : public testing::TestWithParam<TagCase>
{};

TEST_P(BuildTagTest, BuildsTheMarkupAndTheCaret)
{
    const TagCase &row = GetParam();
    const InsertedText tag = buildTag(row.entry, row.attributes, row.capitals);
    EXPECT_EQ(tag.text, row.expected);
    EXPECT_EQ(tag.caretLeft, row.caretLeft);
}

// Each attribute follows the name after one blank. "<option>" with "selected" gives "<option
// selected></option>", with caretLeft 9, so the caret sits just before "</option>". For "<hr />"
// the attributes go before the "/", which leaves two blanks and caretLeft 0. Capitals raise only
// ASCII letters ("čaj" becomes "čAJ"), while lower case lowers every letter, "Č" included. Without
// a name in the entry, only the attributes are returned, each after a blank.
INSTANTIATE_TEST_SUITE_P(
    Entries, BuildTagTest,
    testing::Values(
        TagCase{"pair", "<a></a>", {}, false, "<a></a>", 4},
        TagCase{"pairWithAttribute",
                "<option></option>",
                {"selected"},
                false,
                "<option selected></option>",
                9},
        TagCase{"emptyElementWithAttribute", "<hr />", {"noshade"}, false, "<hr  noshade/>", 0},
        TagCase{"emptyElement", "<hr />", {}, false, "<hr />", 0},
        TagCase{"valueSuffixCaretBeforeClosing",
                "<a></a>",
                {"href=\"\"", "id=\"\""},
                false,
                "<a href=\"\" id=\"\"></a>",
                4},
        TagCase{
            "capitals", "<option></option>", {"selected"}, true, "<OPTION SELECTED></OPTION>", 9},
        TagCase{"capitalsLeaveDiacritics",
                QString::fromUtf8("<čaj></čaj>"),
                {QString::fromUtf8("ýš=\"\"")},
                true,
                QString::fromUtf8("<čAJ ýš=\"\"></čAJ>"),
                6},
        TagCase{"fileInCapitalsLowered",
                "<TABLE></TABLE>",
                {"BORDER=\"\""},
                false,
                "<table border=\"\"></table>",
                8},
        TagCase{"lowerCaseEveryLetter",
                QString::fromUtf8("<ČAJ></ČAJ>"),
                {},
                false,
                QString::fromUtf8("<čaj></čaj>"),
                6},
        TagCase{"openingOnly", "<p>", {}, false, "<p>", 0},
        TagCase{"noTagAttributesOnly", "", {"selected", "x=\"\""}, false, " selected x=\"\"", 0},
        TagCase{"noTagNoAttributes", "", {}, false, "", 0},
        TagCase{"entryWithoutAngle", "<br", {"clear"}, false, " clear", 0},
        TagCase{"entryWithoutAngleNorAttributes", "<br", {}, false, "", 0},
        // The caret lands between the first two tags also when more markup follows.
        TagCase{"nested", "<ul><li></li></ul>", {}, false, "<ul><li></li></ul>", 14}),
    ParamName());

// "expected" is nullopt when the tag cannot enclose a selection; otherwise it holds the text
// before and after the caret.
struct EnclosingCase
{
    const char *name;
    QString entry;
    QStringList attributes;
    std::optional<std::pair<QString, QString>> expected; // before, after
};

class EnclosingPartsTest : public testing::TestWithParam<EnclosingCase>
{};

TEST_P(EnclosingPartsTest, CutsTheTagWhereItsCaretGoes)
{
    const EnclosingCase &row = GetParam();
    const InsertedText tag = buildTag(row.entry, row.attributes, false);
    const std::optional<EnclosingMarkup> parts = enclosingParts(tag);
    ASSERT_EQ(parts.has_value(), row.expected.has_value());
    if (parts) {
        EXPECT_EQ(parts->before, row.expected->first);
        EXPECT_EQ(parts->after, row.expected->second);
    }
}

// The text is split at caretLeft. "<ul><li></li></ul>" has caretLeft 14, which gives "<ul>" and
// "<li></li></ul>". A void or self-closed tag, an opening tag on its own, or attributes alone
// leave nothing to put after a selection, so the call gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    Entries, EnclosingPartsTest,
    testing::Values(
        EnclosingCase{"pair", "<b></b>", {}, std::pair<QString, QString>{"<b>", "</b>"}},
        EnclosingCase{"pairWithAttributes",
                      "<a></a>",
                      {"href=\"\"", "id=\"\""},
                      std::pair<QString, QString>{"<a href=\"\" id=\"\">", "</a>"}},
        EnclosingCase{"nested",
                      "<ul><li></li></ul>",
                      {},
                      std::pair<QString, QString>{"<ul>", "<li></li></ul>"}},
        // A character beyond the first plane counts once, as the caret does.
        EnclosingCase{"astralName",
                      QString::fromUtf8("<x\xF0\x9F\x98\x80></x\xF0\x9F\x98\x80>"),
                      {},
                      std::pair<QString, QString>{QString::fromUtf8("<x\xF0\x9F\x98\x80>"),
                                                  QString::fromUtf8("</x\xF0\x9F\x98\x80>")}},
        EnclosingCase{"voidHtml5", "<br>", {}, std::nullopt},
        EnclosingCase{"voidXhtml", "<hr />", {"noshade"}, std::nullopt},
        EnclosingCase{"openingOnly", "<p>", {}, std::nullopt},
        EnclosingCase{"attributesOnly", "", {"selected"}, std::nullopt}),
    ParamName());

// The parts are joined as given. Every expected rule ends in "{\r\r}", which leaves an empty line
// between the braces for declarations.
struct RuleCase
{
    const char *name;
    QString prefix;
    QString selector;
    QString pseudo;
    QString expected;
};

class BuildRuleTest : public testing::TestWithParam<RuleCase>
{};

TEST_P(BuildRuleTest, PutsThePartsTogetherUnchanged)
{
    const RuleCase &row = GetParam();
    EXPECT_EQ(buildRule(row.prefix, row.selector, row.pseudo), row.expected);
}

// Nothing is trimmed or checked. Blanks, a lone prefix and an entirely empty rule are all kept, so
// "ul li " and " :hover" join with two blanks between them.
INSTANTIATE_TEST_SUITE_P(
    Rules, BuildRuleTest,
    testing::Values(RuleCase{"selectorWithPseudo", "", "p", ":first-line", "p:first-line{\r\r}"},
                    RuleCase{"className", ".", "menu", "", ".menu{\r\r}"},
                    RuleCase{"identifier", "#", "menu", "", "#menu{\r\r}"},
                    RuleCase{"nothingTyped", "", "", "", "{\r\r}"},
                    RuleCase{"prefixOnly", ".", "", "", ".{\r\r}"},
                    RuleCase{"blanksKept", "", "ul li ", " :hover", "ul li  :hover{\r\r}"}),
    ParamName());

TEST(RuleCaret, CountsFromThePseudoClassPlaceholderToTheLineEnd)
{
    // The count is one more than the number of characters from the first "*" to the end of the
    // pseudo-class. That extra one matches the "{" that buildRule puts after it. ":nth-child(*)"
    // leaves "*)" plus one, which is 3. For ":lang(*):not(*)" only the first star counts, which
    // gives 10. "č" counts as one character, and with no star the result is 0.
    EXPECT_EQ(ruleCaretFromLineEnd(u":nth-child(*)"), 3);
    EXPECT_EQ(ruleCaretFromLineEnd(u":lang(*):not(*)"), 10);
    EXPECT_EQ(ruleCaretFromLineEnd(QString::fromUtf8(":x(*\xC4\x8D)")), 4);
    EXPECT_EQ(ruleCaretFromLineEnd(u":hover"), 0);
    EXPECT_EQ(ruleCaretFromLineEnd(u""), 0);
}

// "caretLeft" counts characters from the end of "text" back to the caret.
struct DeclarationCase
{
    const char *name;
    QString property;
    QString value;
    QString expected;
    int caretLeft;
};

class BuildDeclarationTest : public testing::TestWithParam<DeclarationCase>
{};

TEST_P(BuildDeclarationTest, PlacesTheCaret)
{
    const DeclarationCase &row = GetParam();
    const InsertedText declaration = buildDeclaration(row.property, row.value);
    EXPECT_EQ(declaration.text, row.expected);
    EXPECT_EQ(declaration.caretLeft, row.caretLeft);
}

// Property and value are joined by one blank and ended with ";". When the value holds a "*", the
// caret goes before its first star: "width: *px;" leaves "*px;", which is 4, and "margin: *px
// *px;" gives 8. An empty value puts the caret before ";" (1). A value without a star leaves the
// caret at the end (0).
INSTANTIATE_TEST_SUITE_P(
    Declarations, BuildDeclarationTest,
    testing::Values(
        DeclarationCase{"value", "color:", "red", "color: red;", 0},
        DeclarationCase{"emptyValueBeforeSemicolon", "text-align:", "", "text-align: ;", 1},
        DeclarationCase{"starBeforeTheStar", "width:", "*px", "width: *px;", 4},
        DeclarationCase{"starInside", "background-image:", "url(*)", "background-image: url(*);",
                        3},
        DeclarationCase{"firstStarOfTwo", "margin:", "*px *px", "margin: *px *px;", 8},
        // A star in the property with an empty value: the caret stays in the text, on the star.
        DeclarationCase{"starInPropertyEmptyValue", "*zoom:", "", "*zoom: ;", 8}),
    ParamName());

} // namespace
