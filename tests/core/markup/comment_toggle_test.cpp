/*
 * Checks toggledComment for HTML, CSS and line comments. Each case gives some lines, a comment
 * kind and the expected result. Unless comesBack is false, toggling that result again must give
 * the lines back. The cases show that indentation stays in front of the marker, that several lines
 * share one block comment or take line markers at their smallest indent, that a blank line is left
 * as it is, and that lines only partly commented are commented once more as a whole.
 */
#include "core/markup/comment_toggle.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

struct CommentCase
{
    const char *name;
    CommentKind kind;
    const char *lines;
    const char *toggled;
    // Off where the result cannot come back in the same form, for instance "<!--x-->" uncomments
    // to "x", and "x" comments as "<!-- x -->" with blanks.
    bool comesBack = true; // toggling the result gives the lines again
};

class CommentToggleTest : public testing::TestWithParam<CommentCase>
{};

TEST_P(CommentToggleTest, CommentsOrUncommentsAndTogglesBack)
{
    const CommentCase &c = GetParam();
    // The result is compared as bytes, so a lost blank or a changed indent fails the case.
    EXPECT_EQ(toggledComment(c.lines, c.kind), QByteArray(c.toggled));
    if (c.comesBack) {
        EXPECT_EQ(toggledComment(c.toggled, c.kind), QByteArray(c.lines));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CommentToggleTest,
    testing::Values(
        CommentCase{"htmlLine", CommentKind::Html, "  <p>a</p>", "  <!-- <p>a</p> -->"},
        CommentCase{"htmlUncomment", CommentKind::Html, "  <!-- <p>a</p> -->", "  <p>a</p>"},
        CommentCase{"htmlUncommentTight", CommentKind::Html, "<!--x-->", "x", false},
        CommentCase{"htmlLines", CommentKind::Html, "<ul>\n  <li>a</li>\n</ul>",
                    "<!-- <ul>\n  <li>a</li>\n</ul> -->"},
        CommentCase{"htmlBlank", CommentKind::Html, "   ", "   "},
        CommentCase{"cssDeclaration", CommentKind::Css, "\tcolor: red;", "\t/* color: red; */"},
        CommentCase{"cssUncomment", CommentKind::Css, "/* a { } */", "a { }"},
        CommentCase{"jsLine", CommentKind::Line, "    x = 1;", "    // x = 1;"},
        CommentCase{"jsLinesAtTheSmallestIndent", CommentKind::Line, "  if (a)\n    b();\n\n  c();",
                    "  // if (a)\n  //   b();\n\n  // c();"},
        CommentCase{"jsUncomment", CommentKind::Line, "  // if (a)\n  //   b();",
                    "  if (a)\n    b();"},
        CommentCase{"jsUncommentWithoutBlank", CommentKind::Line, "//x", "x", false},
        CommentCase{"jsMixedIsCommented", CommentKind::Line, "// a\nb", "// // a\n// b", false}),
    ParamName());

} // namespace
