/*
 * Checks the tag-closing helpers against small documents. closingTagFor takes the text before and
 * after the caret, with "before" ending in the ">" just typed, and returns the closing tag to
 * insert, or an empty array when nothing is added. innermostOpenElement names the element that a
 * typed "</" would close. insideEmbeddedCode tells whether the end of the given text stands inside
 * a script, style or PHP block. Each function is checked through its own table of cases, which
 * share one parameterized test.
 */
#include "core/markup/tag_closing.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// In each row, "before" ends just after the typed ">", "after" is the text that follows the caret,
// and "closing" is the text the call must return, empty when nothing should be added.
struct ClosingCase
{
    const char *name;
    const char *before;
    const char *after;
    const char *closing;
};

class ClosingTagTest : public testing::TestWithParam<ClosingCase>
{};

TEST_P(ClosingTagTest, IsWhatTypingTheBracketPutsIn)
{
    const ClosingCase &c = GetParam();
    EXPECT_EQ(closingTagFor(c.before, c.after), QByteArray(c.closing));
}

// The name keeps the case it was typed in ("<DIV>" gives "</DIV>"), and it may hold ":" or "-".
// Void elements of HTML 4 and 5 match in any case and get nothing. So do tags closed with "/>"
// (with or without a blank before it), closing tags, doctypes, comments, PHP blocks and a ">" with
// no tag before it.
INSTANTIATE_TEST_SUITE_P(
    Tags, ClosingTagTest,
    testing::Values(
        ClosingCase{"plain", "<p>", "", "</p>"},
        ClosingCase{"withAttributes", "<body><div class=\"x\" id='y'>", "\n</body>", "</div>"},
        ClosingCase{"keepsTheCaseTyped", "<DIV>", "", "</DIV>"},
        ClosingCase{"namespaced", "<svg:rect>", "", "</svg:rect>"},
        ClosingCase{"customElement", "<my-card>", "", "</my-card>"},
        ClosingCase{"voidBr", "text<br>", "", ""},
        ClosingCase{"voidImgUpperCase", "<IMG src=\"a.png\">", "", ""},
        ClosingCase{"voidMeta", "<meta charset=\"utf-8\">", "", ""},
        ClosingCase{"voidLink", "<link rel=\"stylesheet\" href=\"a.css\">", "", ""},
        ClosingCase{"voidInput", "<input type=\"text\">", "", ""},
        ClosingCase{"voidHr", "<hr>", "", ""},
        ClosingCase{"voidHtml5Source", "<video><source src=\"v.webm\">", "", ""},
        ClosingCase{"voidHtml4Basefont", "<basefont size=\"3\">", "", ""},
        ClosingCase{"selfClosed", "<x/>", "", ""},
        ClosingCase{"selfClosedWithBlank", "<div />", "", ""},
        ClosingCase{"closingTagTyped", "<p>a</p>", "", ""},
        ClosingCase{"doctype", "<!DOCTYPE html>", "", ""},
        ClosingCase{"comment", "<!-- note -->", "", ""},
        ClosingCase{"phpClose", "<?php echo 1; ?>", "", ""}, ClosingCase{"noTag", "a > b", "", ""},
        ClosingCase{"lessThanAlone", "a < b >", "", ""},
        ClosingCase{"alreadyClosed", "<div>", "</div>", ""},
        ClosingCase{"alreadyClosedAfterBlanks", "<td>", "\n  </TD>", ""},
        ClosingCase{"otherClosingFollows", "<li><b>", "</li>", "</b>"},
        ClosingCase{"insideScript", "<script>if (a <b>", "", ""},
        ClosingCase{"insideScriptWithAttributes", "<SCRIPT type=\"module\">x = '<b>", "", ""},
        ClosingCase{"insideStyle", "<style>a<b>", "", ""},
        ClosingCase{"insidePhp", "<?php $s = '<p>", "", ""},
        ClosingCase{"insideShortPhpEcho", "<?= '<em>", "", ""},
        ClosingCase{"afterScript", "<script>x</script><p>", "", "</p>"},
        ClosingCase{"afterStyle", "<style>a{}</style><main>", "", "</main>"},
        ClosingCase{"afterPhp", "<?php echo 1 ?><span>", "", "</span>"},
        ClosingCase{"theScriptTagItself", "<script src=\"a.js\">", "", "</script>"},
        ClosingCase{"theStyleTagItself", "<style>", "", "</style>"},
        ClosingCase{"scriptLikeName", "<scripts><p>", "", "</p>"},
        // A ">" or "<" in a quoted value is text of the value, not a bracket of a tag.
        ClosingCase{"bracketInAValueBeingTyped", "<div data-x=\"1 >", "", ""},
        ClosingCase{"bracketInASingleQuotedValueBeingTyped", "<a onclick='if (a >", "", ""},
        ClosingCase{"afterAValueHoldingABracket", "<p title=\"a > b\">", "", "</p>"},
        ClosingCase{"afterASingleQuotedValueHoldingABracket", "<p title='a > b'>", "", "</p>"},
        ClosingCase{"afterAValueHoldingATag", "<a onclick=\"if (a<b) go()\">", "", "</a>"},
        ClosingCase{"afterAValueHoldingAWholeTag", "<abbr title=\"<b>x</b>\">", "", "</abbr>"},
        ClosingCase{"apostropheOutsideAValue", "<p>don't <em>", "", "</em>"},
        ClosingCase{"tagOverLines", "<a href=\"x\"\n   title=\"y\">", "", "</a>"},
        // Markup typed inside a comment is commented out: nothing is added to it.
        ClosingCase{"insideAComment", "<!-- use <b>", "", ""},
        ClosingCase{"insideACommentOverLines", "<p>a</p>\n<!-- x\n<section>", "", ""},
        ClosingCase{"afterAComment", "<!-- a --><b>", "", "</b>"}),
    ParamName());

// "open" is the expected element name, written as it appears in the text, and empty when every
// element is closed or none was opened.
struct OpenCase
{
    const char *name;
    const char *before;
    const char *open;
};

class InnermostOpenTest : public testing::TestWithParam<OpenCase>
{};

TEST_P(InnermostOpenTest, IsTheElementThatSlashCompletes)
{
    EXPECT_EQ(innermostOpenElement(GetParam().before), QByteArray(GetParam().open));
}

// Closing tags pop elements by name without regard to case, so in "<TABLE><TR>x</tr>" the result
// is "TABLE". Void, self-closed and commented tags are skipped. An unclosed "<li>" inside a closed
// "<ul>" is dropped together with it, which leaves "div". A lone "<" in text, and brackets or tags
// inside a quoted value, are plain text.
INSTANTIATE_TEST_SUITE_P(
    Documents, InnermostOpenTest,
    testing::Values(
        OpenCase{"one", "<div>text", "div"}, OpenCase{"nested", "<ul><li><b>x</b>", "li"},
        OpenCase{"sameNameNesting", "<div><div>a</div>", "div"},
        OpenCase{"sameNameNestingClosedTwice", "<section><div><div></div></div>", "section"},
        OpenCase{"upperCaseKeptAsWritten", "<TABLE><TR>x</tr>", "TABLE"},
        OpenCase{"mixedCaseClosing", "<p><EM>a</em>", "p"},
        OpenCase{"voidSkipped", "<p>a<br>b<img src=x>", "p"},
        OpenCase{"selfClosedSkipped", "<p><x/>", "p"},
        OpenCase{"commentSkipped", "<p><!-- <b> -->", "p"},
        OpenCase{"attributes", "<a href=\"x.html\" title='t'>link", "a"},
        OpenCase{"everythingClosed", "<p>a</p>", ""},
        OpenCase{"unclosedInsideClosed", "<div><ul><li>a<li>b</ul>", "div"},
        OpenCase{"nothing", "plain text", ""}, OpenCase{"lessThanInText", "<p>a < b", "p"},
        OpenCase{"lessThanInAValue", "<div><a onclick=\"if (a<b) go()\">link", "a"},
        OpenCase{"closingTagInAValue", "<div><p title=\"</div>\">x", "p"},
        OpenCase{"bracketInAValue", "<div><a title=\"x > y\">link", "a"}),
    ParamName());

// "inside" is whether the end of "before" stands in a script, style or PHP block.
struct EmbeddedCase
{
    const char *name;
    const char *before;
    bool inside;
};

class EmbeddedCodeTest : public testing::TestWithParam<EmbeddedCase>
{};

TEST_P(EmbeddedCodeTest, TellsScriptStyleAndPhpBlocks)
{
    EXPECT_EQ(insideEmbeddedCode(GetParam().before), GetParam().inside);
}

// A script counts only after its opening tag is ended by ">", so "<script src=\"a" is still
// markup. Tag names match in any case. PHP closed inside an open script leaves the caret inside,
// because the script is still open.
INSTANTIATE_TEST_SUITE_P(
    Places, EmbeddedCodeTest,
    testing::Values(EmbeddedCase{"markup", "<p>a", false},
                    EmbeddedCase{"script", "<script>var a", true},
                    EmbeddedCase{"closedScript", "<script>a</script>b", false},
                    EmbeddedCase{"scriptTagNotYetEnded", "<script src=\"a", false},
                    EmbeddedCase{"style", "<head><STYLE type=\"text/css\">p {", true},
                    EmbeddedCase{"php", "<p><?php echo", true},
                    EmbeddedCase{"closedPhp", "<?php echo 1 ?> <p>", false},
                    EmbeddedCase{"phpInsideScript", "<script><?php echo 1 ?>", true}),
    ParamName());

} // namespace
