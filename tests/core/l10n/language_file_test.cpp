/*
 * Checks how LanguageFile reads section and key text. A table of raw byte inputs is parsed with
 * fromBytes, and each lookup is compared with an expected optional, where an empty one means
 * value() must report the key absent. Further tests cover a file built from a path alone, damaged
 * input, the file-name rule for the built-in language, and open() in a temporary directory. A
 * missing file there gives an empty file that keeps its path, while an existing but unreadable
 * path throws EFOpenError.
 */
#include "core/errors/errors.h"
#include "core/l10n/language_file.h"

#include "support/param_name.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace korvane;

namespace {

// One lookup case: the bytes of a file, the section and key asked for, and what value() must
// return; name becomes the test suffix through ParamName.
struct LookupCase
{
    const char *name;
    QByteArray content;
    const char16_t *section;
    const char16_t *key;
    // The optional separates a missing key (nullopt) from a key whose value is empty, as
    // emptyValueIsNotMissing shows.
    std::optional<QString> expected;
};

class LanguageFileLookup : public testing::TestWithParam<LookupCase>
{};

TEST_P(LanguageFileLookup, FollowsTheReadingRules)
{
    const LookupCase &c = GetParam();
    // No path is given, so only the content decides the lookups.
    const LanguageFile file = LanguageFile::fromBytes(c.content);
    EXPECT_EQ(file.value(c.section, c.key), c.expected);
}

// Named empty optional used as the expected result wherever the key must not be found.
const std::optional<QString> kNone;

// Blanks are trimmed before one pair of surrounding quotes is removed, so '  " OK "  ' reads as '
// OK ', while a lone quote or a quote on one side stays. Section and key names match regardless of
// letter case, also for non-ASCII letters. The first matching section and the first matching key
// win, so a later [s] adds nothing to [S], which is why firstSectionWins finds no b. A header
// without "]" opens no section: its line is ignored, or becomes a key when it holds "=". CR, LF
// and CRLF all end lines.
INSTANTIATE_TEST_SUITE_P(
    Rules, LanguageFileLookup,
    testing::Values(
        LookupCase{"plainValue", "[Menu]\r\nmnSubor=&File\r\n", u"Menu", u"mnSubor", "&File"},
        LookupCase{"blanksAroundKeyAndValueTrimmed", "  [Menu]  \n \t mnSubor \t=  Subor  \n",
                   u"Menu", u"mnSubor", "Subor"},
        LookupCase{"quotedPaddingKept", "[Premenne]\nTlOK=\"     OK     \"\n", u"Premenne", u"TlOK",
                   "     OK     "},
        LookupCase{"unquotedPaddingLost", "[Premenne]\nTlOK=     OK     \n", u"Premenne", u"TlOK",
                   "OK"},
        LookupCase{"blanksOutsideQuotesTrimmedFirst", "[Premenne]\nTlOK=  \" OK \"  \n",
                   u"Premenne", u"TlOK", " OK "},
        LookupCase{"onlyOnePairOfQuotesRemoved", "[S]\nk=\"\"x\"\"\n", u"S", u"k", "\"x\""},
        LookupCase{"twoQuotesGiveEmpty", "[S]\nk=\"\"\n", u"S", u"k", ""},
        LookupCase{"oneQuoteStays", "[S]\nk=\"\n", u"S", u"k", "\""},
        LookupCase{"quoteOnOneSideStays", "[S]\nk=\"abc\n", u"S", u"k", "\"abc"},
        LookupCase{"emptyValueIsNotMissing", "[S]\nk=\n", u"S", u"k", ""},
        LookupCase{"splitAtFirstEquals", "[S]\nk = a=b\n", u"S", u"k", "a=b"},
        LookupCase{"sectionCaseIgnored", "[premenne]\nTlAno=Ja\n", u"Premenne", u"TlAno", "Ja"},
        LookupCase{"keyCaseIgnored", "[Premenne]\ntlano=Ja\n", u"Premenne", u"TlAno", "Ja"},
        LookupCase{"nonAsciiCaseIgnored", "[ŠEKCIA]\nĽÚČ=x\n", u"šekcia", u"ľúč", "x"},
        LookupCase{"firstKeyWins", "[S]\nk=first\nK=second\n", u"S", u"k", "first"},
        LookupCase{"firstSectionWins", "[S]\na=1\n[Other]\nb=2\n[s]\nb=3\n", u"S", u"b", kNone},
        LookupCase{"laterSectionsOfOtherNamesCount", "[S]\na=1\n[T]\nb=2\n", u"T", u"b", "2"},
        LookupCase{"commentNotAKey", "[S]\n;k=1\n", u"S", u";k", kNone},
        LookupCase{"semicolonAfterBlanksIsComment", "[S]\n   ; k=1\nk=2\n", u"S", u"k", "2"},
        LookupCase{"keyBeforeFirstSectionIgnored", "k=1\n[S]\n", u"S", u"k", kNone},
        LookupCase{"lineWithoutEqualsIgnored", "[S]\nk\nk=2\n", u"S", u"k", "2"},
        LookupCase{"unclosedHeaderIsNoSection", "[S]\n[T\nk=1\n", u"S", u"k", "1"},
        LookupCase{"unclosedHeaderWithEqualsIsAKey", "[S]\n[T=1\n", u"S", u"[T", "1"},
        LookupCase{"headerNameNotTrimmed", "[ S ]\nk=1\n", u"S", u"k", kNone},
        LookupCase{"lineEndsCrOnly", "[S]\ra=1\rb=2\r", u"S", u"b", "2"},
        LookupCase{"lineEndsMixed", "[S]\r\na=1\nb=2\rc=3", u"S", u"c", "3"},
        LookupCase{"missingSection", "[S]\nk=1\n", u"T", u"k", kNone},
        LookupCase{"utf8WithByteOrderMark", "\xEF\xBB\xBF[Menu]\nmnSubor=&Súbor\n", u"Menu",
                   u"mnSubor", "&Súbor"},
        // Not valid UTF-8: read through code page 1250 (0x9D is t with caron, 0xBE l with caron).
        LookupCase{"codePage1250", "[Menu]\nmnSubor=Ma\x9D \xBE\n", u"Menu", u"mnSubor", "Mať ľ"},
        LookupCase{"nulInsideValueKept", QByteArray("[S]\nk=a\0b\n", 10), u"S", u"k",
                   QString::fromUtf16(u"a\0b", 3)}),
    korvane::testing_support::ParamName());

// Built from a path only, with nothing read: lookups find nothing, path() returns the path as
// given and fileName() only its last component.
TEST(LanguageFile, EmptyFileAnswersNothing)
{
    const LanguageFile file(QStringLiteral("lang/english.kvl"));
    EXPECT_EQ(file.value(u"Menu", u"mnSubor"), std::nullopt);
    EXPECT_EQ(file.path(), "lang/english.kvl");
    EXPECT_EQ(file.fileName(), "english.kvl");
}

TEST(LanguageFile, BadInputLoadsWhatItCan)
{
    // Binary noise, a 1 MB line, a header without "]" and stray text around good lines.
    QByteArray bytes;
    // 131 is odd, so (i * 131 + 7) % 256 runs through all 256 byte values, and 4096 steps give
    // each value 16 times, newlines, brackets and NULs included.
    for (int i = 0; i < 4096; ++i) {
        bytes.append(char((i * 131 + 7) % 256));
    }
    // The leading newline ends whatever line the noise left open, so [Menu] starts a line of its
    // own.
    bytes += "\n[Menu]\nmnSubor=Soubor\n";
    // A 1 MiB key with a 1 MiB value; the lines after it must still load.
    bytes += QByteArray(1024 * 1024, 'x') + "=" + QByteArray(1024 * 1024, 'y') + "\n";
    bytes += "mnNovy=" + QByteArray(1024 * 1024, 'n') + "\n";
    // "[Komponenty" lacks its "]", so no section opens and the lines after it stay in [Menu]. That
    // is why mnOtvorit is found under Menu and Komponenty has nothing.
    bytes += "[Komponenty\nno equals here\n=\n\"\n";
    bytes += "mnOtvorit=\"\n";
    const LanguageFile file = LanguageFile::fromBytes(bytes);
    EXPECT_EQ(file.value(u"Menu", u"mnSubor"), "Soubor");
    // value_or("") turns a missing key into size 0, so the check fails instead of reading an empty
    // optional.
    EXPECT_EQ(file.value(u"Menu", u"mnNovy").value_or("").size(), 1024 * 1024);
    // A value that is a single quote keeps it, as in oneQuoteStays.
    EXPECT_EQ(file.value(u"Menu", u"mnOtvorit"), "\"");
    EXPECT_EQ(file.value(u"Komponenty", u"x"), std::nullopt);
}

struct BuiltInCase
{
    const char *name;
    const char *path;
    bool builtIn;
};

class BuiltInName : public testing::TestWithParam<BuiltInCase>
{};

TEST_P(BuiltInName, ComparesTheFileNameExactly)
{
    EXPECT_EQ(LanguageFile(GetParam().path).isBuiltInLanguage(), GetParam().builtIn);
}

// Only a last path component of exactly slovencina.kvl counts, compared with case, so a folder of
// that name or a capitalised file does not.
INSTANTIATE_TEST_SUITE_P(Names, BuiltInName,
                         testing::Values(BuiltInCase{"inLang", "lang/slovencina.kvl", true},
                                         BuiltInCase{"bare", "slovencina.kvl", true},
                                         BuiltInCase{"capital", "lang/Slovencina.kvl", false},
                                         BuiltInCase{"upper", "lang/SLOVENCINA.KVL", false},
                                         BuiltInCase{"folderOnly", "slovencina.kvl/x.kvl", false},
                                         BuiltInCase{"english", "lang/english.kvl", false}),
                         korvane::testing_support::ParamName());

// Each test gets a fresh QTemporaryDir, which is removed with the fixture; path() builds names
// inside it.
class LanguageFileOnDisk : public testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        // A failed ASSERT in this void helper returns only from write, not from the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(LanguageFileOnDisk, ReadsAnExistingFile)
{
    write("de.kvl", "[Menu]\r\nmnSubor=&Datei\r\n");
    const LanguageFile file = LanguageFile::open(path("de.kvl"));
    // The differently cased section and key show that open() reads the same way as fromBytes.
    EXPECT_EQ(file.value(u"menu", u"MNSUBOR"), "&Datei");
    EXPECT_EQ(file.path(), path("de.kvl"));
}

TEST_F(LanguageFileOnDisk, MissingFileIsEmptyAndKeepsItsPath)
{
    // open() on a missing path throws nothing.
    const LanguageFile file = LanguageFile::open(path("none.kvl"));
    EXPECT_EQ(file.value(u"Menu", u"mnSubor"), std::nullopt);
    EXPECT_EQ(file.path(), path("none.kvl"));
}

TEST_F(LanguageFileOnDisk, SomethingUnreadableThrowsFileOpenError)
{
    // A folder stands where the file should be: it exists but cannot be read, whoever runs this.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.kvl"));
    try {
        LanguageFile::open(path("folder.kvl"));
        // Reached only if open() returned; an exception of another type would leave the test and
        // fail it.
        FAIL() << "no error";
    } catch (const EFOpenError &e) {
        EXPECT_EQ(e.className(), "EFOpenError");
        EXPECT_FALSE(e.message().isEmpty());
    }
}

} // namespace
