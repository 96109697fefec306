/*
 * Checks that both case mappings change each character into exactly one character, so the mapped
 * text keeps the input's UTF-16 length; each row gives a text with its expected upper and lower
 * forms.
 */
#include "core/text/case_mapping.h"
#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct CaseRow
{
    const char *name;
    QString text;
    QString upper;
    QString lower;
};

class CaseMappingTest : public testing::TestWithParam<CaseRow>
{};

TEST_P(CaseMappingTest, MapsEachCharacterAndKeepsTheLength)
{
    const CaseRow &r = GetParam();
    EXPECT_EQ(toUpperKeepingLength(r.text), r.upper);
    EXPECT_EQ(toLowerKeepingLength(r.text), r.lower);
    // QString size counts UTF-16 units, so in the supplementary row the first character takes two
    // units and the upper form must still come to three.
    EXPECT_EQ(toUpperKeepingLength(r.text).size(), r.text.size());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CaseMappingTest,
    testing::Values(
        CaseRow{"slovak", QStringLiteral("čaj Ľad"), QStringLiteral("ČAJ ĽAD"),
                QStringLiteral("čaj ľad")},
        CaseRow{"sharpS", QStringLiteral("ß"), QStringLiteral("ß"), QStringLiteral("ß")},
        CaseRow{"markup", "<P Class=x>", "<P CLASS=X>", "<p class=x>"},
        CaseRow{"supplementary", QStringLiteral("𐐨a"), QStringLiteral("𐐀A"), QStringLiteral("𐐨a")},
        CaseRow{"empty", "", "", ""}),
    korvane::testing_support::ParamName());

} // namespace
