// What typing does beyond inserting characters: trailing blanks and smart tabs.
#include "platform/source_editor.h"

#include "core/settings/color_scheme.h"

#include "support/param_name.h"
#include "support/typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Types `keys`: characters as they stand, with "\n" for Enter, "\t" for Tab, "\b" for
// Backspace and "↓" for Down.
void type(SourceEditor &editor, const QString &keys)
{
    // Tab, Backspace and U+2193 become key clicks; every other character goes through typeText one
    // at a time.
    for (QChar c : keys) {
        if (c == QLatin1Char('\t')) {
            QTest::keyClick(&editor, Qt::Key_Tab);
        } else if (c == QLatin1Char('\b')) {
            QTest::keyClick(&editor, Qt::Key_Backspace);
        } else if (c == QChar(0x2193)) {
            QTest::keyClick(&editor, Qt::Key_Down);
        } else {
            typeText(&editor, QString(c));
        }
    }
}

// One trim scenario: the starting bytes, a 1-based caret (line, column), the keys to type and the
// bytes expected after.
struct TrimCase
{
    const char *name;
    QByteArray start;
    TextPosition caret;
    const char *keys;
    QByteArray text;
};

class TrailingBlanksTest : public testing::TestWithParam<TrimCase>
{};

TEST_P(TrailingBlanksTest, AnEditedLineLosesThemWhenTheCaretLeaves)
{
    const TrimCase &c = GetParam();
    SourceEditor editor;
    editor.loadBytes(c.start);
    editor.setCaret(c.caret);
    type(editor, QString::fromUtf8(c.keys));
    EXPECT_EQ(editor.bytes(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TrailingBlanksTest,
    testing::Values(
        TrimCase{"enterWithoutIndent", "", {1, 1}, "abc   \n", "abc\n"},
        TrimCase{"enterAfterIndentedLine", "", {1, 1}, "    abc   \n", "    abc\n    "},
        TrimCase{"indentOnlyLineBetweenTags",
                 "",
                 {1, 1},
                 "        <div>\n\n</div>",
                 "        <div>\n\n        </div>"},
        TrimCase{"blanksLeftByEnterMidLine", "ab  cd", {1, 5}, "\n", "ab\ncd"},
        TrimCase{"untouchedLineKeepsItsBlanks", "keep   \nx", {2, 2}, "y\n", "keep   \nxy\n"},
        TrimCase{"tabsCountAsBlanks", "a\t \nb", {1, 1}, "c↓", "ca\nb"}),
    ParamName());

TEST(TrailingBlanks, LeftByAnyKeyThatMovesTheCaret)
{
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home}) {
        SourceEditor editor;
        editor.loadBytes("one\ntwo\nthree");
        editor.setCaret({2, 4});
        type(editor, "   ");
        QTest::keyClick(&editor, key, key == Qt::Key_Home ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(editor.lineAt(2), "two") << int(key);
    }
}

// The editor is shown so the mouse click reaches the viewport. The click lands just right of the
// gutter on the first line, which moves the caret off the line holding only auto-indent.
TEST(TrailingBlanks, AutoIndentLeftByAClickIsTrimmed)
{
    SourceEditor editor;
    editor.resize(400, 300);
    editor.show();
    type(editor, "    <p>\n");
    // ASSERT stops the test if auto-indent did not leave "    ", since the trim check would then
    // prove nothing.
    ASSERT_EQ(editor.bytes(), "    <p>\n    ");
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {},
                      QPoint(editor.gutterPixelWidth() + 3, 3));
    EXPECT_EQ(editor.bytes(), "    <p>\n");
}

// One smart-tab scenario: the starting text, caret, keys, and the caret and bytes expected after.
struct SmartTabCase
{
    const char *name;
    QByteArray start;
    TextPosition caret;
    const char *keys;
    TextPosition end;
    QByteArray text;
};

class SmartTabsTest : public testing::TestWithParam<SmartTabCase>
{};

TEST_P(SmartTabsTest, TabAndBackspaceFollowTheWordsAbove)
{
    const SmartTabCase &c = GetParam();
    SourceEditor editor;
    editor.loadBytes(c.start);
    editor.setCaret(c.caret);
    type(editor, QString::fromUtf8(c.keys));
    EXPECT_EQ(editor.caret(), c.end);
    EXPECT_EQ(editor.bytes(), c.text);
}

// Worked cases: the words of "  foo bar baz" start at columns 3, 7 and 11, so Tabs from column 1
// go to 3, 7 and 11, inserting blanks. Past the last word, 11 goes to 17, and with no line above,
// 1 goes to 9. Empty and blank-only lines are skipped in favour of the nearest line with words.
// Backspace in blanks steps back to the previous word start (11 to 7, 7 to 3, 17 to 11), but after
// text it deletes one character.
INSTANTIATE_TEST_SUITE_P(
    Keys, SmartTabsTest,
    testing::Values(
        SmartTabCase{"firstWord", "  foo bar baz\n", {2, 1}, "\t", {2, 3}, "  foo bar baz\n  "},
        SmartTabCase{
            "secondWord", "  foo bar baz\n", {2, 1}, "\t\t", {2, 7}, "  foo bar baz\n      "},
        SmartTabCase{
            "thirdWord", "  foo bar baz\n", {2, 1}, "\t\t\t", {2, 11}, "  foo bar baz\n          "},
        SmartTabCase{"pastTheLastWord",
                     "  foo bar baz\n",
                     {2, 1},
                     "\t\t\t\t",
                     {2, 17},
                     "  foo bar baz\n                "},
        SmartTabCase{"overEmptyLines",
                     "  foo bar\n\n   \n",
                     {4, 1},
                     "\t\tx",
                     {4, 8},
                     "  foo bar\n\n   \n      x"},
        SmartTabCase{
            "midLineMovesTheRest", "  foo bar\nab", {2, 2}, "\t", {2, 3}, "  foo bar\na b"},
        SmartTabCase{"noLineAbove", "x", {1, 1}, "\t", {1, 9}, "        x"},
        SmartTabCase{"backspaceGoesBackByWords",
                     "  foo bar baz\n          x",
                     {2, 11},
                     "\b",
                     {2, 7},
                     "  foo bar baz\n      x"},
        SmartTabCase{"backspaceTwice",
                     "  foo bar baz\n          x",
                     {2, 11},
                     "\b\b",
                     {2, 3},
                     "  foo bar baz\n  x"},
        SmartTabCase{"backspaceFromATabStop",
                     "  foo bar baz\n                x",
                     {2, 17},
                     "\b",
                     {2, 11},
                     "  foo bar baz\n          x"},
        SmartTabCase{"backspaceAfterTextDeletesOne",
                     "  foo bar\n  ab  ",
                     {2, 7},
                     "\b",
                     {2, 6},
                     "  foo bar\n  ab "},
        SmartTabCase{
            "tabThenBackspace", "  foo bar baz\n", {2, 1}, "\t\t\b", {2, 3}, "  foo bar baz\n  "}),
    ParamName());

// With a selection over several lines, Tab indents each line by eight blanks instead of aligning
// to the words above.
TEST(SmartTabs, ASelectionOfSeveralLinesIsStillIndentedAsABlock)
{
    SourceEditor editor;
    editor.loadBytes("  foo bar\na\nb");
    editor.setSelectionRange({2, 1}, {3, 2});
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(editor.bytes(), "  foo bar\n        a\n        b");
}

TEST(SmartTabs, BackspaceInVirtualSpaceStepsBackWithoutAddingBlanks)
{
    SourceEditor editor;
    editor.loadBytes("  foo bar baz\n");
    editor.setCaret({2, 11});
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.caret(), (TextPosition{2, 7}));
    EXPECT_EQ(editor.bytes(), "  foo bar baz\n");
}

} // namespace

namespace {

// Alt+E is pressed with a selection, then Alt and Alt+Shift with Q, X and 1. No letter is typed
// and the editor reports no changes.
TEST(AltChords, NeverTypeTheirLetter)
{
    SourceEditor editor;
    editor.loadBytes("ab");
    editor.setSelectionRange({1, 1}, {1, 3});
    QTest::keyClick(&editor, Qt::Key_E, Qt::AltModifier);
    for (const Qt::Key key : {Qt::Key_Q, Qt::Key_X, Qt::Key_1}) {
        QTest::keyClick(&editor, key, Qt::AltModifier);
        QTest::keyClick(&editor, key, Qt::AltModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(editor.bytes(), "ab");
    EXPECT_FALSE(editor.hasChanges());
    // The component's own Alt commands still work: Alt+Shift+Right widens a column selection.
    editor.setCaret({1, 1});
    QTest::keyClick(&editor, Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(editor.hasColumnSelection());
    EXPECT_EQ(editor.selectionText(), "a\n");
}

} // namespace

namespace {

// Caret before and after one Left press, 1-based.
struct LeftCase
{
    const char *name;
    TextPosition from;
    TextPosition expected;
};

class LeftArrowTest : public testing::TestWithParam<LeftCase>
{};

TEST_P(LeftArrowTest, AtColumnOneGoesToTheEndOfThePreviousLine)
{
    SourceEditor editor;
    editor.loadBytes("first\nsecond\n\tthird\nfourth");
    editor.setCaret(GetParam().from);
    QTest::keyClick(&editor, Qt::Key_Left);
    EXPECT_EQ(editor.caret(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, LeftArrowTest,
                         testing::Values(LeftCase{"lineTwo", {2, 1}, {1, 6}},
                                         LeftCase{"afterATabbedLine", {4, 1}, {3, 14}},
                                         LeftCase{"lineOne", {1, 1}, {1, 1}},
                                         LeftCase{"midLine", {2, 3}, {2, 2}},
                                         LeftCase{"beyondTheLineEnd", {1, 9}, {1, 8}}),
                         ParamName());

} // namespace

namespace {

struct ChordCase
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Carried as the key event's text, so the editor sees what a desktop keyboard would hand over.
    const char *text; // what the keyboard reports the chord types
};

class ChordTest : public testing::TestWithParam<ChordCase>
{};

// The text a desktop's keyboard hands over with a chord is the character of the key alone (or a
// control character): none of it belongs in the document.
TEST_P(ChordTest, TypesNothingAndTouchesNoLine)
{
    // The events are built by hand so that each carries the chord's text along with its key and
    // modifiers. Both press and release are sent, as a real keystroke would send them.
    SourceEditor editor;
    editor.loadBytes("one\ntwo");
    editor.setCaret({1, 2});
    const ChordCase &c = GetParam();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
    QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, QString::fromUtf8(c.text));
    QApplication::sendEvent(&editor, &press);
    QApplication::sendEvent(&editor, &release);
    EXPECT_EQ(editor.bytes(), "one\ntwo");
    EXPECT_FALSE(editor.hasChanges());
}

// Each case pairs a Ctrl, Ctrl+Shift or Meta chord with the character or control character it
// reports; none of them may reach the document.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChordTest,
    testing::Values(ChordCase{"ctrlOne", Qt::Key_1, Qt::ControlModifier, "1"},
                    ChordCase{"ctrlPeriod", Qt::Key_Period, Qt::ControlModifier, "."},
                    ChordCase{"ctrlComma", Qt::Key_Comma, Qt::ControlModifier, ","},
                    ChordCase{"ctrlSemicolon", Qt::Key_Semicolon, Qt::ControlModifier, ";"},
                    ChordCase{"ctrlApostrophe", Qt::Key_Apostrophe, Qt::ControlModifier, "'"},
                    ChordCase{"ctrlEqual", Qt::Key_Equal, Qt::ControlModifier, "="},
                    ChordCase{"ctrlZero", Qt::Key_0, Qt::ControlModifier, "0"},
                    ChordCase{"ctrlPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier,
                              "+"},
                    ChordCase{"ctrlShiftSeven", Qt::Key_Ampersand,
                              Qt::ControlModifier | Qt::ShiftModifier, "&"},
                    // The component's own line keys that no menu shows are off.
                    ChordCase{"ctrlLCutsNoLine", Qt::Key_L, Qt::ControlModifier, "\x0c"},
                    ChordCase{"ctrlTSwapsNoLines", Qt::Key_T, Qt::ControlModifier, "\x14"},
                    ChordCase{"ctrlShiftTCopiesNoLine", Qt::Key_T,
                              Qt::ControlModifier | Qt::ShiftModifier, "\x14"},
                    ChordCase{"ctrlULowersNothing", Qt::Key_U, Qt::ControlModifier, "\x15"},
                    ChordCase{"ctrlShiftBackspace", Qt::Key_Backspace,
                              Qt::ControlModifier | Qt::ShiftModifier, "\x08"},
                    ChordCase{"ctrlShiftDelete", Qt::Key_Delete,
                              Qt::ControlModifier | Qt::ShiftModifier, "\x7f"},
                    ChordCase{"metaA", Qt::Key_A, Qt::MetaModifier, "a"}),
    ParamName());

// Ctrl+Right from column 1 of "one two" lands on column 5, the start of "two". Ctrl+Delete there
// removes "two" and leaves "one ".
TEST(CtrlChords, KeepTheComponentsMovesAndWordKeys)
{
    SourceEditor editor;
    editor.loadBytes("one two");
    editor.setCaret({1, 1});
    QTest::keyClick(&editor, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(editor.caret(), (TextPosition{1, 5}));
    QTest::keyClick(&editor, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(editor.bytes(), "one ");
}

} // namespace

// Colouring marks where blocks start and end for the folding margin; the component tells of
// those marks as it tells of edits, and they are not edits: walking through a freshly coloured
// page keeps every trailing blank and changes nothing.
TEST(TrailingBlanks, ColouringWithTheFoldingMarginIsNoEdit)
{
    // Several lines end in spaces or a tab, so any trimming on leaving a line would show up in the
    // bytes.
    const QByteArray page = "<div>   \n  <p>x</p>  \n</div>\t\n<ul>\n</ul> ";
    SourceEditor editor;
    editor.setHighlighter(Highlighter::Html, ColorSchemes{});
    editor.setFoldMarginShown(true);
    editor.resize(400, 300);
    editor.show();
    editor.loadBytes(page);
    // The repaint and processEvents let colouring and fold marks finish before the revision is
    // taken, so only the walk below is measured.
    editor.viewport()->repaint();
    QApplication::processEvents();
    const quint64 revision = editor.revision();
    for (int line = 1; line < editor.lineCount(); ++line) {
        QTest::keyClick(&editor, Qt::Key_Down);
    }
    EXPECT_EQ(editor.bytes(), page);
    EXPECT_FALSE(editor.hasChanges());
    EXPECT_EQ(editor.revision(), revision);
}
