// The editor's line commands and view switches.
#include "platform/source_editor.h"

#include "support/param_name.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

enum class LineCommand { Duplicate, Delete, Up, Down, Join };

// One line-command scenario: the starting text, a selection from anchor to caret, the command, and
// the text and caret expected after.
struct LineCase
{
    const char *name;
    QByteArray start;
    TextPosition anchor;
    TextPosition caret;
    LineCommand command;
    QByteArray text;
    TextPosition caretAfter;
};

// Maps each enumerator onto its SourceEditor command so one parameterised test covers all five.
void run(SourceEditor &editor, LineCommand command)
{
    switch (command) {
    case LineCommand::Duplicate:
        editor.duplicateLines();
        break;
    case LineCommand::Delete:
        editor.deleteLines();
        break;
    case LineCommand::Up:
        editor.moveLinesUp();
        break;
    case LineCommand::Down:
        editor.moveLinesDown();
        break;
    case LineCommand::Join:
        editor.joinLines();
        break;
    }
}

class LineCommandTest : public testing::TestWithParam<LineCase>
{};

TEST_P(LineCommandTest, ChangesTheTouchedLinesInOneEdit)
{
    const LineCase &c = GetParam();
    SourceEditor editor;
    editor.loadBytes(c.start);
    editor.setSelectionRange(c.anchor, c.caret);
    // The spy is created after the selection is set, so only the command's own emission is
    // counted.
    QSignalSpy changed(&editor, &SourceEditor::changed);
    run(editor, c.command);
    EXPECT_EQ(editor.bytes(), c.text);
    EXPECT_EQ(editor.caret(), c.caretAfter);
    // One change for the program's history, and the recorded edits rebuild the text.
    EXPECT_EQ(changed.count(), c.text == c.start ? 0 : 1);
    // The edits the command recorded are replayed silently on a fresh copy of the start text. They
    // must rebuild the result, so the recorded delta fully describes the command.
    const TextDelta delta = editor.takeChanges();
    SourceEditor replay;
    replay.loadBytes(c.start);
    replay.applySilently(delta.edits());
    EXPECT_EQ(replay.bytes(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LineCommandTest,
    testing::Values(
        LineCase{"duplicateCaretLine",
                 "a\nbc\nd",
                 {2, 2},
                 {2, 2},
                 LineCommand::Duplicate,
                 "a\nbc\nbc\nd",
                 {2, 2}},
        LineCase{
            "duplicateLastLine", "a\nb", {2, 1}, {2, 1}, LineCommand::Duplicate, "a\nb\nb", {2, 1}},
        LineCase{"duplicateSelectedLines",
                 "a\nb\nc",
                 {1, 1},
                 {2, 2},
                 LineCommand::Duplicate,
                 "a\nb\na\nb\nc",
                 {2, 2}},
        LineCase{"duplicateSelectionEndingAtLineStart",
                 "a\nb\nc",
                 {1, 1},
                 {2, 1},
                 LineCommand::Duplicate,
                 "a\na\nb\nc",
                 {3, 1}},
        LineCase{
            "deleteMiddleLine", "a\nbc\nd", {2, 2}, {2, 2}, LineCommand::Delete, "a\nd", {2, 1}},
        LineCase{"deleteLastLine", "a\nb", {2, 1}, {2, 1}, LineCommand::Delete, "a", {1, 1}},
        LineCase{"deleteOnlyLine", "abc", {1, 2}, {1, 2}, LineCommand::Delete, "", {1, 1}},
        LineCase{"deleteSelectedLines",
                 "a\nb\nc\nd",
                 {2, 1},
                 {3, 1},
                 LineCommand::Delete,
                 "a\nc\nd",
                 {2, 1}},
        LineCase{"moveUp", "a\nb\nc", {2, 1}, {2, 1}, LineCommand::Up, "b\na\nc", {1, 1}},
        LineCase{"moveUpFirstLineStays", "a\nb", {1, 1}, {1, 1}, LineCommand::Up, "a\nb", {1, 1}},
        LineCase{"moveDown", "a\nb\nc", {2, 1}, {2, 1}, LineCommand::Down, "a\nc\nb", {3, 1}},
        LineCase{
            "moveDownLastLineStays", "a\nb", {2, 1}, {2, 1}, LineCommand::Down, "a\nb", {2, 1}},
        LineCase{
            "joinWithNext", "a  \n    b\nc", {1, 1}, {1, 1}, LineCommand::Join, "a b\nc", {1, 2}},
        LineCase{
            "joinSelected", "x\na\nb\nc", {2, 1}, {4, 2}, LineCommand::Join, "x\na b c", {2, 4}},
        LineCase{"joinOntoEmptyLine", "a\n\nb", {1, 1}, {1, 1}, LineCommand::Join, "a\nb", {1, 2}},
        LineCase{"joinLastLineStays", "a\nb", {2, 1}, {2, 1}, LineCommand::Join, "a\nb", {2, 1}}),
    ParamName());

// Each view switch must read back exactly as set, both on and off.
TEST(ViewSwitches, ReadBackAsSet)
{
    SourceEditor editor;
    editor.loadBytes("a\tb\n");
    for (const bool on : {true, false}) {
        editor.setWordWrap(on);
        editor.setBlanksShown(on);
        editor.setLineEndsShown(on);
        editor.setFoldMarginShown(on);
        EXPECT_EQ(editor.wordWrap(), on);
        EXPECT_EQ(editor.blanksShown(), on);
        EXPECT_EQ(editor.lineEndsShown(), on);
        EXPECT_EQ(editor.foldMarginShown(), on);
    }
}

// Zoom moves one step per call and resets to 0. Fifty steps either way stay within 20 at the top
// and -10 at the bottom. Zooming is not an edit.
TEST(Zoom, StepsAndResetsWithinBounds)
{
    SourceEditor editor;
    editor.zoomIn();
    editor.zoomIn();
    EXPECT_EQ(editor.zoom(), 2);
    editor.zoomOut();
    EXPECT_EQ(editor.zoom(), 1);
    for (int n = 0; n < 50; ++n) {
        editor.zoomIn();
    }
    EXPECT_LE(editor.zoom(), 20);
    editor.resetZoom();
    EXPECT_EQ(editor.zoom(), 0);
    for (int n = 0; n < 50; ++n) {
        editor.zoomOut();
    }
    // Never so small that the text vanishes.
    EXPECT_GE(editor.zoom(), -10);
    EXPECT_FALSE(editor.hasChanges());
}

} // namespace
