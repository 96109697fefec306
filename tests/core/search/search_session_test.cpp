/*
 * Tests SearchSession. It is built from the UTF-8 bytes of a document and maps carets, given as
 * 1-based line and column, to byte offsets and 1-based character offsets and back. It also finds a
 * pattern from a caret, going up or down. Parameterised tables fix the mappings for virtual carets
 * past a line end, multibyte letters and empty documents. They then fix the find rules for line
 * breaks in the search text, case folding, whole words and direction. A walk of repeated finds, a
 * direction-switch table and a comparison with a literal model on random documents close the file.
 */
#include "core/search/search_session.h"

#include "literal_search_model.h"
#include "position_printer.h"
#include "random_documents.h"
#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

constexpr auto Down = SearchDirection::Down;
constexpr auto Up = SearchDirection::Up;

// One caret is checked through four mappings. Normalised is what both reverse mappings must give
// back, and it differs from caret whenever the caret stood past a line end or outside the
// document.
struct CaretCase
{
    const char *name;
    QString text;
    TextPosition caret;
    qsizetype byte;          // where the caret stands in the editor text
    qsizetype offset;        // 1-based character offset of the linear text
    TextPosition normalised; // the caret read back from that byte offset
};

class CaretTest : public testing::TestWithParam<CaretCase>
{};

TEST_P(CaretTest, MapsCaretsToOffsetsAndBack)
{
    const CaretCase &c = GetParam();
    // The text is converted to UTF-8 so that byte offsets count encoded bytes; in "čaj" the č
    // alone takes two.
    const SearchSession s(c.text.toUtf8());
    EXPECT_EQ(s.byteOffset(c.caret), c.byte);
    EXPECT_EQ(s.caretOffset(c.caret), c.offset);
    EXPECT_EQ(s.position(c.byte), c.normalised);
    EXPECT_EQ(s.offsetToCaret(c.offset), c.normalised);
}

INSTANTIATE_TEST_SUITE_P(
    Carets, CaretTest,
    testing::Values(
        CaretCase{"start", "ab\ncd", {1, 1}, 0, 1, {1, 1}},
        CaretCase{"secondLine", "ab\ncd", {2, 2}, 4, 5, {2, 2}},
        CaretCase{"atLineEnd", "ab\ncd", {1, 3}, 2, 3, {1, 3}},
        CaretCase{"beyondLineEndStandsAtTheBreak", "ab\ncd", {1, 9}, 2, 3, {1, 3}},
        CaretCase{"endOfDocument", "ab\ncd", {2, 3}, 5, 6, {2, 3}},
        CaretCase{"multibyteCharacters", QStringLiteral("čaj\nžú"), {2, 2}, 7, 6, {2, 2}},
        CaretCase{"beyondMultibyteLine", QStringLiteral("čaj\nžú"), {1, 7}, 4, 4, {1, 4}},
        CaretCase{"emptyLine", "a\n\nb", {2, 5}, 2, 3, {2, 1}},
        CaretCase{"lineBelowTheLastIsTheLast", "ab\ncd", {9, 2}, 4, 5, {2, 2}},
        CaretCase{"columnBelowOne", "ab\ncd", {2, 0}, 3, 4, {2, 1}},
        CaretCase{"emptyDocument", "", {1, 4}, 0, 1, {1, 1}}),
    korvane::testing_support::ParamName());

struct OffsetCase
{
    const char *name;
    QString text;
    qsizetype offset;
    TextPosition caret;
};

class OffsetToCaretTest : public testing::TestWithParam<OffsetCase>
{};

TEST_P(OffsetToCaretTest, FindsTheLineHoldingTheOffset)
{
    const OffsetCase &c = GetParam();
    EXPECT_EQ(SearchSession(c.text.toUtf8()).offsetToCaret(c.offset), c.caret);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, OffsetToCaretTest,
    testing::Values(OffsetCase{"lineBreakBelongsToItsLine", "ab\ncd", 3, {1, 3}},
                    OffsetCase{"afterTheBreak", "ab\ncd", 4, {2, 1}},
                    OffsetCase{"finalBreak", "ab\ncd", 6, {2, 3}},
                    OffsetCase{"pastTheEndLandsBeyondTheLastLine", "ab\ncd", 8, {2, 5}},
                    OffsetCase{"emptyDocumentGivesColumnN", "", 3, {1, 3}},
                    OffsetCase{"belowOneGivesTheStart", "ab\ncd", -2, {1, 1}},
                    OffsetCase{"multibyte", QStringLiteral("ňa\nčo"), 5, {2, 2}}),
    korvane::testing_support::ParamName());

// Columns on a line far longer than the character index's blocks must still count characters.
TEST(SearchSession, CountsColumnsOnVeryLongMixedLines)
{
    QString line;
    for (int i = 0; i < 30000; ++i) {
        // Every seventh character is a two-byte č, other multiples of 11 are a three-byte €, and
        // the rest are a, so byte and character counts drift apart along the line.
        line += (i % 7 == 0) ? QStringLiteral("č") : (i % 11 == 0 ? QStringLiteral("€") : "a");
    }
    // "top\n" is four bytes and four characters, which is the 4 added to both byte and character
    // offsets below.
    const QString text = "top\n" + line + "\nend";
    const SearchSession s(text.toUtf8());
    EXPECT_EQ(s.lineLength(2), 30000);
    // Columns 4097, 8193 and 8194 fall just past multiples of 4096. Column 30001 stands right
    // after the last character, the one column past the end that still maps exactly.
    for (const int column : {1, 2, 4097, 8193, 8194, 20000, 30000, 30001}) {
        const qsizetype byte = s.byteOffset({2, column});
        EXPECT_EQ(byte, 4 + line.first(column - 1).toUtf8().size()) << column;
        EXPECT_EQ(s.position(byte), (TextPosition{2, column})) << column;
        EXPECT_EQ(s.caretOffset({2, column}), 4 + column) << column;
        EXPECT_EQ(s.offsetToCaret(4 + column), (TextPosition{2, column})) << column;
    }
    // A column far past the end clamps to the break, right after the last character.
    EXPECT_EQ(s.byteOffset({2, 40000}), 4 + line.toUtf8().size());
}

// Anchor and caret form the selection. Going up, the anchor sits at the match end and the caret at
// its start. When nothing is found, both stay at from, even a virtual from.
struct FindCase
{
    const char *name;
    QString text;
    QString search; // box text: lines joined by CR
    SearchOptions options;
    TextPosition from;
    SearchDirection direction;
    bool found;
    TextPosition anchor;
    TextPosition caret;
};

class FindTest : public testing::TestWithParam<FindCase>
{};

TEST_P(FindTest, SelectsTheNextMatch)
{
    const FindCase &c = GetParam();
    const SearchSession s(c.text.toUtf8());
    const FindResult r = s.find(SearchPattern(c.search, c.options), c.from, c.direction);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.anchor, c.anchor);
    EXPECT_EQ(r.caret, c.caret);
}

constexpr SearchOptions kCaseBlind{false, false};
constexpr SearchOptions kMatchCase{true, false};
constexpr SearchOptions kWholeWords{false, true};

// A CR in the search stands for a line break. "abc\r" skips the abc of abcd, because no break
// follows it. At the end of the last line, the document end serves as the break, but a lone "\r"
// there finds nothing. Down accepts a match starting at the caret, while Up accepts only matches
// ending at or before it. So in "aaa" from {1,4}, the "aa" at columns 2 to 3 wins. The Kelvin sign
// takes three bytes yet folds to the one-byte k, so later columns must not shift.
INSTANTIATE_TEST_SUITE_P(
    Basics, FindTest,
    testing::Values(
        FindCase{"emptySearchText", "abc", "", kCaseBlind, {1, 2}, Down, false, {1, 2}, {1, 2}},
        FindCase{"plain", "xabcx", "abc", kCaseBlind, {1, 1}, Down, true, {1, 2}, {1, 5}},
        FindCase{"twoLinesAcrossTheBreak",
                 "xab\ncdy\nab",
                 "ab\rcd",
                 kCaseBlind,
                 {1, 1},
                 Down,
                 true,
                 {1, 2},
                 {2, 3}},
        FindCase{"emptySecondLineNeedsTheLineEnd",
                 "abcd\nabc\nz",
                 "abc\r",
                 kCaseBlind,
                 {1, 1},
                 Down,
                 true,
                 {2, 1},
                 {3, 1}},
        FindCase{"lineEndOfTheLastLine",
                 "abcd\nabc",
                 "abc\r",
                 kCaseBlind,
                 {1, 1},
                 Down,
                 true,
                 {2, 1},
                 {2, 4}},
        FindCase{"finalBreakAloneIsNoMatch",
                 "ab",
                 "\r",
                 kCaseBlind,
                 {1, 1},
                 Down,
                 false,
                 {1, 1},
                 {1, 1}},
        FindCase{"lineBreakAlone", "ab\ncd", "\r", kCaseBlind, {1, 1}, Down, true, {1, 3}, {2, 1}},
        FindCase{"caseBlindSlovak",
                 QStringLiteral("x ČAJ"),
                 QStringLiteral("čaj"),
                 kCaseBlind,
                 {1, 1},
                 Down,
                 true,
                 {1, 3},
                 {1, 6}},
        FindCase{"matchCaseSkipsOtherCases",
                 QStringLiteral("ČAJ Čaj čaj"),
                 QStringLiteral("čaj"),
                 kMatchCase,
                 {1, 1},
                 Down,
                 true,
                 {1, 9},
                 {1, 12}},
        FindCase{"caseBlindAfterKelvinSign",
                 QStringLiteral("\u212Ab k"),
                 "K",
                 kCaseBlind,
                 {1, 2},
                 Down,
                 true,
                 {1, 4},
                 {1, 5}},
        FindCase{"kelvinSignMatchesK",
                 QStringLiteral("ab\u212A"),
                 "k",
                 kCaseBlind,
                 {1, 1},
                 Down,
                 true,
                 {1, 3},
                 {1, 4}},
        FindCase{
            "matchAtTheCaretDown", "abab", "ab", kCaseBlind, {1, 3}, Down, true, {1, 3}, {1, 5}},
        FindCase{"upFindsOnlyMatchesEndingBeforeTheCaret",
                 "abab",
                 "ab",
                 kCaseBlind,
                 {1, 4},
                 Up,
                 true,
                 {1, 3},
                 {1, 1}},
        FindCase{
            "upMatchEndingAtTheCaret", "abab", "ab", kCaseBlind, {1, 5}, Up, true, {1, 5}, {1, 3}},
        FindCase{"upSeesOverlappingOccurrences",
                 "aaa",
                 "aa",
                 kCaseBlind,
                 {1, 4},
                 Up,
                 true,
                 {1, 4},
                 {1, 2}},
        FindCase{
            "upAcrossLines", "ab\ncd\nef", "d\re", kCaseBlind, {3, 3}, Up, true, {3, 2}, {2, 2}},
        FindCase{"caretBeyondLineEndStartsWithTheBreak",
                 "ab\ncd",
                 "\rc",
                 kCaseBlind,
                 {1, 7},
                 Down,
                 true,
                 {1, 3},
                 {2, 2}},
        FindCase{
            "longerThanTheRest", "abc", "bcd", kCaseBlind, {1, 1}, Down, false, {1, 1}, {1, 1}},
        FindCase{"notFoundKeepsAVirtualCaret",
                 "ab",
                 "zz",
                 kCaseBlind,
                 {1, 9},
                 Down,
                 false,
                 {1, 9},
                 {1, 9}},
        FindCase{"upFromTheStart", "ab", "a", kCaseBlind, {1, 1}, Up, false, {1, 1}, {1, 1}}),
    korvane::testing_support::ParamName());

INSTANTIATE_TEST_SUITE_P(
    WholeWords, FindTest,
    testing::Values(
        FindCase{"insideFood", "food foo", "foo", kWholeWords, {1, 1}, Down, true, {1, 6}, {1, 9}},
        FindCase{"insideAfoo", "afoo foo", "foo", kWholeWords, {1, 1}, Down, true, {1, 6}, {1, 9}},
        FindCase{
            "beforeUnderscore", "foo_bar", "foo", kWholeWords, {1, 1}, Down, true, {1, 1}, {1, 4}},
        FindCase{
            "beforeDigit", "xfoo foo1", "foo", kWholeWords, {1, 1}, Down, true, {1, 6}, {1, 9}},
        FindCase{"inParentheses", "(foo)", "foo", kWholeWords, {1, 1}, Down, true, {1, 2}, {1, 5}},
        FindCase{
            "atLineStart", "xfoo\nfoo bar", "foo", kWholeWords, {1, 1}, Down, true, {2, 1}, {2, 4}},
        FindCase{
            "atLineEnd", "foox\nbar foo", "foo", kWholeWords, {1, 1}, Down, true, {2, 5}, {2, 8}},
        FindCase{"slovakLetterTouches",
                 QStringLiteral("fooč foo"),
                 "foo",
                 kWholeWords,
                 {1, 1},
                 Down,
                 true,
                 {1, 6},
                 {1, 9}},
        FindCase{"twoLineCandidateChecksBothEnds",
                 "xfoo\nbar foo\nbarx foo\nbar",
                 "foo\rbar",
                 kWholeWords,
                 {1, 1},
                 Down,
                 true,
                 {3, 6},
                 {4, 4}},
        FindCase{"allRejectedRestoresTheCaret",
                 "food afoo",
                 "foo",
                 kWholeWords,
                 {1, 2},
                 Down,
                 false,
                 {1, 2},
                 {1, 2}},
        FindCase{
            "upRejectsAndGoesOn", "foo food", "foo", kWholeWords, {1, 9}, Up, true, {1, 4}, {1, 1}},
        FindCase{"upAllRejected",
                 "food afoo",
                 "foo",
                 kWholeWords,
                 {1, 10},
                 Up,
                 false,
                 {1, 10},
                 {1, 10}}),
    korvane::testing_support::ParamName());

// F3 pressed again and again from the top: each match in turn, then nothing and no wrap-around.
TEST(SearchSession, RepeatedFindWalksThroughEveryMatchWithoutWrapping)
{
    const SearchSession s(QStringLiteral("Foo foo\nfOO x FOO").toUtf8());
    const SearchPattern p(QStringLiteral("foo"), kCaseBlind);
    // The carets after each Down find are the ends of Foo, foo, fOO and FOO. After the last one,
    // Down finds nothing and keeps {2,10} rather than wrapping.
    const TextPosition down[] = {{1, 4}, {1, 8}, {2, 4}, {2, 10}};
    TextPosition caret{1, 1};
    for (const TextPosition &expected : down) {
        const FindResult r = s.find(p, caret, Down);
        ASSERT_TRUE(r.found);
        EXPECT_EQ(r.caret, expected);
        caret = r.caret;
    }
    const FindResult last = s.find(p, caret, Down);
    EXPECT_FALSE(last.found);
    EXPECT_EQ(last.caret, (TextPosition{2, 10}));

    // The first Up from {2,10} selects the FOO just found downwards, since a match ending at the
    // caret counts going up. The carets are match starts.
    const TextPosition up[] = {{2, 7}, {2, 1}, {1, 5}, {1, 1}};
    for (const TextPosition &expected : up) {
        const FindResult r = s.find(p, caret, Up);
        ASSERT_TRUE(r.found);
        EXPECT_EQ(r.caret, expected);
        caret = r.caret;
    }
    EXPECT_FALSE(s.find(p, caret, Up).found);
}

struct SwitchCase
{
    const char *name;
    TextPosition anchor;
    TextPosition caret;
    SearchDirection pressed;
    TextPosition moved;
};

class DirectionSwitchTest : public testing::TestWithParam<SwitchCase>
{};

TEST_P(DirectionSwitchTest, MovesTheCaretByTheSelectionLength)
{
    const SwitchCase &c = GetParam();
    const SearchSession s(QByteArray("abc foo\nfoo bar"));
    EXPECT_EQ(s.directionSwitchCaret(c.caret, c.anchor, c.pressed), c.moved);
}

// The caret moves by the selection length in characters in the pressed direction, crossing breaks.
// In downAgainGoesFurther, {1,8} (offset 8) moves forward three to offset 11, which is {2,3}. With
// nothing selected the caret is only normalised, so the virtual {1,12} falls back to the break at
// {1,8}.
INSTANTIATE_TEST_SUITE_P(
    Presses, DirectionSwitchTest,
    testing::Values(SwitchCase{"upAfterADownwardFind", {1, 5}, {1, 8}, Up, {1, 5}},
                    SwitchCase{"downAfterAnUpwardFind", {1, 8}, {1, 5}, Down, {1, 8}},
                    SwitchCase{"upAfterAFindAcrossTheBreak", {1, 5}, {2, 4}, Up, {1, 5}},
                    SwitchCase{"downAgainGoesFurther", {1, 5}, {1, 8}, Down, {2, 3}},
                    SwitchCase{"nothingSelected", {2, 2}, {2, 2}, Up, {2, 2}},
                    SwitchCase{
                        "virtualCaretFallsBackToTheLineEnd", {1, 12}, {1, 12}, Down, {1, 8}}),
    korvane::testing_support::ParamName());

TEST(SearchSession, AgreesWithTheLiteralModelOnRandomDocuments)
{
    // The fixed seed draws the same 6000 cases on every run, so a failure can be reproduced.
    model::RandomDocuments random(20261215);
    for (int round = 0; round < 6000; ++round) {
        random.nextRound();
        const QString text = random.text(14);
        const QString search = random.searchText(text, 3);
        const SearchOptions options = random.options();
        const TextPosition from = random.caret(text);
        const SearchDirection direction = random.direction();

        const model::Outcome expected = model::Editor(text, options).find(search, from, direction);
        const FindResult r =
            SearchSession(text.toUtf8()).find(SearchPattern(search, options), from, direction);
        // The trace prints every input of the round, and ASSERT stops at the first disagreement,
        // so only that case is reported.
        SCOPED_TRACE(testing::Message()
                     << "text " << testing::PrintToString(text.toStdString()) << " search "
                     << testing::PrintToString(search.toStdString()) << " case "
                     << options.matchCase << " words " << options.wholeWords << " from ("
                     << from.line << "," << from.column << ") "
                     << (direction == Down ? "down" : "up"));
        ASSERT_EQ(r.found, expected.found);
        ASSERT_EQ(r.anchor, expected.anchor);
        ASSERT_EQ(r.caret, expected.caret);
    }
}

} // namespace
