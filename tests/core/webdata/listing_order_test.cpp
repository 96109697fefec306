/*
 * Fixes the order inListingOrder gives to lists of tags and property names, comparing each result
 * as a whole list. In the cases, case is ignored, signs and digits come before letters, and
 * letters with diacritics come after plain ones. A hyphen is passed over at first, so
 * "background:" comes before "background-color:" because ':' precedes letters. When texts are
 * otherwise equal, code points decide: "a-b" before "ab", "Class" before "class". Repeated entries
 * are all kept.
 */
#include "core/webdata/listing_order.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct OrderCase
{
    const char *name;
    QStringList given;
    QStringList listed;
};

class ListingOrder : public testing::TestWithParam<OrderCase>
{};

TEST_P(ListingOrder, SortsAsAWordList)
{
    EXPECT_EQ(inListingOrder(GetParam().given), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListingOrder,
    testing::Values(
        OrderCase{"caseBlind",
                  {"<x></x>", "<TABLE></TABLE>", "<p></p>"},
                  {"<p></p>", "<TABLE></TABLE>", "<x></x>"}},
        OrderCase{"signsBeforeLetters",
                  {"<basefont />", "<base />", "<b></b>", "<br />"},
                  {"<b></b>", "<base />", "<basefont />", "<br />"}},
        OrderCase{"hyphenCountsLast",
                  {"background-color:", "background:", "border-bottom-width:", "border-bottom:"},
                  {"background:", "background-color:", "border-bottom:", "border-bottom-width:"}},
        OrderCase{"digitsBeforeLetters",
                  {"<hr />", "<h2></h2>", "<h1></h1>"},
                  {"<h1></h1>", "<h2></h2>", "<hr />"}},
        OrderCase{"lettersWithDiacritics",
                  {QString::fromUtf8("<čaj></čaj>"), "<x></x>", "<a></a>"},
                  {"<a></a>", "<x></x>", QString::fromUtf8("<čaj></čaj>")}},
        OrderCase{"caseOnlyByCodePoint", {"class", "Class"}, {"Class", "class"}},
        OrderCase{"equalTextsKeepTheirOrder", {"p", "a", "p"}, {"a", "p", "p"}},
        OrderCase{"hyphenOnlyDifference", {"ab", "a-b"}, {"a-b", "ab"}}),
    korvane::testing_support::ParamName());

} // namespace
