/*
 * Tests how a language file names itself. languageListName and toolkitLanguageCode take the name
 * and code from the language section, fall back to the file name or an empty code, and give the
 * program's own name and code for slovencina.kvl whatever it holds. Other tests use the path
 * overloads on disk, check the shipped files in data/lang, and check how languageChoices lists a
 * folder's language files together with the built-in language.
 */
#include "core/l10n/language_file.h"
#include "core/l10n/language_file_writer.h"
#include "core/l10n/language_identity.h"

#include "support/param_name.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// fileName is joined to "lang/" to form the path; listName and code are the expected results, and
// code is empty when the file's code is unusable.
struct IdentityCase
{
    const char *name;
    QString fileName;
    QByteArray content;
    QString listName;
    QString code;
};

class LanguageIdentity : public testing::TestWithParam<IdentityCase>
{};

TEST_P(LanguageIdentity, IsReadFromTheFilesOwnSection)
{
    const IdentityCase &c = GetParam();
    // The path matters here: it is the fallback list name and decides whether the file is the
    // built-in one.
    const LanguageFile file =
        LanguageFile::fromBytes(c.content, QStringLiteral("lang/") + c.fileName);
    EXPECT_EQ(languageListName(file), c.listName);
    EXPECT_EQ(toolkitLanguageCode(file), c.code);
}

// A name that is blank once quotes are removed falls back to the file name. A hyphen in the code
// becomes an underscore, so pt-BR gives pt_BR. A code with a slash, with two region parts, or of
// six letters gives an empty code. Slovencina.kvl with a capital is not built-in, so its empty
// content yields the file name and no code.
INSTANTIATE_TEST_SUITE_P(
    Files, LanguageIdentity,
    testing::Values(
        IdentityCase{"named", "deutsch.kvl", "[Jazyk]\r\nNazov=Deutsch\r\nKod=de\r\n", "Deutsch",
                     "de"},
        IdentityCase{"withoutTheSection", "deutsch.kvl", "[Premenne]\r\nChyba=Fehler\r\n",
                     "deutsch.kvl", ""},
        IdentityCase{"emptyName", "x.kvl", "[Jazyk]\r\nNazov=\r\n", "x.kvl", ""},
        IdentityCase{"blankQuotedName", "x.kvl", "[Jazyk]\r\nNazov=\"  \"\r\n", "x.kvl", ""},
        IdentityCase{"keysInOtherCase", "x.kvl", "[JAZYK]\r\nnazov=Čeština\r\nKOD=cs\r\n",
                     "Čeština", "cs"},
        // The name is only looked for where it belongs.
        IdentityCase{"nameInAnotherSection", "x.kvl", "[Premenne]\r\nNazov=Wrong\r\nKod=de\r\n",
                     "x.kvl", ""},
        IdentityCase{"regionWithUnderscore", "br.kvl", "[Jazyk]\r\nKod=pt_BR\r\n", "br.kvl",
                     "pt_BR"},
        IdentityCase{"regionWithHyphen", "br.kvl", "[Jazyk]\r\nKod=pt-BR\r\n", "br.kvl", "pt_BR"},
        IdentityCase{"codeThatClimbsOut", "x.kvl", "[Jazyk]\r\nKod=../../../tmp/evil\r\n", "x.kvl",
                     ""},
        IdentityCase{"codeWithAFolder", "x.kvl", "[Jazyk]\r\nKod=sk/x\r\n", "x.kvl", ""},
        IdentityCase{"codeWithTwoRegions", "x.kvl", "[Jazyk]\r\nKod=sk_SK_x\r\n", "x.kvl", ""},
        IdentityCase{"codeTooLong", "x.kvl", "[Jazyk]\r\nKod=slovak\r\n", "x.kvl", ""},
        // The built-in language's file is never read: its name and code are the program's.
        IdentityCase{"builtIn", "slovencina.kvl", "[Jazyk]\r\nNazov=Other\r\nKod=de\r\n",
                     "Slovenčina", "sk"},
        IdentityCase{"builtInNameInOtherCase", "Slovencina.kvl", "", "Slovencina.kvl", ""}),
    korvane::testing_support::ParamName());

TEST(LanguageIdentityOnDisk, AFileThatIsMissingOrCannotBeReadIsListedByItsFileName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    // A folder with a language file's name exists but cannot be read. The path overload throws
    // nothing and falls back to the file name, as it does for a missing file.
    ASSERT_TRUE(folder.mkdir(QStringLiteral("folder.kvl")));
    EXPECT_EQ(languageListName(folder.filePath(QStringLiteral("folder.kvl"))), "folder.kvl");
    EXPECT_EQ(languageListName(folder.filePath(QStringLiteral("gone.kvl"))), "gone.kvl");
    // The built-in language needs no file to have its name.
    EXPECT_EQ(languageListName(folder.filePath(QStringLiteral("slovencina.kvl"))), "Slovenčina");

    QFile named(folder.filePath(QStringLiteral("magyar.kvl")));
    ASSERT_TRUE(named.open(QIODevice::WriteOnly));
    // A file in the single-byte code page reads as well as UTF-8 does.
    named.write("[Jazyk]\r\nNazov=Magyar \xE9s\r\n");
    named.close();
    EXPECT_EQ(languageListName(named.fileName()), QString::fromUtf8("Magyar és"));
}

TEST(LanguageIdentityOnDisk, TheShippedFilesNameThemselves)
{
    // Both shipped files are read from the source tree through KORVANE_SOURCE_DIR, and the raw
    // keys must agree with what the identity functions return for each language.
    for (const auto &[language, name, code] :
         {std::tuple{ShippedLanguage::English, "English", "en"},
          std::tuple{ShippedLanguage::BuiltIn, "Slovenčina", "sk"}}) {
        const LanguageFile file = LanguageFile::open(
            QStringLiteral(KORVANE_SOURCE_DIR "/data/lang/") + shippedLanguageFileName(language));
        EXPECT_EQ(file.value(LanguageSection, LanguageNameKey), QString::fromUtf8(name));
        EXPECT_EQ(file.value(LanguageSection, LanguageCodeKey), QString::fromUtf8(code));
        EXPECT_EQ(languageListName(file), QString::fromUtf8(name));
        EXPECT_EQ(toolkitLanguageCode(file), QString::fromUtf8(code));
    }
}

TEST(LanguageChoices, ListEveryLanguageFileAndTheBuiltInOneByTheirNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    // A failed ASSERT here leaves only the lambda.
    const auto write = [&folder](const char *name, const QByteArray &bytes) {
        QFile f(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("deutsch.kvl", "[Jazyk]\r\nNazov=Deutsch\r\n");
    write("deutsch-alt.kvl", "[Jazyk]\r\nNazov=deutsch\r\n");
    write("zulu.kvl", "[Jazyk]\r\nNazov=Afrikaans\r\n");
    write("bare.kvl", "[Premenne]\r\nChyba=Error\r\n");
    write("notes.txt", "[Jazyk]\r\nNazov=Not a language file\r\n");
    ASSERT_TRUE(folder.mkdir(QStringLiteral("folder.kvl")));

    // The entries follow their shown names, not their file names, so zulu.kvl leads with
    // Afrikaans. notes.txt and the folder folder.kvl do not appear, and the built-in entry is
    // listed although no such file exists yet.
    const std::vector<LanguageChoice> expected = {
        {"zulu.kvl", "Afrikaans"},
        {"bare.kvl", "bare.kvl"},
        // Two files of one name are told apart by their file names.
        {"deutsch-alt.kvl", "deutsch (deutsch-alt.kvl)"},
        {"deutsch.kvl", "Deutsch (deutsch.kvl)"},
        {"slovencina.kvl", QStringLiteral("Slovenčina")},
    };
    EXPECT_EQ(languageChoices(dir.path()), expected);

    // The built-in language's file, when there, is not listed twice.
    write("slovencina.kvl", "");
    EXPECT_EQ(languageChoices(dir.path()), expected);
    // A folder that does not exist still gives the built-in entry alone.
    EXPECT_EQ(languageChoices(folder.filePath(QStringLiteral("missing"))),
              std::vector<LanguageChoice>({{"slovencina.kvl", QStringLiteral("Slovenčina")}}));
}

} // namespace
