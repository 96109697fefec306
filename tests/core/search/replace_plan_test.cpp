/*
 * Checks the replace plans against worked cases and against the literal model. From one
 * SearchSession over the old UTF-8 text, planReplaceAll gives how many matches a
 * replace-and-search-again loop would replace, the edited text through applyTo, the final caret
 * and the byte range of its single edit. planReplaceNext finds one match and gives the bytes to
 * insert and the selection that should cover them afterwards. The press tests splice each plan's
 * bytes into the text and start the next press from the returned caret.
 */
#include "core/search/replace_all_plan.h"
#include "core/search/replace_next_plan.h"

#include "literal_search_model.h"
#include "position_printer.h"
#include "random_documents.h"
#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

constexpr auto Down = SearchDirection::Down;
constexpr auto Up = SearchDirection::Up;
// Case-blind options without whole-word matching; kWholeWords adds whole-word matching.
constexpr SearchOptions kCaseBlind{false, false};
constexpr SearchOptions kWholeWords{false, true};

struct ReplaceAllCase
{
    const char *name;
    QString text;
    QString search; // box texts: lines joined by CR
    QString replacement;
    SearchOptions options;
    TextPosition from;
    SearchDirection direction;
    qsizetype replacements;
    QString result;
    TextPosition caret;
};

class ReplaceAllTest : public testing::TestWithParam<ReplaceAllCase>
{};

// Searching down, each search resumes after the text just inserted; searching up, it resumes
// before it. So "aaaa" with "a" replaced by "aa" gives four replacements either way, ending at (1,
// 9) down and (1, 1) up.
TEST_P(ReplaceAllTest, ReplacesEveryOccurrenceInOneEdit)
{
    const ReplaceAllCase &c = GetParam();
    const QByteArray old = c.text.toUtf8();
    const SearchSession s(old);
    const ReplaceAllPlan plan =
        planReplaceAll(s, SearchPattern(c.search, c.options), c.replacement, c.from, c.direction);
    EXPECT_EQ(plan.replacements, c.replacements);
    EXPECT_EQ(QString::fromUtf8(plan.applyTo(old)), c.result);
    EXPECT_EQ(plan.caret, c.caret);
    // The edit range and its carets describe the same bytes.
    EXPECT_EQ(plan.editStartPosition, s.position(plan.editStart));
    EXPECT_EQ(plan.editEndPosition, s.position(plan.editEnd));
}

// Worked cases: replacing ";" by "x\ry" in "a;b;c" ends at (3, 2), after the last inserted "y". In
// "ž č ž č ž" the caret (1, 8) counts characters, not bytes. "abc\r" may end a match on the last
// line, although there is no break there to remove. "\r" alone matches only the real breaks, so
// "a\nb\nc" gets two replacements. When nothing is found, the plan's caret stays
// default-constructed.
INSTANTIATE_TEST_SUITE_P(
    Plans, ReplaceAllTest,
    testing::Values(
        ReplaceAllCase{"aByAaResumesAfterTheInsertion",
                       "aaaa",
                       "a",
                       "aa",
                       kCaseBlind,
                       {1, 1},
                       Down,
                       4,
                       "aaaaaaaa",
                       {1, 9}},
        ReplaceAllCase{
            "aaByBInFourAs", "aaaa", "aa", "b", kCaseBlind, {1, 1}, Down, 2, "bb", {1, 3}},
        ReplaceAllCase{"emptyReplacementDeletes",
                       "a-b-c",
                       "-",
                       "",
                       kCaseBlind,
                       {1, 1},
                       Down,
                       2,
                       "abc",
                       {1, 3}},
        ReplaceAllCase{"twoLineReplacementBreaksLines",
                       "a;b;c",
                       ";",
                       "x\ry",
                       kCaseBlind,
                       {1, 1},
                       Down,
                       2,
                       "ax\nybx\nyc",
                       {3, 2}},
        ReplaceAllCase{"caseBlindReplacesEveryCase",
                       "abc ABC Abc",
                       "abc",
                       "x",
                       kCaseBlind,
                       {1, 1},
                       Down,
                       3,
                       "x x x",
                       {1, 6}},
        ReplaceAllCase{"replacementKeepsItsOwnCase",
                       QStringLiteral("ČAJ"),
                       QStringLiteral("čaj"),
                       "Tea",
                       kCaseBlind,
                       {1, 1},
                       Down,
                       1,
                       "Tea",
                       {1, 4}},
        ReplaceAllCase{"fromTheCaretDownLeavesEarlierOnes",
                       "ab ab ab",
                       "ab",
                       "X",
                       kCaseBlind,
                       {1, 4},
                       Down,
                       2,
                       "ab X X",
                       {1, 7}},
        ReplaceAllCase{"fromTheCaretUpLeavesLaterOnes",
                       "ab ab ab",
                       "ab",
                       "X",
                       kCaseBlind,
                       {1, 6},
                       Up,
                       2,
                       "X X ab",
                       {1, 1}},
        ReplaceAllCase{"upNeverSearchesItsOwnInsertion",
                       "aaaa",
                       "a",
                       "aa",
                       kCaseBlind,
                       {1, 5},
                       Up,
                       4,
                       "aaaaaaaa",
                       {1, 1}},
        ReplaceAllCase{"aaByBUpwards", "aaaa", "aa", "b", kCaseBlind, {1, 5}, Up, 2, "bb", {1, 1}},
        ReplaceAllCase{"upEndsAtTheTopmostInsertion",
                       "x ab\nab y",
                       "ab",
                       "Z",
                       kCaseBlind,
                       {2, 9},
                       Up,
                       2,
                       "x Z\nZ y",
                       {1, 3}},
        ReplaceAllCase{"wholeWordsOnly",
                       "foo food foo",
                       "foo",
                       "X",
                       kWholeWords,
                       {1, 1},
                       Down,
                       2,
                       "X food X",
                       {1, 9}},
        // The second blank touches the "b" just inserted before it, so it is not a whole word.
        ReplaceAllCase{"wholeWordsSeeTheInsertedTextBefore",
                       "  ",
                       " ",
                       "b",
                       kWholeWords,
                       {1, 1},
                       Down,
                       1,
                       "b ",
                       {1, 2}},
        ReplaceAllCase{"wholeWordsSeeTheInsertedTextAfter",
                       "  ",
                       " ",
                       "b",
                       kWholeWords,
                       {1, 3},
                       Up,
                       1,
                       " b",
                       {1, 2}},
        // Once "-a" is deleted, the second "-a" follows "(" and no longer touches a letter.
        ReplaceAllCase{"wholeWordsSeeAcrossADeletion",
                       "(-a-a)",
                       "-a",
                       "",
                       kWholeWords,
                       {1, 1},
                       Down,
                       2,
                       "()",
                       {1, 2}},
        ReplaceAllCase{"nothingFound", "abc", "x", "y", kCaseBlind, {1, 1}, Down, 0, "abc", {}},
        ReplaceAllCase{"matchEndingWithTheLastLine",
                       "x\nabc",
                       "abc\r",
                       "Z",
                       kCaseBlind,
                       {1, 1},
                       Down,
                       1,
                       "x\nZ",
                       {2, 2}},
        ReplaceAllCase{"lineBreaksButNotTheFinalOne",
                       "a\nb\nc",
                       "\r",
                       "-",
                       kCaseBlind,
                       {1, 1},
                       Down,
                       2,
                       "a-b-c",
                       {1, 5}},
        ReplaceAllCase{"kelvinSignIsAK",
                       QStringLiteral("\u212A k K"),
                       "k",
                       "m",
                       kCaseBlind,
                       {1, 1},
                       Down,
                       3,
                       "m m m",
                       {1, 6}},
        ReplaceAllCase{"multibyteCaret",
                       QStringLiteral("ž ab ž ab ž"),
                       "ab",
                       QStringLiteral("č"),
                       kCaseBlind,
                       {1, 1},
                       Down,
                       2,
                       QStringLiteral("ž č ž č ž"),
                       {1, 8}}),
    korvane::testing_support::ParamName());

// matchAnchor and matchCaret bound the found text, while selectAnchor and selectCaret bound the
// selection over the inserted text.
struct ReplaceNextCase
{
    const char *name;
    QString text;
    QString search;
    QString replacement;
    TextPosition from;
    SearchDirection direction;
    bool found;
    TextPosition matchAnchor;
    TextPosition matchCaret;
    TextPosition selectAnchor;
    TextPosition selectCaret;
};

class ReplaceNextTest : public testing::TestWithParam<ReplaceNextCase>
{};

TEST_P(ReplaceNextTest, FindsThenSelectsTheInsertedText)
{
    const ReplaceNextCase &c = GetParam();
    const SearchSession s(c.text.toUtf8());
    const ReplaceNextPlan plan =
        planReplaceNext(s, SearchPattern(c.search, kCaseBlind), c.replacement, c.from, c.direction);
    EXPECT_EQ(plan.match.found, c.found);
    EXPECT_EQ(plan.match.anchor, c.matchAnchor);
    EXPECT_EQ(plan.match.caret, c.matchCaret);
    EXPECT_EQ(plan.insertText, c.replacement.toUtf8().replace('\r', '\n'));
    EXPECT_EQ(plan.selectAnchor, c.selectAnchor);
    EXPECT_EQ(plan.selectCaret, c.selectCaret);
}

// Searching up, the selection keeps its caret at the insertion's start: the "yy" replacing the X
// at column 4 is selected from (1, 6) to (1, 4). With nothing found, every position stays at the
// starting caret.
INSTANTIATE_TEST_SUITE_P(
    Presses, ReplaceNextTest,
    testing::Values(
        ReplaceNextCase{
            "down", "aXbXc", "x", "yy", {1, 1}, Down, true, {1, 2}, {1, 3}, {1, 2}, {1, 4}},
        ReplaceNextCase{"upSelectsWithTheCaretAtTheStart",
                        "aXbXc",
                        "x",
                        "yy",
                        {1, 6},
                        Up,
                        true,
                        {1, 5},
                        {1, 4},
                        {1, 6},
                        {1, 4}},
        ReplaceNextCase{"twoLineReplacement",
                        "aXb",
                        "x",
                        "y\rzz",
                        {1, 1},
                        Down,
                        true,
                        {1, 2},
                        {1, 3},
                        {1, 2},
                        {2, 3}},
        ReplaceNextCase{
            "emptyReplacement", "aXb", "x", "", {1, 1}, Down, true, {1, 2}, {1, 3}, {1, 2}, {1, 2}},
        ReplaceNextCase{
            "notFound", "abc", "x", "y", {1, 2}, Down, false, {1, 2}, {1, 2}, {1, 2}, {1, 2}}),
    korvane::testing_support::ParamName());

// Pressing replace again after a replacement goes on after the inserted text, also when the
// replacement contains the search text; a declined match stays selected and the next press,
// starting from its end, moves on to the following one.
TEST(ReplaceNext, RepeatedPressesWalkThroughTheDocument)
{
    // Each press splices the match's bytes by hand and starts the next press from selectCaret, the
    // end of the insertion, so the new "aa" is never matched again.
    QByteArray text = "a a a";
    TextPosition caret{1, 1};
    for (const char *expected : {"aa a a", "aa aa a", "aa aa aa"}) {
        const SearchSession s(text);
        const ReplaceNextPlan plan =
            planReplaceNext(s, SearchPattern(u"a", kCaseBlind), u"aa", caret, Down);
        ASSERT_TRUE(plan.match.found);
        text = text.left(plan.match.startByte) + plan.insertText + text.mid(plan.match.endByte);
        EXPECT_EQ(text, expected);
        caret = plan.selectCaret;
    }
    const SearchSession s(text);
    // declined is never applied. From its caret (1, 3), the next "aa" starts at (1, 4), after the
    // blank.
    const ReplaceNextPlan declined =
        planReplaceNext(s, SearchPattern(u"aa", kCaseBlind), u"b", {1, 1}, Down);
    const ReplaceNextPlan next =
        planReplaceNext(s, SearchPattern(u"aa", kCaseBlind), u"b", declined.match.caret, Down);
    EXPECT_EQ(next.match.start, (TextPosition{1, 4}));
}

// Upwards the next press goes on before the inserted text, so a replacement that holds the search
// text is not replaced again.
TEST(ReplaceNext, UpwardPressesNeverReachIntoTheirOwnReplacement)
{
    QByteArray text = "foo x foo";
    // (1, 10) is the end of the nine-character line.
    TextPosition caret{1, 10};
    for (const char *expected : {"foo x foobar", "foobar x foobar"}) {
        const SearchSession s(text);
        const ReplaceNextPlan plan =
            planReplaceNext(s, SearchPattern(u"foo", kCaseBlind), u"foobar", caret, Up);
        ASSERT_TRUE(plan.match.found);
        text = text.left(plan.match.startByte) + plan.insertText + text.mid(plan.match.endByte);
        EXPECT_EQ(text, expected);
        // Searching up, selectCaret is the insertion's start, so the next press looks only before
        // it.
        caret = plan.selectCaret;
    }
    const SearchSession s(text);
    // After both replacements the caret sits at (1, 1), with no text above it.
    EXPECT_FALSE(
        planReplaceNext(s, SearchPattern(u"foo", kCaseBlind), u"foobar", caret, Up).match.found);
}

// The one-pass plans against the literal loop that replaces and searches again step by step.
TEST(ReplaceAll, AgreesWithTheLiteralLoopOnRandomDocuments)
{
    // The seed is fixed at 7, so every run checks the same 6000 documents.
    model::RandomDocuments random(7);
    for (int round = 0; round < 6000; ++round) {
        random.nextRound();
        const QString text = random.text(14);
        const QString search = random.searchText(text, 3);
        // The replacement is drawn like a search text, so it often holds the pattern and may span
        // lines.
        const QString replacement = random.searchText(text, 3);
        const SearchOptions options = random.options();
        const TextPosition from = random.caret(text);
        const SearchDirection direction = random.direction();

        model::Editor editor(text, options);
        TextPosition modelCaret = from;
        const int count = editor.replaceAll(search, replacement, modelCaret, direction);

        const QByteArray old = text.toUtf8();
        const SearchSession s(old);
        const ReplaceAllPlan plan =
            planReplaceAll(s, SearchPattern(search, options), replacement, from, direction);
        // The trace prints every random input, so a failing round can be rebuilt as a fixed case.
        SCOPED_TRACE(testing::Message()
                     << "text " << testing::PrintToString(text.toStdString()) << " search "
                     << testing::PrintToString(search.toStdString()) << " by "
                     << testing::PrintToString(replacement.toStdString()) << " case "
                     << options.matchCase << " words " << options.wholeWords << " from ("
                     << from.line << "," << from.column << ") "
                     << (direction == Down ? "down" : "up"));
        ASSERT_EQ(plan.replacements, count);
        // A fresh Editor is needed because editor already holds the replaced text.
        const model::Outcome first = model::Editor(text, options).find(search, from, direction);
        ASSERT_EQ(plan.firstMatch.found, first.found);
        ASSERT_EQ(plan.firstMatch.anchor, first.anchor);
        ASSERT_EQ(QString::fromUtf8(plan.applyTo(old)), model::toQString(editor.text()));
        // Carets are compared only after at least one replacement. With none, the model's caret
        // stays at from while the plan's stays default-constructed, as the nothingFound case
        // shows.
        if (count > 0) {
            ASSERT_EQ(plan.caret, modelCaret);
        }
    }
}

} // namespace
