/*
 * Checks how StyleFile reads parsed web-data text. Pseudo-class keys and property keys are listed
 * in file order, with the colon kept on property keys. A property's suggested values are its value
 * split at '|', with empty pieces kept. An unknown property, or one with an empty value, gives an
 * empty list. Loading a file that does not exist yields empty lists instead of failing.
 */
#include "core/webdata/style_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace korvane;

namespace {

TEST(StyleFile, ListsPseudoClassesAndPropertiesWithTheirValues)
{
    const StyleFile css(WebDataFile::parse(u"[pseudo]\n:link=\n:first-line=\n"
                                           "[farby]\nred=\n"
                                           "[vlastnosti]\ntext-align:=left|right|center\n"
                                           "width:=*px|*%|auto\ncolor:=\n"));
    EXPECT_EQ(css.pseudoClasses(), QStringList({":link", ":first-line"}));
    EXPECT_EQ(css.properties(), QStringList({"text-align:", "width:", "color:"}));
    EXPECT_EQ(css.suggestedValues(u"text-align:"), QStringList({"left", "right", "center"}));
    // Property lookup ignores case: "WIDTH:" finds the "width:" entry.
    EXPECT_EQ(css.suggestedValues(u"WIDTH:"), QStringList({"*px", "*%", "auto"}));
    EXPECT_EQ(css.suggestedValues(u"color:"), QStringList());
    EXPECT_EQ(css.suggestedValues(u"float:"), QStringList());
}

TEST(StyleFile, WithoutPseudoSectionTheRestStillWorks)
{
    const StyleFile css(WebDataFile::parse(u"[vlastnosti]\nfloat:=left|right||none\n"));
    EXPECT_TRUE(css.pseudoClasses().isEmpty());
    // The empty piece between "||" is kept as an empty suggestion, so four values come back, not
    // three.
    EXPECT_EQ(css.suggestedValues(u"float:"), QStringList({"left", "right", "", "none"}));
}

TEST(StyleFile, MissingFileGivesEmptyLists)
{
    QTemporaryDir dir;
    // The fresh temporary directory holds no "CSS 1" file, yet the object must still answer with
    // empty lists.
    const StyleFile css = LoadStyleFile(dir.path(), "CSS 1");
    EXPECT_TRUE(css.pseudoClasses().isEmpty());
    EXPECT_TRUE(css.properties().isEmpty());
}

} // namespace
