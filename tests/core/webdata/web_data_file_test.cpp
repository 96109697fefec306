/*
 * Tests for WebDataFile, a text of [section] headers with key=value entries. A file is built by
 * parse or load, changed with setValue, and turned back into text with toText or save. Lookups
 * ignore case and take the first section and the first key of a name. Comments, lines without "=",
 * and lines before the first section are not entries. Text the editor does not change comes back
 * exactly as it was read, including its line ends and, on disk, its encoding. A save that fails
 * leaves the old file as it was.
 */
#include "core/errors/errors.h"
#include "core/webdata/web_data_file.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace korvane;

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A failed open is recorded as a test failure without stopping the test, so the comparison
    // that follows fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// One lookup against a parsed file: the keys listed for `section`, and the value of `key` there.
struct ReadCase
{
    std::string name;
    QString text;
    QString section;
    QStringList keys;
    QString key;
    QString value;
};

class WebDataFileRead : public testing::TestWithParam<ReadCase>
{};

// Each case goes through both lookups on the same parsed file: keys gives the listed order, and
// value resolves a possibly differently cased key.
TEST_P(WebDataFileRead, ListsKeysAndFindsValue)
{
    const ReadCase &c = GetParam();
    const WebDataFile file = WebDataFile::parse(c.text);
    EXPECT_EQ(file.keys(c.section), c.keys);
    EXPECT_EQ(file.value(c.section, c.key), c.value);
}

// In firstKeyOfANameWins, keys lists both "k" and "K" as written, yet value("K") finds "k=1" first
// and gives "1". In quotedValueLosesOnePairOfQuotes, k=""v"" keeps "v" with its inner quotes.
INSTANTIATE_TEST_SUITE_P(
    Rules, WebDataFileRead,
    testing::Values(
        ReadCase{"commentsAreNotListed",
                 "[<a></a>]\n; a remark\nhref\u00F7=\n;title=x\n",
                 "<a></a>",
                 {"href\u00F7"},
                 ";title",
                 ""},
        ReadCase{"lineWithoutEqualsIsNotAnEntry",
                 "[s]\nstray words\nk=v\n",
                 "s",
                 {"k"},
                 "stray words",
                 ""},
        ReadCase{"linesBeforeTheFirstSectionAreUnused", "k=v\n[s]\nj=w\n", "s", {"j"}, "k", ""},
        ReadCase{
            "blanksAroundKeyAndValueAreTrimmed", "  [s]  \n\t k = v \t\n", "s", {"k"}, "k", "v"},
        ReadCase{"quotedValueLosesOnePairOfQuotes", "[s]\nk=\"\"v\"\"\n", "s", {"k"}, "k", "\"v\""},
        ReadCase{"loneQuoteIsKept", "[s]\nk=\"\n", "s", {"k"}, "k", "\""},
        ReadCase{"valueSplitsAtTheFirstEquals", "[s]\nk=a=b\n", "s", {"k"}, "k", "a=b"},
        ReadCase{"sectionAndKeyIgnoreCase",
                 "[Vlastnosti]\nColor:=red\n",
                 "VLASTNOSTI",
                 {"Color:"},
                 "color:",
                 "red"},
        ReadCase{"firstSectionOfANameWins", "[s]\nk=1\n[S]\nk=2\nj=3\n", "s", {"k"}, "k", "1"},
        ReadCase{"firstKeyOfANameWins", "[s]\nk=1\nK=2\n", "s", {"k", "K"}, "K", "1"},
        ReadCase{"everyLineEndEndsALine", "[s]\rk=1\r\nj=2\nl=3", "s", {"k", "j", "l"}, "l", "3"},
        ReadCase{"sectionNameIsKeptAsWritten",
                 "[ <br /> ]\nclass\u00F7=\n",
                 " <br /> ",
                 {"class\u00F7"},
                 "class\u00F7",
                 ""},
        ReadCase{
            "noBreakSpaceIsNotTrimmed", "[s]\nk=\u00A0v\u00A0\n", "s", {"k"}, "k", "\u00A0v\u00A0"},
        ReadCase{"missingSectionIsEmpty", "[s]\nk=v\n", "t", {}, "k", ""}),
    korvane::testing_support::ParamName());

// Duplicated sections are all listed in file order, though lookups use only the first. Comment and
// blank lines are never listed.
TEST(WebDataFile, ListsSectionsInFileOrderWithDuplicates)
{
    const WebDataFile file = WebDataFile::parse(u"; head\n[b]\n[a]\n\n[b]\nk=v\n");
    EXPECT_EQ(file.sections(), QStringList({"b", "a", "b"}));
}

// The writer's own form: sections separated by one empty line, entries as key=value.
const QString kTagFile = QStringLiteral("; Tags, one per section\n"
                                        "[<a></a>]\n"
                                        "; links\n"
                                        "href\u00F7=\u00D7\n"
                                        "name\u00F7=\n"
                                        "not an entry\n"
                                        "\n"
                                        "[<br />]\n"
                                        "class\u00F7=\"\u00D7\"\n");

// kTagFile holds a comment, a line that is not an entry and an empty line, and toText must give
// all of them back unchanged.
TEST(WebDataFile, WritesBackWhatItReadUntouched)
{
    EXPECT_EQ(WebDataFile::parse(kTagFile).toText(), kTagFile);
}

// "<A></A>" and "NAME÷" match the lower-case names, but only the value is rewritten: the key and
// section keep their case in the file. An empty value leaves "href÷=".
TEST(WebDataFile, SettingAValueRewritesOnlyThatEntryInPlace)
{
    WebDataFile file = WebDataFile::parse(kTagFile);
    file.setValue("<A></A>", "NAME\u00F7", "\u00D7");
    file.setValue("<a></a>", "href\u00F7", "");
    QString expected = kTagFile;
    expected.replace("href\u00F7=\u00D7", "href\u00F7=")
        .replace("name\u00F7=", "name\u00F7=\u00D7");
    EXPECT_EQ(file.toText(), expected);
}

// A new key goes at the end of its section. A new section goes after one empty line. Both are
// found again ignoring case.
TEST(WebDataFile, SettingAMissingEntryOrSectionAppendsIt)
{
    WebDataFile file = WebDataFile::parse(u"[s]\nk=v\n");
    file.setValue("s", "j", "w");
    file.setValue("t", "k", "x");
    EXPECT_EQ(file.toText(), "[s]\nk=v\nj=w\n\n[t]\nk=x\n");
    EXPECT_EQ(file.value(u"T", u"K"), "x");
}

// The added lines take the file's CR LF. The expected text also gains an empty line before the
// existing "[t]".
TEST(WebDataFile, KeepsTheLineEndsOfTheFile)
{
    WebDataFile file = WebDataFile::parse(u"[s]\r\nk=v\r\n[t]\r\n");
    file.setValue("t", "k", "w");
    EXPECT_EQ(file.toText(), "[s]\r\nk=v\r\n\r\n[t]\r\nk=w\r\n");
}

// Each test gets its own fresh temporary directory, and path() names files inside it.
class WebDataFileOnDisk : public testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// A missing file is not an error: it loads as empty and keeps the path it was given.
TEST_F(WebDataFileOnDisk, MissingFileReadsAsEmpty)
{
    const WebDataFile file = WebDataFile::load(path("none.kvw"));
    EXPECT_TRUE(file.isEmpty());
    EXPECT_EQ(file.path(), path("none.kvw"));
}

// A directory exists at the path but cannot be read as a file, so load throws instead of treating
// it as missing.
TEST_F(WebDataFileOnDisk, SomethingUnreadableThrowsFileOpenError)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.kvw"));
    EXPECT_THROW(WebDataFile::load(path("folder.kvw")), EFOpenError);
}

// The bytes are not UTF-8, so load picks Windows-1250. Save then encodes in it again, and every
// untouched byte, the CR LF ends included, comes back unchanged.
TEST_F(WebDataFileOnDisk, SingleByteFileIsWrittenBackInItsOwnBytes)
{
    // 0xF7 and 0xD7 are the marks in code page 1250; 0xE8 is a Slovak letter in a comment.
    const QByteArray bytes("; \xE8"
                           "iarka\r\n[<img />]\r\nsrc\xF7=\"\xD7\"\r\nalt\xF7=\r\n");
    writeBytes(path("t.kvw"), bytes);
    WebDataFile file = WebDataFile::load(path("t.kvw"));
    ASSERT_EQ(file.encoding(), TextEncoding::Windows1250);
    EXPECT_EQ(file.value(u"<img />", u"src\u00F7"), "\u00D7");
    file.setValue("<img />", "alt\u00F7", "\u00D7");
    file.save();
    EXPECT_EQ(readBytes(path("t.kvw")),
              "; \xE8"
              "iarka\r\n[<img />]\r\nsrc\xF7=\"\xD7\"\r\nalt\xF7=\xD7\r\n");
}

TEST_F(WebDataFileOnDisk, Utf8FileStaysUtf8)
{
    writeBytes(path("t.kvw"), "[<hr />]\nnoshade=\n");
    WebDataFile file = WebDataFile::load(path("t.kvw"));
    file.setValue("<hr />", "noshade", "\u00D7");
    file.save();
    // U+00D7 is written as the two UTF-8 bytes C3 97.
    EXPECT_EQ(readBytes(path("t.kvw")), "[<hr />]\nnoshade=\xC3\x97\n");
}

TEST_F(WebDataFileOnDisk, FileThatCannotBeCreatedThrowsFileCreateError)
{
    // A plain file stands where the directory would be, so creating "plain/t.kvw" fails.
    writeBytes(path("plain"), "x");
    WebDataFile file = WebDataFile::parse(u"[s]\n");
    file.setPath(path("plain/t.kvw"));
    EXPECT_THROW(file.save(), EFCreateError);
}

// A write cut short (here by a file size limit, which binds root too) must leave the old file.
TEST_F(WebDataFileOnDisk, FailedWriteLeavesTheOldFileWhole)
{
    const QByteArray old("[s]\nk=v\n");
    writeBytes(path("t.kvw"), old);
    WebDataFile file = WebDataFile::load(path("t.kvw"));
    // 4096 characters make the new text larger than the 1024-byte limit set below.
    file.setValue("s", "k", QString(4096, u'x'));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, writing past the limit makes the write fail with an error instead of
    // ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        file.save();
    } catch (const EFCreateError &) {
        threw = true;
    }
    // The limit and the handler are restored before any check, so a failing check cannot leave
    // them set for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(readBytes(path("t.kvw")), old);
    // No other file remains beside t.kvw after the failed save.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"t.kvw"}));
}

} // namespace
