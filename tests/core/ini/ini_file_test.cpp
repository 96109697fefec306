/*
 * Tests IniFile against real files in a temporary folder: each case writes bytes with put(), opens
 * a store on path(), and checks what it reads, the bytes onDisk() returns, or what a second
 * IniFile opened on the same path sees. Reading cases cover case-insensitive names, trimming,
 * quotes, line ends, duplicates and encodings. Writing cases cover keeping comments and order,
 * removal by an empty value, refused names, and writing back in the file's own encoding. Failure
 * cases check the exceptions for a folder in the way or a missing folder, that a failed write
 * keeps the old file, that garbage is written back well formed, and that a Batch holds writes
 * until commit.
 */
#include "core/errors/errors.h"
#include "core/ini/ini_file.h"

#include "support/file_size_limit.h"
#include "support/param_name.h"
#include "support/printers.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <random>

using namespace korvane;

namespace {

using IniFixture = korvane::testing_support::TempFolder;

// Joins the temporary-folder helpers with gtest's Test, so TEST_F cases can call put, path, onDisk
// and m_dir directly.
class Ini : public IniFixture, public testing::Test
{};

// ---- reading --------------------------------------------------------------------------------

struct ReadCase
{
    const char *name;
    QByteArray file;
    QString section;
    QString key;
    QString expected; // "<default>" when the key must be missing
};

class IniRead : public IniFixture, public testing::TestWithParam<ReadCase>
{};

TEST_P(IniRead, FindsTheValue)
{
    const ReadCase &c = GetParam();
    put(c.file);
    const IniFile ini(path());
    // No real value in the table is "<default>", so a case expecting it shows that the key was not
    // found at all. An empty value still counts as found, as emptyValueIsPresent shows.
    EXPECT_EQ(ini.readString(c.section, c.key, QStringLiteral("<default>")), c.expected);
}

// Worked cases: "k=a=b" gives key k with value "a=b". In onlyOnePairOfQuotes only the outer quotes
// of the value come off, so the expected result keeps the inner pair. X=2 loses to the earlier x=1
// because names ignore case. y is found under [a] although it stands in a later [A]. An unclosed
// "[t" opens no section, so k=1 still belongs to [s]. codePageFile and utf8Bom check that the
// bytes are decoded before names are matched.
INSTANTIATE_TEST_SUITE_P(
    Conventions, IniRead,
    testing::Values(
        ReadCase{"namesIgnoreCase", "[Hlavne]\r\nJazykProgramu=sk.kvl\r\n", "hLAVNE",
                 "jazykprogramu", "sk.kvl"},
        ReadCase{"linesAndPartsTrimmed", "  [Editor] \t\r\n\t Font Name =  Courier New \x01\r\n",
                 "Editor", "Font Name", "Courier New"},
        ReadCase{"sectionNameTrimmed", "[ Editor ]\r\nk=v\r\n", "Editor", "k", "v"},
        ReadCase{"splitAtFirstEquals", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
        ReadCase{"quotesStripped", "[s]\r\nk=\" a b \"\r\n", "s", "k", " a b "},
        ReadCase{"onlyOnePairOfQuotes", "[s]\r\nk=\"\"x\"\"\r\n", "s", "k", "\"x\""},
        ReadCase{"loneQuoteKept", "[s]\r\nk=\"\r\n", "s", "k", "\""},
        ReadCase{"emptyValueIsPresent", "[s]\r\nk=\r\n", "s", "k", ""},
        ReadCase{"noBreakSpaceIsText", "[s]\r\nk=\xC2\xA0x\xC2\xA0\r\n", "s", "k",
                 QStringLiteral("\u00A0x\u00A0")},
        ReadCase{"lfAndLoneCrLines", "[s]\nk=1\r[t]\rk=2\n", "t", "k", "2"},
        ReadCase{"commentIsNoKey", "[s]\r\n;k=1\r\n", "s", ";k", "<default>"},
        ReadCase{"keyBeforeAnySection", "k=1\r\n[s]\r\n", "", "k", "<default>"},
        ReadCase{"lineWithoutEquals", "[s]\r\nk\r\n", "s", "k", "<default>"},
        ReadCase{"duplicateSectionsMerge", "[a]\r\nx=1\r\n[b]\r\n[A]\r\ny=2\r\n", "a", "y", "2"},
        ReadCase{"firstOfDuplicateKeys", "[a]\r\nx=1\r\nX=2\r\n", "a", "x", "1"},
        ReadCase{"codePageFile",
                 "[\xC8"
                 "aj]\r\nk=\xBE\r\n",
                 QStringLiteral("čAJ"), "K", QStringLiteral("ľ")},
        ReadCase{"utf8Bom", "\xEF\xBB\xBF[s]\r\nk=\xC4\x8D\r\n", "s", "k", QStringLiteral("č")},
        ReadCase{"unclosedBracketIsNoSection", "[s]\r\n[t\r\nk=1\r\n", "s", "k", "1"}),
    korvane::testing_support::ParamName());

struct IntegerCase
{
    const char *name;
    QString value;
    int expected; // read with the default 77
};

class IniInteger : public testing::TestWithParam<IntegerCase>
{};

TEST_P(IniInteger, ReadsAsStored)
{
    // parseIniInteger returns an optional, and value_or(77) turns every rejection into 77, a
    // number no accepted case produces.
    EXPECT_EQ(parseIniInteger(GetParam().value).value_or(77), GetParam().expected);
}

// After '$' the hex digits are a 32-bit pattern: "$FFFFFFFF" has all bits set and reads as -1, and
// "$8000000F" is 0x80000000 plus 15, which reads as INT_MIN + 15. Nine hex digits, decimal text
// outside int, a bare sign or '$', trailing text, a "0x" prefix and a non-ASCII digit all give no
// value.
INSTANTIATE_TEST_SUITE_P(
    Encodings, IniInteger,
    testing::Values(IntegerCase{"decimal", "120", 120}, IntegerCase{"negative", "-8", -8},
                    IntegerCase{"plusSign", "+3", 3}, IntegerCase{"hexUpper", "$FF", 255},
                    IntegerCase{"hexLower", "$00ff", 255},
                    IntegerCase{"hexFullPattern", "$FFFFFFFF", -1},
                    IntegerCase{"hexSystemColour", "$8000000F", INT_MIN + 15},
                    IntegerCase{"largest", "2147483647", INT_MAX},
                    IntegerCase{"smallest", "-2147483648", INT_MIN},
                    IntegerCase{"tooLarge", "2147483648", 77},
                    IntegerCase{"hexTooLarge", "$100000000", 77}, IntegerCase{"empty", "", 77},
                    IntegerCase{"signOnly", "-", 77}, IntegerCase{"dollarOnly", "$", 77},
                    IntegerCase{"trailingText", "12px", 77}, IntegerCase{"cStyleHex", "0x10", 77},
                    IntegerCase{"wideDigit", QStringLiteral("\u0661"), 77}),
    korvane::testing_support::ParamName());

TEST_F(Ini, TypedReadsFollowTheStoredText)
{
    put("[s]\r\nn=12\r\nbad=twelve\r\nempty=\r\none=1\r\noneish=10\r\nzero=0\r\ntrue=true\r\n");
    const IniFile ini(path());
    // readInteger falls back to the default for text that is not a number, for an empty value and
    // for a missing key.
    EXPECT_EQ(ini.readInteger("s", "n", 5), 12);
    EXPECT_EQ(ini.readInteger("s", "bad", 5), 5);
    EXPECT_EQ(ini.readInteger("s", "empty", 5), 5);
    EXPECT_EQ(ini.readInteger("s", "missing", 5), 5);
    // As checked here, readBool is true for "1" and "10" and false for "0" and "true". It keeps
    // the default for an empty value, a missing key and a missing section.
    EXPECT_TRUE(ini.readBool("s", "one", false));
    EXPECT_TRUE(ini.readBool("s", "oneish", false));
    EXPECT_FALSE(ini.readBool("s", "zero", true));
    EXPECT_FALSE(ini.readBool("s", "true", true));
    EXPECT_TRUE(ini.readBool("s", "empty", true));
    EXPECT_TRUE(ini.readBool("s", "missing", true));
    EXPECT_FALSE(ini.readBool("nosection", "one", false));
}

// ---- writing --------------------------------------------------------------------------------

TEST_F(Ini, WritesKeepCommentsAndOrderAndAppendNewNames)
{
    put("; written by hand\r\n[Hlavne]\r\n; the language\r\nJazyk=sk\r\n\r\n\r\n[Editor]\r\n"
        "Sirka=10\r\n; last\r\n");
    IniFile ini(path());
    // Section and key match whatever their case, so the stored line keeps the file's spelling
    // "Jazyk" and only its value changes.
    ini.writeString("hlavne", "JAZYK", "en");
    // A new key goes after the section's last line, ahead of the blank lines; the expected text
    // keeps one of the two blank lines before [Editor].
    ini.writeInteger("Hlavne", "Novy", -5);
    // Okraj goes after the trailing comment "; last", which stays where it was.
    ini.writeBool("Editor", "Okraj", true);
    // A section that does not exist is added at the end after one blank line; booleans are stored
    // as 1 and 0.
    ini.writeBool("Nova", "Vypnute", false);
    EXPECT_EQ(onDisk(),
              "; written by hand\r\n[Hlavne]\r\n; the language\r\nJazyk=en\r\nNovy=-5\r\n"
              "\r\n[Editor]\r\nSirka=10\r\n; last\r\nOkraj=1\r\n\r\n[Nova]\r\nVypnute=0\r\n");
}

TEST_F(Ini, EveryWriteReachesTheDiskAtOnce)
{
    IniFile ini(path());
    // Opening a store on a missing file does not create the file.
    EXPECT_FALSE(QFile::exists(path()));
    // No save call is made: each write must already be on disk, because a fresh IniFile sees it
    // straight away.
    ini.writeString("a", "k", "1");
    EXPECT_EQ(IniFile(path()).readString("a", "k"), "1");
    ini.writeString("a", "k", "2");
    EXPECT_EQ(IniFile(path()).readString("a", "k"), "2");
}

TEST_F(Ini, EmptyValueRemovesTheKeyButNotTheSection)
{
    put("[a]\r\nk=1\r\nj=2\r\n\r\n[b]\r\nx=1\r\n");
    IniFile ini(path());
    // An empty value deletes the key. [b] stays even after its only key goes, and an empty write
    // to a section that does not exist creates no [c].
    ini.writeString("A", "K", "");
    ini.writeString("b", "x", "");
    ini.writeString("c", "new", "");
    EXPECT_FALSE(ini.valueExists("a", "k"));
    EXPECT_EQ(ini.readString("a", "k", "dflt"), "dflt");
    EXPECT_EQ(onDisk(), "[a]\r\nj=2\r\n\r\n[b]\r\n");
}

TEST_F(Ini, WriteWithoutUsableNameDoesNothing)
{
    IniFile ini(path());
    // Empty names, and names holding a line break, are refused without an error. Nothing is stored
    // in memory and the file is never created.
    ini.writeString("", "k", "v");
    ini.writeString("s", "", "v");
    ini.writeString("s\r\n[x]", "k", "v");
    ini.writeString("s", "k\nj", "v");
    EXPECT_TRUE(ini.sections().isEmpty());
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(Ini, LineBreakInValueCannotStartALine)
{
    IniFile ini(path());
    // Each CR or LF in the value becomes a space, so "\r\n" turns into two spaces. "[Hlavne]" can
    // then never start a line, and a fresh reader finds only [s].
    ini.writeString("s", "k", "a\r\n[Hlavne]\nJazyk=x");
    EXPECT_EQ(onDisk(), "[s]\r\nk=a  [Hlavne] Jazyk=x\r\n");
    EXPECT_EQ(IniFile(path()).sections(), QStringList{"s"});
}

// Values keep their blanks for the rest of the run; the file gives them back trimmed.
TEST_F(Ini, BlankValuesLiveUntilReread)
{
    IniFile ini(path());
    ini.writeString("Zvyraznovanie", "FilterHTML", " ");
    ini.writeString("/home/a b.html", " ", " ");
    // Before any reread, the one-space value reads back as itself, not as the default "htm".
    EXPECT_EQ(ini.readString("Zvyraznovanie", "FilterHTML", "htm"), " ");
    EXPECT_EQ(onDisk(), "[Zvyraznovanie]\r\nFilterHTML= \r\n\r\n[/home/a b.html]\r\n = \r\n");
    const IniFile again(path());
    // On reread the trimmed value is empty but still present, so the default is not used. The
    // section with blanks in its name survives too.
    EXPECT_EQ(again.readString("Zvyraznovanie", "FilterHTML", "htm"), "");
    EXPECT_EQ(again.sections(), (QStringList{"Zvyraznovanie", "/home/a b.html"}));
}

TEST_F(Ini, SectionsEntriesAndErasing)
{
    put("[b]\r\nx=1\r\n;c\r\ny=2\r\n\r\n[a]\r\n\r\n[C]\r\nz=3\r\n");
    IniFile ini(path());
    // sections keeps file order and the spelling as written, and keys matches "B" against [b]; the
    // comment ";c" is not a key.
    EXPECT_EQ(ini.sections(), (QStringList{"b", "a", "C"}));
    EXPECT_EQ(ini.keys("B"), (QStringList{"x", "y"}));
    ASSERT_EQ(ini.entries("b").size(), 2);
    EXPECT_EQ(ini.entries("b").at(1).value, "2");
    EXPECT_TRUE(ini.sectionExists("A"));
    EXPECT_TRUE(ini.entries("a").isEmpty());
    // Erasing [C] through "c" also drops the blank line before it. deleteKey removes only the x
    // line and leaves the comment in place.
    ini.eraseSection("c");
    ini.deleteKey("B", "X");
    EXPECT_EQ(onDisk(), "[b]\r\n;c\r\ny=2\r\n\r\n[a]\r\n");
}

struct EncodingCase
{
    const char *name;
    QByteArray file;
    QString value; // written into [s] k
    QByteArray expected;
};

class IniEncoding : public IniFixture, public testing::TestWithParam<EncodingCase>
{};

TEST_P(IniEncoding, WritesBackInTheFilesEncoding)
{
    const EncodingCase &c = GetParam();
    // A null array means no file is put, so the store starts from a missing file.
    if (!c.file.isNull()) {
        put(c.file);
    }
    IniFile ini(path());
    ini.writeString("s", "k", c.value);
    EXPECT_EQ(onDisk(), c.expected);
    // Rereading shows the bytes chosen for the value decode back to the same text.
    EXPECT_EQ(IniFile(path()).readString("s", "k"), c.value);
}

// A new file is written as UTF-8 without a byte order mark. A code-page file stays in its code
// page while the value fits. A value outside the code page turns the whole file into UTF-8,
// existing section name included. A leading byte order mark is kept.
INSTANTIATE_TEST_SUITE_P(
    Files, IniEncoding,
    testing::Values(EncodingCase{"newFileIsUtf8", QByteArray(), QStringLiteral("čaj"),
                                 "[s]\r\nk=\xC4\x8D"
                                 "aj\r\n"},
                    EncodingCase{"codePageKept", "[\xE8]\r\n", QStringLiteral("ľ"),
                                 "[\xE8]\r\n\r\n[s]\r\nk=\xBE\r\n"},
                    EncodingCase{"codePageBecomesUtf8ForOtherScripts", "[\xE8]\r\n",
                                 QStringLiteral("中"),
                                 "[\xC4\x8D]\r\n\r\n[s]\r\nk=\xE4\xB8\xAD\r\n"},
                    EncodingCase{"bomKept", "\xEF\xBB\xBF[s]\r\nk=1\r\n", QStringLiteral("2"),
                                 "\xEF\xBB\xBF[s]\r\nk=2\r\n"}),
    korvane::testing_support::ParamName());

// ---- failures and damaged files ---------------------------------------------------------------

TEST_F(Ini, MissingFileReadsEmpty)
{
    IniFile ini(path());
    EXPECT_TRUE(ini.sections().isEmpty());
    ini.writeString("s", "k", "v");
    // A missing file reads as empty, and the first write creates it with CRLF line ends.
    EXPECT_EQ(onDisk(), "[s]\r\nk=v\r\n");
}

// A folder in the file's place is reported, not taken for an empty file: the store that would
// come of it could only write defaults over what the user meant to keep there.
TEST_F(Ini, FolderInTheWayRaisesFileOpenError)
{
    // path() names settings.ini inside m_dir, so a folder of that name stands where the file
    // should be.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("settings.ini")));
    EXPECT_THROW(IniFile{path()}, EFOpenError);
}

// Sections and keys are found through an index; it must stay true through every change.
TEST_F(Ini, LookupsStayRightThroughRemovalsAndRenamedCase)
{
    // [A] and the later [a] merge into one section listed as "A". The later K=ignored loses to the
    // earlier k, and k3 joins the merged section.
    put("[A]\r\nk=1\r\nk2=2\r\n[b]\r\nk=3\r\n[C]\r\nk=4\r\n[a]\r\nK=ignored\r\nk3=5\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.sections(), (QStringList{"A", "b", "C"}));
    EXPECT_EQ(ini.readString("a", "K"), "1");
    EXPECT_EQ(ini.readString("a", "k3"), "5");
    // Erasing a section in the middle moves the sections after it, and lookups in [C] must still
    // land on it.
    ini.eraseSection("B");
    EXPECT_EQ(ini.readString("c", "k"), "4");
    EXPECT_FALSE(ini.sectionExists("b"));
    // Deleting the first key must leave k2 and k3 reachable, including k3, which came from the
    // second [a] block.
    ini.deleteKey("a", "k");
    EXPECT_EQ(ini.readString("A", "k2"), "2");
    EXPECT_EQ(ini.readString("A", "k3"), "5");
    EXPECT_FALSE(ini.valueExists("A", "k"));
    // A re-added key goes to the end of its section's key list, and a re-created section goes to
    // the end of the section list.
    ini.writeString("a", "k", "new");
    ini.writeString("b", "k", "back");
    EXPECT_EQ(ini.keys("A"), (QStringList{"k2", "k3", "k"}));
    EXPECT_EQ(ini.sections(), (QStringList{"A", "C", "b"}));
    // Emptying [C]'s only key leaves [C] with no keys but still listed, so the next write fills it
    // again.
    ini.writeString("C", "k", "");
    EXPECT_TRUE(ini.keys("c").isEmpty());
    ini.writeString("c", "k", "again");
    EXPECT_EQ(IniFile(path()).readString("C", "K"), "again");
    // The rewritten file holds one [A] with k2, k3 and the new k. The later [a] header and the
    // ignored K are gone, and b is now last.
    EXPECT_EQ(onDisk(),
              "[A]\r\nk2=2\r\nk3=5\r\nk=new\r\n\r\n[C]\r\nk=again\r\n\r\n[b]\r\nk=back\r\n");
}

// Short sections are searched line by line and long ones through an index; a section that
// grows past the limit or shrinks below it must find the same entries either way.
TEST_F(Ini, SectionsFindTheirKeysAtEveryLength)
{
    // Twelve keys Key0 to Key11, each with a comment line before it, then KEY3, which repeats key3
    // in another case.
    QByteArray file("[s]\r\n");
    for (int i = 0; i < 12; ++i) {
        file += "; note " + QByteArray::number(i) + "\r\nKey" + QByteArray::number(i) + "=" +
                QByteArray::number(i) + "\r\n";
    }
    file += "KEY3=again\r\n";
    put(file);
    IniFile ini(path());
    // The first of the two key3 lines wins.
    EXPECT_EQ(ini.readString("s", "key3"), "3");
    // Counting down, each round checks all twelve keys and then deletes key i. The section shrinks
    // from 12 entries to none, so both search paths see every size.
    for (int i = 11; i >= 0; --i) {
        for (int j = 0; j < 12; ++j) {
            const QString key = QStringLiteral("kEy%1").arg(j);
            EXPECT_EQ(ini.readString("s", key, "<gone>"), j <= i ? QString::number(j) : "<gone>")
                << "after removing down to " << i << ", key " << j;
        }
        // The section and key are spelled in a different case from the file, so deletion must also
        // match case-insensitively.
        ini.deleteKey("S", QStringLiteral("KEY%1").arg(i));
    }
    // A repeated key was never taken in, so nothing is left; the section grows again.
    EXPECT_TRUE(ini.keys("s").isEmpty());
    // Growing again from empty, each write is followed by lookups of the first key, the newest key
    // and the deleted key3, so every size from 1 to 12 is checked.
    for (int j = 0; j < 12; ++j) {
        ini.writeString("s", QStringLiteral("new%1").arg(j), QString::number(j));
        EXPECT_EQ(ini.readString("S", "NEW0"), "0");
        EXPECT_EQ(ini.readString("s", QStringLiteral("New%1").arg(j)), QString::number(j));
        EXPECT_EQ(ini.readString("s", "key3", "<gone>"), "<gone>");
    }
    // key3 is new again here, so the section ends with 13 keys: new0 to new11 plus KeY3.
    ini.writeString("s", "KeY3", "last");
    EXPECT_EQ(IniFile(path()).readString("s", "key3"), "last");
    EXPECT_EQ(IniFile(path()).keys("s").size(), 13);
}

TEST_F(Ini, FailedWriteKeepsTheOldFileAndTheChangeInMemory)
{
    const QByteArray old = "[s]\r\nk=old\r\n";
    put(old);
    IniFile ini(path());
    {
        // While limit is in scope, writing the 100-character value is expected to throw
        // EFCreateError.
        testing_support::FileSizeLimit limit(8);
        EXPECT_THROW(ini.writeString("s", "k", QString(100, QLatin1Char('n'))), EFCreateError);
    }
    // The old bytes survive, the failed change stays readable in memory, and no other file is left
    // beside settings.ini.
    EXPECT_EQ(onDisk(), old);
    EXPECT_EQ(ini.readString("s", "k"), QString(100, QLatin1Char('n')));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"settings.ini"});
}

TEST_F(Ini, MissingFolderRaisesFileCreateError)
{
    // path(relative) names a file under a folder that does not exist, and the write throws
    // EFCreateError.
    IniFile ini(path(QStringLiteral("settings/recent.ini")));
    EXPECT_THROW(ini.writeBool("s", "k", true), EFCreateError);
}

TEST_F(Ini, GarbageOpensAndIsWrittenWellFormed)
{
    // The fixed seed 7 gives the same random bytes on every run.
    std::mt19937 random(7);
    // The file opens with a key before any section, then NUL bytes and control characters ahead of
    // [x].
    QByteArray file("no section here=1\r\n");
    file.append('\0').append('\0').append("binary\x01\x02\r\n[x]\r\n");
    // This value is 100 * 1024 characters long, and it must come back whole.
    file += "long=" + QByteArray(100 * 1024, 'L') + "\r\n";
    for (int i = 0; i < 5000; ++i) {
        file.append(char(random() % 256));
    }
    // after=garbage stands under [X] after the random bytes, yet it is found through "x".
    file += "\r\n[X]\r\nafter=garbage\r\n";
    put(file);
    IniFile ini(path());
    EXPECT_EQ(ini.readString("x", "long").size(), 100 * 1024);
    EXPECT_EQ(ini.readString("x", "after"), "garbage");
    // One write rewrites the file, and a reread must give the same sections, keys and bytes, so
    // the written form is stable.
    ini.writeString("x", "after", "clean");
    const IniFile again(path());
    EXPECT_EQ(again.sections(), ini.sections());
    for (const QString &section : ini.sections()) {
        EXPECT_EQ(again.keys(section), ini.keys(section)) << section.toStdString();
    }
    EXPECT_EQ(again.readString("x", "after"), "clean");
    EXPECT_EQ(again.toBytes(), ini.toBytes());
}

} // namespace

namespace {

TEST_F(Ini, ABatchWritesTheFileOnceAtCommitAndNothingWithoutOne)
{
    {
        IniFile ini(path());
        // While batch lives, writes stay in memory; the test expects onDisk() to give "<missing>"
        // because the file is not created yet.
        IniFile::Batch batch(ini);
        ini.writeString("A", "k", "1");
        ini.writeString("B", "k", "2");
        EXPECT_EQ(onDisk(), "<missing>");
        // commit writes both sections in a single write.
        batch.commit();
        EXPECT_EQ(onDisk(), "[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n");
        // This write comes after commit and is never committed, so it does not reach the file when
        // batch and ini go out of scope.
        ini.writeString("A", "k", "3");
    }
    EXPECT_EQ(onDisk(), "[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n");
    IniFile again(path());
    // A new store without a batch writes at once again.
    again.writeString("A", "k", "4");
    EXPECT_EQ(IniFile(path()).readString("A", "k"), "4");
}

} // namespace
