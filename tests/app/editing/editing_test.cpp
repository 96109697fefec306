/*
 * Tests the editing commands of the main window (TF), and of DocumentsHost, which owns the
 * documents and their undo history without a main window. The Editing fixture shows and activates
 * the window and focuses the editor, so that key presses and actions reach it. Tests drive
 * commands through named actions, keys, popup items or toolbar buttons. They check the editor's
 * bytes, the caret, the status bar and doc().history.position(), the step count of the current
 * document's history. The parameterised suites cover column commands, typing straight into the
 * editor, bracket selection and line keys. Each of these must be exactly one step that undo takes
 * back.
 */
#include "panels/colours_page.h"
#include "panels/tool_panel.h"
#include "platform/source_editor.h"
#include "support/documents_host.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

class Editing : public testing::Test
{
protected:
    void SetUp() override
    {
        window = &program.createAndShow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Without focus the key sequences sent by press would not act on the editor.
        window->editor()->setFocus();
    }

    void press(const QKeySequence &keys) { QTest::keySequence(window->editor(), keys); }
    // The window's current document, whose history the tests count.
    const Document &doc() { return window->documents().current(); }

    Program program;
    TF *window = nullptr;
};

// The undo and redo of the documents' owner, with an editor and no main window.
class DocumentHistory : public testing::Test
{
protected:
    const Document &doc() { return window->documents().current(); }

    DocumentsHost program;
    // Points at program, so the DocumentHistory tests read the same as the Editing ones.
    DocumentsHost *window = &program;
};

TEST_F(Editing, ThreeLettersUndoneToEmptyAndRedoneWithTheKeys)
{
    typeText(window->editor(), "abc");
    // Three presses remove one letter each, and the fourth, at an empty text, changes nothing.
    for (const char *expected : {"ab", "a", "", ""}) {
        press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_EQ(window->editor()->bytes(), expected);
    }
    EXPECT_EQ(doc().history.position(), 0);
    for (const char *expected : {"a", "ab", "abc", "abc"}) {
        press(QKeySequence(Qt::CTRL | Qt::Key_Y));
        EXPECT_EQ(window->editor()->bytes(), expected);
    }
    // The star marks the document as changed once the redo brings back "abc".
    EXPECT_EQ(window->documents().caption(0), "*NewFile");
}

TEST_F(Editing, RedoPutsTheCaretBackWhereItWas)
{
    typeText(window->editor(), "one\ntwo");
    const TextPosition before = window->editor()->caret();
    window->action("mnSpat")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "one\ntw");
    window->action("mnDopredu")->trigger();
    EXPECT_EQ(window->editor()->caret(), before);
    // Status field 1 shows the caret's column, 4 here.
    EXPECT_EQ(window->statusText(1), "Column 4");
}

TEST_F(Editing, PasteIsOneStep)
{
    QApplication::clipboard()->setText("pasted\ntext");
    typeText(window->editor(), "x");
    window->action("mnPrilepit")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "xpasted\ntext");
    // Typing "x" is one step and the whole two-line paste is the second.
    EXPECT_EQ(doc().history.position(), 2);
    window->action("mnSpat")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "x");
}

TEST_F(Editing, CutAndCopyGoThroughTheClipboard)
{
    window->InsertAtCursor("keep cut");
    // Columns 6 to 9 of "keep cut" cover "cut".
    window->editor()->setSelectionRange({1, 6}, {1, 9});
    window->action("mnKopirovat")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "cut");
    // Copy adds no step. Only the insert is in the history so far.
    EXPECT_EQ(doc().history.position(), 1);
    window->action("mnVystrihnut")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "keep ");
    EXPECT_EQ(doc().history.position(), 2);
}

TEST_F(Editing, UpperAndLowerCaseOfTheSelectionKeepTheLength)
{
    window->InsertAtCursor(QStringLiteral("pite čaj"));
    // Columns 6 to 9 cover "čaj". The upper-case letters have the same UTF-8 length, so the text
    // keeps its length.
    window->editor()->setSelectionRange({1, 6}, {1, 9});
    window->action("mnVelkePismena")->trigger();
    EXPECT_EQ(window->editor()->bytes(), QStringLiteral("pite ČAJ").toUtf8());
    window->action("mnOznacitVsetko")->trigger();
    window->action("mnMalePismena")->trigger();
    EXPECT_EQ(window->editor()->bytes(), QStringLiteral("pite čaj").toUtf8());
    const int steps = doc().history.position();
    window->editor()->setCaret({1, 2});
    window->action("mnVelkePismena")->trigger();
    // Without a selection the case command changes nothing and records no step.
    EXPECT_EQ(doc().history.position(), steps);
}

TEST_F(Editing, CaseOfAColumnSelectionChangesEachPieceInPlace)
{
    window->InsertAtCursor("abcd\nefgh\nij");
    // A column from column 2 to 4 over all three lines; the last line is short of it.
    auto *e = window->editor();
    // Columns 2 and 3 on each line: "bc", "fg", and only "j" on the short third line.
    e->setColumnSelection({1, 2}, {3, 4});
    window->action("mnVelkePismena")->trigger();
    EXPECT_EQ(e->bytes(), "aBCd\neFGh\niJ");
    // The insert is step 1 and the whole column change is step 2.
    EXPECT_EQ(doc().history.position(), 2);
    window->action("mnSpat")->trigger();
    EXPECT_EQ(e->bytes(), "abcd\nefgh\nij");
}

struct ColumnCommandCase
{
    const char *name;
    const char *command;
    QByteArray text;
};

class ColumnCommandTest : public Editing, public testing::WithParamInterface<ColumnCommandCase>
{};

TEST_P(ColumnCommandTest, ActsOnEachLineOfTheColumnAsOneStep)
{
    auto *e = window->editor();
    window->InsertAtCursor("abcd\nefgh");
    // Columns 2 and 3 of both lines are "bc" and "fg", so delete and cut both leave "ad\neh".
    e->setColumnSelection({1, 2}, {2, 4});
    window->action(GetParam().command)->trigger();
    EXPECT_EQ(e->bytes(), GetParam().text);
    EXPECT_EQ(doc().history.position(), 2);
    window->action("mnSpat")->trigger();
    EXPECT_EQ(e->bytes(), "abcd\nefgh");
}

INSTANTIATE_TEST_SUITE_P(Commands, ColumnCommandTest,
                         testing::Values(ColumnCommandCase{"delete", "mnZmazat", "ad\neh"},
                                         ColumnCommandCase{"cut", "mnVystrihnut", "ad\neh"},
                                         ColumnCommandCase{"upper", "mnVelkePismena",
                                                           "aBCd\neFGh"}),
                         ParamName());

// An edit made by typing straight into the editor component rather than through a window command.
struct OutsideEditCase
{
    const char *name;
    std::function<void(SourceEditor *)> edit;
    QByteArray text;
};

class OutsideEditTest : public Editing, public testing::WithParamInterface<OutsideEditCase>
{};

TEST_P(OutsideEditTest, IsOneStepThatUndoTakesBack)
{
    auto *e = window->editor();
    window->InsertAtCursor("ab\ncd");
    GetParam().edit(e);
    // Runs pending events once, so work queued by the edit is done before the history is checked.
    QTest::qWait(0);
    EXPECT_EQ(e->bytes(), GetParam().text);
    EXPECT_EQ(doc().history.position(), 2);
    window->action("mnSpat")->trigger();
    EXPECT_EQ(e->bytes(), "ab\ncd");
    window->action("mnDopredu")->trigger();
    EXPECT_EQ(e->bytes(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Ways, OutsideEditTest,
                         testing::Values(OutsideEditCase{"typedInVirtualSpace",
                                                         [](SourceEditor *e) {
                                                             // Column 6 lies past the end of "ab", so three
                                                             // blanks fill columns 3 to 5 before the typed
                                                             // letter.
                                                             e->setCaret({1, 6});
                                                             QTest::keyClicks(e, "Z");
                                                         },
                                                         "ab   Z\ncd"},
                                         OutsideEditCase{"typedIntoAColumn",
                                                         [](SourceEditor *e) {
                                                             // A zero-width column at column 2 of both lines, so
                                                             // typing puts one Q on each line.
                                                             e->setColumnSelection({1, 2}, {2, 2});
                                                             QTest::keyClicks(e, "Q");
                                                         },
                                                         "aQb\ncQd"},
                                         OutsideEditCase{"typedIntoAColumnBeyondTheLineEnds",
                                                         [](SourceEditor *e) {
                                                             // Column 5 is beyond both two-letter lines, so each
                                                             // is padded with two blanks before the Q.
                                                             e->setColumnSelection({1, 5}, {2, 5});
                                                             QTest::keyClicks(e, "Q");
                                                         },
                                                         "ab  Q\ncd  Q"}),
                         ParamName());

TEST_F(Editing, DeleteRemovesOnlyASelection)
{
    window->InsertAtCursor("abcdef");
    // With no selection, Delete leaves the text as it is.
    window->action("mnZmazat")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "abcdef");
    window->editor()->setSelectionRange({1, 2}, {1, 4});
    window->action("mnZmazat")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "adef");
}

struct BracketCase
{
    const char *name;
    // The caret before the command, then the selection's anchor and caret expected after it.
    TextPosition caret;
    TextPosition anchor;
    TextPosition selected;
};

class BracketTest : public Editing, public testing::WithParamInterface<BracketCase>
{};

TEST_P(BracketTest, SelectsFromTheBracketToItsPartner)
{
    // In "f(a[1], {b})" the "(" is at column 2 and the ")" at column 12, so "after the closing" is
    // column 13. "[" is at column 4 and "]" at column 6.
    window->editor()->loadBytes("f(a[1], {b})");
    window->editor()->setCaret(GetParam().caret);
    window->action("mnOznacZatvorkyPriKurzore")->trigger();
    EXPECT_EQ(window->editor()->selectionAnchor(), GetParam().anchor);
    EXPECT_EQ(window->editor()->caret(), GetParam().selected);
    // The status bar follows the caret at once.
    EXPECT_EQ(window->statusText(1), QStringLiteral("Column %1").arg(GetParam().selected.column));
}

INSTANTIATE_TEST_SUITE_P(Positions, BracketTest,
                         testing::Values(BracketCase{"atOpening", {1, 2}, {1, 2}, {1, 13}},
                                         BracketCase{"afterClosing", {1, 13}, {1, 13}, {1, 2}},
                                         BracketCase{"square", {1, 4}, {1, 4}, {1, 7}},
                                         BracketCase{"noBracket", {1, 1}, {1, 1}, {1, 1}}),
                         ParamName());

TEST_F(Editing, IndentAndUnindentMoveTheSelectedLines)
{
    window->editor()->loadBytes("a\nb\nc");
    window->editor()->setSelectionRange({1, 1}, {2, 2});
    window->action("mnOdsadit")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "        a\n        b\nc");
    window->action("mnZrusitOdsadenie")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "a\nb\nc");
    // Indent and unindent are one step each.
    EXPECT_EQ(doc().history.position(), 2);
}

TEST_F(Editing, ToolBarAndRightPanelFollowTheirCheckMarks)
{
    QAction *bar = window->action("mnHlavnyPanelSNastrojmi");
    bar->trigger();
    EXPECT_FALSE(bar->isChecked());
    EXPECT_FALSE(window->findChild<QToolBar *>("tbrHlavnaLista")->isVisible());
    bar->trigger();
    EXPECT_TRUE(window->findChild<QToolBar *>("tbrHlavnaLista")->isVisible());

    window->action("mnPravyPanel")->trigger();
    // A hidden right panel is collapsed to a width of at most 2, not removed.
    EXPECT_LE(window->toolPanel()->width(), 2);
}

TEST_F(Editing, ToolPageCommandBringsThePanelBackAndTogglesFocus)
{
    auto *page = window->toolPanel()->page<ColoursPage>();
    const auto [first, second] = page->focusControls();
    ASSERT_TRUE(first && second);
    // The panel is hidden first, so the command must bring it back.
    window->action("mnPravyPanel")->trigger();
    QAction *command = window->action("mnVyberFarby");

    // The first trigger shows the panel and focuses the first control. Later triggers swap focus
    // between the two controls.
    command->trigger();
    EXPECT_TRUE(window->action("mnPravyPanel")->isChecked());
    EXPECT_GT(window->toolPanel()->width(), 2);
    EXPECT_EQ(window->toolPanel()->currentWidget(), page);
    EXPECT_TRUE(first->hasFocus());
    command->trigger();
    EXPECT_TRUE(second->hasFocus());
    command->trigger();
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(DocumentHistory, TwoDocumentsKeepSeparateHistoriesAcrossSwitches)
{
    typeText(window->editor(), "ab");
    window->documents().NewDocument();
    typeText(window->editor(), "xy");
    // Each document's undo acts on its own history. Switching documents neither merges nor loses
    // the steps.
    window->documents().Undo(true);
    window->documents().GoToFirstDocument();
    window->documents().Undo(true);
    EXPECT_EQ(window->editor()->bytes(), "a");
    window->documents().GoToLastDocument();
    EXPECT_EQ(window->editor()->bytes(), "x");
    window->documents().Redo();
    EXPECT_EQ(window->editor()->bytes(), "xy");
    window->documents().GoToFirstDocument();
    EXPECT_EQ(window->editor()->bytes(), "a");
}

TEST_F(DocumentHistory, UndoAfterSavingMarksTheDocumentAgain)
{
    program.prompts.saveAnswers.enqueue(program.path("saved.html"));
    typeText(window->editor(), "ab");
    window->guarded([&] { window->files().SaveDocument(); });
    EXPECT_EQ(window->documents().caption(0), "saved.html");
    window->documents().Undo(true);
    // Undoing past the saved state marks the caption with a star again.
    EXPECT_EQ(window->documents().caption(0), "*saved.html");
    EXPECT_TRUE(doc().modified);
    window->documents().Redo();
    // The redo returns to the saved text, yet the document stays marked.
    EXPECT_EQ(window->documents().caption(0), "*saved.html");
}

TEST_F(DocumentHistory, ANewDocumentSavedBeforeTypingHasNothingToUndoOrRedo)
{
    // Saving before any typing leaves no step to undo or redo, so the caption stays unmarked.
    program.prompts.saveAnswers.enqueue(program.path("empty.html"));
    window->guarded([&] { window->files().SaveDocument(); });
    window->documents().Undo(true);
    window->documents().Redo();
    EXPECT_EQ(window->documents().caption(0), "empty.html");
    EXPECT_EQ(doc().history.position(), 0);
}

TEST_F(DocumentHistory, OpenedFileTypedIntoThenUndoneShowsTheFileMarked)
{
    program.writeFile("f.html", "file");
    // The opened file becomes document 1, next to the new file at index 0.
    window->files().OpenDocument(program.path("f.html"));
    window->editor()->setFocus();
    typeText(window->editor(), "!");
    window->documents().Undo(true);
    EXPECT_EQ(window->editor()->bytes(), "file");
    EXPECT_EQ(window->documents().caption(1), "*f.html");
    // The opened text is the history's base, so a second undo changes nothing.
    window->documents().Undo(true);
    EXPECT_EQ(window->editor()->bytes(), "file");
}

TEST_F(DocumentHistory, RedoNeverBringsBackAnEmptyText)
{
    typeText(window->editor(), "a");
    QTest::keyClick(window->editor(), Qt::Key_Backspace);
    // Typing "a" is one step and the Backspace is the second.
    EXPECT_EQ(doc().history.position(), 2);
    window->documents().Undo(true);
    EXPECT_EQ(window->editor()->bytes(), "a");
    window->documents().Redo();
    EXPECT_EQ(window->editor()->bytes(), "a");
    // The redo would restore the empty text, so it is refused, and the position stays at 1.
    EXPECT_EQ(doc().history.position(), 1);
}

TEST_F(Editing, EditorPopupAndToolBarRunTheSameCommands)
{
    typeText(window->editor(), "ab");
    // The editor's popup item and the toolbar button run the same undo and redo as the menu.
    window->findChild<QAction *>("pmSpat")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "a");
    window->findChild<QAction *>("tbtDopredu")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "ab");
    // Every listed toolbar button must carry an icon and a tooltip.
    for (const char *name :
         {"tbtNovySubor", "tbtOtvoritSubor", "tbtUlozitSubor", "tbtUlozitAko", "tbtZatvoritSubor",
          "tbtSpat", "tbtDopredu", "tbtVystrihnut", "tbtKopirovat", "tbtPrilepit"}) {
        QAction *button = window->findChild<QAction *>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    }
}

} // namespace

namespace {

struct LineKeyCase
{
    const char *name;
    QKeySequence key;
    QByteArray text;
};

class LineKeyTest : public Editing, public testing::WithParamInterface<LineKeyCase>
{};

// The keys reach the window's commands, not the component's bindings of the same keys, and each
// command is one step of the history.
TEST_P(LineKeyTest, IsOneStepThatUndoTakesBack)
{
    window->InsertAtCursor("one\ntwo\nthree");
    window->editor()->setCaret({2, 2});
    const int before = doc().history.position();
    press(GetParam().key);
    EXPECT_EQ(window->editor()->bytes(), GetParam().text);
    EXPECT_EQ(doc().history.position(), before + 1);
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(window->editor()->bytes(), "one\ntwo\nthree");
}

// Ctrl+D duplicates the line and Alt+Up or Alt+Down moves it. Ctrl+Shift+L deletes it, and Ctrl+J
// joins it to the next with one blank.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineKeyTest,
    testing::Values(
        LineKeyCase{"ctrlD", QKeySequence(Qt::CTRL | Qt::Key_D), "one\ntwo\ntwo\nthree"},
        LineKeyCase{"altUp", QKeySequence(Qt::ALT | Qt::Key_Up), "two\none\nthree"},
        LineKeyCase{"altDown", QKeySequence(Qt::ALT | Qt::Key_Down), "one\nthree\ntwo"},
        LineKeyCase{"ctrlShiftL", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), "one\nthree"},
        LineKeyCase{"ctrlJ", QKeySequence(Qt::CTRL | Qt::Key_J), "one\ntwo three"}),
    ParamName());

TEST_F(Editing, ViewSwitchesFollowAndKeepTheSettings)
{
    QAction *wrap = window->action("mnZalamovatRiadky");
    ASSERT_TRUE(wrap->isCheckable());
    // Word wrap starts off. Turning it on affects the editor and is stored in the settings at
    // once.
    EXPECT_FALSE(wrap->isChecked());
    wrap->trigger();
    EXPECT_TRUE(window->editor()->wordWrap());
    EXPECT_TRUE(window->settings().cbZalamovatRiadky);
    // Settings loaded again (the dialog's OK) tick the menu as they have it.
    window->programSettings().model().cbZalamovatRiadky = false;
    window->programSettings().model().cbOkrajSkladania = false;
    Q_EMIT window->programSettings().changed();
    // Both the wrap and fold-margin ticks and the editor follow the reloaded settings.
    EXPECT_FALSE(wrap->isChecked());
    EXPECT_FALSE(window->editor()->wordWrap());
    EXPECT_FALSE(window->action("mnOkrajSkladania")->isChecked());
    EXPECT_FALSE(window->editor()->foldMarginShown());
}

TEST_F(Editing, ZoomKeysAndTheSecondKeysOfOldCommands)
{
    press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Ctrl+Plus and Ctrl+= are two keys for the same zoom in, so zoom goes from 0 to 2.
    press(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    EXPECT_EQ(window->editor()->zoom(), 2);
    // The keypad minus with Ctrl zooms out one step.
    QTest::keyClick(window->editor(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(window->editor()->zoom(), 1);
    press(QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(window->editor()->zoom(), 0);
    // The zoom keys put no "=", "-" or "0" into the text.
    EXPECT_TRUE(window->editor()->bytes().isEmpty());
    // Ctrl+Shift+S is one of Save As's shortcuts, beside its first.
    EXPECT_TRUE(window->action("mnUlozitAko")
                    ->shortcuts()
                    .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    EXPECT_EQ(window->action("mnIstNaRiadok")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
}

} // namespace
