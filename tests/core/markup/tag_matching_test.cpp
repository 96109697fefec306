/*
 * Checks tag matching. tagAt finds the tag under a caret position, and partnerOf finds the opening
 * or closing tag that pairs with it. Each case string marks the caret and the expected partner.
 * The test also walks back from the partner, so the pairing must hold both ways.
 */
#include "core/markup/tag_matching.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// "^" marks where the caret stands and "@" where the partner tag starts (both taken out).
struct MatchCase
{
    const char *name;
    const char *text;
};

class TagMatchingTest : public testing::TestWithParam<MatchCase>
{};

TEST_P(TagMatchingTest, FindsThePartnerTagOrNone)
{
    // Both markers are taken out, so the search runs on plain markup. The partner's index is the
    // spot where "@" stood in the final text.
    QByteArray text = GetParam().text;
    const qsizetype caret = text.indexOf('^');
    text.remove(caret, 1);
    qsizetype partner = text.indexOf('@');
    if (partner >= 0) {
        text.remove(partner, 1);
    }
    const qsizetype pos = caret;
    // tagAt must find a tag in every row, even "unclosed" and "unopened". Only partnerOf may come
    // back empty.
    const std::optional<TagSpan> tag = tagAt(text, pos);
    ASSERT_TRUE(tag.has_value()) << "no tag at the caret";
    const std::optional<TagSpan> found = partnerOf(text, *tag);
    if (partner < 0) {
        EXPECT_FALSE(found.has_value());
        return;
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->start, partner);
    // And back again.
    const std::optional<TagSpan> back = partnerOf(text, *found);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->start, tag->start);
}

// Comments are passed over, and a quoted ">" stays part of the value. Void and self-closed tags
// inside do not count as openings. Names pair without regard to case, and same-name nesting pairs
// by depth.
INSTANTIATE_TEST_SUITE_P(
    Documents, TagMatchingTest,
    testing::Values(MatchCase{"simple", "<d^iv>a@</div>"},
                    MatchCase{"fromTheClosingTag", "@<p>a</^p>"},
                    MatchCase{"caretJustAfterTheName", "<p^ class=\"x\">a@</p>"},
                    MatchCase{"onTheBracket", "^<b>x@</b>"},
                    MatchCase{"nested", "<ul><li>a</li><^li>b@</li></ul>"},
                    MatchCase{"sameNameNesting", "<di^v><div><div></div></div>@</div>"},
                    MatchCase{"sameNameNestingBack", "@<div><div></div></^div>"},
                    MatchCase{"upperCaseAndMixed", "<TA^BLE><tr></tr>@</table>"},
                    MatchCase{"commentPassedOver", "<p^><!-- </p> -->x@</p>"},
                    MatchCase{"quotedBracket", "<a^ title=\"a>b\">x@</a>"},
                    MatchCase{"voidInside", "<p^><br><img src=x>@</p>"},
                    MatchCase{"selfClosedInside", "<g^><g/>@</g>"},
                    MatchCase{"unclosed", "<di^v><p>text"}, MatchCase{"unopened", "text</di^v>"}),
    ParamName());

TEST(TagAt, IsNoneOffTagsAndOnVoidOrSpecialOnes)
{
    // tagAt gives nothing in plain text, on a void or self-closed tag, on a comment or PHP block,
    // or when the caret stands inside a quoted attribute value.
    for (const char *text :
         {"plain ^text", "<br^>", "<!-^- x -->", "<?p^hp ?>", "<x^/>", "<p class=\"^x\">"}) {
        QByteArray t = text;
        const qsizetype caret = t.indexOf('^');
        t.remove(caret, 1);
        EXPECT_FALSE(tagAt(t, caret).has_value()) << text;
    }
}

} // namespace
