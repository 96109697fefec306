/*
 * Checks TagFile's two forms of an attribute and its pre-ticks. In the file key, each U+00F7 mark
 * stands for the ="" shown to the user, and the two forms must convert into each other exactly.
 * Attributes are listed in the section's order, each with its key and tick. An attribute counts as
 * ticked only when its value is a single U+00D7. SetAttributeDefault writes a tick back into the
 * file and leaves other lines, comments and sections alone. When the file cannot be written, it
 * throws EFCreateError but keeps the tick in memory.
 */
#include "core/errors/errors.h"
#include "core/webdata/tag_file.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace korvane;

namespace {

struct ShownCase
{
    std::string name;
    QString key;
    QString shown;
};

class AttributeShownForm : public testing::TestWithParam<ShownCase>
{};

TEST_P(AttributeShownForm, GoesThereAndBack)
{
    const ShownCase &c = GetParam();
    EXPECT_EQ(TagFile::shownAttribute(c.key), c.shown);
    EXPECT_EQ(TagFile::attributeKey(c.shown), c.key);
}

// Marks at the start, in the middle, at the end, side by side and alone show that every mark is
// replaced on its own, not only a trailing one.
INSTANTIATE_TEST_SUITE_P(Keys, AttributeShownForm,
                         testing::Values(ShownCase{"markAtTheEnd", "href\u00F7", "href=\"\""},
                                         ShownCase{"noMark", "selected", "selected"},
                                         ShownCase{"markInTheMiddle", "x\u00F7y", "x=\"\"y"},
                                         ShownCase{"onlyTheMark", "\u00F7", "=\"\""},
                                         ShownCase{"twoMarks", "a\u00F7\u00F7", "a=\"\"=\"\""},
                                         ShownCase{"marksApart", "\u00F7x\u00F7", "=\"\"x=\"\""}),
                         korvane::testing_support::ParamName());

TEST(AttributeShownForm, TickingAKeyWithTwoMarksRewritesThatKey)
{
    // Going back from the listed form must name the very key of the file: a wrong key would be
    // appended as a line that reads back as another attribute.
    QTemporaryDir dir;
    QFile file(dir.filePath("t.kvw"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[<x />]\na\xC3\xB7\xC3\xB7=\n");
    file.close();
    TagFile tags = TagFile::load(file.fileName());
    const QString shown = TagFile::shownAttribute(tags.attributes(u"<x />").front());
    // The key rebuilt from the shown form must match the existing line, so that line gets
    // rewritten and the section still lists a single attribute.
    tags.SetAttributeDefault("<x />", TagFile::attributeKey(shown), true);
    const TagFile again = TagFile::load(file.fileName());
    EXPECT_EQ(again.attributes(u"<x />"), QStringList({"a\u00F7\u00F7"}));
    EXPECT_TRUE(again.isPreTicked(u"<x />", u"a\u00F7\u00F7"));
}

// The list keeps the file's order, so a file that puts a tag's own attributes before the shared
// ones shows them first; keys and ticks travel with their attribute.
TEST(AttributeItems, ListInTheFilesOrderWithTheFileKeyAndTheTick)
{
    // The ';' line is a comment and is not listed. The section is found as "<A></A>" although it
    // is written in lower case, while keys keep their own case.
    const TagFile tags(WebDataFile::parse(u"[<a></a>]\n"
                                          u"title\u00F7=\n"
                                          u"Class\u00F7=\u00D7\n"
                                          u"accesskey\u00F7=\n"
                                          u"x\u00F7\u00F7=\"\u00D7\"\n"
                                          u"CHARSET\u00F7=x\n"
                                          u"; comment=\n"
                                          u"selected=\n"));
    QStringList shown;
    QStringList keys;
    QList<bool> ticks;
    for (const TagFile::AttributeItem &item : tags.attributeItems(u"<A></A>")) {
        shown << item.shown;
        keys << item.key;
        ticks << item.preTicked;
    }
    EXPECT_EQ(shown, QStringList({"title=\"\"", "Class=\"\"", "accesskey=\"\"", "x=\"\"=\"\"",
                                  "CHARSET=\"\"", "selected"}));
    EXPECT_EQ(keys, QStringList({"title\u00F7", "Class\u00F7", "accesskey\u00F7", "x\u00F7\u00F7",
                                 "CHARSET\u00F7", "selected"}));
    // Only Class (bare tick) and x (quoted tick) are ticked; CHARSET's value "x" is not a tick.
    EXPECT_EQ(ticks, QList<bool>({false, true, false, true, false, false}));
}

struct TickCase
{
    std::string name;
    QString line;
    bool ticked;
};

class PreTick : public testing::TestWithParam<TickCase>
{};

TEST_P(PreTick, OnlyTheTickMarkTicks)
{
    const TickCase &c = GetParam();
    const TagFile tags(WebDataFile::parse(QStringLiteral("[<a></a>]\n") + c.line + u'\n'));
    EXPECT_EQ(tags.isPreTicked(u"<A></A>", u"HREF\u00F7"), c.ticked);
}

// A value is a tick only if, after blanks and quotes are stripped, it is exactly one U+00D7. An
// empty value, other text or a doubled mark leaves the attribute unticked.
INSTANTIATE_TEST_SUITE_P(Values, PreTick,
                         testing::Values(TickCase{"bareMark", "href\u00F7=\u00D7", true},
                                         TickCase{"quotedMark", "href\u00F7=\"\u00D7\"", true},
                                         TickCase{"markWithBlanks", "href\u00F7 =  \u00D7 ", true},
                                         TickCase{"empty", "href\u00F7=", false},
                                         TickCase{"letterX", "href\u00F7=x", false},
                                         TickCase{"markTwice", "href\u00F7=\u00D7\u00D7", false},
                                         TickCase{"missingKey", "name\u00F7=\u00D7", false}),
                         korvane::testing_support::ParamName());

class TagFileDefaults : public testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The fixture has a leading comment, an unticked selected, a ticked value (bytes C3 97)
        // and a blank line between sections; the rewrite test checks that all of these survive.
        file.write(
            "; pre-ticked attributes are remembered here\n"
            "[<option></option>]\nselected=\nvalue\xC3\xB7=\xC3\x97\n\n[<br />]\nclass\xC3\xB7=\n");
    }
    QString path() const { return m_dir.filePath("XHTML 1.0 Strict.kvw"); }
    QTemporaryDir m_dir;
};

TEST_F(TagFileDefaults, TickIsRememberedAcrossALoad)
{
    // The loaded object is used only to write. A separate load then proves the tick reached the
    // file, and that value's existing tick was not lost.
    LoadTagFile(m_dir.path(), "XHTML 1.0 Strict")
        .SetAttributeDefault("<option></option>", "selected", true);
    const TagFile again = LoadTagFile(m_dir.path(), "XHTML 1.0 Strict");
    EXPECT_TRUE(again.isPreTicked(u"<option></option>", u"selected"));
    EXPECT_TRUE(again.isPreTicked(u"<option></option>", u"value\u00F7"));
}

TEST_F(TagFileDefaults, UntickingKeepsTheAttributeListed)
{
    TagFile tags = TagFile::load(path());
    // Unticking empties the value instead of removing the line, so the attribute stays listed.
    tags.SetAttributeDefault("<option></option>", "value\u00F7", false);
    const TagFile again = TagFile::load(path());
    EXPECT_EQ(again.attributes(u"<option></option>"), QStringList({"selected", "value\u00F7"}));
    EXPECT_FALSE(again.isPreTicked(u"<option></option>", u"value\u00F7"));
    EXPECT_EQ(again.tags(), QStringList({"<option></option>", "<br />"}));
    // Only value's tick mark is dropped: the comment, the blank line, the section order and the
    // other lines come back byte for byte.
    EXPECT_EQ(again.file().toText(), "; pre-ticked attributes are remembered here\n"
                                     "[<option></option>]\nselected=\nvalue\u00F7=\n\n"
                                     "[<br />]\nclass\u00F7=\n");
}

TEST_F(TagFileDefaults, TickThatCannotBeWrittenStaysInMemory)
{
    TagFile tags = TagFile::load(path());
    QFile::remove(path());
    // A directory with the file's name makes the write fail.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("XHTML 1.0 Strict.kvw"));
    EXPECT_THROW(tags.SetAttributeDefault("<br />", "class\u00F7", true), EFCreateError);
    // The tick was already set in memory before the write failed, and the throw does not undo it.
    EXPECT_TRUE(tags.isPreTicked(u"<br />", u"class\u00F7"));
}

} // namespace
