// Every reference file that ships in data/ must load with the readers and hold what its page needs.
#include "core/webdata/outline.h"
#include "core/webdata/style_file.h"
#include "core/webdata/tag_file.h"
#include "core/webdata/web_data_versions.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include <algorithm>

using namespace korvane;

namespace {

// The data root comes from the KORVANE_SOURCE_DIR macro, so these tests read the files in the
// source tree itself rather than copies; tag, style and outline files are under web/.
const QString kData = QStringLiteral(KORVANE_SOURCE_DIR "/data");
const QString kWeb = kData + QStringLiteral("/web");

// One markup version's tag file, the number of elements it must list, and whether an empty element
// is written "<br />" rather than "<br>".
struct TagFileCase
{
    std::string name;
    QString version;
    int elements; // as many as the standard defines
    bool xhtml;
};

class ShippedTagFile : public testing::TestWithParam<TagFileCase>
{};

TEST_P(ShippedTagFile, HoldsEveryElementOnceWithItsAttributes)
{
    const TagFileCase &c = GetParam();
    // The existence check comes first, so a missing file shows up as a missing file and not as a
    // load failure.
    ASSERT_TRUE(QFile::exists(webDataFilePath(kWeb, c.version)));
    const TagFile tags = LoadTagFile(kWeb, c.version);
    EXPECT_EQ(tags.tags().size(), c.elements);

    // Tags are compared lowercased, so "<P></P>" and "<p></p>" count as one element listed twice.
    QSet<QString> seen;
    for (const QString &tag : tags.tags()) {
        EXPECT_FALSE(seen.contains(tag.toLower())) << "twice: " << tag.toStdString();
        seen.insert(tag.toLower());
        // This is an ASSERT and not an EXPECT because the checks below cut the text between "<"
        // and the first ">", which needs both brackets.
        ASSERT_TRUE(tag.startsWith(u'<') && tag.endsWith(u'>')) << tag.toStdString();
        if (tag.contains(u"</")) {
            // For "<p></p>" the first ">" is at index 2, so mid(1, 1) gives "p"; the whole tag
            // must then be exactly the open and close pair of that name.
            const QString name = tag.mid(1, tag.indexOf(u'>') - 1);
            EXPECT_EQ(tag, u'<' + name + QStringLiteral("></") + name + u'>');
        } else {
            // A tag without a closing part is an empty element, and it must end in " />" exactly
            // when the version is XHTML.
            EXPECT_EQ(tag.endsWith(u" />"), c.xhtml) << tag.toStdString();
        }
        for (const QString &key : tags.attributes(tag)) {
            // Each key is a single word. A trailing ÷ (U+00F7) marks an attribute that takes a
            // value, as attributeName below takes it off.
            EXPECT_FALSE(key.isEmpty() || key.contains(u' ')) << tag.toStdString();
        }
    }
    // The img tag is written in the version's own empty-element form, so the lookups below use the
    // exact key the file lists.
    const QString img = c.xhtml ? QStringLiteral("<img />") : QStringLiteral("<img>");
    // isPreTicked picks out the attributes offered ticked: src and alt on img and href on a. class
    // on p is listed, as the last line checks, but not ticked, so the file must tell listed and
    // ticked apart.
    EXPECT_TRUE(tags.isPreTicked(img, u"src\u00F7"));
    EXPECT_TRUE(tags.isPreTicked(img, u"alt\u00F7"));
    EXPECT_TRUE(tags.isPreTicked(u"<a></a>", u"href\u00F7"));
    EXPECT_FALSE(tags.isPreTicked(u"<p></p>", u"class\u00F7"));
    EXPECT_TRUE(tags.attributes(u"<p></p>").contains("class\u00F7"));
}

// In both the HTML 4.0 and the XHTML 1.0 family the strict variant lists 12 fewer elements than
// the transitional one.
INSTANTIATE_TEST_SUITE_P(
    Versions, ShippedTagFile,
    testing::Values(TagFileCase{"html40Transitional", "HTML 4.0 Transitional", 89, false},
                    TagFileCase{"html40Strict", "HTML 4.0 Strict", 77, false},
                    TagFileCase{"xhtml10Transitional", "XHTML 1.0 Transitional", 89, true},
                    TagFileCase{"xhtml10Strict", "XHTML 1.0 Strict", 77, true},
                    TagFileCase{"html5", "HTML 5", 113, false}),
    korvane::testing_support::ParamName());

// The modern tag file lists an element's own attributes first, then the global ones, the ARIA
// ones and the event handlers, each run in alphabetical order.
enum class AttributeKind { Own, Global, Aria, Event };

// The checks run in order, so a key starting with "on" is an event handler whatever else it is.
// For example "onclick÷" is Event, "aria-label÷" is Aria, and "class÷" is Global when globals
// holds it. Anything else counts as the element's own.
AttributeKind html5Kind(const QString &key, const QStringList &globals)
{
    if (key.startsWith(u"on")) {
        return AttributeKind::Event;
    }
    if (key.startsWith(u"aria-")) {
        return AttributeKind::Aria;
    }
    return globals.contains(key) ? AttributeKind::Global : AttributeKind::Own;
}

// The attribute's name, without the mark of one that takes a value.
QString attributeName(const QString &key)
{
    // "href÷" gives "href", and "ismap" has no mark and comes back as it is. Names are compared
    // bare because ÷ sorts after letters: with the mark "src÷" would come after "srcset÷", without
    // it "src" comes first.
    return key.endsWith(u'\u00F7') ? key.chopped(1) : key;
}

TEST(ShippedHtml5, EveryElementListsOwnThenGlobalThenAriaThenEventAttributes)
{
    const TagFile tags = LoadTagFile(kWeb, QStringLiteral("HTML 5"));
    // <span> has no attributes of its own: its list is exactly the shared part.
    const QStringList shared = tags.attributes(u"<span></span>");
    // span's list with the event and ARIA keys taken out is the set of global attributes, role
    // among them.
    QStringList globals;
    for (const QString &key : shared) {
        if (!key.startsWith(u"on") && !key.startsWith(u"aria-")) {
            globals << key;
        }
    }
    // ASSERT, so a wrong or empty shared list stops the test instead of letting every check below
    // pass on nothing.
    ASSERT_TRUE(globals.contains("class\u00F7") && globals.contains("role\u00F7"));
    for (const QString &tag : tags.tags()) {
        SCOPED_TRACE(tag.toStdString());
        const QStringList keys = tags.attributes(tag);
        // Comparing each pair of neighbours is enough: if kinds never go down and names rise
        // within each run, the whole list is in order.
        for (qsizetype i = 1; i < keys.size(); ++i) {
            const AttributeKind before = html5Kind(keys[i - 1], globals);
            const AttributeKind after = html5Kind(keys[i], globals);
            EXPECT_LE(before, after) << keys[i - 1].toStdString() << " " << keys[i].toStdString();
            if (before == after) {
                // The comparison is strict, so a name listed twice in one run also fails.
                EXPECT_LT(attributeName(keys[i - 1]), attributeName(keys[i]));
            }
        }
        // Role and ARIA only where they are allowed; every other global attribute everywhere.
        const QString name = tag.mid(1, tag.indexOf(u'>') - 1);
        // The elements named here may carry neither role nor ARIA keys; every other element gets
        // both.
        const bool aria = !QStringList({"base", "col", "colgroup", "head", "html", "link", "map",
                                        "meta", "noscript", "picture", "script", "slot", "source",
                                        "style", "template", "title", "track"})
                               .contains(name);
        for (const QString &global : globals) {
            // Every global except role must be on every element; role must be there exactly when
            // ARIA is allowed. For "head" this expects all globals but role÷.
            EXPECT_EQ(keys.contains(global), aria || global != u"role\u00F7")
                << global.toStdString();
        }
        // aria-label÷ stands for the whole ARIA run: present exactly where ARIA is allowed.
        EXPECT_EQ(keys.contains(u"aria-label\u00F7"), aria);
    }
    const QStringList img = tags.attributes(u"<img>");
    // The first 14 keys of img are its own attributes in name order. controls and ismap take no
    // value, so they have no ÷.
    EXPECT_EQ(img.mid(0, 14),
              QStringList({"alt\u00F7", "controls", "crossorigin\u00F7", "decoding\u00F7",
                           "fetchpriority\u00F7", "height\u00F7", "ismap", "loading\u00F7",
                           "referrerpolicy\u00F7", "sizes\u00F7", "src\u00F7", "srcset\u00F7",
                           "usemap\u00F7", "width\u00F7"}));
}

TEST(ShippedHtml5, WindowEventHandlersBelongToBodyAlone)
{
    const TagFile tags = LoadTagFile(kWeb, QStringLiteral("HTML 5"));
    // The names are written bare, and the mark is added at lookup because each handler takes a
    // value.
    const QStringList window = {
        "onafterprint",       "onbeforeprint", "onbeforeunload",       "onhashchange",
        "onlanguagechange",   "onmessage",     "onmessageerror",       "onoffline",
        "ononline",           "onpagehide",    "onpageshow",           "onpopstate",
        "onrejectionhandled", "onstorage",     "onunhandledrejection", "onunload"};
    for (const QString &tag : tags.tags()) {
        const QStringList keys = tags.attributes(tag);
        for (const QString &handler : window) {
            // The expected value is true only for body, so a window handler missing from body, or
            // on any other element, fails.
            EXPECT_EQ(keys.contains(handler + u'\u00F7'), tag == u"<body></body>")
                << tag.toStdString() << " " << handler.toStdString();
        }
        // Handlers every element takes, those added with pointer, animation and transition
        // events among them.
        for (const char *handler : {"onclick", "onbeforeinput", "onpointerdown", "onanimationend",
                                    "ontransitionend", "ontouchstart"}) {
            // Each of these must be on every element, body included, since they sit among the
            // event handlers every element lists.
            EXPECT_TRUE(keys.contains(QString::fromLatin1(handler) + u'\u00F7'))
                << tag.toStdString() << " " << handler;
        }
    }
}

// One attribute check on the HTML 5 tag file: the element, the exact key with or without its ÷,
// and whether the key must be listed.
struct AttributeCase
{
    std::string name;
    QString tag;
    QString key;
    bool listed;
};

class ShippedHtml5Attribute : public testing::TestWithParam<AttributeCase>
{};

TEST_P(ShippedHtml5Attribute, IsListedOnlyWhereTheStandardHasIt)
{
    const AttributeCase &c = GetParam();
    // static, so the file is loaded once and shared by every case of this suite instead of once
    // per case.
    static const TagFile tags = LoadTagFile(kWeb, QStringLiteral("HTML 5"));
    // The element must exist first, so a missing tag is not reported as a missing attribute.
    ASSERT_TRUE(tags.tags().contains(c.tag));
    EXPECT_EQ(tags.attributes(c.tag).contains(c.key), c.listed);
}

// Keys are matched as exact strings: "controls" on img and "headingreset" on section have no ÷,
// and a key written with the wrong mark would count as absent.
INSTANTIATE_TEST_SUITE_P(
    Attributes, ShippedHtml5Attribute,
    testing::Values(
        AttributeCase{"iframeAllowpaymentrequest", "<iframe></iframe>", "allowpaymentrequest\u00F7",
                      false},
        AttributeCase{"iframeAllowusermedia", "<iframe></iframe>", "allowusermedia\u00F7", false},
        AttributeCase{"iframeAllow", "<iframe></iframe>", "allow\u00F7", true},
        AttributeCase{"formAccept", "<form></form>", "accept\u00F7", false},
        AttributeCase{"formRel", "<form></form>", "rel\u00F7", true},
        AttributeCase{"labelForm", "<label></label>", "form\u00F7", false},
        AttributeCase{"labelFor", "<label></label>", "for\u00F7", true},
        AttributeCase{"objectUsemap", "<object></object>", "usemap\u00F7", false},
        AttributeCase{"tableBorder", "<table></table>", "border\u00F7", false},
        AttributeCase{"imgUsemap", "<img>", "usemap\u00F7", true},
        AttributeCase{"divRole", "<div></div>", "role\u00F7", true},
        AttributeCase{"divAriaLabel", "<div></div>", "aria-label\u00F7", true},
        AttributeCase{"buttonAriaExpanded", "<button></button>", "aria-expanded\u00F7", true},
        AttributeCase{"divWebkitHandler", "<div></div>", "onwebkitanimationend\u00F7", false},
        AttributeCase{"styleType", "<style></style>", "type\u00F7", false},
        AttributeCase{"styleMedia", "<style></style>", "media\u00F7", true},
        AttributeCase{"styleRole", "<style></style>", "role\u00F7", false},
        AttributeCase{"headAriaHidden", "<head></head>", "aria-hidden\u00F7", false},
        AttributeCase{"templateFor", "<template></template>", "for\u00F7", true},
        AttributeCase{"templateSlotAssignment", "<template></template>",
                      "shadowrootslotassignment\u00F7", true},
        AttributeCase{"imgControls", "<img>", "controls", true},
        AttributeCase{"sectionHeadingoffset", "<section></section>", "headingoffset\u00F7", true},
        AttributeCase{"sectionHeadingreset", "<section></section>", "headingreset", true}),
    korvane::testing_support::ParamName());

TEST(ShippedData, EveryTagVersionHasATestedFile)
{
    // The list is compared whole, order included, so a version added here without a ShippedTagFile
    // case fails this test.
    EXPECT_EQ(webDataVersionNames(WebDataKind::Html),
              QStringList({"HTML 4.0 Transitional", "HTML 4.0 Strict", "XHTML 1.0 Transitional",
                           "XHTML 1.0 Strict", "HTML 5"}));
}

TEST(ShippedData, EveryStyleFileHasPseudoClassesAndProperties)
{
    // Each CSS version that webDataVersionNames lists must have a file, and the same checks run on
    // every file.
    for (const QString &version : webDataVersionNames(WebDataKind::Css)) {
        SCOPED_TRACE(version.toStdString());
        ASSERT_TRUE(QFile::exists(webDataFilePath(kWeb, version)));
        const StyleFile css = LoadStyleFile(kWeb, version);
        EXPECT_TRUE(css.pseudoClasses().contains(":link"));
        EXPECT_GE(css.properties().size(), 50);
        for (const QString &property : css.properties()) {
            // Property names carry their colon, as in "text-align:"; size > 1 rules out a bare
            // ":".
            EXPECT_TRUE(property.size() > 1 && property.endsWith(u':')) << property.toStdString();
            // Every property must offer at least one value, so none can be listed with an empty
            // list.
            EXPECT_FALSE(css.suggestedValues(property).isEmpty()) << property.toStdString();
        }
        EXPECT_TRUE(css.suggestedValues(u"text-align:").contains("center"));
    }
}

// The depth-1 nodes of an outline that the page offers for insertion, or for PHP the depth-2 ones
// under "Functions".
TEST(ShippedData, EveryOutlineLoadsWithGroupsOfNames)
{
    // Script and PHP versions are outlines rather than tag or style files, so they are loaded with
    // LoadOutline.
    for (const WebDataKind kind : {WebDataKind::Script, WebDataKind::Php}) {
        for (const QString &version : webDataVersionNames(kind)) {
            SCOPED_TRACE(version.toStdString());
            Outline tree;
            // ASSERT_NO_THROW, because a parse error leaves only part of the tree and the checks
            // below would report misleading results.
            ASSERT_NO_THROW(LoadOutline(tree, kWeb, version));
            // The unsigned 3u matches the size type of the roots vector.
            ASSERT_GE(tree.roots().size(), 3u);
            for (const OutlineNode &group : tree.roots()) {
                EXPECT_FALSE(group.text.isEmpty());
                EXPECT_FALSE(group.children.empty()) << group.text.toStdString();
                // Under "Functions" the depth-1 nodes are groups such as "Strings", so each of
                // them needs names below it as well.
                if (group.text == u"Functions") {
                    for (const OutlineNode &extension : group.children) {
                        EXPECT_FALSE(extension.children.empty()) << extension.text.toStdString();
                    }
                }
            }
            if (kind == WebDataKind::Php) {
                // For PHP the "Functions" group must come first among the roots.
                EXPECT_EQ(tree.roots().front().text, "Functions");
            }
        }
    }
}

TEST(ShippedData, DefaultPaletteIsAJpeg)
{
    // The file must open, and its first three bytes must match the signature that starts every
    // JPEG file.
    QFile palette(kData + "/palettes/default.jpg");
    ASSERT_TRUE(palette.open(QIODevice::ReadOnly));
    EXPECT_TRUE(palette.read(3) == QByteArray("\xFF\xD8\xFF"));
}

} // namespace

namespace {

// One suggested-value check for a property in a CSS version. Values are matched as exact strings,
// with any * as written.
struct ValueCase
{
    std::string name;
    QString version;
    QString property; // with its colon
    QString value;
    bool offered;
};

class ShippedStyleValue : public testing::TestWithParam<ValueCase>
{};

TEST_P(ShippedStyleValue, IsOfferedWhereDevelopersExpectIt)
{
    const ValueCase &c = GetParam();
    // Loaded per case, unlike the shared tag file above, because the cases use different versions.
    const StyleFile css = LoadStyleFile(kWeb, c.version);
    // The property must exist first, so a missing property is not reported as a missing value.
    ASSERT_TRUE(css.properties().contains(c.property)) << c.property.toStdString();
    EXPECT_EQ(css.suggestedValues(c.property).contains(c.value), c.offered);
}

// Many cases come in pairs: a value offered in a full form but not alone, such as "url(*), auto"
// but not "url(*)". Or a value one version offers and another does not, such as orange in CSS 2
// but not in CSS 1.
INSTANTIATE_TEST_SUITE_P(
    Values, ShippedStyleValue,
    testing::Values(
        ValueCase{"css3DisplayGrid", "CSS 3", "display:", "grid", true},
        ValueCase{"css3DisplayFlex", "CSS 3", "display:", "flex", true},
        ValueCase{"css3DisplayInlineBlock", "CSS 3", "display:", "inline-block", true},
        ValueCase{"css3WidthRem", "CSS 3", "width:", "*rem", true},
        ValueCase{"css3WidthVw", "CSS 3", "width:", "*vw", true},
        ValueCase{"css3WidthCalc", "CSS 3", "width:", "calc(*)", true},
        ValueCase{"css3WidthClamp", "CSS 3", "width:", "clamp(*)", true},
        ValueCase{"css3GridColumnsFr", "CSS 3", "grid-template-columns:", "*fr", true},
        ValueCase{"css3ListStyleDisc", "CSS 3", "list-style-type:", "disc", true},
        ValueCase{"css3ListStyleDecimal", "CSS 3", "list-style-type:", "decimal", true},
        ValueCase{"css3BackgroundGradient", "CSS 3", "background-image:", "linear-gradient(*)",
                  true},
        ValueCase{"css3ColorCurrentcolor", "CSS 3", "color:", "currentcolor", true},
        ValueCase{"css3ColorNamed", "CSS 3", "color:", "rebeccapurple", true},
        ValueCase{"css3BorderColorNamed", "CSS 3", "border-color:", "orange", true},
        ValueCase{"css3DisplayNoLength", "CSS 3", "display:", "*px", false},
        ValueCase{"css3DisplayFlowRoot", "CSS 3", "display:", "flow-root", true},
        ValueCase{"css3DisplayRunIn", "CSS 3", "display:", "run-in", false},
        ValueCase{"css3DisplayFlow", "CSS 3", "display:", "flow", false},
        ValueCase{"css3DisplayInlineListItem", "CSS 3", "display:", "inline-list-item", false},
        ValueCase{"css3DisplayRubyTextContainer", "CSS 3", "display:", "ruby-text-container",
                  false},
        ValueCase{"css3ColorOklch", "CSS 3", "color:", "oklch(*)", true},
        ValueCase{"css3ColorHwb", "CSS 3", "color:", "hwb(*)", true},
        ValueCase{"css3ColorMix", "CSS 3", "color:", "color-mix(*)", true},
        ValueCase{"css3ColorLightDark", "CSS 3", "color:", "light-dark(*)", true},
        ValueCase{"css3FontFamilySystemUi", "CSS 3", "font-family:", "system-ui", true},
        ValueCase{"css3HeightDvh", "CSS 3", "height:", "*dvh", true},
        ValueCase{"css3WidthVmin", "CSS 3", "width:", "*vmin", true},
        ValueCase{"css3WidthEx", "CSS 3", "width:", "*ex", true},
        ValueCase{"css3LineHeightLh", "CSS 3", "line-height:", "*lh", true},
        ValueCase{"css3WidthRound", "CSS 3", "width:", "round(*)", true},
        ValueCase{"css3PaddingEnv", "CSS 3", "padding:", "env(*)", true},
        ValueCase{"css3BoxShadowWhole", "CSS 3", "box-shadow:", "0 2px 4px #*", true},
        ValueCase{"css3BoxShadowLengthAlone", "CSS 3", "box-shadow:", "*px", false},
        ValueCase{"css3CursorUrlWithFallback", "CSS 3", "cursor:", "url(*), auto", true},
        ValueCase{"css3CursorUrlAlone", "CSS 3", "cursor:", "url(*)", false},
        ValueCase{"css3FontBoldAlone", "CSS 3", "font:", "bold", false},
        ValueCase{"css3AlignItemsSafeAlone", "CSS 3", "align-items:", "safe", false},
        ValueCase{"css3AlignItemsSafeCenter", "CSS 3", "align-items:", "safe center", true},
        ValueCase{"css3ScrollbarColorOne", "CSS 3", "scrollbar-color:", "red", false},
        ValueCase{"css3GridColumnsAutoFillAlone", "CSS 3", "grid-template-columns:", "auto-fill",
                  false},
        ValueCase{"css3GridColumnsAutoFill", "CSS 3",
                  "grid-template-columns:", "repeat(auto-fill, minmax(*px, 1fr))", true},
        ValueCase{"css3BackgroundCoverAlone", "CSS 3", "background:", "cover", false},
        ValueCase{"css3CustomProperty", "CSS 3", "--*:", "*", true},
        ValueCase{"css2ContentNone", "CSS 2", "content:", "none", true},
        ValueCase{"css2CursorUrlWithFallback", "CSS 2", "cursor:", "url(*), auto", true},
        ValueCase{"css2CursorUrlAlone", "CSS 2", "cursor:", "url(*)", false},
        ValueCase{"css2QuotesPair", "CSS 2", "quotes:", "\"*\" \"*\"", true},
        ValueCase{"css2QuotesOne", "CSS 2", "quotes:", "\"*\"", false},
        ValueCase{"css2DisplayRunIn", "CSS 2", "display:", "run-in", false},
        ValueCase{"css2DisplayCompact", "CSS 2", "display:", "compact", false},
        ValueCase{"css2DisplayMarker", "CSS 2", "display:", "marker", false},
        ValueCase{"css2CaptionSideLeft", "CSS 2", "caption-side:", "left", false},
        ValueCase{"css2CaptionSideBottom", "CSS 2", "caption-side:", "bottom", true},
        ValueCase{"css2ListStyleHebrew", "CSS 2", "list-style-type:", "hebrew", false},
        ValueCase{"css2ListStyleLowerGreek", "CSS 2", "list-style-type:", "lower-greek", true},
        ValueCase{"css2TextAlignString", "CSS 2", "text-align:", "\"*\"", false},
        ValueCase{"css1FontWhole", "CSS 1", "font:", "*pt serif", true},
        ValueCase{"css2DisplayInlineBlock", "CSS 2", "display:", "inline-block", true},
        ValueCase{"css2WhiteSpacePreWrap", "CSS 2", "white-space:", "pre-wrap", true},
        ValueCase{"css2WhiteSpacePreLine", "CSS 2", "white-space:", "pre-line", true},
        ValueCase{"css2CursorProgress", "CSS 2", "cursor:", "progress", true},
        ValueCase{"css2ColorOrange", "CSS 2", "color:", "orange", true},
        ValueCase{"css1ColorOrange", "CSS 1", "color:", "orange", false},
        ValueCase{"css1DisplayInlineBlock", "CSS 1", "display:", "inline-block", false}),
    korvane::testing_support::ParamName());

TEST(ShippedCss, EveryPropertyTakesTheCssWideKeywords)
{
    // The braced list is a std::initializer_list of pairs, each binding a version and the keywords
    // every property in that version must offer; CSS 2 needs only inherit.
    for (const auto &[version, keywords] :
         {std::pair<QString, QStringList>{"CSS 2", {"inherit"}},
          std::pair<QString, QStringList>{"CSS 3",
                                          {"var(*)", "inherit", "initial", "unset", "revert"}}}) {
        // Every property of the version is checked, so a new property without these keywords fails
        // here.
        const StyleFile css = LoadStyleFile(kWeb, version);
        for (const QString &property : css.properties()) {
            const QStringList values = css.suggestedValues(property);
            for (const QString &keyword : keywords) {
                // The message names version, property and keyword, because a single failure in
                // this nested loop would otherwise be hard to place.
                EXPECT_TRUE(values.contains(keyword))
                    << version.toStdString() << " " << property.toStdString() << " "
                    << keyword.toStdString();
            }
        }
    }
    // Colour lists run to all the named colours, not cut short.
    EXPECT_GT(LoadStyleFile(kWeb, "CSS 3").suggestedValues(u"color:").size(), 140);
}

// Listed are the properties current browsers ship; drafts only one engine tries are not.
TEST(ShippedCss, Css3ListsThePropertiesBrowsersShip)
{
    // Names are checked with the colon added, which is how properties are stored.
    const QStringList properties = LoadStyleFile(kWeb, "CSS 3").properties();
    for (const char *shipped :
         {"font-stretch", "anchor-name", "position-area", "animation-timeline", "scroll-timeline",
          "field-sizing", "gap", "aspect-ratio", "container-type"}) {
        EXPECT_TRUE(properties.contains(QString::fromLatin1(shipped) + u':')) << shipped;
    }
    // These must be absent from the CSS 3 file even though they are valid property names.
    for (const char *draft : {"animation-trigger", "timeline-trigger", "corner-top-left-shape",
                              "corner-shape", "window-drag", "frame-sizing", "text-fit"}) {
        EXPECT_FALSE(properties.contains(QString::fromLatin1(draft) + u':')) << draft;
    }
}

// CSS 2 is CSS 2.1: what the 1998 recommendation had and 2.1 dropped is not offered, and page
// pseudo-classes are no selector's.
TEST(ShippedCss, Css2ListsOnlyWhatCss21Kept)
{
    // The CSS 2 file is checked by name here, with the colon already written into each string.
    const QStringList properties = LoadStyleFile(kWeb, "CSS 2").properties();
    for (const char *dropped : {"font-size-adjust:", "font-stretch:", "marker-offset:", "marks:",
                                "page:", "size:", "text-shadow:"}) {
        EXPECT_FALSE(properties.contains(QString::fromLatin1(dropped))) << dropped;
    }
    for (const char *kept : {"azimuth:", "content:", "quotes:", "outline-color:"}) {
        EXPECT_TRUE(properties.contains(QString::fromLatin1(kept))) << kept;
    }
    // The page pseudo-classes are checked in the CSS 3 file, the only one whose pseudoClasses list
    // is read here.
    const QStringList pseudo = LoadStyleFile(kWeb, "CSS 3").pseudoClasses();
    for (const char *page : {":first", ":left", ":right"}) {
        EXPECT_FALSE(pseudo.contains(QString::fromLatin1(page))) << page;
    }
    // Ordinary selector pseudo-classes must still be there, so an empty list cannot pass the
    // checks above.
    EXPECT_TRUE(pseudo.contains(":first-child") && pseudo.contains(":hover"));
}

// The texts under a path of nodes of an outline ("Functions", "Strings"), or nothing when the
// path is not there.
QStringList childTexts(const Outline &tree, const QStringList &path)
{
    // The walk goes down one level per path step, taking the first node whose text matches. It
    // keeps pointers into the tree's own vectors, so nothing is copied.
    const std::vector<OutlineNode> *nodes = &tree.roots();
    for (const QString &step : path) {
        const auto found = std::find_if(nodes->begin(), nodes->end(),
                                        [&](const OutlineNode &n) { return n.text == step; });
        if (found == nodes->end()) {
            // A missing step returns an empty list. An empty path returns the texts of the roots.
            return {};
        }
        nodes = &found->children;
    }
    QStringList texts;
    for (const OutlineNode &node : *nodes) {
        texts << node.text;
    }
    return texts;
}

// One name check in an outline: path gives the group from the roots down, and listed says whether
// text must be among that group's children.
struct OutlineCase
{
    std::string name;
    QString version;
    QStringList path;
    QString text;
    bool listed;
};

class ShippedOutlineName : public testing::TestWithParam<OutlineCase>
{};

TEST_P(ShippedOutlineName, SitsInItsGroup)
{
    const OutlineCase &c = GetParam();
    Outline tree;
    LoadOutline(tree, kWeb, c.version);
    // Nodes are compared by their full text, so "Math.abs()" and "abs()" are different names.
    const QStringList texts = childTexts(tree, c.path);
    // An empty result means the path was not found or the group is empty, so the test stops there
    // instead of reporting every name as absent.
    ASSERT_FALSE(texts.isEmpty()) << c.path.join(u'/').toStdString();
    EXPECT_EQ(texts.contains(c.text), c.listed) << c.text.toStdString();
}

const QString kEs = QStringLiteral("JavaScript ES2023");
const QString kPhp8 = QStringLiteral("PHP 8");

// Some names are checked in two places: document.all must be under Deprecated but not under
// Browser objects, and strftime under Functions/Deprecated but not under Date/Time.
INSTANTIATE_TEST_SUITE_P(
    Names, ShippedOutlineName,
    testing::Values(
        OutlineCase{"esNull", kEs, {"Statements and keywords"}, "null", true},
        OutlineCase{"esTrue", kEs, {"Statements and keywords"}, "true", true},
        OutlineCase{"esOf", kEs, {"Statements and keywords"}, "of", true},
        OutlineCase{"esGet", kEs, {"Statements and keywords"}, "get", true},
        OutlineCase{"esAwait", kEs, {"Statements and keywords"}, "await", true},
        OutlineCase{
            "esSymbolDispose", kEs, {"Built-in objects", "Symbol"}, "Symbol.dispose", false},
        OutlineCase{
            "esSymbolIterator", kEs, {"Built-in objects", "Symbol"}, "Symbol.iterator", true},
        OutlineCase{"esStringBlink", kEs, {"Built-in objects", "String"}, "blink()", false},
        OutlineCase{"esStringSubstr", kEs, {"Built-in objects", "String"}, "substr()", false},
        OutlineCase{"esStringAt", kEs, {"Built-in objects", "String"}, "at()", true},
        OutlineCase{"esDateGetYear", kEs, {"Built-in objects", "Date"}, "getYear()", false},
        OutlineCase{"esDateGetFullYear", kEs, {"Built-in objects", "Date"}, "getFullYear()", true},
        OutlineCase{"esRegExpDollar1", kEs, {"Built-in objects", "RegExp"}, "RegExp.$1", false},
        OutlineCase{"esUint8ArrayMap", kEs, {"Built-in objects", "Uint8Array"}, "map()", true},
        OutlineCase{
            "esUint8ArrayFrom", kEs, {"Built-in objects", "Uint8Array"}, "Uint8Array.from()", true},
        OutlineCase{"esFloat64ArrayToSorted",
                    kEs,
                    {"Built-in objects", "Float64Array"},
                    "toSorted()",
                    true},
        OutlineCase{"esIntl", kEs, {"Built-in objects", "Intl"}, "Intl.DateTimeFormat()", true},
        OutlineCase{"esBlob", kEs, {"DOM interfaces"}, "Blob", true},
        OutlineCase{"esFileReader", kEs, {"DOM interfaces"}, "FileReader", true},
        OutlineCase{"esCustomEvent", kEs, {"DOM interfaces"}, "CustomEvent", true},
        OutlineCase{"esResizeObserver", kEs, {"DOM interfaces"}, "ResizeObserver", true},
        OutlineCase{
            "esIntersectionObserver", kEs, {"DOM interfaces"}, "IntersectionObserver", true},
        OutlineCase{"esCanvas", kEs, {"DOM interfaces"}, "CanvasRenderingContext2D", true},
        OutlineCase{"esDomContentLoaded", kEs, {"Events"}, "'DOMContentLoaded'", true},
        OutlineCase{"esPointerdown", kEs, {"Events"}, "'pointerdown'", true},
        OutlineCase{"esTouchstart", kEs, {"Events"}, "'touchstart'", true},
        OutlineCase{"esTransitionend", kEs, {"Events"}, "'transitionend'", true},
        OutlineCase{"esAnimationend", kEs, {"Events"}, "'animationend'", true},
        OutlineCase{"esFocusin", kEs, {"Events"}, "'focusin'", true},
        OutlineCase{"esOnpointerup", kEs, {"Event handlers"}, "onpointerup", true},
        OutlineCase{"esArrayLength", kEs, {"Built-in objects", "Array"}, "length", true},
        OutlineCase{"esStringLength", kEs, {"Built-in objects", "String"}, "length", true},
        OutlineCase{"esFunctionName", kEs, {"Built-in objects", "Function"}, "name", true},
        OutlineCase{"esRegExpLastIndex", kEs, {"Built-in objects", "RegExp"}, "lastIndex", true},
        OutlineCase{"esErrorCause", kEs, {"Built-in objects", "Error"}, "cause", true},
        OutlineCase{"esTypeErrorName", kEs, {"Built-in objects", "TypeError"}, "name", true},
        OutlineCase{
            "esAggregateErrorErrors", kEs, {"Built-in objects", "AggregateError"}, "errors", true},
        OutlineCase{"esUint8ArrayLength", kEs, {"Built-in objects", "Uint8Array"}, "length", true},
        OutlineCase{"esArrayNoOwnName", kEs, {"Built-in objects", "Array"}, "Array.name", false},
        OutlineCase{"esQuerySelector",
                    kEs,
                    {"Browser objects", "document"},
                    "document.querySelector()",
                    true},
        OutlineCase{
            "esPageXOffset", kEs, {"Browser objects", "window"}, "window.pageXOffset", true},
        OutlineCase{"esDocumentAll", kEs, {"Browser objects", "document"}, "document.all", false},
        OutlineCase{
            "esDocumentAllDeprecated", kEs, {"Deprecated", "document"}, "document.all", true},
        OutlineCase{
            "esDocumentWriteDeprecated", kEs, {"Deprecated", "document"}, "document.write()", true},
        OutlineCase{"esKeyCodeDeprecated", kEs, {"Deprecated", "KeyboardEvent"}, "keyCode", true},
        OutlineCase{"esKeyCode", kEs, {"DOM interfaces", "KeyboardEvent"}, "keyCode", false},
        OutlineCase{
            "esNamedFlows", kEs, {"Browser objects", "document"}, "document.namedFlows", false},
        OutlineCase{"esPortalHost", kEs, {"Browser objects", "window"}, "window.portalHost", false},
        OutlineCase{"esDeprecatedUrnToUrl",
                    kEs,
                    {"Browser objects", "navigator"},
                    "navigator.deprecatedURNtoURL()",
                    false},
        OutlineCase{"esWindowOnwebkit",
                    kEs,
                    {"Browser objects", "window"},
                    "window.onwebkitanimationend",
                    false},
        OutlineCase{"esWindowOnload", kEs, {"Browser objects", "window"}, "window.onload", true},
        OutlineCase{"esRegionFlowRanges",
                    kEs,
                    {"DOM interfaces", "Element"},
                    "getRegionFlowRanges()",
                    false},
        OutlineCase{
            "esWebkitRelativePath", kEs, {"DOM interfaces", "File"}, "webkitRelativePath", true},
        OutlineCase{"esNodeElementNode", kEs, {"DOM interfaces", "Node"}, "ELEMENT_NODE", true},
        OutlineCase{"phpStrContains", kPhp8, {"Functions", "Strings"}, "str_contains", true},
        OutlineCase{"phpStrlen", kPhp8, {"Functions", "Strings"}, "strlen", true},
        OutlineCase{"phpArrayMap", kPhp8, {"Functions", "Arrays"}, "array_map", true},
        OutlineCase{"phpRound", kPhp8, {"Functions", "Math"}, "round", true},
        OutlineCase{"phpFopen", kPhp8, {"Functions", "Filesystem"}, "fopen", true},
        OutlineCase{"phpIsString", kPhp8, {"Functions", "Variable handling"}, "is_string", true},
        OutlineCase{
            "phpStrContainsNotInArrays", kPhp8, {"Functions", "Arrays"}, "str_contains", false},
        OutlineCase{"phpTrue", kPhp8, {"Keywords"}, "true", true},
        OutlineCase{"phpNull", kPhp8, {"Keywords"}, "null", true},
        OutlineCase{"phpSelf", kPhp8, {"Keywords"}, "self", true},
        OutlineCase{"phpParent", kPhp8, {"Keywords"}, "parent", true},
        OutlineCase{"phpDie", kPhp8, {"Keywords"}, "die", true},
        OutlineCase{"phpExit", kPhp8, {"Keywords"}, "exit", true},
        OutlineCase{"phpEval", kPhp8, {"Keywords"}, "eval", true},
        OutlineCase{"phpConstruct", kPhp8, {"Magic methods"}, "__construct", true},
        OutlineCase{"phpToString", kPhp8, {"Magic methods"}, "__toString", true},
        OutlineCase{"phpFilter", kPhp8, {"Constants FILTER_*"}, "FILTER_VALIDATE_EMAIL", true},
        OutlineCase{"phpJson", kPhp8, {"Constants JSON_*"}, "JSON_PRETTY_PRINT", true},
        OutlineCase{"phpPdo", kPhp8, {"Constants PDO::*"}, "PDO::ATTR_ERRMODE", true},
        OutlineCase{"js13MathAbs", "JavaScript 1.3", {"Core objects", "Math"}, "Math.abs()", true},
        OutlineCase{"js13BareAbs", "JavaScript 1.3", {"Core objects", "Math"}, "abs()", false},
        OutlineCase{"js13MathPi", "JavaScript 1.3", {"Core objects", "Math"}, "Math.PI", true},
        OutlineCase{"js13StringFromCharCode",
                    "JavaScript 1.3",
                    {"Core objects", "String"},
                    "String.fromCharCode()",
                    true},
        OutlineCase{
            "js13StringCharAt", "JavaScript 1.3", {"Core objects", "String"}, "charAt()", true},
        OutlineCase{"js13In", "JavaScript 1.3", {"Operators"}, "in", false},
        OutlineCase{"js13Instanceof", "JavaScript 1.3", {"Operators"}, "instanceof", false},
        OutlineCase{"js13Typeof", "JavaScript 1.3", {"Operators"}, "typeof", true},
        OutlineCase{"php4Idate", "PHP 4", {"Functions", "Date and time functions"}, "idate", false},
        OutlineCase{
            "php4Strftime", "PHP 4", {"Functions", "Date and time functions"}, "strftime", true},
        OutlineCase{"phpPdoPrepare", kPhp8, {"Classes", "PDO"}, "->prepare", true},
        OutlineCase{"phpPdoErrmode", kPhp8, {"Classes", "PDO"}, "PDO::ATTR_ERRMODE", true},
        OutlineCase{"phpDateTimeFormat", kPhp8, {"Classes", "DateTime"}, "->format", true},
        OutlineCase{"phpDateTimeCreateFromFormat",
                    kPhp8,
                    {"Classes", "DateTime"},
                    "DateTime::createFromFormat",
                    true},
        OutlineCase{"phpDateTimeAtom", kPhp8, {"Classes", "DateTime"}, "DateTime::ATOM", true},
        OutlineCase{"phpNoMagicMethod", kPhp8, {"Classes", "DateTime"}, "->__construct", false},
        OutlineCase{
            "phpExceptionGetMessage", kPhp8, {"Classes", "Exception"}, "->getMessage", true},
        OutlineCase{"phpErrorExceptionGetSeverity",
                    kPhp8,
                    {"Classes", "ErrorException"},
                    "->getSeverity",
                    true},
        OutlineCase{"phpSubclassLeavesInherited",
                    kPhp8,
                    {"Classes", "ErrorException"},
                    "->getMessage",
                    false},
        OutlineCase{"phpCurlopt", kPhp8, {"Constants cURL"}, "CURLOPT_URL", true},
        OutlineCase{"phpMysqli", kPhp8, {"Constants MySQLi"}, "MYSQLI_ASSOC", true},
        OutlineCase{"phpImg", kPhp8, {"Constants GD and Image"}, "IMG_PNG", true},
        OutlineCase{"phpLibxml", kPhp8, {"Constants libxml"}, "LIBXML_NOENT", true},
        OutlineCase{"phpSession", kPhp8, {"Constants Sessions"}, "PHP_SESSION_ACTIVE", true},
        OutlineCase{"phpStrftimeDeprecated", kPhp8, {"Functions", "Deprecated"}, "strftime", true},
        OutlineCase{
            "phpUtf8DecodeDeprecated", kPhp8, {"Functions", "Deprecated"}, "utf8_decode", true},
        OutlineCase{
            "phpStrftimeNotInDateTime", kPhp8, {"Functions", "Date/Time"}, "strftime", false},
        OutlineCase{
            "phpUtf8DecodeNotInStrings", kPhp8, {"Functions", "Strings"}, "utf8_decode", false},
        OutlineCase{"phpDateInDateTime", kPhp8, {"Functions", "Date/Time"}, "date", true},
        OutlineCase{"php3As", "PHP 3", {"Keywords"}, "as", false},
        OutlineCase{"php4As", "PHP 4", {"Keywords"}, "as", true}),
    korvane::testing_support::ParamName());

TEST(ShippedPhp, FunctionGroupsFollowTheManualWithoutCommandLineExtensions)
{
    Outline tree;
    LoadOutline(tree, kWeb, kPhp8);
    // The groups are the children of "Functions"; each is then used as the second step of a path.
    const QStringList groups = childTexts(tree, {"Functions"});
    for (const char *group : {"Arrays", "Strings", "Math", "Filesystem", "Variable handling",
                              "Date/Time", "Multibyte String", "PCRE", "JSON"}) {
        EXPECT_TRUE(groups.contains(QString::fromLatin1(group))) << group;
    }
    // These names must not appear as groups under "Functions".
    for (const char *group :
         {"standard", "Core", "pcntl", "posix", "readline", "sysvmsg", "sysvsem", "sysvshm"}) {
        EXPECT_FALSE(groups.contains(QString::fromLatin1(group))) << group;
    }
    // A function is in one group only.
    QSet<QString> seen;
    // seen spans every group, so a function listed in two groups, or twice in one, fails the
    // second time it appears.
    for (const QString &group : groups) {
        for (const QString &function : childTexts(tree, {"Functions", group})) {
            EXPECT_FALSE(seen.contains(function)) << function.toStdString();
            seen.insert(function);
        }
    }
}

} // namespace
