/*
 * Checks how Outline::parse builds a tree from indented lines and how LoadOutline fills one from a
 * file. The shape helper prints a tree as one string, so each case is a single comparison. In the
 * cases each leading space or tab is one level, and the first line is level 0 whatever its indent.
 * A line may go at most one level deeper than the line before. On an error the nodes read so far
 * stay, and a failed load keeps the old tree.
 */
#include "core/errors/errors.h"
#include "core/webdata/outline.h"
#include "core/webdata/outline_error.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace korvane;

namespace {

// The tree written compactly: a node's text, its children in parentheses, siblings after commas.
QString shape(const std::vector<OutlineNode> &nodes)
{
    QStringList parts;
    for (const OutlineNode &node : nodes) {
        // Roots a, with children b and c, and then d print as "a(b,c),d"; an empty node text
        // prints as nothing, which is how "a,(b)" shows an empty line.
        parts.append(node.children.empty() ? node.text
                                           : node.text + u'(' + shape(node.children) + u')');
    }
    return parts.join(u',');
}

struct OutlineCase
{
    std::string name;
    QString text;
    QString shape;
};

class OutlineShape : public testing::TestWithParam<OutlineCase>
{};

TEST_P(OutlineShape, BuildsTheTree)
{
    Outline tree;
    // The second argument names the source; the error test shows that it appears in the error
    // message.
    tree.parse(GetParam().text, "test");
    EXPECT_EQ(shape(tree.roots()), GetParam().shape);
}

// Here \r, \r\n and \n each end a line, and a last line without one still counts. Only leading
// blanks are indent, so trailing ones stay in a node's text.
INSTANTIATE_TEST_SUITE_P(
    Lines, OutlineShape,
    testing::Values(
        OutlineCase{"siblingsAndChildren", "a\n b\n c\nd\n", "a(b,c),d"},
        OutlineCase{"indentedFirstLineIsTopLevel", "   a\n b\nc\n", "a(b),c"},
        OutlineCase{"backFromDepthThreeToOne", "a\n b\n  c\n   d\n e\n", "a(b(c(d)),e)"},
        OutlineCase{"tabsAndBlanksEachCountOneLevel", "a\n\tb\n \tc\n\t d\n", "a(b(c,d))"},
        OutlineCase{"emptyLinesAreNodes", "a\n\n b\n", "a,(b)"},
        OutlineCase{"trailingBlanksAreKept", "Functions\n String \n  strlen  \n",
                    "Functions(String (strlen  ))"},
        OutlineCase{"everyLineEndEndsALine", "a\r b\r\n c\nd", "a(b,c),d"},
        OutlineCase{"emptyText", "", ""}),
    korvane::testing_support::ParamName());

TEST(Outline, LineTwoLevelsDeeperStopsWithTheNodesReadSoFar)
{
    Outline tree;
    try {
        tree.parse(u"a\n b\nc\n  deep\nlost\n", "web/PHP 4.kvw");
        FAIL() << "no error";
    } catch (const EOutlineError &error) {
        // The message must give the line number, the quoted line text and the source name passed
        // to parse.
        EXPECT_TRUE(error.message().contains("line 4")) << error.what();
        EXPECT_TRUE(error.message().contains("\"deep\"")) << error.what();
        EXPECT_TRUE(error.message().contains("web/PHP 4.kvw")) << error.what();
    }
    EXPECT_EQ(shape(tree.roots()), "a(b),c");
}

TEST(Outline, IndentedFirstLineDoesNotAllowADeeperSecondLine)
{
    Outline tree;
    // Both lines have two blanks, but the first counts as level 0, so the second is two levels
    // deeper and fails. Only "a" was read before the error.
    EXPECT_THROW(tree.parse(u"  a\n  b\n", "test"), EOutlineError);
    EXPECT_EQ(shape(tree.roots()), "a");
}

TEST(Outline, LoadingReplacesTheNodes)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("JavaScript 1.3.kvw"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The last line's single high byte is not valid UTF-8, so the whole file decodes as code page
    // 1250 and that node reads as č.
    file.write("Objekty\n Math\n  PI\n  \xE8\n");
    file.close();
    Outline tree;
    tree.parse(u"old\n x\n", "test");
    // The file is found as the version name plus ".kvw" in the given directory. The tree from the
    // earlier parse is gone afterwards, and nodeCount counts the nodes at every depth, 4 here, not
    // just the single root.
    LoadOutline(tree, dir.path(), "JavaScript 1.3");
    EXPECT_EQ(shape(tree.roots()), QStringLiteral("Objekty(Math(PI,č))"));
    EXPECT_EQ(tree.nodeCount(), 4);
}

TEST(Outline, MissingFileThrowsAndKeepsTheTree)
{
    QTemporaryDir dir;
    Outline tree;
    tree.parse(u"old\n x\n", "test");
    // The directory is empty, so opening fails with EFOpenError and the tree from the earlier
    // parse is left as it was.
    EXPECT_THROW(LoadOutline(tree, dir.path(), "PHP 3"), EFOpenError);
    EXPECT_EQ(shape(tree.roots()), "old(x)");
}

} // namespace
