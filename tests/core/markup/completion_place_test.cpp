/*
 * Checks completionPlaceAt, which reads the text before and after the caret in a file of a given
 * highlighter kind. It tells what can be completed there: a tag, an attribute of an element, a CSS
 * property or value, a script name, a PHP name, or nothing. For any kind but None, each row also
 * gives the word typed so far and the element or property it belongs to. It also gives whether the
 * name continues after the caret and how many name characters follow. The rows are grouped as
 * markup, style sheets and scripts, and nameRunBefore is checked on its own.
 */
#include "core/documents/document.h"
#include "core/markup/completion_place.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

using K = CompletionKind;
using H = Highlighter;

// The defaults leave word and context empty, written false and wordAfter 0, so most rows give only
// the kind and the word.
struct PlaceCase
{
    const char *name;
    Highlighter file;
    const char *before;
    const char *after;
    CompletionKind kind;
    const char *word = "";
    const char *context = ""; // the element of an attribute, the property of a value
    bool written = false;
    // The number of name characters right after the caret, for example 2 for "iv" when "<d" is
    // followed by "iv>text".
    qsizetype wordAfter = 0;
};

class CompletionPlaceTest : public testing::TestWithParam<PlaceCase>
{};

TEST_P(CompletionPlaceTest, TellsWhatTheCaretStandsIn)
{
    const PlaceCase &c = GetParam();
    // after decides what follows the word. " class=\"x\">" marks the tag as written with 0 name
    // characters after it, while " <p>x</p>" does not mark it as written.
    const CompletionPlace place = completionPlaceAt(c.file, c.before, c.after);
    ASSERT_EQ(place.kind, c.kind);
    // For None no other member is checked.
    if (c.kind == K::None) {
        return;
    }
    EXPECT_EQ(place.word, QByteArray(c.word));
    // One context column: for a value it is the property, and for any other kind it is the
    // element. Tags and properties leave it empty.
    EXPECT_EQ(c.kind == K::Value ? place.property : place.element, QByteArray(c.context));
    EXPECT_EQ(place.written, c.written);
    EXPECT_EQ(place.wordAfter, c.wordAfter);
}

// Quotes are followed, so a '<' or '>' inside an attribute value neither starts nor ends a tag,
// while an apostrophe or a lone '<' in text opens nothing. The caret inside a value, in a closing
// tag, in a doctype, in a comment or in text between tags gives None. So does a highlighter of
// None. A PHP file completes tags in its markup.
INSTANTIATE_TEST_SUITE_P(
    Markup, CompletionPlaceTest,
    testing::Values(
        PlaceCase{"tagName", H::Html, "<p>text <di", "", K::Tag, "di"},
        PlaceCase{"tagRightAfterLessThan", H::Html, "<body>\n<", "\n</body>", K::Tag, ""},
        PlaceCase{"tagInPhpFileMarkup", H::Php, "<?php x(); ?>\n<ta", "", K::Tag, "ta"},
        PlaceCase{"tagWrittenAlready", H::Html, "<di", " class=\"x\">", K::Tag, "di", "", true},
        PlaceCase{"tagNameEditedInTheMiddle", H::Html, "<d", "iv>text", K::Tag, "d", "", true, 2},
        PlaceCase{"tagFollowedByAnotherTag", H::Html, "<di", " <p>x</p>", K::Tag, "di"},
        PlaceCase{"attributeName", H::Html, "<a hr", "", K::Attribute, "hr", "a"},
        PlaceCase{"attributeAfterAValue", H::Html, "<a href=\"x.html\" ti", ">", K::Attribute, "ti",
                  "a"},
        PlaceCase{"attributeAfterSingleQuotes", H::Html, "<a title='a > b' cl", "", K::Attribute,
                  "cl", "a"},
        PlaceCase{"attributeAfterTheName", H::Html, "<IMG ", "", K::Attribute, "", "IMG"},
        PlaceCase{"attributeOnTheNextLine", H::Html, "<input type=\"text\"\n  na", "", K::Attribute,
                  "na", "input"},
        PlaceCase{"attributeBeforeItsEquals", H::Html, "<a hr", "ef=\"x\"", K::Attribute, "hr", "a",
                  true, 2},
        PlaceCase{"attributeWithHyphen", H::Html, "<div aria-la", "", K::Attribute, "aria-la",
                  "div"},
        PlaceCase{"inAttributeValue", H::Html, "<a href=\"ti", "", K::None},
        PlaceCase{"inUnquotedValue", H::Html, "<a href=ti", "", K::None},
        PlaceCase{"lessThanInAValue", H::Html, "<p title=\"<di", "", K::None},
        PlaceCase{"attributeAfterAValueHoldingALessThan", H::Html,
                  "<a onclick=\"if (a<b) go()\" cl", "", K::Attribute, "cl", "a"},
        PlaceCase{"attributeAfterAValueHoldingATag", H::Html, "<abbr title=\"<b>x</b>\" cl", "",
                  K::Attribute, "cl", "abbr"},
        PlaceCase{"tagAfterAnApostropheInText", H::Html, "<p>don't <di", "", K::Tag, "di"},
        PlaceCase{"tagAfterALessThanInText", H::Html, "<p>a<b and <di", "", K::Tag, "di"},
        PlaceCase{"closingTag", H::Html, "<p>a</p", "", K::None},
        PlaceCase{"doctype", H::Html, "<!DOC", "", K::None},
        PlaceCase{"textBetweenTags", H::Html, "<p>co", "", K::None},
        PlaceCase{"lessThanInText", H::Html, "a < b", "", K::None},
        PlaceCase{"htmlComment", H::Html, "<!-- see <di", "", K::None},
        PlaceCase{"afterAComment", H::Html, "<!-- x --><di", "", K::Tag, "di"},
        PlaceCase{"plainText", H::None, "<di", "", K::None}),
    ParamName());

// Inside a rule body, a word before a colon is a property and a word after it is a value of that
// property. Selectors, comments and strings give None, and so does a caret after a blank that
// follows a property word. A style attribute counts as a list of declarations, but another
// attribute's value does not. A ';', '{', '}' or quote inside a string, a url() or a closed
// comment does not move where the declaration starts.
INSTANTIATE_TEST_SUITE_P(
    StyleSheets, CompletionPlaceTest,
    testing::Values(
        PlaceCase{"styleBlockProperty", H::Html, "<style>\np {\n  co", "", K::Property, "co"},
        PlaceCase{"styleBlockSecondProperty", H::Html, "<style>p { color: red; ma", "", K::Property,
                  "ma"},
        PlaceCase{"styleBlockValue", H::Html, "<style>p { color: re", "", K::Value, "re", "color"},
        PlaceCase{"styleBlockValueRightAfterColon", H::Html, "<style>p{margin:", "", K::Value, "",
                  "margin"},
        PlaceCase{"styleBlockSelector", H::Html, "<style>\nbo", "", K::None},
        PlaceCase{"styleBlockAfterARule", H::Html, "<style>p { a: b }\nh1:ho", "", K::None},
        PlaceCase{"styleBlockComment", H::Html, "<style>p { /* co", "", K::None},
        PlaceCase{"afterTheStyleBlock", H::Html, "<style>p{}</style>\n<di", "", K::Tag, "di"},
        PlaceCase{"styleAttributeProperty", H::Html, "<p style=\"co", "\">", K::Property, "co"},
        PlaceCase{"styleAttributeValue", H::Html, "<p style=\"color: red; font-weight: bo", "",
                  K::Value, "bo", "font-weight"},
        PlaceCase{"styleAttributeSingleQuoted", H::Html, "<p style='margin: 0; pa", "", K::Property,
                  "pa"},
        PlaceCase{"otherAttributeValue", H::Html, "<p title=\"color: re", "", K::None},
        PlaceCase{"cssFileProperty", H::Css, "a:hover {\n  text-de", "", K::Property, "text-de"},
        PlaceCase{"cssFilePropertyBeforeItsColon", H::Css, "p { co", "lor: red; }", K::Property,
                  "co", "", true, 3},
        PlaceCase{"cssFileValueAfterAUrl", H::Css, "a { background: url(http://x/) no-re", "",
                  K::Value, "no-re", "background"},
        PlaceCase{"cssFileString", H::Css, "p { font-family: \"Ari", "", K::None},
        PlaceCase{"cssFileSelector", H::Css, "p:ho", "", K::None},
        PlaceCase{"cssFileComment", H::Css, "p { /* co", "", K::None},
        PlaceCase{"cssFileAfterComment", H::Css, "p { /* x */ co", "", K::Property, "co"},
        PlaceCase{"cssFileWordAfterBlank", H::Css, "p { co ", "", K::None},
        // A ";", "{" or "}" in a string or a comment ends no declaration.
        PlaceCase{"styleBlockValueAfterADataUrl", H::Html,
                  "<style>p { background: url(\"data:image/png;base64,AA\") no-re", "", K::Value,
                  "no-re", "background"},
        PlaceCase{"styleAttributeValueAfterAQuotedFont", H::Html,
                  "<p style=\"font-family: 'A;B', ser", "", K::Value, "ser", "font-family"},
        PlaceCase{"cssFileAfterACommentWithASemicolon", H::Css, "p { color: red; /* a; b */ co", "",
                  K::Property, "co"},
        PlaceCase{"cssFileAfterACommentWithABrace", H::Css, "p { /* } */ co", "", K::Property,
                  "co"},
        PlaceCase{"cssFileAfterAQuoteInAClosedComment", H::Css, "/* don't\n */ p { co", "",
                  K::Property, "co"},
        PlaceCase{"cssFileSelectorAfterAStringWithABrace", H::Css, "p { content: \"{\" }\na:ho", "",
                  K::None}),
    ParamName());

// Script names keep their dots, and PHP names keep "$x->" or "Class::" in front, so the whole
// joined word is passed on. Strings, template strings, comments and numbers give None, and so does
// a PHP '#' comment, though "#[" is not treated as one. Inside a script a '<' is a comparison, not
// a tag, and after "</script>" tags complete again. PHP inside a style attribute is still
// completed as PHP.
INSTANTIATE_TEST_SUITE_P(
    Scripts, CompletionPlaceTest,
    testing::Values(
        PlaceCase{"scriptBlock", H::Html, "<script>\nvar x = docu", "", K::Script, "docu"},
        PlaceCase{"scriptJoinedName", H::Html, "<script>Array.fr", "", K::Script, "Array.fr"},
        PlaceCase{"scriptAfterDot", H::Html, "<script>document.", "", K::Script, "document."},
        PlaceCase{"scriptString", H::Html, "<script>x = 'docu", "", K::None},
        PlaceCase{"scriptTemplateString", H::Html, "<script>x = `a ${b} docu", "", K::None},
        PlaceCase{"scriptAfterString", H::Html, "<script>x = 'a' + docu", "", K::Script, "docu"},
        PlaceCase{"scriptLineComment", H::Html, "<script>// docu", "", K::None},
        PlaceCase{"scriptBlockComment", H::Html, "<script>/* a\n docu", "", K::None},
        PlaceCase{"scriptLessThanIsNoTag", H::Html, "<script>if (a <b", "", K::Script, "b"},
        PlaceCase{"afterTheScript", H::Html, "<script>x</script><di", "", K::Tag, "di"},
        PlaceCase{"jsFile", H::JavaScript, "window.al", "", K::Script, "window.al"},
        PlaceCase{"jsFileNumber", H::JavaScript, "x = 1.5", "", K::None},
        PlaceCase{"phpBlock", H::Php, "<p><?php echo str_re", "", K::Php, "str_re"},
        PlaceCase{"phpShortEcho", H::Php, "<?= htmlspec", "", K::Php, "htmlspec"},
        PlaceCase{"phpMethod", H::Php, "<?php $list->app", "", K::Php, "$list->app"},
        PlaceCase{"phpStatic", H::Php, "<?php PDO::ATTR", "", K::Php, "PDO::ATTR"},
        PlaceCase{"phpHashComment", H::Php, "<?php # str", "", K::None},
        PlaceCase{"phpAttributeIsNoComment", H::Php, "<?php #[Depr", "", K::Php, "Depr"},
        PlaceCase{"phpString", H::Php, "<?php $a = \"str", "", K::None},
        PlaceCase{"phpInsideAStyleAttribute", H::Php, "<p style=\"<?php echo col", "", K::Php,
                  "col"}),
    ParamName());

// Counts back from the end to the first character that cannot be part of a name. '$' counts, while
// '.', '-', '<' and a blank stop the count, and an empty string gives 0.
TEST(NameRunBefore, CountsTheNameCharactersBeforeTheCaret)
{
    EXPECT_EQ(nameRunBefore("<di"), 2);
    EXPECT_EQ(nameRunBefore("x.$el"), 3);
    EXPECT_EQ(nameRunBefore("a-b"), 1);
    EXPECT_EQ(nameRunBefore("p "), 0);
    EXPECT_EQ(nameRunBefore(""), 0);
}

} // namespace
