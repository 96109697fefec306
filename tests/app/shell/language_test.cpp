/*
 * Checks that the chosen language decides the captions of the menus, document tabs, status bar,
 * tool panel tabs and tool bar hints, and the toolkit's own dialogs. Each test builds a Program in
 * its own folder and writes the settings and language files with writeFile before createAndShow.
 * It then reads captions back from widgets found by object name. The parameterised suites run one
 * scenario over combinations of setting and file. The single tests cover partial or unreadable
 * files, missing toolkit catalogues and a first start that follows the desktop's locale variables.
 * The prompts Program records show whether any box was raised.
 */
#include "panels/tool_panel.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Reads a language file from the source tree's data/lang folder, so a test copies exactly the file
// that ships. A failed open is recorded as a test failure naming the file, and readAll on the
// closed file gives empty bytes, so the test runs on.
QByteArray shipped(const char *name)
{
    QFile f(QStringLiteral(KORVANE_SOURCE_DIR "/data/lang/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Finds the menu by object name and returns the text of the action that opens it, which is the
// caption in the menu bar. An unknown name dereferences null, so names must match the window's
// own.
QString menuCaption(TF &window, const char *name)
{
    return window.findChild<QMenu *>(QLatin1String(name))->menuAction()->text();
}

// One row of the language suite: the setting and file it starts with, and the captions the window
// must then show.
struct LanguageCase
{
    const char *name;
    QByteArray setting; // the settings line naming the language, empty for none
    const char *file;   // shipped file copied into lang/, or nullptr
    // Caption expected on the menu named mnSubor.
    QString fileMenu;
    // Caption of the first document tab; the expected window title is built from it as well.
    QString tab;
    // Expected text of the status bar's first part.
    QString status;
    // Caption expected on the tab that NewDocument adds.
    QString newTab;
    QStringList tabs; // the tool panel's tabs
};

// English tool panel captions in panel order; the whole list is compared, so both count and order
// matter.
const QStringList kEnglishTabs = {"Files", "Find", "HTML",       "CSS",
                                  "JS",    "PHP",  "Characters", "Colours"};

// Captions the tool panel shows when no language file supplies tab keys. The built-in Slovak rows
// expect them, and so does an English file that lacks those keys.
QStringList designedTabs()
{
    return {QStringLiteral("Súbory"),
            QStringLiteral("Nájsť"),
            "HTML",
            "CSS",
            "JS",
            "PHP",
            "Znak",
            "Farba"};
}

class LanguageTest : public testing::TestWithParam<LanguageCase>
{};

TEST_P(LanguageTest, MenusTabsAndStatusFollowTheChosenLanguage)
{
    const LanguageCase &c = GetParam();
    Program program;
    // The settings line is written only when the row names a language, so the noFileAtAll row
    // starts with no settings file at all.
    if (!c.setting.isEmpty()) {
        program.writeFile("settings/settings.ini",
                          "[Hlavne]\r\nJazykProgramu=" + c.setting + "\r\n");
    }
    // The language file is placed before createAndShow, because the language is read while the
    // window is created and shown.
    if (c.file) {
        program.writeFile(QStringLiteral("lang/") + QLatin1String(c.file), shipped(c.file));
    }
    TF &window = program.createAndShow();

    EXPECT_EQ(menuCaption(window, "mnSubor"), c.fileMenu);
    EXPECT_EQ(window.documents().caption(0), c.tab);
    EXPECT_EQ(window.statusText(0), c.status);
    // No row may prompt: a built-in language without its file is not worth a box.
    EXPECT_TRUE(program.prompts.asked.isEmpty());
    QStringList tabs;
    // Collects every tab caption in order so the list is compared in one step.
    for (int i = 0; i < window.toolPanel()->count(); ++i) {
        tabs.append(window.toolPanel()->tabText(i));
    }
    EXPECT_EQ(tabs, c.tabs);
    // The document strip shows its tab whether or not a language file renamed it.
    EXPECT_FALSE(window.findChild<QTabBar *>(QStringLiteral("Panely"))->geometry().isEmpty());
    // The untitled first document has no folder, so the title is its caption followed only by the
    // program suffix.
    EXPECT_EQ(window.windowTitle(), c.tab + QStringLiteral(" — Korvane"));
    // Every picture-only tool bar button is named by its hint in the language in force.
    const QList<QToolButton *> buttons =
        window.findChild<QToolBar *>(QStringLiteral("tbrHlavnaLista"))
            ->findChildren<QToolButton *>();
    // Counts the buttons that were checked. Requiring more than ten keeps a tool bar that lost its
    // actions from passing by checking nothing.
    int named = 0;
    for (QToolButton *button : buttons) {
        // Buttons with no action or an empty hint have nothing to be named by and are skipped.
        if (QAction *action = button->defaultAction(); action && !action->toolTip().isEmpty()) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                      action->toolTip())
                << action->objectName().toStdString();
            ++named;
        }
    }
    EXPECT_GT(named, 10);
    // The second tab takes the new-document name, which a language file may set apart from the
    // first tab's.
    window.documents().NewDocument();
    EXPECT_EQ(window.documents().caption(1), c.newTab);
}

// Both Slovak rows expect the same captions, with and without the shipped file, so the shipped
// file and the built-in strings must agree. The same holds for the two English rows.
INSTANTIATE_TEST_SUITE_P(
    Choices, LanguageTest,
    testing::Values(LanguageCase{"noFileAtAll", "", nullptr, "&File", "NewFile", "Line 1",
                                 "NewFile", kEnglishTabs},
                    LanguageCase{"shippedEnglish", "english.kvl", "english.kvl", "&File", "NewFile",
                                 "Line 1", "NewFile", kEnglishTabs},
                    LanguageCase{"builtInWithoutFile", "slovencina.kvl", nullptr,
                                 QStringLiteral("&Súbor"), "NovySubor", "Riadok 1", "NovySubor",
                                 designedTabs()},
                    LanguageCase{"shippedSlovak", "slovencina.kvl", "slovencina.kvl",
                                 QStringLiteral("&Súbor"), "NovySubor", "Riadok 1", "NovySubor",
                                 designedTabs()}),
    ParamName());

// A file written before the tabs could be translated leaves them as they were designed, whatever
// else it changes.
TEST(Language, AFileWithoutTheTabKeysKeepsTheDesignedTabs)
{
    Program program;
    // No settings file is written, yet this file named english.kvl is used, as the caption check
    // below shows.
    program.writeFile("lang/english.kvl", "[Menu]\r\nmnSubor=&Datei\r\n");
    TF &window = program.createAndShow();
    EXPECT_EQ(menuCaption(window, "mnSubor"), "&Datei");
    for (int i = 0; i < window.toolPanel()->count(); ++i) {
        EXPECT_EQ(window.toolPanel()->tabText(i), designedTabs()[i]);
    }
    // The settings dialog's pages of the same names are its own.
    auto *settings = window.findChild<QWidget *>("fmNastav");
    ASSERT_TRUE(settings);
    auto *filesPage = settings->findChild<QWidget *>("tbsSubory");
    ASSERT_TRUE(filesPage);
    // Walks up from the page to the first tab widget holding it, because the page may sit inside
    // other containers; the loop stops at that first ancestor.
    for (QWidget *p = filesPage->parentWidget(); p; p = p->parentWidget()) {
        if (auto *pages = qobject_cast<QTabWidget *>(p)) {
            // The dialog page keeps its English caption while the tool panel keeps the designed
            // one, so the two sets of tabs are named separately.
            EXPECT_EQ(pages->tabText(pages->indexOf(filesPage)), "Files");
            break;
        }
    }
}

TEST(Language, AFileWithOnlyTheFileMenuChangesOnlyThatCaption)
{
    Program program;
    // Lower-case section, upper-case key, spaces around the equals sign and a quoted value with a
    // trailing space. The expected caption shows that names match whatever their case, and that
    // the quotes are dropped while the inner space is kept.
    program.writeFile("lang/english.kvl", "[menu]\r\nMNSUBOR = \"&Dossier \"\r\n");
    TF &window = program.createAndShow();
    EXPECT_EQ(menuCaption(window, "mnSubor"), "&Dossier ");
    // Everything the file does not name keeps its English text: other menus, actions and button
    // hints.
    EXPECT_EQ(menuCaption(window, "mnUpravy"), "&Edit");
    EXPECT_EQ(window.action("mnNovy")->text(), "&New");
    EXPECT_EQ(window.findChild<QToolButton *>("btnPrvyPanel")->toolTip(), "Go To First Tab");
}

TEST(Language, TheFirstTabTakesTheFilesNameForNewTabs)
{
    Program program;
    // NovyPanel names only the first tab and NovySubor names the tabs added later.
    program.writeFile("lang/english.kvl",
                      "[Komponenty]\r\nNovyPanel=First\r\n[Premenne]\r\nNovySubor=Later\r\n");
    TF &window = program.createAndShow();
    EXPECT_EQ(window.documents().caption(0), "First");
    window.documents().NewDocument();
    EXPECT_EQ(window.documents().caption(1), "Later");
}

TEST(Language, UnreadableFileIsReportedAndTheProgramRunsInEnglish)
{
    Program program;
    // A folder made at the file's path exists but cannot be read as a file, which drives the
    // unreadable-file path.
    QDir().mkpath(program.path("lang/english.kvl"));
    TF &window = program.createAndShow();
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    const MessageBoxSpec box = program.prompts.boxes().first();
    EXPECT_EQ(box.caption, "Error");
    // The message for a file that cannot be opened comes first, followed by a carriage return
    // before the detail.
    EXPECT_TRUE(box.text.startsWith(window.messages().text(Msg::NemoznoOtvoritSubor) + "\r"));
    // After the failure the captions fall back to English.
    EXPECT_EQ(menuCaption(window, "mnSubor"), "&File");
}

// A language file that cannot be read is reported, and the start steps after it still run: the
// settings are read and applied, and the close writes back what the user had, not defaults.
TEST(Language, AnUnreadableLanguageLeavesTheSettingsAsTheUserHadThem)
{
    Program program;
    // The setting names the broken file and also hides the right panel, so the test can see
    // whether the later settings were still applied.
    program.writeFile(
        "settings/settings.ini",
        "[Hlavne]\r\nJazykProgramu=broken.kvl\r\n[PanelNastroje]\r\nZobrazitPravyPanel=0\r\n");
    QDir().mkpath(program.path("lang/broken.kvl"));
    TF &window = program.createAndShow();
    EXPECT_EQ(program.prompts.boxes().size(), 1);
    // The unchecked action shows that the stored panel setting was applied after the language
    // failed.
    EXPECT_FALSE(window.action("mnPravyPanel")->isChecked());
    EXPECT_TRUE(window.close());
    QFile settings(program.path("settings/settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Closing writes the settings back, and the user's zero survives instead of a default.
    EXPECT_TRUE(settings.readAll().contains("ZobrazitPravyPanel=0"));
}

TEST(Language, ToolButtonHintsComeFromTheCatalogue)
{
    Program program;
    program.writeFile("settings/settings.ini", "[Hlavne]\r\nJazykProgramu=slovencina.kvl\r\n");
    TF &window = program.createAndShow();
    EXPECT_EQ(window.findChild<QAction *>("tbtNovySubor")->toolTip(), QStringLiteral("Nový súbor"));
    // A second Program without settings gets the English hint, so each window takes hints from its
    // own language.
    Program english;
    TF &englishWindow = english.createAndShow();
    EXPECT_EQ(englishWindow.findChild<QAction *>("tbtNovySubor")->toolTip(), "New File");
}

// The toolkit's own dialogs follow the language the window opened, for as long as it lives.
struct ToolkitCase
{
    const char *name;
    QByteArray setting;    // the language chosen, empty for none
    QByteArray file;       // written to lang/<setting>; "shipped" copies data/lang/<setting>
    const char *catalogue; // the toolkit catalogue the row needs, or nullptr
    QString open;          // the file dialog's Open button
};

class ToolkitLanguage : public testing::TestWithParam<ToolkitCase>
{};

TEST_P(ToolkitLanguage, FollowsTheLanguageOfTheWindow)
{
    const ToolkitCase &c = GetParam();
    // A row that needs a toolkit catalogue is skipped when the catalogue is not installed, so the
    // report names the cause instead of failing on an English caption.
    if (c.catalogue &&
        !QFile::exists(QDir(ToolkitTranslation::defaultFolder()).filePath(c.catalogue))) {
        GTEST_SKIP() << c.catalogue << " is not in "
                     << ToolkitTranslation::defaultFolder().toStdString()
                     << ": install qt6-translations-l10n (scripts/ensure-packages.sh does)";
    }
    // Asks the toolkit for the file dialog's Open button text. The answer depends on whichever
    // toolkit translator is installed at the moment of the call.
    const auto open = [] { return QCoreApplication::translate("QFileDialog", "&Open"); };
    {
        // The Program lives in its own block so that its window, and whatever translator it
        // installed, are gone before the last check.
        Program program;
        if (!c.setting.isEmpty()) {
            program.writeFile("settings/settings.ini",
                              "[Hlavne]\r\nJazykProgramu=" + c.setting + "\r\n");
        }
        if (!c.file.isEmpty()) {
            // The value "shipped" copies the real file of the same name; any other text is written
            // as the file's content.
            program.writeFile(QStringLiteral("lang/") + QString::fromUtf8(c.setting),
                              c.file == "shipped" ? shipped(c.setting.constData()) : c.file);
        }
        program.createAndShow();
        EXPECT_EQ(open(), c.open);
        // Neither a missing catalogue nor a strange code is worth a word.
        EXPECT_TRUE(program.prompts.asked.isEmpty());
    }
    // Once the Program is destroyed, the toolkit is back to its untranslated text, so the
    // translator does not outlive the window.
    EXPECT_EQ(open(), "&Open");
}

// A code names the toolkit catalogue, as the cs row loading qtbase_cs.qm shows. With no code, an
// unknown code or a code holding a path, the dialogs stay English. None of these rows raises a
// prompt.
INSTANTIATE_TEST_SUITE_P(
    Choices, ToolkitLanguage,
    testing::Values(
        ToolkitCase{"noFileAtAll", "", "", nullptr, "&Open"},
        ToolkitCase{"shippedEnglish", "english.kvl", "shipped", nullptr, "&Open"},
        ToolkitCase{"builtInSlovak", "slovencina.kvl", "", "qtbase_sk.qm",
                    QStringLiteral("&Otvoriť")},
        ToolkitCase{"czechFile", "cestina.kvl", "[Jazyk]\r\nNazov=Čeština\r\nKod=cs\r\n",
                    "qtbase_cs.qm", QStringLiteral("&Otevřít")},
        ToolkitCase{"fileWithoutCode", "cestina.kvl", "[Jazyk]\r\nNazov=Čeština\r\n", nullptr,
                    "&Open"},
        ToolkitCase{"codeWithoutCatalogue", "x.kvl", "[Jazyk]\r\nKod=xx\r\n", nullptr, "&Open"},
        ToolkitCase{"codeNamingAPath", "x.kvl", "[Jazyk]\r\nKod=../translations/qtbase_sk\r\n",
                    nullptr, "&Open"}),
    ParamName());

TEST(ToolkitLanguageMissing, WithoutTheToolkitsCatalogueTheWindowIsSlovakAndItsDialogsEnglish)
{
    // An empty temporary folder takes the place of the toolkit's translation folder, so no
    // catalogue can be found.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    Program program;
    program.toolkitTranslations = empty.path();
    program.writeFile("settings/settings.ini", "[Hlavne]\r\nJazykProgramu=slovencina.kvl\r\n");
    TF &window = program.createAndShow();
    EXPECT_EQ(menuCaption(window, "mnSubor"), QStringLiteral("&Súbor"));
    // The window is Slovak while the toolkit dialog stays English, and the missing catalogue is
    // not reported.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");
    EXPECT_TRUE(program.prompts.asked.isEmpty());
}

} // namespace

namespace {

// A first start speaks the desktop's language; a language once stored is kept whatever it says.
TEST(FirstStartLanguage, FollowsTheDesktopUntilALanguageIsStored)
{
    // Keeps the three locale variables so the guard below can put them back.
    QList<QByteArray> saved;
    for (const char *n : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        saved.append(qgetenv(n));
    }
    // The guard runs at scope exit, including when an ASSERT returns early, so later tests see the
    // original environment.
    const auto restore = qScopeGuard([&saved] {
        qputenv("LC_ALL", saved[0]);
        qputenv("LC_MESSAGES", saved[1]);
        qputenv("LANG", saved[2]);
    });
    // LC_ALL and LC_MESSAGES are emptied because they take precedence over LANG, which leaves LANG
    // alone to decide.
    qputenv("LC_ALL", "");
    qputenv("LC_MESSAGES", "");
    qputenv("LANG", "sk_SK.UTF-8");

    // Without a settings file this is a first start, so the desktop's Slovak is used.
    Program first;
    TF &window = first.createAndShow();
    EXPECT_EQ(menuCaption(window, "mnSubor"), QStringLiteral("&Súbor"));
    QFile ini(first.path("settings/settings.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The choice is already on disk right after start, before any close.
    EXPECT_TRUE(ini.readAll().contains("JazykProgramu=slovencina.kvl"));

    Program stored;
    // A stored English choice is kept even though the desktop still says Slovak.
    stored.writeFile("settings/settings.ini", "[Hlavne]\r\nJazykProgramu=english.kvl\r\n");
    EXPECT_EQ(menuCaption(stored.createAndShow(), "mnSubor"), QStringLiteral("&File"));
}

} // namespace
