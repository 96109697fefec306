// A caret move costs what the screen shows, not what the document holds: on a page of many
// thousand lines, no jump makes the program's own code read more of the text than a few screens,
// whichever way the caret goes there. Counted, not timed: what the caret's handlers, the status
// bar, the gutter and the colouring read of the text from the move until the window is idle.
#include "panels/search_page.h"
#include "platform/component_reads.h"
#include "platform/source_editor.h"
#include "support/test_support.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

constexpr int kLines = 120000;
// What a move may read: the colouring looks a quarter megabyte above the view for a style sheet
// it is in, and the marks of a tag's partner look a little around the caret.
constexpr qint64 kScreenBytes = 1 << 20;
constexpr qint64 kScreenLines = 500;

// A page as hand-written pages are: markup, inline styles, style sheets and scripts here and
// there, a word to search for near its end.
QByteArray bigPage()
{
    QByteArray page = "<html><head><style>p { color: red; }</style></head><body>\n";
    for (int i = 0; i < kLines; ++i) {
        page += "  <p class=\"c\" style=\"margin: 0\">Line " + QByteArray::number(i) +
                " of the text &amp; more</p>\n";
        if (i % 500 == 0) {
            page +=
                "  <style>\n    .c" + QByteArray::number(i) + " { padding: 1px; }\n  </style>\n";
            i += 3;
        }
        if (i == kLines - 200) {
            page += "  <p>needle</p>\n";
        }
    }
    return page + "</body></html>\n";
}

class CaretMoveCost : public testing::Test
{
protected:
    void SetUp() override
    {
        window = &program.createAndShow();
        window->resize(1000, 700);
        const QByteArray page = bigPage();
        needleLine = int(page.left(page.indexOf("needle")).count('\n')) + 1;
        program.writeFile("site/big.html", page);
        window->files().OpenDocument(program.path("site/big.html"));
        editor = window->editor();
        settle();
    }
    void TearDown() override { componentReads() = {}; }

    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            editor->viewport()->repaint();
        }
    }
    // What `move` and the window's work after it read of the text.
    ComponentReads readsOf(const std::function<void()> &move)
    {
        componentReads() = {true, 0, 0};
        move();
        settle();
        const ComponentReads reads = componentReads();
        componentReads() = {};
        return reads;
    }

    Program program;
    TF *window = nullptr;
    SourceEditor *editor = nullptr;
    int needleLine = 0;
};

TEST_F(CaretMoveCost, NoJumpReadsMoreThanTheScreenShows)
{
    ASSERT_GE(editor->lineCount(), kLines);
    const qint64 length = editor->byteLength();
    ASSERT_GT(length, 8 * kScreenBytes);
    struct Move
    {
        const char *name;
        std::function<void()> act;
        int line; // where the caret ends, from 1
    };
    const std::vector<Move> moves{
        {"Ctrl+End", [&] { QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier); },
         editor->lineCount()},
        {"Ctrl+Home", [&] { QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier); }, 1},
        {"go to line",
         [&] {
             program.prompts.inputAnswers.enqueue(QStringLiteral("60000"));
             window->action("mnIstNaRiadok")->trigger();
         },
         60000},
        {"Page Down", [&] { QTest::keyClick(editor, Qt::Key_PageDown); }, 0},
        {"a search hit",
         [&] {
             window->searchPage()->snmHladanyText->setPlainText("needle");
             window->action("mnHladatDalej")->trigger();
         },
         needleLine},
        {"a click",
         [&] {
             QTest::mouseClick(editor->viewport(), Qt::LeftButton, {},
                               editor->pointAt({editor->caret().line + 5, 3}) + QPoint(1, 1));
         },
         0},
    };
    for (const Move &move : moves) {
        const ComponentReads reads = readsOf(move.act);
        if (move.line > 0) {
            EXPECT_EQ(editor->caret().line, move.line) << move.name;
        }
        // The search reads the text it searches, once; the move to its hit no more than others.
        const qint64 searched = move.name == std::string("a search hit") ? length : 0;
        EXPECT_LT(reads.bytes, searched + kScreenBytes) << move.name;
        EXPECT_LT(reads.lines, kScreenLines) << move.name;
    }
}

} // namespace
