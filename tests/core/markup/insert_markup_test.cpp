/*
 * Checks BuildInsertMarkup, which turns one set of insert fields into the markup put in the page.
 * The sets are a comment, link, image, form, table or meta lines. It also checks
 * BuildEnclosingMarkup, which cuts that same markup into a part before and a part after a
 * selection. Each row holds one InsertFields value, built from one of the field structs, and the
 * exact string expected. Helpers fill the field structs for the rows. The rows show which fields
 * are left out when empty, that attribute values are escaped while link text and cell text go in
 * as typed, and which line ends each kind uses.
 */
#include "core/markup/insert_markup.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korvane;

namespace {

struct MarkupCase
{
    const char *name;
    InsertFields fields;
    QString expected;
};

class InsertMarkupTest : public testing::TestWithParam<MarkupCase>
{};

TEST_P(InsertMarkupTest, BuildsThePageMarkup)
{
    // The whole string is compared, so the order of attributes and every line end count.
    EXPECT_EQ(BuildInsertMarkup(GetParam().fields), GetParam().expected);
}

// Members not given keep the struct's defaults, so useTabIndex stays off.
LinkFields link(QString protocol, QString target, QString title, QString text)
{
    LinkFields f;
    f.protocol = std::move(protocol);
    f.target = std::move(target);
    f.title = std::move(title);
    f.text = std::move(text);
    return f;
}

// Fixes the protocol and the target so that the rows differ only in the number. A tab index of 0
// is still written once ticked.
LinkFields linkWithTabIndex(int tabIndex)
{
    LinkFields f = link(QStringLiteral("https://"), QStringLiteral("example.org"), {}, {});
    f.useTabIndex = true;
    f.tabIndex = tabIndex;
    return f;
}

// Comment lines are joined with "\r\n" whatever line ends the input had, a lone "\r" included, and
// a trailing newline keeps an empty last line. The text inside is not escaped. An empty comment
// still gets both blanks, as "<!--  -->".
INSTANTIATE_TEST_SUITE_P(
    Comment, InsertMarkupTest,
    testing::Values(MarkupCase{"empty", CommentFields{}, QStringLiteral("<!--  -->")},
                    MarkupCase{"oneLine", CommentFields{QStringLiteral("menu")},
                               QStringLiteral("<!-- menu -->")},
                    MarkupCase{"twoLinesKeepCrLf", CommentFields{QStringLiteral("first\nsecond")},
                               QStringLiteral("<!-- first\r\nsecond -->")},
                    MarkupCase{"crLfAndLoneCrBothBecomeCrLf",
                               CommentFields{QStringLiteral("a\r\nb\rc")},
                               QStringLiteral("<!-- a\r\nb\r\nc -->")},
                    MarkupCase{"emptyLastLineKept", CommentFields{QStringLiteral("a\n")},
                               QStringLiteral("<!-- a\r\n -->")},
                    MarkupCase{"markupKeptAsTyped", CommentFields{QStringLiteral("<b> & \"x\"")},
                               QStringLiteral("<!-- <b> & \"x\" -->")}),
    testing_support::ParamName());

INSTANTIATE_TEST_SUITE_P(
    Link, InsertMarkupTest,
    testing::Values(
        MarkupCase{"untouched", LinkFields{}, QStringLiteral("<a href=\"http://\"></a>")},
        MarkupCase{"targetAndText",
                   link(QStringLiteral("http://"), QStringLiteral("example.org/"), {},
                        QStringLiteral("Example")),
                   QStringLiteral("<a href=\"http://example.org/\">Example</a>")},
        MarkupCase{"mailtoNeedsNoSeparator",
                   link(QStringLiteral("mailto:"), QStringLiteral("jana@example.sk"), {},
                        QStringLiteral("Jana")),
                   QStringLiteral("<a href=\"mailto:jana@example.sk\">Jana</a>")},
        MarkupCase{"emptiedProtocol",
                   link({}, QStringLiteral("page.html"), {}, QStringLiteral("next")),
                   QStringLiteral("<a href=\"page.html\">next</a>")},
        MarkupCase{"tabIndexWhenTicked", linkWithTabIndex(7),
                   QStringLiteral("<a href=\"https://example.org\" tabindex=\"7\"></a>")},
        MarkupCase{"tabIndexZero", linkWithTabIndex(0),
                   QStringLiteral("<a href=\"https://example.org\" tabindex=\"0\"></a>")},
        MarkupCase{"title",
                   link(QStringLiteral("http://"), QStringLiteral("a.sk"), QStringLiteral("Home"),
                        QStringLiteral("A")),
                   QStringLiteral("<a href=\"http://a.sk\" title=\"Home\">A</a>")},
        MarkupCase{"quoteInTitleStaysInside",
                   link(QStringLiteral("http://"), QStringLiteral("a.sk"),
                        QStringLiteral("the \"best\" page"), QStringLiteral("A")),
                   QStringLiteral("<a href=\"http://a.sk\" title=\"the &quot;best&quot; "
                                  "page\">A</a>")},
        MarkupCase{"ampersandAndQuoteInAddress",
                   link(QStringLiteral("http://"), QStringLiteral("a.sk/?q=\"x\"&copy=1"), {},
                        QStringLiteral("A")),
                   QStringLiteral("<a href=\"http://a.sk/?q=&quot;x&quot;&amp;copy=1\">A</a>")},
        MarkupCase{"linkTextIsMarkup",
                   link(QStringLiteral("http://"), QStringLiteral("a.sk"), {},
                        QStringLiteral("<b>Tom &amp; Jerry</b>")),
                   QStringLiteral("<a href=\"http://a.sk\"><b>Tom &amp; Jerry</b></a>")}),
    testing_support::ParamName());

// Sets only the source and the size; the other members keep their defaults.
ImageFields image(QString source, int width, int height)
{
    ImageFields f;
    f.source = std::move(source);
    f.width = width;
    f.height = height;
    return f;
}

// Sets every field, so the row pins the attribute order: src, width, height, align, border, alt,
// title.
ImageFields fullImage()
{
    ImageFields f = image(QStringLiteral("cat.png"), 640, 480);
    f.align = QStringLiteral("left");
    f.useBorder = true;
    f.border = 2;
    f.alt = QStringLiteral("A cat");
    f.title = QStringLiteral("Micka");
    return f;
}

ImageFields imageWithUnusedBorder()
{
    ImageFields f = image(QStringLiteral("a.gif"), 1, 1);
    f.border = 5; // the box is off, so the number does not count
    return f;
}

// Puts quotes in the source and in alt, a '<' in alt and a '&' in title; each comes out as an
// entity.
ImageFields imageWithQuotes()
{
    ImageFields f = image(QStringLiteral("my \"cat\".png"), 10, 20);
    f.alt = QStringLiteral("5\" < 6\"");
    f.title = QStringLiteral("R&D");
    return f;
}

// alt is written even when empty, and width and height even at 0. The tag ends in "/>" with no
// blank before it.
INSTANTIATE_TEST_SUITE_P(
    Image, InsertMarkupTest,
    testing::Values(
        MarkupCase{"untouched", ImageFields{},
                   QStringLiteral("<img src=\"\" width=\"0\" height=\"0\" alt=\"\"/>")},
        MarkupCase{"sizeFromPicture", image(QStringLiteral("logo.png"), 120, 45),
                   QStringLiteral("<img src=\"logo.png\" width=\"120\" height=\"45\" alt=\"\"/>")},
        MarkupCase{"everyField", fullImage(),
                   QStringLiteral("<img src=\"cat.png\" width=\"640\" height=\"480\" "
                                  "align=\"left\" border=\"2\" alt=\"A cat\" title=\"Micka\"/>")},
        MarkupCase{"borderOffIgnoresNumber", imageWithUnusedBorder(),
                   QStringLiteral("<img src=\"a.gif\" width=\"1\" height=\"1\" alt=\"\"/>")},
        MarkupCase{"quotesEscaped", imageWithQuotes(),
                   QStringLiteral("<img src=\"my &quot;cat&quot;.png\" width=\"10\" "
                                  "height=\"20\" alt=\"5&quot; &lt; 6&quot;\" "
                                  "title=\"R&amp;D\"/>")}),
    testing_support::ParamName());

// A form always has action, even when empty, and an empty line between its tags. Here lines end in
// a lone "\r", unlike the comment's "\r\n". name, method and enctype are written only when set.
// FormFields is filled by position as action, name, method, enctype.
INSTANTIATE_TEST_SUITE_P(
    Form, InsertMarkupTest,
    testing::Values(
        MarkupCase{"untouched", FormFields{}, QStringLiteral("<form action=\"\">\r\r</form>")},
        MarkupCase{"everyField",
                   FormFields{QStringLiteral("send.php"), QStringLiteral("order"),
                              QStringLiteral("post"), QStringLiteral("multipart/form-data")},
                   QStringLiteral("<form action=\"send.php\" name=\"order\" method=\"post\" "
                                  "enctype=\"multipart/form-data\">\r\r</form>")},
        MarkupCase{"methodOnly", FormFields{{}, {}, QStringLiteral("get"), {}},
                   QStringLiteral("<form action=\"\" method=\"get\">\r\r</form>")},
        MarkupCase{"actionWithQuery", FormFields{QStringLiteral("a.php?x=1&y=2"), {}, {}, {}},
                   QStringLiteral("<form action=\"a.php?x=1&amp;y=2\">\r\r</form>")}),
    testing_support::ParamName());

// cells is indexed by row, then by column. rows and columns alone set the size, and a cell not
// given stays empty.
TableFields table(int rows, int columns, QList<QStringList> cells = {})
{
    TableFields f;
    f.rows = rows;
    f.columns = columns;
    f.cells = std::move(cells);
    return f;
}

// Zero rows still give the table tags. Cells beyond the row or column count are dropped, and cell
// text goes in unescaped.
INSTANTIATE_TEST_SUITE_P(
    Table, InsertMarkupTest,
    testing::Values(
        MarkupCase{"noRows", table(0, 5), QStringLiteral("<table>\r</table>")},
        MarkupCase{"oneRowTwoEmptyColumns", table(1, 2),
                   QStringLiteral("<table>\r<tr>\r<td></td>\r<td></td>\r</tr>\r</table>")},
        MarkupCase{"cellsByRowAndColumn",
                   table(2, 2,
                         {{QStringLiteral("a"), QStringLiteral("b")},
                          {QStringLiteral("c"), QStringLiteral("d")}}),
                   QStringLiteral("<table>\r<tr>\r<td>a</td>\r<td>b</td>\r</tr>\r"
                                  "<tr>\r<td>c</td>\r<td>d</td>\r</tr>\r</table>")},
        MarkupCase{
            "cellsOutsideTheSizeIgnored",
            table(1, 1, {{QStringLiteral("in"), QStringLiteral("out")}, {QStringLiteral("out")}}),
            QStringLiteral("<table>\r<tr>\r<td>in</td>\r</tr>\r</table>")},
        MarkupCase{"cellTextIsMarkup", table(1, 1, {{QStringLiteral("<b>&nbsp;</b>")}}),
                   QStringLiteral("<table>\r<tr>\r<td><b>&nbsp;</b></td>\r</tr>\r</table>")}),
    testing_support::ParamName());

// Builds MetaFields through a callback, since each row sets only a few of its many members.
MetaFields meta(std::function<void(MetaFields &)> set)
{
    MetaFields f;
    set(f);
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Meta, InsertMarkupTest,
    testing::Values(
        MarkupCase{"emptyGivesNothing", MetaFields{}, QString()},
        MarkupCase{"everyLineInOrder", meta([](MetaFields &f) {
                       f.expires = QStringLiteral("Sat, 1 Jan 2028 00:00:00 GMT");
                       f.caching = QStringLiteral("no-cache");
                       f.charset = QStringLiteral("utf-8");
                       f.author = QStringLiteral("Jana");
                       f.keywords = QStringLiteral("a, b");
                       f.description = QStringLiteral("About us");
                       f.refresh = true;
                       f.seconds = 30;
                   }),
                   QStringLiteral(
                       "<meta name=\"description\" content=\"About us\"/>\r"
                       "<meta name=\"keywords\" content=\"a, b\"/>\r"
                       "<meta name=\"author\" content=\"Jana\"/>\r"
                       "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>\r"
                       "<meta http-equiv=\"cache-control\" content=\"no-cache\"/>\r"
                       "<meta http-equiv=\"expires\" content=\"Sat, 1 Jan 2028 00:00:00 GMT\"/>\r"
                       "<meta http-equiv=\"refresh\" content=\"30\"/>\r")},
        MarkupCase{"refreshAlone", meta([](MetaFields &f) { f.refresh = true; }),
                   QStringLiteral("<meta http-equiv=\"refresh\" content=\"1\"/>\r")},
        MarkupCase{"refreshWithUnchangedAddress", meta([](MetaFields &f) {
                       f.refresh = true;
                       f.seconds = 5;
                       f.refreshToAddress = true;
                   }),
                   QStringLiteral("<meta http-equiv=\"refresh\" content=\"5;URL=http://\"/>\r")},
        MarkupCase{"addressWithoutRefreshIgnored", meta([](MetaFields &f) {
                       f.refreshToAddress = true;
                       f.address = QStringLiteral("http://a.sk");
                   }),
                   QString()},
        MarkupCase{"authorOnly", meta([](MetaFields &f) { f.author = QStringLiteral("Ján"); }),
                   QStringLiteral("<meta name=\"author\" content=\"Ján\"/>\r")},
        MarkupCase{"quotesInContentEscaped", meta([](MetaFields &f) {
                       f.description = QStringLiteral("The \"Best\" & <only>");
                       f.refresh = true;
                       f.refreshToAddress = true;
                       f.address = QStringLiteral("http://a.sk/?a=1&b=\"2\"");
                   }),
                   QStringLiteral("<meta name=\"description\" content=\"The &quot;Best&quot; "
                                  "&amp; &lt;only>\"/>\r"
                                  "<meta http-equiv=\"refresh\" content=\"1;URL=http://a.sk/"
                                  "?a=1&amp;b=&quot;2&quot;\"/>\r")}),
    testing_support::ParamName());

// expected is nullopt for field sets that do not wrap a selection.
struct EnclosingCase
{
    const char *name;
    InsertFields fields;
    std::optional<EnclosingMarkup> expected;
};

class EnclosingMarkupTest : public testing::TestWithParam<EnclosingCase>
{};

// Put around nothing, the parts give the page's own markup, so a wrap and an insert never differ
// by more than the selection between the parts.
TEST_P(EnclosingMarkupTest, CutsThePairedMarkupWhereTheSelectionGoes)
{
    const EnclosingCase &row = GetParam();
    const std::optional<EnclosingMarkup> parts = BuildEnclosingMarkup(row.fields);
    // Whether parts exist must agree before the parts themselves are compared.
    ASSERT_EQ(parts.has_value(), row.expected.has_value());
    if (!parts) {
        return;
    }
    EXPECT_EQ(parts->before, row.expected->before);
    EXPECT_EQ(parts->after, row.expected->after);
    // Joined, the parts equal the insert markup, so the selection goes exactly where the link text
    // or the form's empty line would be. For example, "<form action=\"\">\r" plus "\r</form>"
    // gives the untouched form.
    EXPECT_EQ(parts->before + parts->after, BuildInsertMarkup(row.fields));
}

// Leaves enctype empty, so the before part also shows that an empty enctype is left out.
FormFields namedForm()
{
    FormFields f;
    f.action = QStringLiteral("send.php");
    f.name = QStringLiteral("order");
    f.method = QStringLiteral("post");
    return f;
}

// Only links without text of their own and forms give parts. The before part escapes the title
// just as the insert does. Comments, images, tables and meta lines give no parts, even when their
// fields are empty.
INSTANTIATE_TEST_SUITE_P(
    Pages, EnclosingMarkupTest,
    testing::Values(
        EnclosingCase{
            "linkWithoutText",
            link(QStringLiteral("https://"), QStringLiteral("a.sk"), QStringLiteral("\"A\""), {}),
            EnclosingMarkup{QStringLiteral("<a href=\"https://a.sk\" title=\"&quot;A&quot;\">"),
                            QStringLiteral("</a>")}},
        EnclosingCase{
            "linkWithTabIndex", linkWithTabIndex(3),
            EnclosingMarkup{QStringLiteral("<a href=\"https://example.org\" tabindex=\"3\">"),
                            QStringLiteral("</a>")}},
        // The typed text is what the user wants inside: it replaces the selection as before.
        EnclosingCase{
            "linkWithTextOfItsOwn",
            link(QStringLiteral("http://"), QStringLiteral("a.sk"), {}, QStringLiteral("A")),
            std::nullopt},
        EnclosingCase{
            "formSelectionOnTheLineBetween", namedForm(),
            EnclosingMarkup{
                QStringLiteral("<form action=\"send.php\" name=\"order\" method=\"post\">\r"),
                QStringLiteral("\r</form>")}},
        EnclosingCase{
            "untouchedForm", FormFields{},
            EnclosingMarkup{QStringLiteral("<form action=\"\">\r"), QStringLiteral("\r</form>")}},
        EnclosingCase{"comment", CommentFields{QStringLiteral("x")}, std::nullopt},
        EnclosingCase{"image", ImageFields{}, std::nullopt},
        EnclosingCase{"table", TableFields{}, std::nullopt},
        EnclosingCase{"meta", MetaFields{}, std::nullopt}),
    testing_support::ParamName());

} // namespace
