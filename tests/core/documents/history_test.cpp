/*
 * Exercises the undo history of a document together with the small text helpers beside it. A
 * Player keeps the text outside the History, applies each delta itself and records it, then walks
 * back and forward with stepBack and stepForward. Each test therefore checks both the text and the
 * History's own counters. The tests pin down where undo stops: at the empty text, or at the
 * recorded base when the document has a file name. They also cover how a full history drops its
 * oldest state and shifts the carets, and how the saved mark behaves through undo, redo,
 * discarding and dropping.
 */
#include "core/documents/document.h"
#include "core/documents/history.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// Builds a delta holding one pure insertion: nothing is removed at pos, and text is inserted
// there.
TextDelta insertAt(qsizetype pos, const char *text)
{
    TextDelta d;
    d.add({pos, {}, text});
    return d;
}

// Plays a history the way the main window does: the current text is held outside and the deltas
// are applied to it.
struct Player
{
    History history;
    QByteArray text;

    // Appends at the end of the text; the delta is applied before it is recorded, so the text and
    // the history's position move together.
    void type(const char *s)
    {
        TextDelta d = insertAt(text.size(), s);
        d.applyTo(text);
        history.record(std::move(d));
    }
    // hasFileName goes to canUndo; with true, the recorded base is the floor, so undo stops there
    // instead of at the empty text.
    bool undo(bool hasFileName = false)
    {
        if (!history.canUndo(hasFileName)) {
            return false;
        }
        // stepBack hands back the delta that led to the current state, and reverting it restores
        // the text from before that delta.
        history.stepBack().revertOn(text);
        return true;
    }
    // A null step means nothing lies above the position, as right after a new record.
    bool redo()
    {
        const TextDelta *d = history.stepForward();
        if (d) {
            d->applyTo(text);
        }
        return d != nullptr;
    }
};

TEST(History, ThreeLettersUndoneToEmptyAndRedone)
{
    Player p;
    p.type("a");
    p.type("b");
    p.type("c");
    // Each record moves the position by one: three letters stand at 3, three undos reach 0 (the
    // empty text), and a fourth undo fails.
    EXPECT_EQ(p.history.position(), 3);
    for (const char *expected : {"ab", "a", ""}) {
        ASSERT_TRUE(p.undo());
        EXPECT_EQ(p.text, expected);
    }
    EXPECT_FALSE(p.undo());
    for (const char *expected : {"a", "ab", "abc"}) {
        ASSERT_TRUE(p.redo());
        EXPECT_EQ(p.text, expected);
    }
    EXPECT_FALSE(p.redo());
}

TEST(History, FileTextIsTheOldestStateOfADocumentWithAName)
{
    Player p;
    p.text = "file";
    // recordBase makes the current text the oldest state; standing there, canUndo(true) is false.
    p.history.recordBase();
    EXPECT_FALSE(p.history.canUndo(true));
    p.type("!");
    ASSERT_TRUE(p.undo(true));
    EXPECT_EQ(p.text, "file");
    EXPECT_FALSE(p.undo(true));
}

TEST(History, RecordingAfterUndoDiscardsTheStatesAbove)
{
    Player p;
    p.type("a");
    p.type("b");
    p.undo();
    // Recording at position 1 cuts off the "ab" state above it, so redo has nothing left.
    p.type("x");
    EXPECT_EQ(p.text, "ax");
    EXPECT_FALSE(p.redo());
}

TEST(History, FullHistoryDropsTheOldestStateAndUndoStopsAtTheOldestKept)
{
    Player p;
    for (int i = 0; i < History::SlotCount + 5; ++i) {
        p.type("x");
    }
    EXPECT_EQ(p.history.position(), History::SlotCount);
    EXPECT_EQ(p.history.stateCount(), History::SlotCount);
    int undos = 0;
    while (p.undo()) {
        ++undos;
    }
    // After SlotCount + 5 records the position stays at SlotCount, and undo can step SlotCount - 1
    // times, leaving SlotCount + 5 - (SlotCount - 1) = 6 letters; redo then brings all of them
    // back.
    EXPECT_EQ(undos, History::SlotCount - 1);
    EXPECT_EQ(p.text, QByteArray(6, 'x'));
    while (p.redo()) {
    }
    EXPECT_EQ(p.text, QByteArray(History::SlotCount + 5, 'x'));
}

TEST(History, CaretSlotsDefaultToLineOneColumnOneAndIgnoreSlotsOutOfRange)
{
    History h;
    EXPECT_EQ(h.caret(7), (TextPosition{1, 1}));
    h.setCaret(7, {12, 5});
    h.setCaret(History::SlotCount + 1, {9, 9});
    h.setCaret(-1, {9, 9});
    EXPECT_EQ(h.caret(7), (TextPosition{12, 5}));
    EXPECT_EQ(h.caret(History::SlotCount + 1), (TextPosition{1, 1}));
    EXPECT_EQ(h.caret(-1), (TextPosition{1, 1}));
}

TEST(History, AFullHistoryKeepsTheCaretOfItsNewestState)
{
    // A full history stands at position SlotCount; the caret shown there must survive a tab
    // switch or an undo and redo like any other.
    Player p;
    for (int i = 0; i < History::SlotCount + 3; ++i) {
        p.type("x");
        p.history.setCaret(p.history.position(), {1, i + 2});
    }
    ASSERT_EQ(p.history.position(), History::SlotCount);
    // Trace: the last pass, i = SlotCount + 2, set column SlotCount + 4 at slot SlotCount. The
    // pass before set column SlotCount + 3 at that same slot, and the next record's drop of the
    // oldest state moved that caret down to slot SlotCount - 1.
    EXPECT_EQ(p.history.caret(History::SlotCount), (TextPosition{1, History::SlotCount + 4}));
    EXPECT_EQ(p.history.caret(History::SlotCount - 1), (TextPosition{1, History::SlotCount + 3}));
}

TEST(TextDelta, ReplacingALetterByItselfIsNoChange)
{
    TextDelta d;
    // Removing "a" at 3 and inserting "a" at 3 cancel out; a further insertion at 0 breaks the
    // identity.
    d.add({3, "a", {}});
    d.add({3, {}, "a"});
    EXPECT_TRUE(d.isIdentity());
    d.add({0, {}, "z"});
    EXPECT_FALSE(d.isIdentity());
}

struct CrlfCase
{
    const char *name;
    QByteArray editor;
    QByteArray crlf;
};

class CrlfTest : public testing::TestWithParam<CrlfCase>
{};

TEST_P(CrlfTest, EveryLineEndsWithCrLf)
{
    // Every line, the last included, gets CR LF; empty text stays empty, and a text ending in a
    // newline gains a second CR LF for its empty last line.
    EXPECT_EQ(crlfText(GetParam().editor), GetParam().crlf);
}

INSTANTIATE_TEST_SUITE_P(Texts, CrlfTest,
                         testing::Values(CrlfCase{"empty", "", ""},
                                         CrlfCase{"oneLine", "abc", "abc\r\n"},
                                         CrlfCase{"twoLines", "a\nb", "a\r\nb\r\n"},
                                         CrlfCase{"emptyLastLine", "a\n", "a\r\n\r\n"}),
                         korvane::testing_support::ParamName());

TEST(Document, TabNameIsTheTextAfterTheLastSeparator)
{
    // Only '/' separates: the colon and the backslash stay in the name, and a text with no slash
    // is its own name.
    EXPECT_EQ(fileNamePart("/home/u/page.html"), "page.html");
    EXPECT_EQ(fileNamePart("/home/u/notes: a\\b.htm"), "notes: a\\b.htm");
    EXPECT_EQ(fileNamePart("plain"), "plain");
}

} // namespace

namespace {

// Undo and redo know whether they lead to the text last written to the file.
TEST(HistorySavedState, UndoAndRedoTellWhetherTheyReachTheSavedText)
{
    Player p;
    p.text = "file";
    p.history.recordBase();
    // markSaved ties the saved mark to the current state, here the base "file".
    p.history.markSaved();
    EXPECT_TRUE(p.history.atSavedState());
    p.type("Z");
    EXPECT_FALSE(p.history.atSavedState());
    ASSERT_TRUE(p.undo(true));
    EXPECT_TRUE(p.history.atSavedState());

    // Saved after the undo: the redone edit differs from the file again.
    p.history.markSaved();
    ASSERT_TRUE(p.redo());
    EXPECT_EQ(p.text, "fileZ");
    EXPECT_FALSE(p.history.atSavedState());
    ASSERT_TRUE(p.undo(true));
    EXPECT_TRUE(p.history.atSavedState());
}

TEST(HistorySavedState, ASavedStateThatWasDiscardedIsNeverReachedAgain)
{
    Player p;
    p.type("a");
    p.type("b");
    p.history.markSaved();
    ASSERT_TRUE(p.undo());
    p.type("c"); // discards the saved "ab"
    EXPECT_FALSE(p.history.atSavedState());
    ASSERT_TRUE(p.undo());
    EXPECT_FALSE(p.history.atSavedState());
    ASSERT_TRUE(p.redo());
    EXPECT_FALSE(p.history.atSavedState());
    ASSERT_FALSE(p.redo());

    // With no markSaved call, even the empty starting state does not count as saved.
    Player never;
    never.type("x");
    ASSERT_TRUE(never.undo());
    EXPECT_FALSE(never.history.atSavedState()) << "a document never saved";
}

TEST(HistorySavedState, DroppingOldStatesKeepsTheSavedOneWhileItIsKept)
{
    for (const int savedAfter : {1, 5}) {
        Player p;
        p.text = "f";
        p.history.recordBase();
        for (int i = 1; i < savedAfter; ++i) {
            p.type("s");
        }
        // With savedAfter 1, the saved text is the base "f" at state 0; with 5, it is "fssss" at
        // state 4.
        p.history.markSaved();
        const QByteArray saved = p.text;
        // Two states more than the history holds: the oldest two are dropped.
        for (int i = 0; i < History::SlotCount - savedAfter + 2; ++i) {
            p.type("x");
        }
        bool reached = false;
        while (p.undo(true)) {
            // At every step the mark must agree with the text itself, so no other state is
            // reported as saved.
            EXPECT_EQ(p.history.atSavedState(), p.text == saved) << p.text.size();
            reached = reached || p.history.atSavedState();
        }
        // The two dropped states are 0 and 1, so the saved state survives only when its index,
        // savedAfter - 1, is at least 2, that is when savedAfter > 2.
        EXPECT_EQ(reached, savedAfter > 2) << "saved after " << savedAfter;
    }
}

} // namespace
