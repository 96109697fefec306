/*
 * Keeps the shipped files in data/lang in step with the text tables. Each file must equal byte for
 * byte what shippedLanguageFile generates, and it must hold every key of the messages, menu and
 * elements sections with the table's text. The English file must also give the same interface as
 * reading no file. Further tests check the generated bytes' line endings and encoding, and check
 * that quotedLanguageValue output reads back to the same value.
 */
#include "core/l10n/element_catalogue.h"
#include "core/l10n/interface_texts.h"
#include "core/l10n/language_file.h"
#include "core/l10n/language_file_writer.h"
#include "core/l10n/menu_catalogue.h"
#include "core/l10n/messages.h"

#include "support/param_name.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace korvane;

namespace {

// A string_view need not end in NUL, so its length is passed explicitly.
QString utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The file in the source tree, located through the build-time KORVANE_SOURCE_DIR.
QString shippedPath(ShippedLanguage language)
{
    return QStringLiteral(KORVANE_SOURCE_DIR "/data/lang/") + shippedLanguageFileName(language);
}

struct ShippedCase
{
    const char *name;
    ShippedLanguage language;
};

class ShippedLanguageFile : public testing::TestWithParam<ShippedCase>
{
protected:
    // The text a table entry should have in this file.
    template<class Entry>
    QString expected(const Entry &e) const
    {
        // The English file must hold each entry's english text, the built-in file its builtIn
        // text.
        return utf8(GetParam().language == ShippedLanguage::English ? e.english : e.builtIn);
    }
};

TEST_P(ShippedLanguageFile, MatchesWhatTheGeneratorMakesFromTheTables)
{
    QFile f(shippedPath(GetParam().language));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "run tools/lang/generate.sh";
    // Compares the bytes on disk with the generator's output, so any difference, even in line
    // endings, fails.
    EXPECT_TRUE(f.readAll() == shippedLanguageFile(GetParam().language))
        << "data/lang is out of date with the text tables: run tools/lang/generate.sh";
}

TEST_P(ShippedLanguageFile, HoldsEveryKeyOfTheThreeSections)
{
    const LanguageFile file = LanguageFile::open(shippedPath(GetParam().language));
    for (const MessageEntry &e : messageTable()) {
        EXPECT_EQ(file.value(MessagesSection, utf8(e.key)), expected(e)) << e.key;
    }
    for (const MenuEntry &e : menuCatalogue()) {
        EXPECT_EQ(file.value(MenuSection, utf8(e.key)), expected(e)) << e.key;
    }
    // A shared key carries the text of its first entry; the English file leaves out the one
    // whose elements differ in English.
    const bool english = GetParam().language == ShippedLanguage::English;
    // seen records element keys already checked, so only the first entry of a shared key is
    // compared, since the file holds one value per key.
    std::set<std::string_view> seen;
    for (const ElementEntry &e : elementCatalogue()) {
        // In the English file this key must be absent, and it is not added to seen.
        if (english && e.key == "OtvoritSubor") {
            EXPECT_EQ(file.value(ElementsSection, u"OtvoritSubor"), std::nullopt);
        } else if (seen.insert(e.key).second) {
            EXPECT_EQ(file.value(ElementsSection, utf8(e.key)), expected(e)) << e.key;
        }
    }
}

TEST(ShippedLanguageFiles, EnglishFileGivesTheInterfaceOfNoFile)
{
    // The default setting reads english.kvl: every text must be the one the program shows when
    // the file is missing, also where elements share a key but not their English text.
    const LanguageFile shipped = LanguageFile::open(shippedPath(ShippedLanguage::English));
    Messages fromFile;
    Messages withoutFile;
    const InterfaceTexts read = loadInterfaceTexts(shipped, fromFile);
    // A default-built LanguageFile holds no keys, so this call gives what the program uses when
    // nothing can be read.
    const InterfaceTexts defaults = loadInterfaceTexts(LanguageFile(), withoutFile);
    for (const MessageEntry &e : messageTable()) {
        EXPECT_EQ(fromFile.text(e.id), withoutFile.text(e.id)) << e.key;
    }
    for (int i = 0; i < MenuEntryCount; ++i) {
        EXPECT_EQ(read.menuCaption(i), defaults.menuCaption(i)) << menuCatalogue()[size_t(i)].key;
    }
    for (int i = 0; i < ElementEntryCount; ++i) {
        // Failures are labelled by target component because element keys can repeat.
        EXPECT_EQ(read.elementText(i), defaults.elementText(i))
            << elementCatalogue()[size_t(i)].target.component;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguageFile,
                         testing::Values(ShippedCase{"english", ShippedLanguage::English},
                                         ShippedCase{"slovak", ShippedLanguage::BuiltIn}),
                         korvane::testing_support::ParamName());

TEST(ShippedLanguageFiles, AreCrLfUtf8WithoutByteOrderMark)
{
    const QByteArray bytes = shippedLanguageFile(ShippedLanguage::BuiltIn);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("mnUpravy=Úp&ravy\r\n"));
    // Each newline must belong to a CRLF pair, so no bare LF line ends appear.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    // Each section after the first is preceded by a line end.
    EXPECT_TRUE(bytes.contains("\r\n[Menu]\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n[Komponenty]\r\n"));
}

struct QuoteCase
{
    const char *name;
    QString value;
    QString written;
};

class QuotedValue : public testing::TestWithParam<QuoteCase>
{};

TEST_P(QuotedValue, SurvivesReadingBack)
{
    const QuoteCase &c = GetParam();
    // written is what quotedLanguageValue must produce; read back as the value of k, it must give
    // value again.
    EXPECT_EQ(quotedLanguageValue(c.value), c.written);
    const LanguageFile back = LanguageFile::fromBytes(("[S]\nk=" + c.written + "\n").toUtf8());
    EXPECT_EQ(back.value(u"S", u"k"), c.value);
}

// Quotes are added only where a value starts or ends with a blank or is itself wrapped in quotes,
// because reading trims blanks and strips one pair. An unpaired quote is left alone, since reading
// keeps it.
INSTANTIATE_TEST_SUITE_P(Values, QuotedValue,
                         testing::Values(QuoteCase{"plain", "Find Next", "Find Next"},
                                         QuoteCase{"padded", "     OK     ", "\"     OK     \""},
                                         QuoteCase{"leadingOnly", " No to all", "\" No to all\""},
                                         QuoteCase{"innerBlanksOnly", "a  b", "a  b"},
                                         QuoteCase{"endsWithQuote", "directory \"", "directory \""},
                                         QuoteCase{"alreadyQuoted", "\"x\"", "\"\"x\"\""},
                                         QuoteCase{"oneQuote", "\"", "\""},
                                         QuoteCase{"empty", "", ""}),
                         korvane::testing_support::ParamName());

} // namespace
