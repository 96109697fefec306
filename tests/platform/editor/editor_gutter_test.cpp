/*
 * Tests the line-number gutter, mostly through SourceEditor and once on a bare QsciScintilla: its
 * default margin, the pixel width chosen from the visible, numbers, width, digits and auto-size
 * settings, and the margin texts used when numbering from zero or padding with leading zeros. The
 * tests show that either of those two options switches margin 0 from the component's NumberMargin
 * to a right-justified text margin. In that mode only lines on screen get a text, and the texts
 * must follow scrolling and edits. The helpers read state back with raw Scintilla messages rather
 * than gutter getters, so each expectation checks what the component will actually draw. The file
 * also covers the gutter colour, the right edge line and extra line spacing.
 */
#include "platform/editor_component.h"
#include "platform/line_number_gutter.h"
#include "platform/source_editor.h"

#include "support/param_name.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

QByteArray numberedLines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i) {
        text += "line " + QByteArray::number(i);
        // No newline after the last line, so the document has exactly `count` lines and not an
        // extra empty one.
        if (i < count) {
            text += '\n';
        }
    }
    return text;
}

QByteArray marginText(const QsciScintilla &editor, int line)
{
    // The first call passes a null buffer and so only asks for the length of the line's margin
    // text.
    const long length =
        editor.SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, static_cast<unsigned long>(line),
                             static_cast<void *>(nullptr));
    // The buffer is sized to the reported length, so a line with no margin text comes back as an
    // empty array, which the tests compare with "".
    QByteArray text(int(length), '\0');
    editor.SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, static_cast<unsigned long>(line),
                         static_cast<void *>(text.data()));
    return text;
}

int lineNumberTextWidth(const QsciScintilla &editor, const QByteArray &text)
{
    // Measures `text` in pixels in the line-number style, the style the gutter draws with, so a
    // gutter wider than a run of nines is known to fit that many digits.
    return int(editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                    static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER),
                                    text.constData()));
}

// The defaults after loading are: visible, numbers shown, 3 digits, auto-size on, 50 pixels and
// the component's own NumberMargin.
TEST(EditorGutter, StartsAsTheDesignedFiftyPixelNumberMargin)
{
    SourceEditor editor;
    editor.loadBytes("a\nb");
    EXPECT_TRUE(editor.gutter().isVisible());
    EXPECT_TRUE(editor.gutter().numbersVisible());
    EXPECT_EQ(editor.gutter().digits(), 3);
    EXPECT_TRUE(editor.gutter().autoSize());
    EXPECT_EQ(editor.gutterPixelWidth(), 50);
    EXPECT_EQ(editorComponent(editor).marginType(0), QsciScintilla::NumberMargin);
}

// One width scenario: the gutter settings to apply, the document length, and what width and digit
// count must come out.
struct WidthCase
{
    std::string name;
    bool visible;
    bool numbers;
    // Requested width in pixels; the cases show a negative value counts as 0.
    int width;
    // Requested digit count; the cases show it is clamped to the range 2 to 9.
    int digits;
    bool autoSize;
    int lines;
    int exactWidth; // -1: not fixed
    int fitsDigits; // the gutter holds this many digits with room to spare; 0: no check
    int keptDigits; // what gutter().digits() reports
};

class GutterWidthTest : public ::testing::TestWithParam<WidthCase>
{};

// The settings are applied in a fixed order, visible, numbers, width, digits, auto-size, so every
// case ends in the same state, whatever each setter does to the others.
TEST_P(GutterWidthTest, FollowsTheSettings)
{
    const WidthCase &c = GetParam();
    SourceEditor editor;
    editor.loadBytes(numberedLines(c.lines));
    editor.gutter().setVisible(c.visible);
    editor.gutter().setNumbersVisible(c.numbers);
    editor.gutter().setWidth(c.width);
    editor.gutter().setDigits(c.digits);
    editor.gutter().setAutoSize(c.autoSize);
    EXPECT_EQ(editor.gutter().digits(), c.keptDigits);
    if (c.exactWidth >= 0) {
        EXPECT_EQ(editor.gutterPixelWidth(), c.exactWidth);
    }
    if (c.fitsDigits > 0) {
        // Strictly greater than the width of `fitsDigits` nines, so the widest number fits with
        // room to spare.
        EXPECT_GT(editor.gutterPixelWidth(),
                  lineNumberTextWidth(editorComponent(editor), QByteArray(c.fitsDigits, '9')));
        // Auto-size only widens the gutter: it never goes below the set width, with a negative
        // setting counted as 0.
        EXPECT_GE(editor.gutterPixelWidth(), std::max(0, c.width));
    }
}

// Worked cases: with 12345 lines and digits 2, auto-size widens to fit 5 digits, yet digits()
// still reports 2, so the setting is kept apart from the drawn width. A width of 300 already
// exceeds 3 digits, so it stays exactly 300. A hidden gutter is 0 wide even with 500 lines.
// Without numbers, auto-size has no effect and the set 35 pixels stay.
INSTANTIATE_TEST_SUITE_P(
    EditorGutter, GutterWidthTest,
    ::testing::Values(
        WidthCase{"FixedWidthIgnoresTheDigits", true, true, 40, 9, false, 1, 40, 0, 9},
        WidthCase{"AutoSizeMakesRoomForNineDigits", true, true, 20, 9, true, 1, -1, 9, 9},
        WidthCase{"AutoSizeGrowsWithTheLineCount", true, true, 10, 2, true, 12345, -1, 5, 2},
        WidthCase{"AutoSizeKeepsAWiderSetting", true, true, 300, 3, true, 1, 300, 3, 3},
        WidthCase{"NegativeWidthIsZero", true, true, -5, 3, false, 1, 0, 0, 3},
        // The digits setting's own range holds here too.
        WidthCase{"TooManyDigitsAreNine", true, true, 10, 20, true, 1, -1, 9, 9},
        WidthCase{"TooFewDigitsAreTwo", true, true, 0, -4, false, 1, 0, 0, 2},
        WidthCase{"HiddenGutterTakesNoRoom", false, true, 80, 9, true, 500, 0, 0, 9},
        WidthCase{"NoNumbersKeepsTheSetWidth", true, false, 35, 9, true, 500, 35, 0, 9}),
    ParamName{});

// One margin-text scenario: the numbering options, a 0-based line index and the text margin 0 must
// show for that line.
struct NumberTextCase
{
    std::string name;
    bool fromZero;
    bool leadingZeros;
    int digits;
    bool autoSize;
    int line; // from 0
    QByteArray expected;
};

class NumberTextTest : public ::testing::TestWithParam<NumberTextCase>
{};

// The editor is given a size so that the low lines the cases read lie inside its view; later tests
// show that only lines on screen get margin texts.
TEST_P(NumberTextTest, ShowsTheNumberOfAVisibleLine)
{
    const NumberTextCase &c = GetParam();
    SourceEditor editor;
    editor.resize(400, 300);
    editor.loadBytes(numberedLines(120));
    editor.gutter().setDigits(c.digits);
    editor.gutter().setAutoSize(c.autoSize);
    editor.gutter().setFromZero(c.fromZero);
    editor.gutter().setLeadingZeros(c.leadingZeros);
    EXPECT_EQ(editorComponent(editor).marginType(0), QsciScintilla::TextMarginRightJustified);
    EXPECT_EQ(marginText(editorComponent(editor), c.line), c.expected);
}

// Worked cases: "ZerosGrowWithAutoSize" sets digits 2 with auto-size on, and 120 lines need 3
// digits, so index 3, numbered from 1, shows "004". "LeadingZerosLaterLine" has auto-size off and
// digits 4, so index 10 shows 11 padded to "0011". Numbering from zero without leading zeros adds
// no padding at all: index 0 shows "0".
INSTANTIATE_TEST_SUITE_P(
    EditorGutter, NumberTextTest,
    ::testing::Values(NumberTextCase{"ZeroStartFirstLine", true, false, 3, true, 0, "0"},
                      NumberTextCase{"ZeroStartLaterLine", true, false, 3, true, 9, "9"},
                      NumberTextCase{"LeadingZerosFirstLine", false, true, 5, true, 0, "00001"},
                      NumberTextCase{"LeadingZerosLaterLine", false, true, 4, false, 10, "0011"},
                      NumberTextCase{"BothFirstLine", true, true, 2, false, 0, "00"},
                      NumberTextCase{"ZerosGrowWithAutoSize", false, true, 2, true, 3, "004"}),
    ParamName{});

TEST(EditorGutter, NumberTextsFollowScrollingAndLineChanges)
{
    SourceEditor editor;
    editor.resize(400, 200);
    editor.show();
    editor.loadBytes(numberedLines(3000));
    editor.gutter().setFromZero(true);
    editor.gutter().setLeadingZeros(true);
    EXPECT_EQ(marginText(editorComponent(editor), 0), "0000");
    // Only what is on screen gets a text.
    EXPECT_EQ(marginText(editorComponent(editor), 2500), "");

    editorComponent(editor).verticalScrollBar()->setValue(2500);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return marginText(editorComponent(editor), 2501) == "2501"; }));

    // A new line shifts every number below it.
    editor.setCaret({2502, 1});
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(marginText(editorComponent(editor), 2502), "2502");
    EXPECT_EQ(marginText(editorComponent(editor), 2503), "2503");

    // Lines replaced by as many others keep the count but must still be numbered.
    editor.setSelectionRange({2502, 1}, {2504, 1});
    // Replacing two lines with two new lines leaves the count at 3001 (3000 plus the Return
    // above), so renumbering must not depend only on the line count changing.
    editor.insertAtCursor("x\ny\n");
    EXPECT_EQ(editor.lineCount(), 3001);
    EXPECT_EQ(marginText(editorComponent(editor), 2502), "2502");
    EXPECT_EQ(marginText(editorComponent(editor), 2503), "2503");

    // Back to the component's own numbers: no texts left behind.
    editor.gutter().setFromZero(false);
    editor.gutter().setLeadingZeros(false);
    EXPECT_EQ(editorComponent(editor).marginType(0), QsciScintilla::NumberMargin);
    EXPECT_EQ(marginText(editorComponent(editor), 2502), "");
}

// Hiding the numbers while leading zeros are on still leaves a text margin, but an empty one. It
// keeps the default 50 pixel width.
TEST(EditorGutter, HiddenNumbersLeaveAnEmptyGutterOfTheSameStyle)
{
    SourceEditor editor;
    editor.resize(400, 200);
    editor.loadBytes(numberedLines(10));
    editor.gutter().setLeadingZeros(true);
    editor.gutter().setNumbersVisible(false);
    EXPECT_NE(editorComponent(editor).marginType(0), QsciScintilla::NumberMargin);
    EXPECT_EQ(marginText(editorComponent(editor), 0), "");
    EXPECT_EQ(editor.gutterPixelWidth(), 50);
}

// Scintilla reports colours as 0xBBGGRR, so red 0x12, green 0x34, blue 0x56 reads back as
// 0x563412. An invalid QColor leaves the previous colour in place.
TEST(EditorGutter, GutterColourIsTheLineNumberBackground)
{
    SourceEditor editor;
    editor.gutter().setColor(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(editorComponent(editor).SendScintilla(
                  QsciScintillaBase::SCI_STYLEGETBACK,
                  static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER)),
              0x563412);
    editor.gutter().setColor(QColor());
    EXPECT_EQ(editorComponent(editor).SendScintilla(
                  QsciScintillaBase::SCI_STYLEGETBACK,
                  static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER)),
              0x563412);
}

// A right edge column of 0 turns the edge line off instead of drawing it at column 0.
TEST(EditorRightEdge, ColumnAndColourOrNoLineForColumnZero)
{
    SourceEditor editor;
    editor.setRightEdgeColumn(80);
    editor.setRightEdgeColor(QColor(Qt::red));
    EXPECT_EQ(editorComponent(editor).edgeMode(), QsciScintilla::EdgeLine);
    EXPECT_EQ(editorComponent(editor).edgeColumn(), 80);
    EXPECT_EQ(editorComponent(editor).edgeColor(), QColor(Qt::red));
    editor.setRightEdgeColumn(0);
    EXPECT_EQ(editorComponent(editor).edgeMode(), QsciScintilla::EdgeNone);
}

// Extra spacing is split into an ascent and a descent that sum to exactly the extra pixels, the
// ascent taking at least half; for 7, the ascent is at least 4. A negative value counts as 0.
TEST(EditorLineSpacing, AddsExactlyThePixelsAndNeverLessThanNothing)
{
    SourceEditor editor;
    const auto height = [&] {
        return editorComponent(editor).SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0ul);
    };
    const long plain = height();
    for (int extra : {1, 4, 7}) {
        editor.setExtraLineSpacing(extra);
        EXPECT_EQ(height(), plain + extra) << extra;
        EXPECT_EQ(editorComponent(editor).extraAscent() + editorComponent(editor).extraDescent(),
                  extra)
            << extra;
        EXPECT_GE(editorComponent(editor).extraAscent(), editorComponent(editor).extraDescent())
            << extra;
    }
    editor.setExtraLineSpacing(-3);
    EXPECT_EQ(height(), plain);
    EXPECT_EQ(editor.extraLineSpacing(), 0);
}

} // namespace

namespace {

// The gutter needs nothing of SourceEditor: a printout or a preview can number its lines too.
TEST(LineNumberGutter, NumbersAnyEditorOfTheComponent)
{
    // The gutter is attached to a bare component before the text is set, so it has to pick up text
    // set after it was attached.
    QsciScintilla plain;
    plain.resize(400, 300);
    LineNumberGutter gutter(plain);
    plain.setText(QString::fromLatin1(numberedLines(120)));
    gutter.setFromZero(true);
    gutter.setLeadingZeros(true);
    gutter.setDigits(2);
    gutter.setAutoSize(true);
    EXPECT_EQ(plain.marginType(0), QsciScintilla::TextMarginRightJustified);
    // 120 lines numbered from zero end at 119, which needs 3 digits, so auto-size overrides the
    // digits setting of 2 and gives "000".
    EXPECT_EQ(marginText(plain, 0), "000");
    EXPECT_GT(gutter.pixelWidth(), lineNumberTextWidth(plain, "999"));

    // After setText, the test reports the replacement and the change itself by calling
    // linesReplaced and textChanged; the single remaining line needs one digit, so the digits
    // setting of 2 pads it to "00".
    plain.setText(QStringLiteral("one"));
    gutter.linesReplaced();
    gutter.textChanged();
    EXPECT_EQ(marginText(plain, 0), "00");
}

} // namespace
