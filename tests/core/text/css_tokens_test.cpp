/*
 * Checks the CSS tokenizer by turning the kind it gives each input byte into one letter and
 * comparing that string with a hand-written one of the same length. Each row says where the text
 * starts, either a whole sheet or a bare declaration list such as a style attribute holds. The
 * rows cover comments, strings, at-rules, nested blocks and broken input.
 */
#include "core/text/css_tokens.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QByteArray>

using namespace korvane;

namespace {

// One letter per byte: the kinds of a text, written under it.
char letter(CssToken t)
{
    // Any value outside the listed kinds falls through to '?', which no expected string holds, so
    // it would show up as a mismatch.
    switch (t) {
    case CssToken::Blank:
        return '.';
    case CssToken::Selector:
        return 's';
    case CssToken::Property:
        return 'p';
    case CssToken::Value:
        return 'v';
    case CssToken::Comment:
        return 'c';
    case CssToken::String:
        return 'q';
    case CssToken::AtRule:
        return 'a';
    case CssToken::Symbol:
        return '#';
    }
    return '?';
}

struct TokensCase
{
    const char *name;
    CssStart start;
    QByteArray text;
    QByteArray kinds;
};

void PrintTo(const TokensCase &c, std::ostream *os)
{
    *os << c.name;
}

class CssTokensOf : public testing::TestWithParam<TokensCase>
{};

TEST_P(CssTokensOf, EveryByte)
{
    const TokensCase &c = GetParam();
    // Guards the table itself: a row whose two strings differ in length would otherwise fail as if
    // the tokenizer were wrong.
    ASSERT_EQ(c.text.size(), c.kinds.size()) << "the case itself";
    QByteArray kinds;
    // One kind comes back per byte, in order, so the letters line up with the bytes of the text.
    for (const CssToken t : cssTokens(c.text, c.start)) {
        kinds += letter(t);
    }
    EXPECT_EQ(kinds, c.kinds) << c.text.constData();
}

using S = CssStart;

// In the first row the '#' of "#c" belongs to the selector, while ',', '{', ':', ';' and '}' are
// symbols and blanks stay blank. An unclosed string stops at its newline, and an unclosed comment
// runs to the end.
INSTANTIATE_TEST_SUITE_P(
    Sheets, CssTokensOf,
    testing::Values(
        TokensCase{"rule", S::Sheet, "a.b, #c{x:1px;y : 2}", "sss#.ss#p#vvv#p.#.v#"},
        TokensCase{"important", S::Sheet, "a{x:1 ! IMPORTANT}", "s#p#v.aaaaaaaaaaa#"},
        TokensCase{"commentAnywhere", S::Sheet, "a/*}*/{x/**/:1}", "sccccc#pcccc#v#"},
        TokensCase{"stringWithBraceAndEscape", S::Sheet, "a{x:'}\\''}", "s#p#qqqqq#"},
        TokensCase{"unclosedStringEndsAtItsLine", S::Sheet, "a{x:\"b\ny:1}", "s#p#qq.vvv#"},
        TokensCase{"unclosedCommentRunsToTheEnd", S::Sheet, "a{/* x}", "s#ccccc"},
        TokensCase{"atRuleStatement", S::Sheet, "@import 'a';b{}", "aaaaaaa.qqq#s##"},
        TokensCase{"mediaHoldsRules", S::Sheet, "@media x{a{b:c}}d{}", "aaaaaa.v#s#p#v##s##"},
        TokensCase{"fontFaceHoldsDeclarations", S::Sheet, "@font-face{a:b}", "aaaaaaaaaa#p#v#"},
        TokensCase{"strayCloseBrace", S::Sheet, "}a{}", "#s##"},
        TokensCase{"emailInAValue", S::Sheet, "a{b:c@d}", "s#p#vvv#"},
        TokensCase{"attributeDeclarations", S::Declarations, "color: red; top:0",
                   "ppppp#.vvv#.ppp#v"},
        TokensCase{"attributeWithoutValue", S::Declarations, "color", "ppppp"},
        TokensCase{"empty", S::Sheet, "", ""}),
    testing_support::ParamName{});

} // namespace
