// Every reference file that ships in data/ must load with the readers and hold what its page needs.
#include "core/webdata/outline.h"
#include "core/webdata/style_file.h"
#include "core/webdata/tag_file.h"
#include "core/webdata/web_data_versions.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

using namespace korvane;

namespace {

const QString kData = QStringLiteral(KORVANE_SOURCE_DIR "/data");
const QString kWeb = kData + QStringLiteral("/web");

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
    ASSERT_TRUE(QFile::exists(webDataFilePath(kWeb, c.version)));
    const TagFile tags = LoadTagFile(kWeb, c.version);
    EXPECT_EQ(tags.tags().size(), c.elements);

    QSet<QString> seen;
    for (const QString &tag : tags.tags()) {
        EXPECT_FALSE(seen.contains(tag.toLower())) << "twice: " << tag.toStdString();
        seen.insert(tag.toLower());
        ASSERT_TRUE(tag.startsWith(u'<') && tag.endsWith(u'>')) << tag.toStdString();
        if (tag.contains(u"</")) {
            const QString name = tag.mid(1, tag.indexOf(u'>') - 1);
            EXPECT_EQ(tag, u'<' + name + QStringLiteral("></") + name + u'>');
        } else {
            EXPECT_EQ(tag.endsWith(u" />"), c.xhtml) << tag.toStdString();
        }
        for (const QString &key : tags.attributes(tag)) {
            EXPECT_FALSE(key.isEmpty() || key.contains(u' ')) << tag.toStdString();
        }
    }
    const QString img = c.xhtml ? QStringLiteral("<img />") : QStringLiteral("<img>");
    EXPECT_TRUE(tags.isPreTicked(img, u"src\u00F7"));
    EXPECT_TRUE(tags.isPreTicked(img, u"alt\u00F7"));
    EXPECT_TRUE(tags.isPreTicked(u"<a></a>", u"href\u00F7"));
    EXPECT_FALSE(tags.isPreTicked(u"<p></p>", u"class\u00F7"));
    EXPECT_TRUE(tags.attributes(u"<p></p>").contains("class\u00F7"));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ShippedTagFile,
    testing::Values(TagFileCase{"html40Transitional", "HTML 4.0 Transitional", 89, false},
                    TagFileCase{"html40Strict", "HTML 4.0 Strict", 77, false},
                    TagFileCase{"xhtml10Transitional", "XHTML 1.0 Transitional", 89, true},
                    TagFileCase{"xhtml10Strict", "XHTML 1.0 Strict", 77, true},
                    TagFileCase{"html5", "HTML 5", 113, false}),
    korvane::testing_support::ParamName());

TEST(ShippedData, EveryTagVersionHasATestedFile)
{
    EXPECT_EQ(webDataVersionNames(WebDataKind::Html),
              QStringList({"HTML 4.0 Transitional", "HTML 4.0 Strict", "XHTML 1.0 Transitional",
                           "XHTML 1.0 Strict", "HTML 5"}));
}

TEST(ShippedData, EveryStyleFileHasPseudoClassesAndProperties)
{
    for (const QString &version : webDataVersionNames(WebDataKind::Css)) {
        SCOPED_TRACE(version.toStdString());
        ASSERT_TRUE(QFile::exists(webDataFilePath(kWeb, version)));
        const StyleFile css = LoadStyleFile(kWeb, version);
        EXPECT_TRUE(css.pseudoClasses().contains(":link"));
        EXPECT_GE(css.properties().size(), 50);
        for (const QString &property : css.properties()) {
            EXPECT_TRUE(property.size() > 1 && property.endsWith(u':')) << property.toStdString();
            EXPECT_FALSE(css.suggestedValues(property).isEmpty()) << property.toStdString();
        }
        EXPECT_TRUE(css.suggestedValues(u"text-align:").contains("center"));
    }
}

// The depth-1 nodes of an outline that the page offers for insertion, or for PHP the depth-2 ones
// under "Functions".
TEST(ShippedData, EveryOutlineLoadsWithGroupsOfNames)
{
    for (const WebDataKind kind : {WebDataKind::Script, WebDataKind::Php}) {
        for (const QString &version : webDataVersionNames(kind)) {
            SCOPED_TRACE(version.toStdString());
            Outline tree;
            ASSERT_NO_THROW(LoadOutline(tree, kWeb, version));
            ASSERT_GE(tree.roots().size(), 3u);
            for (const OutlineNode &group : tree.roots()) {
                EXPECT_FALSE(group.text.isEmpty());
                EXPECT_FALSE(group.children.empty()) << group.text.toStdString();
                if (group.text == u"Functions") {
                    for (const OutlineNode &extension : group.children) {
                        EXPECT_FALSE(extension.children.empty()) << extension.text.toStdString();
                    }
                }
            }
            if (kind == WebDataKind::Php) {
                EXPECT_EQ(tree.roots().front().text, "Functions");
            }
        }
    }
}

TEST(ShippedData, TemplatesAndDefaultPaletteAreThere)
{
    const QStringList templates =
        QDir(kData + "/templates").entryList({"*.kvt"}, QDir::Files, QDir::Name);
    EXPECT_EQ(templates, QStringList({"HTML 4.01 Strict.kvt", "HTML5.kvt", "PHP page.kvt",
                                      "Style sheet.kvt", "XHTML 1.0 Transitional.kvt"}));
    QFile palette(kData + "/palettes/default.jpg");
    ASSERT_TRUE(palette.open(QIODevice::ReadOnly));
    EXPECT_TRUE(palette.read(3) == QByteArray("\xFF\xD8\xFF"));
}

} // namespace
