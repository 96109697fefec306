/*
 * Tests ChooseHighlighterByExtension. It takes the text after the last dot of the path's last
 * part, lowers it together with the filter lists, and returns the highlighter of the last list
 * that holds it as a whole ;-separated entry. Cases use the default lists unless they set their
 * own.
 */
#include "core/settings/highlighter_choice.h"

#include "support/param_name.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct ChoiceCase
{
    const char *name;
    QString fileName;
    Highlighter expected;
    ExtensionFilters filters = {};
};

void PrintTo(const ChoiceCase &c, std::ostream *os)
{
    *os << c.name;
}

class ChooseByExtension : public testing::TestWithParam<ChoiceCase>
{};

TEST_P(ChooseByExtension, PicksTheLastMatchingList)
{
    const ChoiceCase &c = GetParam();
    EXPECT_EQ(int(ChooseHighlighterByExtension(c.fileName, c.filters)), int(c.expected));
}

// Only the html list changes; the rest keep their defaults, so php and css files still reach their
// own lists.
ExtensionFilters withHtml(const char *list)
{
    ExtensionFilters f;
    f.html = QString::fromUtf8(list);
    return f;
}

// Blanks stay in an entry, so "htm; html" holds " html", which a.html does not match. An empty
// entry, as after the final ; of "htm;html;", matches a missing or empty extension, and the
// defaults have none. Backslashes separate folders too, so the dot in web.d does not count.
INSTANTIATE_TEST_SUITE_P(
    Names, ChooseByExtension,
    testing::Values(
        ChoiceCase{"upperCaseHtm", "/home/u/page.HTM", Highlighter::Html},
        ChoiceCase{"css", "/home/u/style.css", Highlighter::Css},
        ChoiceCase{"jsp", "/home/u/script.jsp", Highlighter::JavaScript},
        ChoiceCase{"php4", "/home/u/index.php4", Highlighter::Php},
        ChoiceCase{"txtHasNone", "/home/u/notes.txt", Highlighter::None},
        ChoiceCase{"noFileNameIsHtml", "", Highlighter::Html},
        ChoiceCase{"noExtension", "/home/u/README", Highlighter::None},
        ChoiceCase{"noExtensionMatchesAnEmptyEntry", "/home/u/README", Highlighter::Html,
                   withHtml("htm;html;")},
        ChoiceCase{"trailingDotIsAnEmptyExtension", "/home/u/a.", Highlighter::None},
        ChoiceCase{"blankAfterSemicolonBelongsToTheEntry", "/home/u/a.html", Highlighter::None,
                   withHtml("htm; html")},
        ChoiceCase{"blankEntryDoesNotHideTheOthers", "/home/u/a.htm", Highlighter::Html,
                   withHtml("htm; html")},
        ChoiceCase{"dotInFolderOnly", "/home/u.d/Makefile", Highlighter::None},
        ChoiceCase{"windowsSeparators", "C:\\web.d\\index.Html", Highlighter::Html},
        ChoiceCase{"lastDotCounts", "/home/u/site.min.css", Highlighter::Css},
        ChoiceCase{"entryMustBeWhole", "/home/u/a.tm", Highlighter::None},
        ChoiceCase{"listIsLoweredToo", "/home/u/a.htm", Highlighter::Html, withHtml("HTM")},
        ChoiceCase{"accentedLettersLowered", "/home/u/strana.ŠABLÓNA", Highlighter::Html,
                   withHtml("šablóna")},
        ChoiceCase{"emptiedListMatchesNothing", "/home/u/a.html", Highlighter::None, withHtml(" ")},
        ChoiceCase{"laterListWins", "/home/u/a.php", Highlighter::Php, withHtml("htm;php")},
        ChoiceCase{"earlierListLosesToLater", "/home/u/a.htm", Highlighter::Php,
                   ExtensionFilters{"htm", "css", "js", "htm"}}),
    testing_support::ParamName{});

} // namespace
