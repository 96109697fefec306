// What typing and the comment command do in the editor: closing tags and comments by the place.
#include "core/documents/document.h"
#include "core/settings/color_scheme.h"
#include "platform/source_editor.h"

#include "support/param_name.h"
#include "support/typing.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Each case types into an empty document under the given colouring; text is the expected bytes and
// caret the expected 1-based line and column afterwards.
struct TypedCase
{
    const char *name;
    Highlighter colouring;
    const char *typed;
    QByteArray text;
    TextPosition caret;
};

class TypedTagTest : public testing::TestWithParam<TypedCase>
{};

// The caret stays where typing left it, before the inserted closing tag: "<div class=\"x\">" is 15
// characters long, so the caret is at column 16.
TEST_P(TypedTagTest, ClosesWhatTheColouringCallsMarkup)
{
    const TypedCase &c = GetParam();
    SourceEditor editor;
    editor.setHighlighter(c.colouring, ColorSchemes{});
    editor.loadBytes({});
    typeText(&editor, QString::fromUtf8(c.typed));
    EXPECT_EQ(editor.bytes(), c.text);
    EXPECT_EQ(editor.caret(), c.caret);
}

// Void elements such as br get no closing tag. Typing "</" or a whole closing tag over one that
// was put in steps over it instead of doubling it: in "<ul><li>a</" the "</" completes "</li>" and
// leaves the caret at 15, before "</ul>". Only markup is closed, in HTML and PHP; CSS, script
// files and no colouring leave the text as typed.
INSTANTIATE_TEST_SUITE_P(
    Typing, TypedTagTest,
    testing::Values(
        TypedCase{
            "div", Highlighter::Html, "<div class=\"x\">", "<div class=\"x\"></div>", {1, 16}},
        TypedCase{"br", Highlighter::Html, "<br>", "<br>", {1, 5}},
        TypedCase{"typedOnInside", Highlighter::Html, "<p>a", "<p>a</p>", {1, 5}},
        TypedCase{"slashStepsOverTheClosingTagPutIn",
                  Highlighter::Html,
                  "<ul><li>a</",
                  "<ul><li>a</li></ul>",
                  {1, 15}},
        TypedCase{
            "closingTypedByHandStaysOne", Highlighter::Html, "<p>hi</p>", "<p>hi</p>", {1, 10}},
        TypedCase{"closingTypedByHandAfterCompletion",
                  Highlighter::Html,
                  "<b>x</b>y",
                  "<b>x</b>y",
                  {1, 10}},
        TypedCase{"otherTextAfterCompletionStays", Highlighter::Html, "<i></a", "<i></i>a", {1, 9}},
        TypedCase{"php", Highlighter::Php, "<b>", "<b></b>", {1, 4}},
        TypedCase{"notInCss", Highlighter::Css, "<b>", "<b>", {1, 4}},
        TypedCase{"notInScriptFiles", Highlighter::JavaScript, "x = '<b>", "x = '<b>", {1, 9}},
        TypedCase{"notWithoutColouring", Highlighter::None, "<b>", "<b>", {1, 4}}),
    ParamName());

// A single changed signal shows that ">" and its closing tag form one edit. After loading
// "<ul><li>a" with no closing tags put in, each "</" closes the innermost open element, first li
// and then ul, leaving the caret at column 20, just past the 19 characters.
TEST(TypedTags, TheClosingTagIsPartOfTheKeysEditAndCanBeSwitchedOff)
{
    SourceEditor editor;
    editor.setHighlighter(Highlighter::Html, ColorSchemes{});
    editor.loadBytes("<p");
    editor.setCaret({1, 3});
    QSignalSpy changed(&editor, &SourceEditor::changed);
    typeText(&editor, ">");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(editor.bytes(), "<p></p>");
    // An element opened before the aid was there gets its name completed.
    editor.loadBytes("<ul><li>a");
    editor.setCaret({1, 10});
    typeText(&editor, "</");
    EXPECT_EQ(editor.bytes(), "<ul><li>a</li>");
    typeText(&editor, "</");
    EXPECT_EQ(editor.bytes(), "<ul><li>a</li></ul>");
    EXPECT_EQ(editor.caret(), (TextPosition{1, 20}));
    editor.setTagsClosed(false);
    editor.loadBytes({});
    typeText(&editor, "<p>");
    EXPECT_EQ(editor.bytes(), "<p>");
}

// anchor and caret give the selection before the command, and toggled is the text expected after
// one toggle.
struct CommentPlaceCase
{
    const char *name;
    Highlighter colouring;
    QByteArray text;
    TextPosition anchor;
    TextPosition caret;
    QByteArray toggled;
};

class CommentPlaceTest : public testing::TestWithParam<CommentPlaceCase>
{};

// changed fires once even when several lines are wrapped, so the toggle counts as one edit.
TEST_P(CommentPlaceTest, UsesTheLanguageOfThePlaceInOneEdit)
{
    const CommentPlaceCase &c = GetParam();
    SourceEditor editor;
    editor.setHighlighter(c.colouring, ColorSchemes{});
    editor.loadBytes(c.text);
    editor.setSelectionRange(c.anchor, c.caret);
    QSignalSpy changed(&editor, &SourceEditor::changed);
    editor.toggleComment();
    EXPECT_EQ(editor.bytes(), c.toggled);
    EXPECT_EQ(changed.count(), 1);
    // The lines stay selected, so the command undoes itself at once.
    editor.toggleComment();
    EXPECT_EQ(editor.bytes(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CommentPlaceTest,
    testing::Values(CommentPlaceCase{"htmlCaretLine",
                                     Highlighter::Html,
                                     "<p>\n  <b>x</b>\n</p>",
                                     {2, 3},
                                     {2, 3},
                                     "<p>\n  <!-- <b>x</b> -->\n</p>"},
                    CommentPlaceCase{"htmlSelectedLines",
                                     Highlighter::Html,
                                     "<ul>\n<li>a</li>\n</ul>",
                                     {1, 1},
                                     {2, 2},
                                     "<!-- <ul>\n<li>a</li> -->\n</ul>"},
                    CommentPlaceCase{"styleBlock",
                                     Highlighter::Html,
                                     "<style>\n  p { }\n</style>",
                                     {2, 1},
                                     {2, 1},
                                     "<style>\n  /* p { } */\n</style>"},
                    CommentPlaceCase{"scriptBlock",
                                     Highlighter::Html,
                                     "<script>\n  a();\n</script>",
                                     {2, 1},
                                     {2, 1},
                                     "<script>\n  // a();\n</script>"},
                    CommentPlaceCase{"phpBlock",
                                     Highlighter::Php,
                                     "<?php\necho 1;\n?>",
                                     {2, 1},
                                     {2, 1},
                                     "<?php\n// echo 1;\n?>"},
                    CommentPlaceCase{"markupOfAPhpFile",
                                     Highlighter::Php,
                                     "<?php echo 1 ?>\n<p>",
                                     {2, 1},
                                     {2, 1},
                                     "<?php echo 1 ?>\n<!-- <p> -->"},
                    CommentPlaceCase{
                        "cssFile", Highlighter::Css, "a { }", {1, 1}, {1, 1}, "/* a { } */"},
                    CommentPlaceCase{"scriptFile",
                                     Highlighter::JavaScript,
                                     "a();\nb();",
                                     {1, 1},
                                     {2, 3},
                                     "// a();\n// b();"}),
    ParamName());

} // namespace

namespace {

// From column 3, inside the name of "<div>", the jump skips the nested pair and lands at 3:3 on
// the name in "</DIV>", so tag names match regardless of case. Jumping back lands at 1:2, the
// start of the opening name. selectElement takes the whole element around the caret, tags
// included.
TEST(MatchingTags, JumpSelectAndMarkThePartner)
{
    SourceEditor editor;
    editor.setHighlighter(Highlighter::Html, ColorSchemes{});
    editor.loadBytes("<div>\n  <div>x</div>\n</DIV>\n<p>");
    editor.setCaret({1, 3});
    ASSERT_TRUE(editor.goToMatchingTag());
    EXPECT_EQ(editor.caret(), (TextPosition{3, 3}));
    ASSERT_TRUE(editor.goToMatchingTag());
    EXPECT_EQ(editor.caret(), (TextPosition{1, 2}));
    editor.setCaret({2, 5});
    ASSERT_TRUE(editor.selectElement());
    EXPECT_EQ(editor.selectionText(), "<div>x</div>");
    // An element never closed has no partner; the caret stays.
    editor.setCaret({4, 2});
    EXPECT_FALSE(editor.goToMatchingTag());
    EXPECT_FALSE(editor.selectElement());
    EXPECT_EQ(editor.caret(), (TextPosition{4, 2}));
    EXPECT_FALSE(editor.hasChanges());
}

} // namespace
