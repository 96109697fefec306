// The completion list in the editor: opened by typing or on request, accepted with Enter or Tab as
// one edit, closed with Escape, always from the reference data handed over at that moment.
#include "core/documents/document.h"
#include "core/settings/color_scheme.h"
#include "core/webdata/style_file.h"
#include "core/webdata/tag_file.h"
#include "platform/source_editor.h"

#include "support/param_name.h"
#include "support/typing.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

const TagFile kTags(WebDataFile::parse(u"[<a></a>]\nhref\u00F7=\nhidden=\n"
                                       u"[<div></div>]\nclass\u00F7=\n"
                                       u"[<dir></dir>]\n[<br />]\n"));
const TagFile kOtherTags(WebDataFile::parse(u"[<main></main>]\n[<menu></menu>]\n"));
const StyleFile kStyles(WebDataFile::parse(u"[vlastnosti]\ncolor:=red|rgb(*)|blue\n"
                                           u"width:=*px|auto\n"));

class Completion : public testing::Test
{
protected:
    void SetUp() override
    {
        editor.setCompletionSource([this] { return reference; });
        editor.show();
        editor.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }

    void start(Highlighter colouring, const QByteArray &text)
    {
        editor.setHighlighter(colouring, ColorSchemes{});
        load(text);
    }
    // The text, with the caret at its end.
    void load(const QByteArray &text)
    {
        editor.loadBytes(text);
        editor.selectBytes(text.size(), text.size());
    }

    void key(Qt::Key k) { QTest::keyClick(&editor, k); }

    QString caretMarked() const
    {
        QByteArray text = editor.bytes();
        const TextPosition caret = editor.caret();
        qsizetype at = 0;
        for (int line = 1; line < caret.line; ++line) {
            at = text.indexOf('\n', at) + 1;
        }
        text.insert(at + caret.column - 1, '|');
        return QString::fromUtf8(text);
    }

    CompletionReference reference{.tags = &kTags, .styles = &kStyles};
    SourceEditor editor;
};

TEST_F(Completion, TypingATagsTwoLettersListsTheTagsAndEnterPutsInTheWholeTagAsOneEdit)
{
    start(Highlighter::Html, "<p>");
    typeText(&editor, "<di");
    ASSERT_TRUE(editor.completionShown());
    EXPECT_EQ(editor.completionEntries(), (QStringList{"dir", "div"}));
    typeText(&editor, "v");
    QSignalSpy changed(&editor, &SourceEditor::changed);
    key(Qt::Key_Return);
    EXPECT_EQ(caretMarked(), "<p><div>|</div>");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(editor.completionShown());
    // Typing goes on as typing: the next ">" closes nothing more, no list is left.
    typeText(&editor, "x");
    EXPECT_EQ(caretMarked(), "<p><div>x|</div>");
}

TEST_F(Completion, AttributesGoInWithTheCaretBetweenTheQuotes)
{
    start(Highlighter::Html, "<a ");
    typeText(&editor, "hr");
    ASSERT_EQ(editor.completionEntries(), QStringList{"href=\"\""});
    key(Qt::Key_Tab);
    EXPECT_EQ(caretMarked(), "<a href=\"|\"");
    // One that takes no value goes in as its name; Ctrl+Space's request lists all of the tag's.
    load("<a ");
    ASSERT_TRUE(editor.showCompletion());
    EXPECT_EQ(editor.completionEntries(), (QStringList{"href=\"\"", "hidden"}));
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(caretMarked(), "<a hidden|");
}

TEST_F(Completion, APropertyIsFollowedByItsValues)
{
    start(Highlighter::Css, "p {\n  ");
    typeText(&editor, "co");
    ASSERT_EQ(editor.completionEntries(), QStringList{"color:"});
    key(Qt::Key_Return);
    EXPECT_EQ(caretMarked(), "p {\n  color: |");
    QTRY_VERIFY(editor.completionShown());
    EXPECT_EQ(editor.completionEntries(), (QStringList{"red", "rgb(*)", "blue"}));
    typeText(&editor, "rg");
    key(Qt::Key_Return);
    EXPECT_EQ(caretMarked(), "p {\n  color: rgb(|)");
    // A value typed by hand opens its list at the colon.
    load("p { width");
    typeText(&editor, ":");
    ASSERT_EQ(editor.completionEntries(), (QStringList{"*px", "auto"}));
}

TEST_F(Completion, EscapeClosesTheListAndLeavesTheText)
{
    start(Highlighter::Html, "<style>p{ ");
    typeText(&editor, "wi");
    ASSERT_TRUE(editor.completionShown());
    key(Qt::Key_Escape);
    EXPECT_FALSE(editor.completionShown());
    EXPECT_EQ(caretMarked(), "<style>p{ wi|");
    // Typing on does not open it again for the same name.
    typeText(&editor, "d");
    EXPECT_FALSE(editor.completionShown());
}

TEST_F(Completion, TheReferenceAtTheMomentCountsAndCapitalsFollowIt)
{
    start(Highlighter::Html, "");
    typeText(&editor, "<m");
    EXPECT_FALSE(editor.showCompletion()); // no tag of this version begins so
    reference.tags = &kOtherTags;
    ASSERT_TRUE(editor.showCompletion());
    EXPECT_EQ(editor.completionEntries(), (QStringList{"main", "menu"}));
    key(Qt::Key_Escape);
    reference.tags = &kTags;
    reference.capitals = true;
    load("<");
    typeText(&editor, "di");
    ASSERT_EQ(editor.completionEntries(), (QStringList{"DIR", "DIV"}));
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(caretMarked(), "<DIV>|</DIV>");
}

TEST_F(Completion, TypingOpensNothingWhenSwitchedOffOrReadOnly)
{
    editor.setCompletionAutomatic(false);
    start(Highlighter::Html, "");
    typeText(&editor, "<di");
    EXPECT_FALSE(editor.completionShown());
    ASSERT_TRUE(editor.showCompletion()); // the request still works
    key(Qt::Key_Escape);
    editor.setCompletionAutomatic(true);
    load("<di");
    editor.setReadOnly(true);
    EXPECT_FALSE(editor.showCompletion());
    // Nothing fits: in a comment, in text, in a script with no names handed over.
    editor.setReadOnly(false);
    for (const QByteArray &text :
         {QByteArray("<!-- <di"), QByteArray("<p>di"), QByteArray("<script>do")}) {
        load(text);
        EXPECT_FALSE(editor.showCompletion()) << text.toStdString();
    }
}

TEST_F(Completion, EnterAfterANameTypedOutInFullStartsALine)
{
    reference.scriptNames = {"replace()", "return"};
    start(Highlighter::JavaScript, "if (x)\n    ");
    typeText(&editor, "re");
    ASSERT_EQ(editor.completionEntries(), (QStringList{"replace()", "return"}));
    typeText(&editor, "turn");
    ASSERT_TRUE(editor.completionShown());
    QSignalSpy changed(&editor, &SourceEditor::changed);
    key(Qt::Key_Return);
    EXPECT_EQ(caretMarked(), "if (x)\n    return\n    |");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(editor.completionShown());
}

TEST_F(Completion, AcceptingReplacesTheNameEditedInAWrittenTag)
{
    start(Highlighter::Html, "<d class=\"x\">");
    editor.selectBytes(2, 2);
    ASSERT_TRUE(editor.showCompletion());
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(caretMarked(), "<div| class=\"x\">");
}

struct WrapCase
{
    const char *name;
    Highlighter colouring;
    QByteArray text;
    qsizetype anchor;
    qsizetype caret;
    const char *typed;   // letters typed while the list is shown
    QByteArray expected; // empty: no list opens, nothing changes
    QByteArray selectedAfter;
};

class CompletionOverSelection : public Completion, public testing::WithParamInterface<WrapCase>
{};

// With text selected in markup, the list offers the tags; letters pick from it without typing
// over the selection, and the tag chosen goes around the selection in one edit (an empty element
// replaces it).
TEST_P(CompletionOverSelection, PutsTheTagChosenAroundTheSelection)
{
    const WrapCase &c = GetParam();
    start(c.colouring, c.text);
    editor.selectBytes(c.anchor, c.caret);
    if (c.expected.isEmpty()) {
        EXPECT_FALSE(editor.showCompletion());
        EXPECT_EQ(editor.bytes(), c.text);
        return;
    }
    ASSERT_TRUE(editor.showCompletion());
    EXPECT_EQ(editor.completionEntries(), (QStringList{"a", "br", "dir", "div"}));
    for (const char *t = c.typed; *t; ++t) {
        if (*t == '\b') {
            key(Qt::Key_Backspace);
        } else {
            typeText(&editor, QString(QLatin1Char(*t)));
        }
    }
    EXPECT_EQ(editor.bytes(), c.text) << "letters only pick";
    QSignalSpy changed(&editor, &SourceEditor::changed);
    key(Qt::Key_Return);
    EXPECT_EQ(editor.bytes(), c.expected);
    EXPECT_EQ(editor.selectionText().toUtf8(), c.selectedAfter);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(editor.completionShown());
}

INSTANTIATE_TEST_SUITE_P(
    Selections, CompletionOverSelection,
    testing::Values(
        WrapCase{"pair", Highlighter::Html, "<p>hello</p>", 3, 8, "div", "<p><div>hello</div></p>",
                 "hello"},
        WrapCase{"backwards", Highlighter::Html, "say hi", 6, 4, "a", "say <a>hi</a>", "hi"},
        // A letter taken back picks again; one that no tag goes on with is passed over.
        WrapCase{"backspace", Highlighter::Php, "<p>x</p>", 3, 4, "div\b", "<p><dir>x</dir></p>",
                 "x"},
        WrapCase{"unknownLetter", Highlighter::Html, "<p>x</p>", 3, 4, "dxiv",
                 "<p><div>x</div></p>", "x"},
        WrapCase{"emptyElementReplaces", Highlighter::Html, "a b c", 2, 3, "br", "a <br /> c", ""},
        WrapCase{"notInAStyleSheet", Highlighter::Css, "p { color: red }", 4, 9, "", "", ""},
        WrapCase{"notInAComment", Highlighter::Html, "<!-- note -->", 5, 9, "", "", ""}),
    ParamName());

} // namespace
