// The editor reports where its caret went, once per move and after the edit that moved it, so
// that whoever shows or records the caret never hears of a caret in the middle of a key.
#include "platform/source_editor.h"

#include "support/printers.h"
#include "support/test_support.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// What the editor told, in order: "edit" for changed(), "L:C" for each caret report.
struct Log
{
    explicit Log(SourceEditor &editor)
    {
        QObject::connect(&editor, &SourceEditor::changed, &editor, [this, &editor] {
            editor.takeChanges();
            entries << QStringLiteral("edit");
        });
        QObject::connect(&editor, &SourceEditor::caretMoved, &editor, [this, &editor] {
            const TextPosition c = editor.caret();
            entries << QStringLiteral("%1:%2").arg(c.line).arg(c.column);
        });
    }
    QStringList take() { return std::exchange(entries, {}); }
    QStringList entries;
};

TEST(CaretReport, KeysReportTheirEndOnceAfterTheirEdit)
{
    SourceEditor editor;
    Log log(editor);
    editor.loadBytes("    one\n");
    editor.setCaret({2, 5});
    log.take();

    typeText(&editor, QStringLiteral("x"));
    EXPECT_EQ(log.take(), QStringList({"edit", "2:6"}));
    // Backspace in leading blanks places the caret itself while the key runs; only the end of
    // the key is reported, after the edit.
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(log.take(), QStringList({"edit", "2:5", "edit", "2:1"}));
    // A key that leaves the caret where it was reports nothing.
    QTest::keyClick(&editor, Qt::Key_Home);
    EXPECT_EQ(log.take(), QStringList());
    QTest::keyClick(&editor, Qt::Key_Up);
    EXPECT_EQ(log.take(), QStringList({"1:1"}));
}

TEST(CaretReport, CallsThatSelectOrPlaceTheCaretReportWhatMoved)
{
    SourceEditor editor;
    Log log(editor);
    editor.loadBytes("abc def\n(x)");
    editor.setCaret({1, 3});
    EXPECT_EQ(log.take(), QStringList({"1:3"}));
    editor.setCaret({1, 3});
    EXPECT_EQ(log.take(), QStringList()) << "the same place again";
    // Only the anchor moves: the selection still changed.
    editor.setSelectionRange({1, 1}, {1, 3});
    EXPECT_EQ(log.take(), QStringList({"1:3"}));
    editor.selectBytes(4, 7);
    EXPECT_EQ(log.take(), QStringList({"1:8"}));
    editor.setCaret({2, 1});
    editor.selectToMatchingBracket();
    EXPECT_EQ(log.take(), QStringList({"2:1", "2:4"}));
    editor.insertAtCursor(QStringLiteral("[]"));
    EXPECT_EQ(log.take(), QStringList({"edit", "2:3"}));
}

TEST(CaretReport, LoadsReportNothingAndTheNextMoveIsAlwaysReported)
{
    SourceEditor editor;
    Log log(editor);
    editor.loadBytes("one\ntwo");
    editor.setCaret({2, 3});
    log.take();
    editor.loadBytes("one\ntwo\nthree");
    editor.applySilently({{0, "o", "O"}});
    EXPECT_EQ(log.take(), QStringList());
    // The caret stood at 1:1 unreported; coming back to the last reported place is news.
    editor.setCaret({2, 3});
    EXPECT_EQ(log.take(), QStringList({"2:3"}));
}

TEST(CaretReport, AClickReportsTheClickedPlace)
{
    SourceEditor editor;
    editor.resize(400, 300);
    editor.show();
    Log log(editor);
    editor.loadBytes("first line\nsecond line");
    editor.setCaret({2, 5});
    log.take();
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {},
                      QPoint(editor.gutterPixelWidth() + 2, 3));
    EXPECT_EQ(log.take(), QStringList({"1:1"}));
}

} // namespace
