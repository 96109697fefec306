/*
 * Tests how documents are created, closed, switched and edited, at two levels. The Documents
 * fixture uses a DocumentsHost holding only the document owner, its editor and files, while
 * DocumentsWindow shows the full program window, whose menu actions, shortcuts and status bar some
 * tests need. Both fixtures expose the object under test through a window pointer and the shared
 * openLettered helper, so a test body reads the same under either. Message boxes are recorded by
 * program.prompts, and answers to them are queued beforehand in boxAnswers.
 */
#include "platform/source_editor.h"
#include "support/documents_host.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QFile>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Opens documents until there are `count`, each holding its letter ("A", "B", ...).
template<class Window>
void openLettered(Window &window, int count)
{
    // The first document already exists, so index 0 only types into it; each later index makes a
    // new document first, leaving the last one current. For count 3 the texts are A, B and C, with
    // index 2 shown.
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            window.documents().NewDocument();
        }
        window.editor()->insertAtCursor(QString(QChar('A' + i)));
    }
}

// The documents' owner with its editor and files, no main window.
class Documents : public testing::Test
{
protected:
    void openLettered(int count) { ::openLettered(*window, count); }

    DocumentsHost program;
    // Points at program itself, so test bodies use window-> just as they do under DocumentsWindow.
    DocumentsHost *window = &program;
};

// What the whole window adds: its commands and keys, the status bar, activation.
class DocumentsWindow : public testing::Test
{
protected:
    // createAndShow returns a reference; keeping its address lets the shared bodies use window->
    // here too.
    void SetUp() override { window = &program.createAndShow(); }
    void openLettered(int count) { ::openLettered(*window, count); }

    Program program;
    TF *window = nullptr;
};

TEST_F(DocumentsWindow, StartsWithOneUntitledDocument)
{
    EXPECT_EQ(window->documents().count(), 1);
    EXPECT_EQ(window->documents().caption(0), "NewFile");
    EXPECT_FALSE(window->documents().current().modified);
    // Status positions count from 1.
    EXPECT_EQ(window->statusText(0), "Line 1");
    EXPECT_EQ(window->statusText(1), "Column 1");
}

TEST_F(Documents, ThousandTwentyFifthDocumentIsTheLast)
{
    // The loop adds MaxDocuments - 1 documents to the first, and the test expects that total to be
    // 1025, with no box shown on the way.
    for (int i = 1; i < DocumentSet::MaxDocuments; ++i) {
        window->documents().NewDocument();
    }
    ASSERT_EQ(window->documents().count(), 1025);
    EXPECT_TRUE(program.prompts.boxes().isEmpty());
    window->editor()->insertAtCursor("last");
    // Goes back to document 0 so the refused request can be seen not to switch away.
    window->documents().GoToFirstDocument();

    // One request past the limit: the count and the current index must not change, and exactly one
    // Information box with a single OK button must appear.
    window->guarded([&] { window->documents().NewDocument(); });

    EXPECT_EQ(window->documents().count(), 1025);
    EXPECT_EQ(window->documents().currentIndex(), 0);
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    const MessageBoxSpec box = program.prompts.boxes().first();
    EXPECT_EQ(box.caption, "Information");
    EXPECT_EQ(box.text, window->messages().text(Msg::OtvMaxPocetDok));
    EXPECT_EQ(box.kind, BoxKind::Information);
    EXPECT_EQ(box.buttons, (QList<BoxButton>{{BoxResult::OK, "     OK     "}}));
    // Index 1024 is the last of 1025; its text must survive the refused request.
    EXPECT_EQ(window->documents().text(1024), "last");
}

// One close: open documents lettered from A, make the one at index current the shown one, close
// it, then compare the texts left and the new current index.
struct CloseCase
{
    const char *name;
    int documents;
    int current;
    QStringList remaining; // texts of the documents left, in order
    int currentAfter;
};

class CloseTest : public Documents, public testing::WithParamInterface<CloseCase>
{};

TEST_P(CloseTest, LeavesTheNeighbourCurrentAndShown)
{
    const CloseCase &c = GetParam();
    openLettered(c.documents);
    // Selects through the tab bar alone, so the tab change by itself must switch the shown
    // document.
    window->documents().tabBar()->setCurrentIndex(c.current);

    window->documents().CloseCurrentDocument();

    ASSERT_EQ(window->documents().count(), c.remaining.size());
    for (int i = 0; i < c.remaining.size(); ++i) {
        EXPECT_EQ(window->documents().text(i), c.remaining[i].toUtf8()) << i;
        // A document with text is marked changed as "*NewFile"; the fresh one left after closing
        // the only document is empty and unmarked.
        EXPECT_EQ(window->documents().caption(i),
                  c.remaining[i].isEmpty() ? "NewFile" : "*NewFile");
    }
    EXPECT_EQ(window->documents().currentIndex(), c.currentAfter);
    EXPECT_EQ(window->editor()->bytes(), c.remaining[c.currentAfter].toUtf8());
}

// Traced: closing A of A, B, C leaves B current at 0; closing B leaves C at 1; closing C moves to
// A at 0; closing the only one leaves one empty document.
INSTANTIATE_TEST_SUITE_P(Positions, CloseTest,
                         testing::Values(CloseCase{"first", 3, 0, {"B", "C"}, 0},
                                         CloseCase{"middle", 3, 1, {"A", "C"}, 1},
                                         CloseCase{"last", 3, 2, {"A", "B"}, 0},
                                         CloseCase{"only", 1, 0, {""}, 0}),
                         ParamName());

TEST_F(Documents, ClosingTheOnlyDocumentLeavesAFreshOne)
{
    openLettered(1);
    window->documents().CloseCurrentDocument();
    EXPECT_FALSE(window->documents().current().modified);
    // The replacement starts with its history at position 0, and its first insert is step 1.
    EXPECT_EQ(window->documents().current().history.position(), 0);
    window->editor()->insertAtCursor("x");
    EXPECT_EQ(window->documents().current().history.position(), 1);
}

struct NavigationCase
{
    const char *name;
    int documents;
    int from;
    const char *command;
    int expected;
};

class NavigationTest : public DocumentsWindow, public testing::WithParamInterface<NavigationCase>
{};

TEST_P(NavigationTest, SelectsWithoutWrapping)
{
    const NavigationCase &c = GetParam();
    openLettered(c.documents);
    window->documents().tabBar()->setCurrentIndex(c.from);
    // Commands are looked up by their action object names and triggered directly, so no window
    // activation is needed here.
    window->action(c.command)->trigger();
    EXPECT_EQ(window->documents().currentIndex(), c.expected);
    // Each document holds its own letter, so the editor's text tells which index is shown.
    EXPECT_EQ(window->editor()->bytes(), QByteArray(1, char('A' + c.expected)));
}

// Middle goes to index count / 2 with integer division: 1 gives 0, 4 gives 2, 5 gives 2. Previous
// from the first and next from the last stay where they are.
INSTANTIATE_TEST_SUITE_P(
    Commands, NavigationTest,
    testing::Values(NavigationCase{"middleOfOne", 1, 0, "mnStrednyDokument", 0},
                    NavigationCase{"middleOfFour", 4, 0, "mnStrednyDokument", 2},
                    NavigationCase{"middleOfFive", 5, 4, "mnStrednyDokument", 2},
                    NavigationCase{"first", 3, 2, "mnPrvyDokument", 0},
                    NavigationCase{"last", 3, 0, "mnPoslednyDokument", 2},
                    NavigationCase{"previousFromFirst", 3, 0, "mnPredchadzajuciSubor", 0},
                    NavigationCase{"previous", 3, 2, "mnPredchadzajuciSubor", 1},
                    NavigationCase{"nextFromLast", 3, 2, "mnNasledujuciSubor", 2},
                    NavigationCase{"next", 3, 0, "mnNasledujuciSubor", 1}),
    ParamName());

TEST_F(Documents, TabButtonsGoToFirstAndLast)
{
    openLettered(3);
    window->findChild<QWidget *>("btnPrvyPanel")->setFocus();
    QTest::mouseClick(window->findChild<QWidget *>("btnPrvyPanel"), Qt::LeftButton);
    EXPECT_EQ(window->documents().currentIndex(), 0);
    QTest::mouseClick(window->findChild<QWidget *>("btnPoslednyPanel"), Qt::LeftButton);
    EXPECT_EQ(window->documents().currentIndex(), 2);
}

TEST_F(Documents, TabButtonsDoNotLookLikeTheScrollArrows)
{
    const auto *first = window->findChild<QToolButton *>("btnPrvyPanel");
    const auto *last = window->findChild<QToolButton *>("btnPoslednyPanel");
    EXPECT_EQ(first->arrowType(), Qt::NoArrow);
    EXPECT_EQ(last->arrowType(), Qt::NoArrow);
    // The buttons carry text glyphs, a bar beside a triangle, with arrowType left at NoArrow.
    EXPECT_EQ(first->text(), QStringLiteral("|\u25C0"));
    EXPECT_EQ(last->text(), QStringLiteral("\u25B6|"));
}

// The keys of other desktop editors, typed in the editor, beside the menu's own.
struct DesktopKeyCase
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int current; // after the key, from the middle of three documents
    int count;
};

class DesktopKeys : public DocumentsWindow, public testing::WithParamInterface<DesktopKeyCase>
{};

TEST_P(DesktopKeys, MoveBetweenAndCloseDocuments)
{
    const DesktopKeyCase &c = GetParam();
    openLettered(3);
    // openLettered(3) leaves index 2 current; going back one starts every case from index 1.
    window->documents().GoToPreviousDocument();
    window->editor()->setFocus();
    // Answers the prompt that closing a changed document raises; only the ctrlW case is expected
    // to ask.
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    // Keys reach the commands of the active window only.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->editor(), c.key, c.modifiers);
    // Exactly one box is expected when a document was closed (count 2), none when the keys only
    // moved.
    EXPECT_EQ(window->documents().count(), c.count);
    EXPECT_EQ(window->documents().currentIndex(), c.current);
    // Nothing was typed into the document.
    EXPECT_EQ(program.prompts.boxes().size(), c.count == 3 ? 0 : 1);
}

// From index 1 of three, the forward keys go to 2 and the backward ones to 0, while Ctrl+W closes
// B and leaves C current at index 1 of two.
INSTANTIATE_TEST_SUITE_P(
    Keys, DesktopKeys,
    testing::Values(DesktopKeyCase{"ctrlTab", Qt::Key_Tab, Qt::ControlModifier, 2, 3},
                    DesktopKeyCase{"ctrlShiftTab", Qt::Key_Backtab,
                                   Qt::ControlModifier | Qt::ShiftModifier, 0, 3},
                    DesktopKeyCase{"ctrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, 2, 3},
                    DesktopKeyCase{"ctrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, 0, 3},
                    // The document is changed: closing asks, and the answer No closes it.
                    DesktopKeyCase{"ctrlW", Qt::Key_W, Qt::ControlModifier, 1, 2}),
    ParamName());

// The keys go round at either end; the View menu's commands stop there.
TEST_F(DocumentsWindow, DesktopKeysGoRoundTheMenuStopsAtTheEnds)
{
    openLettered(3);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Each row starts at one end and expects its key to wrap to the other: from 2 forward to 0,
    // from 0 backward to 2.
    const struct
    {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } keys[] = {
        {2, Qt::Key_Tab, Qt::ControlModifier, 0},
        {2, Qt::Key_PageDown, Qt::ControlModifier, 0},
        {0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {0, Qt::Key_PageUp, Qt::ControlModifier, 2},
    };
    for (const auto &k : keys) {
        window->documents().selectTab(k.from);
        // Focus is set again on every row, so each key is typed into the editor.
        window->editor()->setFocus();
        QTest::keyClick(window->editor(), k.key, k.modifiers);
        EXPECT_EQ(window->documents().currentIndex(), k.to) << k.key;
    }
    window->documents().selectTab(2);
    // The menu's next from the last document stays on 2 and its previous from the first stays on
    // 0, with no document closed.
    window->action("mnNasledujuciSubor")->trigger();
    EXPECT_EQ(window->documents().currentIndex(), 2);
    window->documents().selectTab(0);
    window->action("mnPredchadzajuciSubor")->trigger();
    EXPECT_EQ(window->documents().currentIndex(), 0);
    EXPECT_EQ(window->documents().count(), 3);
}

TEST_F(DocumentsWindow, MiddleClickOnATabClosesItAfterAsking)
{
    openLettered(3);
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    QTabBar *tabs = window->documents().tabBar();
    // Middle click at the centre of tab 0; the queued No answers the prompt for the changed
    // document A and lets it close, leaving B first.
    QTest::mouseClick(tabs, Qt::MiddleButton, {}, tabs->tabRect(0).center());
    ASSERT_EQ(window->documents().count(), 2);
    EXPECT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(window->documents().text(0), "B");

    // Cancel keeps it.
    program.prompts.boxAnswers.enqueue(BoxResult::Cancel);
    // Tab 1 now holds C; with Cancel the prompt keeps it and the count stays 2.
    QTest::mouseClick(tabs, Qt::MiddleButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(window->documents().count(), 2);
}

TEST_F(DocumentsWindow, TypingMarksTheTabOnceAndRecordsEachKey)
{
    typeText(window->editor(), "abc");
    EXPECT_EQ(window->documents().caption(0), "*NewFile");
    EXPECT_TRUE(window->documents().current().modified);
    EXPECT_EQ(window->documents().current().history.position(), 3);
    EXPECT_EQ(window->editor()->bytes(), "abc");
    // After three characters the caret is at column 4, counting from 1.
    EXPECT_EQ(window->statusText(1), "Column 4");
}

TEST_F(DocumentsWindow, CaretMovesRecordNothing)
{
    // Trailing blanks on a line the caret only passes through are not an edit.
    window->editor()->loadBytes("line one  \nline two ");
    // Moves down, right, to the line end, up and home, crossing both lines with their trailing
    // blanks.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_End, Qt::Key_Up, Qt::Key_Home}) {
        QTest::keyClick(window->editor(), key);
    }
    // The history must stay at 0 and the bytes keep every blank, so passing over a line does not
    // trim it.
    EXPECT_EQ(window->documents().current().history.position(), 0);
    EXPECT_FALSE(window->documents().current().modified);
    EXPECT_EQ(window->documents().caption(0), "NewFile");
    EXPECT_EQ(window->editor()->bytes(), "line one  \nline two ");
}

TEST_F(DocumentsWindow, SwitchingAwayAndBackKeepsTextCaretAndHistory)
{
    typeText(window->editor(), "hello\nworld");
    QTest::keyClick(window->editor(), Qt::Key_Left);
    QTest::keyClick(window->editor(), Qt::Key_Left);
    const int recorded = window->documents().current().history.position();
    window->documents().NewDocument();
    EXPECT_EQ(window->editor()->bytes(), "");
    EXPECT_EQ(window->documents().text(0), "hello\nworld");
    EXPECT_EQ(window->statusText(0), "Line 1");

    window->documents().GoToFirstDocument();

    EXPECT_EQ(window->editor()->bytes(), "hello\nworld");
    EXPECT_EQ(window->editor()->caret(), (TextPosition{2, 4}));
    EXPECT_EQ(window->statusText(0), "Line 2");
    EXPECT_EQ(window->documents().current().history.position(), recorded);
}

TEST_F(DocumentsWindow, StatusShowsTheClickedPosition)
{
    QByteArray text;
    for (int i = 1; i <= 20; ++i) {
        text += "line " + QByteArray::number(i) + "\n";
    }
    window->editor()->loadBytes(text);
    window->resize(900, 700);
    const QPoint cell = window->editor()->pointAt({12, 5});
    QTest::mouseClick(window->editor()->viewport(), Qt::LeftButton, {}, cell + QPoint(1, 4));
    EXPECT_EQ(window->statusText(0), "Line 12");
    EXPECT_EQ(window->statusText(1), "Column 5");
}

TEST_F(Documents, CaretBeyondTheLineEndIsARealColumn)
{
    window->editor()->loadBytes("abc");
    window->editor()->setCaret({1, 12});
    EXPECT_EQ(window->editor()->caret(), (TextPosition{1, 12}));
    QTest::keyClicks(window->editor(), "X");
    // Typing there pads with spaces: columns 4 to 11 become 8 blanks, so X lands at column 12.
    EXPECT_EQ(window->editor()->bytes(), "abc        X");
}

TEST_F(Documents, TrailingBlanksAreTrimmedWhenTheCaretLeavesTheLine)
{
    typeText(window->editor(), "abc   \nx");
    EXPECT_EQ(window->editor()->bytes(), "abc\nx");
    EXPECT_EQ(window->documents().text(0), "abc\nx");
    // The trim belongs to the edit that left the line: undo brings the blanks back with it.
    window->documents().Undo(true);
    // The first undo takes back the x; the second takes back the newline together with the trim.
    EXPECT_EQ(window->editor()->bytes(), "abc\n");
    window->documents().Undo(true);
    EXPECT_EQ(window->editor()->bytes(), "abc   ");
}

TEST_F(DocumentsWindow, LeavingALineAfterUndoKeepsItsBlanksAndTheRedo)
{
    window->InsertAtCursor("x\n");
    typeText(window->editor(), "a  ");
    window->documents().Undo(true);
    ASSERT_EQ(window->editor()->bytes(), "x\na ");
    // Leaving the line right after an undo must neither trim its blank nor lose the redo step.
    QTest::keyClick(window->editor(), Qt::Key_Up);
    EXPECT_EQ(window->editor()->bytes(), "x\na ");
    window->documents().Redo();
    EXPECT_EQ(window->editor()->bytes(), "x\na  ");
}

TEST_F(DocumentsWindow, TabSwitchKeepsEachDocumentsCaretWhileAChangeIsPending)
{
    program.writeFile("r.html", "one\ntwo\nthree");
    typeText(window->editor(), "ab");
    // Document 0 holds the typed "ab"; the file opens as document 1 and the caret is then set in
    // it.
    window->files().OpenDocument(program.path("r.html"));
    window->editor()->setCaret({3, 4});
    window->UpdateStatusBar();
    program.writeFile("r.html", "one\ntwo\nthree!");
    window->action("mnZnovuNacitat")->trigger();

    // Switches through the tab bar right after the reload; document 0 must come back with its
    // caret at {1, 3}, just after "ab".
    window->documents().tabBar()->setCurrentIndex(0);

    EXPECT_EQ(window->editor()->bytes(), "ab");
    EXPECT_EQ(window->editor()->caret(), (TextPosition{1, 3}));
    EXPECT_EQ(window->statusText(1), "Column 3");
    window->documents().GoToLastDocument();
    EXPECT_EQ(window->editor()->bytes(), "one\ntwo\nthree!");
    // The reloaded document keeps the caret it had before the reload.
    EXPECT_EQ(window->editor()->caret(), (TextPosition{3, 4}));
}

TEST_F(DocumentsWindow, SavingRightAfterAReloadWritesTheReloadedText)
{
    program.writeFile("r.html", "old");
    window->files().OpenDocument(program.path("r.html"));
    // Back from another tab, the editor shows the document exactly as recorded.
    window->documents().GoToFirstDocument();
    window->documents().GoToLastDocument();
    program.writeFile("r.html", "new");
    window->action("mnZnovuNacitat")->trigger();
    // Saves straight after the reload; the file must hold the reloaded text "new", not the "old"
    // the editor showed before.
    window->action("mnUlozit")->trigger();
    QFile saved(program.path("r.html"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "new");
}

TEST_F(DocumentsWindow, OurShortcutsReachOurCommands)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->editor()->setFocus();
    // Ctrl+N typed into the focused editor must reach the window's new-document command.
    QTest::keySequence(window->editor(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(window->documents().count(), 2);
    // No key of a command stays bound in the editor, where it would be swallowed.
    for (QAction *a : window->actions()) {
        for (const QKeySequence &k : a->shortcuts()) {
            // Every shortcut of every window action is checked, and the action's name is printed
            // on failure.
            EXPECT_FALSE(window->editor()->bindsKey(k)) << a->objectName().toStdString();
        }
    }
}

} // namespace
