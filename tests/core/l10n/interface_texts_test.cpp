/*
 * Tests how interface texts are loaded from language files. readVariableText, translateMenuText
 * and readComponentText each read their own section, and loadMessages fills Messages.
 * InterfaceTexts resolves menu captions and element texts from a file, from English defaults or
 * from built-in texts. InterfaceLanguage opens the file chosen in settings/settings.ini under a
 * program folder, reports failures and falls back to English. Files come either from byte strings
 * through fileOf or from real files in a QTemporaryDir.
 */
#include "core/l10n/element_catalogue.h"
#include "core/l10n/interface_language.h"
#include "core/l10n/interface_texts.h"
#include "core/l10n/menu_catalogue.h"
#include "core/l10n/messages.h"

#include "support/param_name.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

using namespace korvane;

namespace {

QString utf8(std::string_view s)
{
    // Catalogue texts are UTF-8 string_views; the size is passed because a view need not end in
    // NUL.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

LanguageFile fileOf(const char *content)
{
    // Builds a LanguageFile from bytes in memory under a path that is never created, so the test
    // needs no disk.
    return LanguageFile::fromBytes(QByteArray(content), QStringLiteral("lang/test.kvl"));
}

TEST(InterfaceTexts, EachSectionServesItsOwnFunction)
{
    // Chyba stands both in [Premenne] and in [Komponenty], and readVariableText must take the
    // [Premenne] value.
    const LanguageFile file = fileOf("[Premenne]\nChyba=Fehler\n"
                                     "[Menu]\nmnSubor=&Datei\n"
                                     "[Komponenty]\nHladat=Suchen\nChyba=wrong section\n");
    EXPECT_EQ(readVariableText(file, "Chyba", "Error"), "Fehler");
    EXPECT_EQ(translateMenuText(file, "mnSubor", "&File"), "&Datei");
    EXPECT_EQ(readComponentText(file, "Hladat", "Find"), "Suchen");
    // A key looked up in another section than the one it stands in is missing.
    EXPECT_EQ(readVariableText(file, "Hladat", "Find"), "Find");
    EXPECT_EQ(translateMenuText(file, "Chyba", "x"), "x");
    EXPECT_EQ(readComponentText(file, "mnSubor", "y"), "y");
}

TEST(InterfaceTexts, MessagesTakeFileValuesOrEnglishDefaults)
{
    Messages messages;
    // [premenne] and TLOK match regardless of case. The quotes keep the inner blanks of "Okay", an
    // empty Riadok counts as present, and the unquoted blanks around Ja are trimmed. The second
    // TlAno is ignored as a duplicate.
    loadMessages(fileOf("[premenne]\nTLOK=\"  Okay  \"\nRiadok=\nTlAno=     Ja     \n"
                        "TlAno=\"     Ignored     \"\n"),
                 messages);
    EXPECT_EQ(messages.text(Msg::TlOK), "  Okay  ");
    EXPECT_EQ(messages.text(Msg::Riadok), "");
    EXPECT_EQ(messages.text(Msg::TlAno), "Ja");
    // Every other message is overwritten with its English default, built-in text or not.
    EXPECT_EQ(messages.text(Msg::TlZrusit), "   Cancel   ");
    EXPECT_EQ(messages.text(Msg::Stlpec), "Column");
    EXPECT_EQ(messages.text(Msg::NovySubor), "NewFile");
}

TEST(InterfaceTexts, MissingFileGivesTheWholeEnglishInterface)
{
    Messages messages;
    // The test provides no file at this path, so every message, menu caption and element text must
    // equal its English default.
    const InterfaceTexts texts = loadInterfaceTexts(LanguageFile("lang/english.kvl"), messages);
    for (const MessageEntry &e : messageTable()) {
        EXPECT_EQ(messages.text(e.id), utf8(e.english)) << e.key;
    }
    for (int i = 0; i < MenuEntryCount; ++i) {
        EXPECT_EQ(texts.menuCaption(i), utf8(menuCatalogue()[size_t(i)].english));
    }
    for (int i = 0; i < ElementEntryCount; ++i) {
        EXPECT_EQ(texts.elementText(i), utf8(elementCatalogue()[size_t(i)].english));
    }
}

TEST(InterfaceTexts, OnlyTheFileMenuKeyChangesOnlyTheFileMenu)
{
    Messages messages;
    // Only mnSubor changes; other menus, elements and the OK message keep their English defaults,
    // padding included.
    const InterfaceTexts texts = loadInterfaceTexts(fileOf("[Menu]\nmnSubor=&Fichier\n"), messages);
    EXPECT_EQ(texts.menuCaption("mnSubor"), "&Fichier");
    EXPECT_EQ(texts.menuCaption("mnNovy"), "&New");
    EXPECT_EQ(texts.menuCaption("pmOznacitVsetko"), "Select All");
    // An unknown menu key gives nullopt, not a default.
    EXPECT_EQ(texts.menuCaption("mnNeznamy"), std::nullopt);
    EXPECT_EQ(texts.elementText(ElementWindow::Main, "btnHladatDalej", ElementTextKind::Caption),
              "Find Next");
    EXPECT_EQ(messages.text(Msg::TlOK), "     OK     ");
}

TEST(InterfaceTexts, SharedKeyFromTheFileSetsEveryElementAlike)
{
    // A LanguageFile with no path yields the English texts.
    const InterfaceTexts english = InterfaceTexts::fromFile(LanguageFile());
    const InterfaceTexts given =
        InterfaceTexts::fromFile(fileOf("[Komponenty]\nOtvoritSubor=Open\nCislo=No.\n"));

    const auto hint = [](const InterfaceTexts &t) {
        return t.elementText(ElementWindow::Main, "tbtOtvoritSubor", ElementTextKind::Hint);
    };
    const auto pictureTitle = [](const InterfaceTexts &t) {
        return t.elementText(ElementWindow::Insert, "dlgObrazok", ElementTextKind::Title);
    };
    EXPECT_EQ(hint(english), "Open File");
    EXPECT_EQ(pictureTitle(english), "Open File...");
    // One key from the file sets every element entry that uses it, replacing both of its English
    // defaults.
    EXPECT_EQ(hint(given), "Open");
    EXPECT_EQ(pictureTitle(given), "Open");

    // One key: the first column of the character list and the three highlighter pages' labels.
    EXPECT_EQ(given.elementText(ElementWindow::Main, "lsvZnaky", ElementTextKind::ColumnTitle, 0),
              "No.");
    EXPECT_EQ(given.elementText(ElementWindow::Main, "lsvZnaky", ElementTextKind::ColumnTitle, 1),
              "Char");
    // The CSS, JavaScript and PHP labels share the key Cislo with the first column of lsvZnaky.
    for (const char *label : {"lblCSSCislo", "lblJavaScriptCislo", "lblPHPCislo"}) {
        EXPECT_EQ(given.elementText(ElementWindow::Settings, label, ElementTextKind::Caption),
                  "No.")
            << label;
    }
}

// The tool panel's tabs: English without a file, the file's texts where it has them, and the
// designed captions under a file written before they could be translated.
struct TabCaptionCase
{
    const char *name;
    const char *file;                     // nullptr: no language file
    std::array<const char *, 4> captions; // tbsSubory, tbsHladat, tbsZnaky, tbsFarby
};

class TabCaptions : public testing::TestWithParam<TabCaptionCase>
{};

TEST_P(TabCaptions, FollowTheFileOrKeepTheDesignedOnes)
{
    const TabCaptionCase &c = GetParam();
    // Where no file is given, this case uses a path the test does not create.
    const InterfaceTexts texts =
        InterfaceTexts::fromFile(c.file ? fileOf(c.file) : LanguageFile("lang/english.kvl"));
    const char *pages[] = {"tbsSubory", "tbsHladat", "tbsZnaky", "tbsFarby"};
    for (size_t i = 0; i < std::size(pages); ++i) {
        EXPECT_EQ(texts.elementText(ElementWindow::Main, pages[i], ElementTextKind::Caption),
                  QString::fromUtf8(c.captions[i]))
            << pages[i];
    }
    // The settings dialog's page of the same name is another element.
    EXPECT_EQ(texts.elementText(ElementWindow::Settings, "tbsFarby", ElementTextKind::Caption),
              c.file && QByteArray(c.file).contains("\nFarby=") ? "Barvy" : "Colors");
}

// A file holding only comments gives English tab captions. A file with texts but none of the
// Strana keys gives the built-in captions. The Strana keys match in any case, and an empty
// StranaFarby gives an empty caption.
INSTANTIATE_TEST_SUITE_P(
    Files, TabCaptions,
    testing::Values(TabCaptionCase{"noFile", nullptr, {"Files", "Find", "Characters", "Colours"}},
                    TabCaptionCase{"onlyComments",
                                   "; nothing yet\n",
                                   {"Files", "Find", "Characters", "Colours"}},
                    TabCaptionCase{"writtenBeforeTheKeys",
                                   "[Menu]\nmnSubor=&Soubor\n[Komponenty]\nFarby=Barvy\n",
                                   {"Súbory", "Nájsť", "Znak", "Farba"}},
                    TabCaptionCase{"withTheKeys",
                                   "[Komponenty]\nStranaSubory=Soubory\nstrananajst=Najít\n"
                                   "StranaZnaky=Znaky\nStranaFarby=\n",
                                   {"Soubory", "Najít", "Znaky", ""}}),
    testing_support::ParamName());

TEST(InterfaceTexts, FilterAndTitleOfOneDialogAreIndependent)
{
    const InterfaceTexts texts =
        InterfaceTexts::fromFile(fileOf("[Komponenty]\nUlozitFilter=Text (*.txt)|*.txt\n"));
    EXPECT_EQ(texts.elementText(ElementWindow::Main, "dlgUlozit", ElementTextKind::Filter),
              "Text (*.txt)|*.txt");
    EXPECT_EQ(texts.elementText(ElementWindow::Main, "dlgUlozit", ElementTextKind::Title),
              "Save File...");
    EXPECT_EQ(texts.elementText(ElementWindow::Main, "dlgUlozit", ElementTextKind::Caption),
              std::nullopt);
}

TEST(InterfaceTexts, BuiltInTextsAreTheDesignedOnes)
{
    // builtIn gives the built-in texts, not the English ones. The two spaces in the settings label
    // are part of the expected text.
    const InterfaceTexts texts = InterfaceTexts::builtIn();
    EXPECT_EQ(texts.menuCaption("mnUpravy"), "Úp&ravy");
    EXPECT_EQ(texts.elementText(ElementWindow::Settings, "lblFarbaPozadiaOznacenehoTextu",
                                ElementTextKind::Caption),
              "Farba pozadia označeného  textu");
    EXPECT_EQ(texts.elementText(ElementWindow::Main, "Panely", ElementTextKind::ListEntry),
              "NovySubor");
}

// The opening step, in a program folder of its own.
struct OpenCase
{
    const char *name;
    const char *settings;     // settings/settings.ini, or nullptr for none
    const char *languageName; // the file written under lang/, or nullptr
    const char *languageText;
    const char *expectedFile;    // name part of the opened path
    const char *expectedMnSubor; // caption of the File menu
    const char *expectedTlOK;
};

class OpeningTheLanguage : public testing::TestWithParam<OpenCase>
{
protected:
    // Creates any missing folders first. An ASSERT inside this void helper ends only the helper,
    // not the test.
    void write(const QString &relative, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

// A language file that sets the OK message, quoted so its blanks stay, and the File menu caption.
const char *const kGerman = "[Premenne]\nTlOK=\" Gut \"\n[Menu]\nmnSubor=&Datei\n";

TEST_P(OpeningTheLanguage, ChoosesTheFileFromTheSettings)
{
    const OpenCase &c = GetParam();
    if (c.settings) {
        write("settings/settings.ini", c.settings);
    }
    if (c.languageName) {
        write(QStringLiteral("lang/") + c.languageName, c.languageText);
    }
    Messages messages;
    const InterfaceLanguage language = InterfaceLanguage::openFromSettings(m_dir.path(), messages);
    // The open succeeds without error, and lang/ exists afterwards even in cases where no file was
    // written under it.
    EXPECT_FALSE(language.openError.has_value());
    EXPECT_TRUE(QFileInfo(m_dir.filePath("lang")).isDir());
    EXPECT_EQ(language.file.fileName(), c.expectedFile);
    EXPECT_EQ(language.file.path(), m_dir.filePath(QStringLiteral("lang/") + c.expectedFile));
    EXPECT_EQ(language.texts.menuCaption("mnSubor"), QString::fromUtf8(c.expectedMnSubor));
    EXPECT_EQ(messages.text(Msg::TlOK), c.expectedTlOK);
}

// Without a language key, english.kvl is opened and read if present; section and key names in the
// settings match in any case. A chosen file that is missing still becomes the path, with English
// texts. slovencina.kvl gives built-in texts even when a file of that name exists. Slovencina.kvl,
// with a capital, is read as a file, and English fills its gaps.
INSTANTIATE_TEST_SUITE_P(
    Settings, OpeningTheLanguage,
    testing::Values(OpenCase{"noSettingsNoFile", nullptr, nullptr, nullptr, "english.kvl", "&File",
                             "     OK     "},
                    OpenCase{"noKeyMeansEnglishFile", "[Hlavne]\nZapamatatVelkost=1\n",
                             "english.kvl", kGerman, "english.kvl", "&Datei", " Gut "},
                    OpenCase{"chosenFileIsRead", "[hlavne]\njazykprogramu=de.kvl\n", "de.kvl",
                             kGerman, "de.kvl", "&Datei", " Gut "},
                    OpenCase{"chosenFileMissing", "[Hlavne]\nJazykProgramu=de.kvl\n", nullptr,
                             nullptr, "de.kvl", "&File", "     OK     "},
                    OpenCase{"builtInIgnoresItsFile", "[Hlavne]\nJazykProgramu=slovencina.kvl\n",
                             "slovencina.kvl", kGerman, "slovencina.kvl", "&Súbor", "     OK     "},
                    OpenCase{"builtInWithoutFile", "[Hlavne]\nJazykProgramu=slovencina.kvl\n",
                             nullptr, nullptr, "slovencina.kvl", "&Súbor", "     OK     "},
                    OpenCase{"capitalNameIsReadWithEnglishGaps",
                             "[Hlavne]\nJazykProgramu=Slovencina.kvl\n", "Slovencina.kvl",
                             "[Menu]\nmnSubor=&Súbor\n", "Slovencina.kvl", "&Súbor",
                             "     OK     "}),
    korvane::testing_support::ParamName());

TEST(OpeningTheLanguageBuiltIn, LeavesTheMessagesBuiltIn)
{
    QTemporaryDir dir;
    Messages messages;
    const InterfaceLanguage language =
        InterfaceLanguage::open(dir.path(), QStringLiteral("slovencina.kvl"), messages);
    // The built-in language also sets the messages to their built-in texts, not English.
    EXPECT_TRUE(language.file.isBuiltInLanguage());
    EXPECT_EQ(messages.text(Msg::TlAno), "     Áno     ");
    EXPECT_EQ(messages.text(Msg::HladanyText), "hľadaný text");
    EXPECT_EQ(
        language.texts.elementText(ElementWindow::Templates, "btnZrusit", ElementTextKind::Caption),
        "Zrušiť");
}

TEST(OpeningTheLanguageFails, UnreadableFileIsReportedAndTheTextsGoEnglish)
{
    QTemporaryDir dir;
    // A folder in the language file's place makes opening fail. The EFOpenError is returned in
    // openError, not thrown, and the texts fall back to English.
    ASSERT_TRUE(QDir(dir.path()).mkpath("lang/english.kvl"));
    Messages messages;
    const InterfaceLanguage language =
        InterfaceLanguage::open(dir.path(), QStringLiteral("english.kvl"), messages);
    ASSERT_TRUE(language.openError.has_value());
    EXPECT_EQ(language.openError->className(), "EFOpenError");
    EXPECT_EQ(language.file.fileName(), "english.kvl");
    EXPECT_EQ(messages.text(Msg::Chyba), "Error");
    EXPECT_EQ(language.texts.menuCaption("mnSubor"), "&File");
}

TEST(OpeningTheLanguageFails, UnreadableSettingsAreReportedAndTheDefaultIsUsed)
{
    QTemporaryDir dir;
    // A folder in place of settings.ini is reported in openError, and english.kvl is used as the
    // default.
    ASSERT_TRUE(QDir(dir.path()).mkpath("settings/settings.ini"));
    Messages messages;
    const InterfaceLanguage language = InterfaceLanguage::openFromSettings(dir.path(), messages);
    ASSERT_TRUE(language.openError.has_value());
    EXPECT_EQ(language.file.fileName(), "english.kvl");
    EXPECT_EQ(messages.text(Msg::Riadok), "Line");
}

} // namespace
