/*
 * Tests SourceEditor: loading bytes and reading lines and CRLF output back, which calls count as
 * edits and emit changed, padding with blanks when the caret stands past a line end, wrapping a
 * selection, read-only behaviour, edits made directly on the underlying component, how keys travel
 * to the surrounding window, and the component's accessible interface. Each test builds its own
 * editor and loads text with loadBytes before driving caret, selection and insert calls. It then
 * checks bytes(), caret() and the changed signal through a QSignalSpy. takeChanges hands over the
 * recorded TextDelta and empties it, so hasChanges is false afterwards and the delta can be
 * reverted on a copy of the text.
 */
#include "platform/editor_component.h"
#include "platform/source_editor.h"

#include "support/param_name.h"
#include "support/printers.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// Lines are numbered from 1, and a line past the last reads as empty. lineColumns counts
// characters, so the third line, an accented letter and a digit, has 2 columns though its UTF-8
// takes 3 bytes. crlfBytes ends every line with CR LF, the last one included.
TEST(SourceEditor, OffersLinesAndTheTextWithCrLfAfterEachLine)
{
    SourceEditor editor;
    editor.loadBytes("first\n\nč3");
    EXPECT_EQ(editor.lineCount(), 3);
    EXPECT_EQ(editor.lineAt(1), "first");
    EXPECT_EQ(editor.lineAt(2), "");
    EXPECT_EQ(editor.lineAt(3), QStringLiteral("č3"));
    EXPECT_EQ(editor.lineAt(4), "");
    EXPECT_EQ(editor.lineColumns(3), 2);
    EXPECT_EQ(editor.crlfBytes(), "first\r\n\r\nč3\r\n");
    // An empty load gives empty output, not a lone line end.
    editor.loadBytes({});
    EXPECT_EQ(editor.crlfBytes(), "");
}

TEST(SourceEditor, ALoadedTextHasRoomToTypeInWithoutMovingTheBuffer)
{
    // Growing the buffer copies the whole text at a key press, and the process keeps the memory.
    SourceEditor editor;
    QByteArray text;
    for (int i = 0; i < 10000; ++i) {
        text += QByteArray(99, 'a') + '\n';
    }
    editor.loadBytes(text);
    editor.setCaret({10001, 1});
    // The data pointer taken before typing is the check: if it is the same after 2000 one-byte
    // inserts, the loaded buffer had spare room and was not reallocated.
    const char *buffer = editor.bytesView().data();
    for (int i = 0; i < 2000; ++i) {
        editor.insertAtCursor(QStringLiteral("b"));
    }
    EXPECT_EQ(editor.byteLength(), text.size() + 2000);
    EXPECT_EQ(editor.bytesView().data(), buffer);
}

TEST(SourceEditor, ALoadIsNotAnEditButAnInsertIsOne)
{
    SourceEditor editor;
    QSignalSpy changed(&editor, &SourceEditor::changed);
    // Loading neither emits changed nor leaves pending changes.
    editor.loadBytes("abc");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(editor.hasChanges());

    editor.setCaret({1, 2});
    editor.insertAtCursor("x\r\ny\rz");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(editor.bytes(), "ax\ny\nzbc");
    EXPECT_EQ(editor.caret(), (TextPosition{3, 2}));
    const TextDelta delta = editor.takeChanges();
    ASSERT_EQ(delta.edits().size(), 1u);
    // The whole insert is one edit at byte offset 1, carrying the text with its line ends already
    // turned to LF.
    EXPECT_EQ(delta.edits()[0], (TextEdit{1, {}, "x\ny\nz"}));
    EXPECT_FALSE(editor.hasChanges());
}

TEST(SourceEditor, AnInsertBeyondTheLineEndFillsTheGapWithBlanksInOneEdit)
{
    SourceEditor editor;
    editor.loadBytes("a{\n\n}");
    QSignalSpy changed(&editor, &SourceEditor::changed);
    editor.setCaret({2, 3});
    editor.insertAtCursor("width: ;");
    EXPECT_EQ(editor.bytes(), "a{\n  width: ;\n}");
    EXPECT_EQ(editor.caret(), (TextPosition{2, 11}));
    EXPECT_EQ(changed.count(), 1);
}

// One wrap: the text to load, the selection from anchor to caret, the two parts put around it, and
// the expected bytes, selected text and caret afterwards.
struct WrapCase
{
    const char *name;
    QByteArray text;
    TextPosition anchor;
    TextPosition caret;
    QString before;
    QString after;
    QByteArray expected;
    QByteArray selectedAfter;
    TextPosition caretAfter;
};

class WrapSelection : public testing::TestWithParam<WrapCase>
{};

// The original text stays selected between the two parts, and the caret keeps its end of the
// selection. Forwards, the caret at column 5 moves past the 3 characters of "<b>" to 8; backwards,
// the caret at column 3 moves to 6.
TEST_P(WrapSelection, PutsBothPartsAroundTheSelectionInOneEdit)
{
    const WrapCase &c = GetParam();
    SourceEditor editor;
    editor.loadBytes(c.text);
    editor.setSelectionRange(c.anchor, c.caret);
    QSignalSpy changed(&editor, &SourceEditor::changed);
    editor.wrapSelection(c.before, c.after);
    EXPECT_EQ(editor.bytes(), c.expected);
    EXPECT_EQ(editor.selectionText().toUtf8(), c.selectedAfter);
    EXPECT_EQ(editor.caret(), c.caretAfter);
    EXPECT_EQ(changed.count(), 1);
    // The change taken back gives the text before: one step of the history.
    const TextDelta delta = editor.takeChanges();
    // revertOn works on a copy, so equality with the loaded text shows that the one delta holds
    // the whole wrap, padding included.
    QByteArray undone = editor.bytes();
    delta.revertOn(undone);
    EXPECT_EQ(undone, c.text);
}

// In wideCharacters the opening part is three characters, so the two-character selection moves
// from columns 1–3 to 4–6, and the caret at its end goes to 6. In caretBeyondTheLineEnd, column 5
// on the two-character line needs two blanks first, and the caret lands after "<b>" at 8. In both
// empty-selection cases the caret ends between the parts.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapSelection,
    testing::Values(
        WrapCase{
            "forwards", "a bc d", {1, 3}, {1, 5}, "<b>", "</b>", "a <b>bc</b> d", "bc", {1, 8}},
        WrapCase{
            "backwards", "a bc d", {1, 5}, {1, 3}, "<b>", "</b>", "a <b>bc</b> d", "bc", {1, 6}},
        WrapCase{
            "overLines", "ab\ncd", {1, 2}, {2, 2}, "<i>", "</i>", "a<i>b\nc</i>d", "b\nc", {2, 2}},
        WrapCase{"lineEndsOfThePartsBecomeTheEditors",
                 "x",
                 {1, 1},
                 {1, 2},
                 "<p>\r",
                 "\r\n</p>",
                 "<p>\nx\n</p>",
                 "x",
                 {2, 2}},
        WrapCase{"wideCharacters",
                 "\xC4\x8D\xC5\xA1",
                 {1, 1},
                 {1, 3},
                 "<\u010D>",
                 "</\u010D>",
                 "<\xC4\x8D>\xC4\x8D\xC5\xA1</\xC4\x8D>",
                 "\xC4\x8D\xC5\xA1",
                 {1, 6}},
        WrapCase{"noSelectionCaretBetween",
                 "ab",
                 {1, 2},
                 {1, 2},
                 "<b>",
                 "</b>",
                 "a<b></b>b",
                 "",
                 {1, 5}},
        WrapCase{"caretBeyondTheLineEnd",
                 "ab",
                 {1, 5},
                 {1, 5},
                 "<b>",
                 "</b>",
                 "ab  <b></b>",
                 "",
                 {1, 8}}),
    testing_support::ParamName());

TEST(SourceEditor, AReadOnlyEditorWrapsNothing)
{
    SourceEditor editor;
    editor.loadBytes("keep");
    // The whole of "keep" is selected before the editor turns read-only, so the read-only flag
    // alone stops the wrap.
    editor.selectBytes(0, 4);
    editor.setReadOnly(true);
    QSignalSpy changed(&editor, &SourceEditor::changed);
    editor.wrapSelection("<b>", "</b>");
    EXPECT_EQ(editor.bytes(), "keep");
    EXPECT_EQ(changed.count(), 0);
}

TEST(SourceEditor, SelectionOverTheTextAndBeyondALineEnd)
{
    SourceEditor editor;
    editor.loadBytes("abc\nde");
    // Caret column 7 is well past the end of "de", and the editor keeps that column. Yet
    // selectionText stops at the text's end without blanks, and typing replaces the selection
    // through the end of the text.
    editor.setSelectionRange({1, 2}, {2, 7});
    EXPECT_EQ(editor.selectionAnchor(), (TextPosition{1, 2}));
    EXPECT_EQ(editor.caret(), (TextPosition{2, 7}));
    EXPECT_EQ(editor.selectionText(), "bc\nde");
    editor.insertAtCursor("!");
    EXPECT_EQ(editor.bytes(), "a!");
}

// A change the component makes on its own, outside any key, mouse or editing call (a menu of
// its own, say), is still one reported edit.
TEST(SourceEditor, AnEditTheComponentMakesOnItsOwnIsReportedOnce)
{
    SourceEditor editor;
    editor.loadBytes("ab\ncd");
    QSignalSpy changed(&editor, &SourceEditor::changed);
    // SCI_INSERTTEXT at byte 3, the start of the second line, goes straight to the component and
    // bypasses SourceEditor's own editing calls.
    editorComponent(editor).SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 3, "X");
    // The report may arrive later, hence the wait. The extra processEvents gives any second report
    // its chance to show up before the count is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(editor.bytes(), "ab\nXcd");
    const TextDelta delta = editor.takeChanges();
    // Applying the reversed delta silently puts the text back as loaded.
    editor.applySilently(delta.reversed());
    EXPECT_EQ(editor.bytes(), "ab\ncd");
}

// Counts the key presses that reach a widget, its own and those its children leave to it.
class KeyCounter : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning false lets every event carry on to its target, so the counter only observes.
        presses += event->type() == QEvent::KeyPress ? 1 : 0;
        return false;
    }
};

// Keys reach the text once, whether they are sent to the editor or to what has the focus, and a
// key the editor leaves (no command of its own) reaches the window around it once.
TEST(SourceEditor, KeysReachTheTextOnceAndWhatItLeavesReachesTheWindowOnce)
{
    QWidget window;
    auto *editor = new SourceEditor(&window);
    KeyCounter counter;
    window.installEventFilter(&counter);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->setFocus();
    ASSERT_TRUE(editor->hasFocus());
    // The editor widget and the focus widget, which may be the component inside it, each get the
    // same two keys. The text is cleared and the counter reset for each target.
    for (QWidget *target : {static_cast<QWidget *>(editor), QApplication::focusWidget()}) {
        SCOPED_TRACE(target->metaObject()->className());
        editor->loadBytes({});
        counter.presses = 0;
        // A plain letter is taken as typing and never reaches the window's filter.
        QTest::keyClick(target, Qt::Key_A);
        EXPECT_EQ(editor->bytes(), "a");
        EXPECT_EQ(counter.presses, 0);
        // F7 has no command in the editor; one press at the window shows it was passed up once,
        // not twice.
        QTest::keyClick(target, Qt::Key_F7);
        EXPECT_EQ(counter.presses, 1);
    }
}

// The component's own accessible reads the text up to the caret on every edit and caret move;
// the program's start puts a plain one in its place, as the test program does.
TEST(SourceEditor, TheComponentIsAccessibleWithoutReadingItsText)
{
    SourceEditor editor;
    editor.show();
    QAccessibleInterface *accessible =
        QAccessible::queryAccessibleInterface(&editorComponent(editor));
    ASSERT_NE(accessible, nullptr);
    // The role is EditableText, but with no text interface the text cannot be read through this
    // accessible.
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->textInterface(), nullptr);
}

} // namespace
