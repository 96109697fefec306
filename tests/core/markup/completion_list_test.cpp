/*
 * Checks completionList and outlineCompletionNames against the reference files under data/web in
 * the source tree. Helpers load each version's tag file, style file or outline, and build a
 * CompletionReference that holds only the part the version's name selects. A CompletionPlace then
 * says what the caret stands in. The tests check the list's shown texts, the inserted texts, the
 * caret offsets and the replaced count. Parameter rows cover which names each version offers,
 * where the caret lands after an item is taken, and how the capitals setting changes letter case.
 */
#include "core/markup/completion_list.h"
#include "core/webdata/outline.h"
#include "core/webdata/style_file.h"
#include "core/webdata/tag_file.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <map>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

using K = CompletionKind;

// Joined by string-literal concatenation, so KORVANE_SOURCE_DIR must expand to a string literal.
const QString kWeb = QStringLiteral(KORVANE_SOURCE_DIR "/data/web");

// A shipped file, read once for all tests.
template<class File, File (*load)(const QString &, const QString &)>
const File &shipped(const QString &version)
{
    // Each template instance has its own static map, so tag files and style files are cached
    // apart. The map is keyed by version, so each version loads at most once per run. The returned
    // references stay valid because std::map does not move its elements when more are inserted.
    static std::map<QString, File> files;
    auto it = files.find(version);
    if (it == files.end()) {
        // emplace returns a pair whose first member is the iterator to the new entry. load gets
        // the data folder and the version name.
        it = files.emplace(version, load(kWeb, version)).first;
    }
    return it->second;
}

const TagFile &tagFile(const QString &version)
{
    return shipped<TagFile, LoadTagFile>(version);
}

const StyleFile &styleFile(const QString &version)
{
    return shipped<StyleFile, LoadStyleFile>(version);
}

// Unlike the tag and style files, the outline is loaded afresh on each call. php selects how
// outlineCompletionNames reads the outline's groups.
QStringList outlineNames(const QString &version, bool php)
{
    Outline outline;
    LoadOutline(outline, kWeb, version);
    return outlineCompletionNames(outline, php);
}

// The reference of one version of each kind.
CompletionReference reference(const QString &version)
{
    // Only one member is filled, so a row for one language sees nothing of the others.
    // NothingWithoutReferenceData shows that an empty reference gives no items.
    CompletionReference r;
    // This uses contains, not startsWith, so "XHTML 1.0 Strict" counts as HTML too. Any version
    // that is not HTML, CSS or JavaScript is taken as PHP.
    if (version.contains(QLatin1String("HTML"))) {
        r.tags = &tagFile(version);
    } else if (version.startsWith(QLatin1String("CSS"))) {
        r.styles = &styleFile(version);
    } else if (version.startsWith(QLatin1String("JavaScript"))) {
        r.scriptNames = outlineNames(version, false);
    } else {
        r.phpNames = outlineNames(version, true);
    }
    return r;
}

// Keeps only the shown texts, in list order, which is what most checks compare.
QStringList shown(const CompletionList &list)
{
    QStringList texts;
    for (const CompletionItem &item : list.items) {
        texts.append(item.shown);
    }
    return texts;
}

struct VersionCase
{
    const char *name;
    const char *version;
    CompletionKind kind;
    const char *word;
    const char *offered;    // listed for this version
    const char *notOffered; // not listed
};

class VersionListTest : public testing::TestWithParam<VersionCase>
{};

TEST_P(VersionListTest, OffersWhatTheVersionHas)
{
    const VersionCase &c = GetParam();
    // Members not named in the designated initializer keep their defaults, so element, property
    // and written stay unset.
    const CompletionPlace place{.kind = c.kind, .word = c.word};
    const QStringList listed =
        shown(completionList(place, reference(QString::fromUtf8(c.version))));
    // The count is printed so that an empty list can be told from a list that lacks the one name.
    EXPECT_TRUE(listed.contains(QString::fromUtf8(c.offered))) << listed.size() << " listed";
    EXPECT_FALSE(listed.contains(QString::fromUtf8(c.notOffered)));
    // Every listed text must begin with the typed word, ignoring case. For example, "ma" brings
    // "main" but never "menu".
    for (const QString &text : listed) {
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.word), Qt::CaseInsensitive))
            << text.toStdString();
    }
}

// Some notOffered names do exist in their version but do not match the typed word, such as
// "color:" under "pos" in CSS 2, or "Array" under "Array.fr". Those rows test the prefix filter
// rather than the version. In PHP 8, "Strings" is an outline group, not a name.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionListTest,
    testing::Values(
        VersionCase{"html5", "HTML 5", K::Tag, "", "main", "font"},
        VersionCase{"html5Typed", "HTML 5", K::Tag, "ma", "main", "menu"},
        VersionCase{"html40Transitional", "HTML 4.0 Transitional", K::Tag, "", "font", "main"},
        VersionCase{"html40Strict", "HTML 4.0 Strict", K::Tag, "f", "form", "font"},
        VersionCase{"xhtml10Transitional", "XHTML 1.0 Transitional", K::Tag, "", "iframe",
                    "section"},
        VersionCase{"css1", "CSS 1", K::Property, "", "color:", "position:"},
        VersionCase{"css2", "CSS 2", K::Property, "pos", "position:", "color:"},
        VersionCase{"css3", "CSS 3", K::Property, "gr", "grid-template-columns:", "position:"},
        VersionCase{"javascript13", "JavaScript 1.3", K::Script, "Arr", "Array", "Array.from()"},
        VersionCase{"javascriptEs2023", "JavaScript ES2023", K::Script, "Array.fr", "Array.from()",
                    "Array"},
        VersionCase{"php4", "PHP 4", K::Php, "str_", "str_replace", "str_contains"},
        VersionCase{"php8", "PHP 8", K::Php, "str", "str_contains", "Strings"}),
    ParamName());

// The attribute list for a tag must equal, in the same order, what TagFile::attributeItems gives
// for an empty element of that tag. Here the element is given as "A" and still matches the page's
// "<a></a>".
TEST(CompletionList, AttributesAreThoseTheHtmlPageListsForTheTag)
{
    const TagFile &tags = tagFile(QStringLiteral("HTML 5"));
    const CompletionList list =
        completionList({.kind = K::Attribute, .element = "A"}, {.tags = &tags});
    QStringList page;
    for (const TagFile::AttributeItem &item : tags.attributeItems(u"<a></a>")) {
        page.append(item.shown);
    }
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(shown(list), page);

    const CompletionList input =
        completionList({.kind = K::Attribute, .word = "ch", .element = "input"}, {.tags = &tags});
    ASSERT_FALSE(input.items.isEmpty());
    EXPECT_EQ(input.items.front().shown, QStringLiteral("checked"));
    // replaced counts the typed characters that the item takes over, here the 2 of "ch".
    EXPECT_EQ(input.replaced, 2);
}

// One item taken from the list. The item is found by its shown text, a '|' is put at its caret
// offset, and the result is compared with text. valuesNext must match too; among these rows, only
// a property taken with its colon sets it.
struct InsertCase
{
    const char *name;
    CompletionPlace place;
    const char *version;
    bool capitals;
    const char *shown;
    const char *text; // what goes in, "|" where the caret goes
    bool valuesNext = false;
};

class InsertedTextTest : public testing::TestWithParam<InsertCase>
{};

TEST_P(InsertedTextTest, PutsTheCaretWhereTheUserTypesOn)
{
    const InsertCase &c = GetParam();
    CompletionReference r = reference(QString::fromUtf8(c.version));
    // Only capitals decides the letter case of what goes in: with capitals off, a typed "TA" still
    // inserts "table".
    r.capitals = c.capitals;
    const CompletionList list = completionList(c.place, r);
    const auto found = std::find_if(list.items.begin(), list.items.end(),
                                    [&](const CompletionItem &i) { return i.shown == c.shown; });
    ASSERT_NE(found, list.items.end()) << c.shown;
    QString text = found->text;
    // caret is an index into text. For "div></div>" with caret 4, this gives "div>|</div>".
    text.insert(found->caret, u'|');
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    EXPECT_EQ(found->valuesNext, c.valuesNext);
}

// written means the name is already in the page, so only the name goes in, with no closing tag,
// equals sign or colon. Void tags get no closing tag, and XHTML closes them with " />". A '*' in a
// shown text marks where the user types: "*px" inserts "px" with the caret at 0, and "--*:"
// inserts "--: " with the caret after the dashes. The property name "WIDTH" in capitals still
// finds its values.
INSTANTIATE_TEST_SUITE_P(
    Items, InsertedTextTest,
    testing::Values(
        InsertCase{"tagWithClosingTag",
                   {.kind = K::Tag, .word = "di"},
                   "HTML 5",
                   false,
                   "div",
                   "div>|</div>"},
        InsertCase{"voidTagHtml5", {.kind = K::Tag, .word = "br"}, "HTML 5", false, "br", "br>|"},
        InsertCase{"voidTagXhtml",
                   {.kind = K::Tag, .word = "br"},
                   "XHTML 1.0 Strict",
                   false,
                   "br",
                   "br />|"},
        InsertCase{
            "tagInCapitals", {.kind = K::Tag, .word = "di"}, "HTML 5", true, "DIV", "DIV>|</DIV>"},
        InsertCase{"capitalsTypedWithoutTheBox",
                   {.kind = K::Tag, .word = "TA"},
                   "HTML 5",
                   false,
                   "table",
                   "table>|</table>"},
        InsertCase{"tagWrittenAlready",
                   {.kind = K::Tag, .word = "di", .written = true},
                   "HTML 5",
                   false,
                   "div",
                   "div|"},
        InsertCase{"attributeWithValue",
                   {.kind = K::Attribute, .word = "hr", .element = "a"},
                   "HTML 5",
                   false,
                   "href=\"\"",
                   "href=\"|\""},
        InsertCase{"attributeInCapitals",
                   {.kind = K::Attribute, .word = "hr", .element = "a"},
                   "HTML 5",
                   true,
                   "HREF=\"\"",
                   "HREF=\"|\""},
        InsertCase{"attributeWithoutValue",
                   {.kind = K::Attribute, .word = "che", .element = "input"},
                   "HTML 5",
                   false,
                   "checked",
                   "checked|"},
        InsertCase{"attributeBeforeItsEquals",
                   {.kind = K::Attribute, .word = "hr", .element = "a", .written = true},
                   "HTML 5",
                   false,
                   "href",
                   "href|"},
        InsertCase{"property",
                   {.kind = K::Property, .word = "co"},
                   "CSS 1",
                   false,
                   "color:",
                   "color: |",
                   true},
        InsertCase{"propertyBeforeItsColon",
                   {.kind = K::Property, .word = "co", .written = true},
                   "CSS 1",
                   false,
                   "color",
                   "color|"},
        InsertCase{"customPropertyPlaceholder",
                   {.kind = K::Property, .word = "--"},
                   "CSS 3",
                   false,
                   "--*:",
                   "--|: "},
        InsertCase{"value",
                   {.kind = K::Value, .property = "text-align"},
                   "CSS 1",
                   false,
                   "center",
                   "center|"},
        InsertCase{"valuePlaceholder",
                   {.kind = K::Value, .property = "WIDTH"},
                   "CSS 1",
                   false,
                   "*px",
                   "|px"},
        InsertCase{"scriptFunction",
                   {.kind = K::Script, .word = "parseI"},
                   "JavaScript ES2023",
                   false,
                   "parseInt()",
                   "parseInt(|)"},
        InsertCase{"phpMethod",
                   {.kind = K::Php, .word = "$it->app"},
                   "PHP 8",
                   false,
                   "->append",
                   "->append|"}),
    ParamName());

// Values keep the style file's order rather than being sorted, so "center" comes after "right". An
// unknown property gives an empty list.
TEST(CompletionList, ValuesComeInTheStyleFilesOrder)
{
    const StyleFile &css1 = styleFile(QStringLiteral("CSS 1"));
    const CompletionList values =
        completionList({.kind = K::Value, .property = "text-align"}, {.styles = &css1});
    EXPECT_EQ(shown(values), (QStringList{"left", "right", "center", "justify"}));
    EXPECT_TRUE(completionList({.kind = K::Value, .property = "nothing-such"}, {.styles = &css1})
                    .items.isEmpty());
}

// A joined name is first matched whole. When nothing matches, only the part after the dot is
// matched, and replaced counts only that part. So "Array.f" replaces 7 characters, "list.fi"
// replaces 2, and "list.zz" matches nothing either way.
TEST(CompletionList, JoinedNamesFallBackToTheirLastPart)
{
    const CompletionReference r{.scriptNames = {"Array.from()", "filter()", "find()"}};
    const CompletionList whole = completionList({.kind = K::Script, .word = "Array.f"}, r);
    EXPECT_EQ(shown(whole), QStringList{"Array.from()"});
    EXPECT_EQ(whole.replaced, 7);
    const CompletionList part = completionList({.kind = K::Script, .word = "list.fi"}, r);
    EXPECT_EQ(shown(part), (QStringList{"filter()", "find()"}));
    EXPECT_EQ(part.replaced, 2);
    EXPECT_TRUE(completionList({.kind = K::Script, .word = "list.zz"}, r).items.isEmpty());
}

// An empty reference gives no items for any kind, None included, even with an element set.
TEST(CompletionList, NothingWithoutReferenceData)
{
    for (const K kind : {K::Tag, K::Attribute, K::Property, K::Value, K::Script, K::Php, K::None}) {
        EXPECT_TRUE(completionList({.kind = kind, .element = "a"}, {}).items.isEmpty());
    }
}

// The outline is indented by one space per level. Read as PHP, the second level under Functions
// holds groups such as Strings, while under Classes and Constants every level holds names. The
// names come out once each, in an order that ignores letter case. The blank entry adds nothing,
// and the second "trim" is dropped.
TEST(OutlineCompletionNames, ListsWhatThePageInsertsOnce)
{
    Outline outline;
    outline.parse(u"Functions\n"
                  " Strings\n"
                  "  strlen\n"
                  "  trim\n"
                  " Arrays\n"
                  "  count\n"
                  "Classes\n"
                  " Countable\n"
                  "  ->count\n"
                  "Constants\n"
                  " PHP_EOL\n"
                  " \n"
                  " trim\n",
                  QStringLiteral("fixture"));
    EXPECT_EQ(outlineCompletionNames(outline, true),
              (QStringList{"->count", "count", "Countable", "PHP_EOL", "strlen", "trim"}));
    // A script outline has no groups of functions: the children of "Functions" are names too.
    EXPECT_TRUE(outlineCompletionNames(outline, false).contains(QStringLiteral("Strings")));
}

} // namespace
