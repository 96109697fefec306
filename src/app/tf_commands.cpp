// The command surface: every menu, pop-up and tool bar row of the main window with what it runs.
#include "app/tf.h"

#include "app/command_table.h"
#include "app/editing_aid_commands.h"
#include "app/file_form_commands.h"
#include "core/settings/highlighter_choice.h"
#include "core/text/case_mapping.h"
#include "dialogs/about_box.h"
#include "dialogs/browser_preview.h"
#include "dialogs/document_printing.h"
#include "panels/characters_page.h"
#include "panels/colours_page.h"
#include "panels/css_page.h"
#include "panels/html_page.h"
#include "panels/outline_page.h"
#include "panels/search_page.h"
#include "panels/tool_panel.h"
#include "platform/source_editor.h"
#include "platform/source_printer.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>

#include <algorithm>
#include <iterator>

namespace korvane {

namespace {

// The recent-file items in menu order: item n is at index n - 1.
constexpr const char *kRecentItems[] = {
    "mnNedavnySubor1", "mnNedavnySubor2", "mnNedavnySubor3", "mnNedavnySubor4", "mnNedavnySubor5",
    "mnNedavnySubor6", "mnNedavnySubor7", "mnNedavnySubor8", "mnNedavnySubor9", "mnNedavnySubor10",
};
// The count must equal RecentFiles::MenuItems, since the loops below index this table for n from 1
// to MenuItems.
static_assert(std::size(kRecentItems) == RecentFiles::MenuItems);

// The browsers of the preview menu: their captions are the browsers' names in every language.
struct BrowserItem
{
    // The action's name, used for its row and to find the action again when the caption is set.
    const char *name;
    // Set in buildMenus over whatever caption the table gave the action.
    const char *caption;
    // The settings field holding this browser's path, read at each click through settings().*path.
    QString SettingsModel::*path;
};
// Each entry becomes a row in mnNahlad and gets its fixed caption in buildMenus.
constexpr BrowserItem kBrowsers[] = {
    {"mnInternetExplorer", "Internet Explorer", &SettingsModel::fneInternetExplorer},
    {"mnMozillaFirefox", "Mozilla Firefox", &SettingsModel::fneMozillaFirefox},
    {"mnOpera", "Opera", &SettingsModel::fneOpera},
    {"mnNetscape", "Netscape", &SettingsModel::fneNetscape},
};

} // namespace

// Builds every row the command table adds: a two-part row declares a menu-bar or pop-up menu, a
// row without an operation, such as mnUpravitOznacenyText, is a submenu that later rows name as
// their menu, and ToolBar rows become buttons. The rows of other files are appended last.
std::vector<CommandRow> TF::commandRows()
{
    using namespace CommandPlace;
    // Copied into locals so the handlers capture these pointers rather than the window;
    // buildLayout has set them before the menus are built.
    DocumentTabs *docs = m_documents;
    DocumentFiles *files = m_files;
    SourceEditor *kod = m_kod;
    // A tool bar button runs the menu command of the same operation.
    const auto same = [this](const char *command) {
        // The name is looked up at each click, so the button follows whatever the menu command
        // does then.
        return [this, command] { m_commands->trigger(QLatin1String(command)); };
    };
    // The printer keeps what its dialogs chose for the whole run; the commands own it.
    auto printer = std::make_shared<SourcePrinter>();
    // Paper is white: a page coloured for a dark screen prints with the user's light schemes.
    auto printing = std::make_shared<DocumentPrinting>(
        *m_context.prompts, *printer, [this] { return m_settings.schemesOf(SchemeSet::Light); });
    // The preview reads the browser paths of the settings as they stand at the click.
    auto preview = std::make_shared<BrowserPreview>(m_context.programFolder, *m_context.launcher,
                                                    *m_context.system);
    // previewIn builds the handler for one browser; the browser function is called at the click,
    // so a changed path takes effect without rebuilding the rows.
    const auto previewIn = [this, preview](std::function<QString()> browser) {
        return [this, preview, browser] {
            const Document &document = m_documents->current();
            // The tag is fetched at each click, not here: the recovery owner that gives it is made
            // at the end of the constructor, after the menus.
            preview->setOwnerTag(instanceTag());
            // The editor's bytes are sent with the document's encoding; a document without a file
            // passes an empty file name.
            preview->PreviewInBrowser(browser(), {m_kod->bytes(),
                                                  document.hasFile ? document.fileName : QString(),
                                                  document.form.encoding});
        };
    };
    // Each printing row also captures printer, so the printer lives as long as any command holding
    // printing.
    std::vector<CommandRow> rows = {
        {MenuBar, "mnSubor"},
        {"mnSubor", "mnNovy", Qt::CTRL | Qt::Key_N, [docs] { docs->NewDocument(); }, 0},
        {"mnSubor", "mnNovyPredl", {}, [this] { mnNovyPredlClick(); }, 0},
        {"mnSubor", "mnOtvorit", Qt::CTRL | Qt::Key_O, [files] { files->OpenWithDialog(); }, 1},
        {"mnSubor", "mnOtvoritNedavny", {}, {}, 1},
        {"mnSubor", "mnZnovuNacitat", {}, [files] { files->ReloadDocument(); }, 1},
        {"mnSubor", "mnZnovuOtvoritSKodovanim", {}, {}, 1},
        {"mnSubor", "mnUlozit", Qt::CTRL | Qt::Key_S, [files] { files->SaveDocument(); }, 2},
        {"mnSubor", "mnUlozitAko", Qt::CTRL | Qt::Key_E, [files] { files->SaveDocumentAs(); }, 2},
        {"mnSubor", "mnUlozitVsetky", {}, [files] { files->SaveAllDocuments(); }, 2},
        {"mnSubor", "mnUlozitSKodovanim", {}, {}, 2},
        {"mnSubor", "mnKonceRiadkov", {}, {}, 2},
        {"mnSubor", "mnNastaveniaTlace", {}, [printer, printing] { printing->PrinterSetup(); }, 3},
        {"mnSubor", "mnTlacit", Qt::CTRL | Qt::Key_P,
         [this, printer, printing] { printing->Print(*m_kod); }, 3},
        {"mnSubor", "mnZastavitTlac", {}, [printer, printing] { printing->StopPrinting(); }, 3},
        {"mnSubor", "mnZatvorit", Qt::CTRL | Qt::Key_F4, [files] { files->CloseDocument(); }, 4},
        {"mnSubor", "mnZatvoritVsetky", {}, [files] { files->CloseAllDocuments(); }, 4},
        {"mnSubor", "mnKoniec", Qt::ALT | Qt::Key_F4, [this] { ExitProgram(); }, 5},

        {MenuBar, "mnUpravy"},
        {"mnUpravy", "mnSpat", Qt::CTRL | Qt::Key_Z, [docs] { docs->Undo(true); }, 0},
        {"mnUpravy", "mnDopredu", Qt::CTRL | Qt::Key_Y, [docs] { docs->Redo(); }, 0},
        {"mnUpravy", "mnVystrihnut", Qt::CTRL | Qt::Key_X, [kod] { kod->cutToClipboard(); }, 1},
        {"mnUpravy", "mnKopirovat", Qt::CTRL | Qt::Key_C, [kod] { kod->copyToClipboard(); }, 1},
        {"mnUpravy", "mnPrilepit", Qt::CTRL | Qt::Key_V, [kod] { kod->pasteFromClipboard(); }, 1},
        {"mnUpravy", "mnOznacZatvorkyPriKurzore", {}, [this] { MarkBracketsAtCursor(); }, 2},
        {"mnUpravy", "mnOznacitVsetko", Qt::CTRL | Qt::Key_A, [kod] { kod->selectEverything(); },
         2},
        {"mnUpravy", "mnUpravitOznacenyText", {}, {}, 2},
        {"mnUpravitOznacenyText",
         "mnMalePismena",
         {},
         [this] { convertSelection(toLowerKeepingLength); }},
        {"mnUpravitOznacenyText",
         "mnVelkePismena",
         {},
         [this] { convertSelection(toUpperKeepingLength); }},
        {"mnUpravitOznacenyText", "mnOdsadit", {}, [kod] { kod->indentSelectedLines(); }},
        {"mnUpravitOznacenyText", "mnZrusitOdsadenie", {}, [kod] { kod->unindentSelectedLines(); }},
        {"mnUpravy",
         "mnZmazat",
         {},
         [kod] {
             // Delete removes only a selection, by replacing it with empty text; with nothing
             // selected the command does nothing.
             if (kod->hasSelection()) {
                 kod->insertAtCursor(QString());
             }
         },
         2},
        {"mnUpravy", "mnHladat", Qt::CTRL | Qt::Key_F, [this] { searchPage()->ShowSearchPage(); },
         3},
        {"mnUpravy", "mnHladatDalej", Qt::Key_F3, [this] { searchPage()->btnHladatDalejClick(); },
         3},
        {"mnUpravy", "mnNahradit", Qt::CTRL | Qt::Key_H,
         [this] { searchPage()->ShowReplacePage(); }, 3},
        {"mnUpravy", "mnIstNaRiadok", Qt::CTRL | Qt::Key_G, [this] { searchPage()->GoToLine(); },
         3},

        {MenuBar, "mnZobrazit"},
        {"mnZobrazit", "mnHlavnyPanelSNastrojmi", {}, [this] { ApplyToolBarVisibility(); }, 0},
        {"mnZobrazit", "mnPravyPanel", {}, [this] { ApplyRightPanelVisibility(); }, 0},
        {"mnZobrazit", "mnPrvyDokument", {}, [docs] { docs->GoToFirstDocument(); }, 1},
        {"mnZobrazit", "mnPredchadzajuciSubor", {}, [docs] { docs->GoToPreviousDocument(); }, 1},
        {"mnZobrazit", "mnStrednyDokument", {}, [docs] { docs->GoToMiddleDocument(); }, 1},
        {"mnZobrazit", "mnNasledujuciSubor", {}, [docs] { docs->GoToNextDocument(); }, 1},
        {"mnZobrazit", "mnPoslednyDokument", {}, [docs] { docs->GoToLastDocument(); }, 1},

        {MenuBar, "mnVlozit"},
        {"mnVlozit", "mnVlozitTextZoSuboru", {}, [this] { mnVlozitTextZoSuboruClick(); }, 0},
        {"mnVlozit",
         "mnVlozitHTML",
         {},
         [this] { ShowToolPage(toolPanel()->page<HtmlPage>()); },
         0},
        {"mnVlozit", "mnVlozitCSS", {}, [this] { ShowToolPage(toolPanel()->page<CssPage>()); }, 0},
        {"mnVlozit",
         "mnVlozitObjektUdalostScriptov",
         {},
         [this] { ShowToolPage(toolPanel()->page<ScriptPage>()); },
         0},
        {"mnVlozit", "mnVlozitPHP", {}, [this] { ShowToolPage(toolPanel()->page<PhpPage>()); }, 0},
        {"mnVlozit", "mnVlozitPoznamku", {}, [this] { OpenInsertDialog("tbsPoznamka"); }, 1},
        {"mnVlozit", "mnVlozitOdkaz", {}, [this] { OpenInsertDialog("tbsOdkaz"); }, 1},
        {"mnVlozit", "mnVlozitObrazok", {}, [this] { OpenInsertDialog("tbsObrazok"); }, 1},
        {"mnVlozit", "mnVlozitFormular", {}, [this] { OpenInsertDialog("tbsFormular"); }, 1},
        {"mnVlozit", "mnVlozitTabulku", {}, [this] { OpenInsertDialog("tbsTabulka"); }, 1},
        {"mnVlozit", "mnVlozitMetaInfo", {}, [this] { OpenInsertDialog("tbsMetaInfo"); }, 1},
        {MenuBar, "mnNastroje"},
        {"mnNastroje",
         "mnMapaZnakov",
         {},
         [this] { ShowToolPage(toolPanel()->page<CharactersPage>()); }},
        {"mnNastroje",
         "mnVyberFarby",
         {},
         [this] { ShowToolPage(toolPanel()->page<ColoursPage>()); }},
        {"mnNastroje", "mnNastavenia", {}, [this] { OpenSettingsDialog(); }, 0},
        {MenuBar, "mnNahlad"},
        {"mnNahlad", "mnSystemovyPrehliadac", Qt::Key_F9,
         previewIn([] { return BrowserPreview::systemBrowser(); }), 0},
        {MenuBar, "mnPomocnik"},
        {"mnPomocnik", "mnTemyPomocnika", {}, [preview] { preview->ShowHelp(); }},
        {"mnPomocnik", "mnOPrograme", {}, [this] { ShowAbout(*m_context.prompts, m_messages); }},

        {PopUp, "pmPanelov"},
        {"pmPanelov", "pmNovy", {}, [docs] { docs->NewDocument(); }},
        {"pmPanelov", "pmUlozit", {}, [files] { files->SaveDocument(); }},
        {"pmPanelov", "pmZatvorit", {}, [files] { files->CloseDocument(); }},
        {"pmPanelov", "pmZatvoritVsetky", {}, [files] { files->CloseAllDocuments(); }},

        {PopUp, "pmTextu"},
        {"pmTextu", "pmSpat", {}, [docs] { docs->Undo(true); }, 0},
        {"pmTextu", "pmDopredu", {}, [docs] { docs->Redo(); }, 0},
        {"pmTextu", "pmVystrihnut", {}, [kod] { kod->cutToClipboard(); }, 1},
        {"pmTextu", "pmKopirovat", {}, [kod] { kod->copyToClipboard(); }, 1},
        {"pmTextu", "pmPrilepit", {}, [kod] { kod->pasteFromClipboard(); }, 1},
        {"pmTextu", "pmOznacitVsetko", {}, [kod] { kod->selectEverything(); }, 2},

        {ToolBar, "tbtNovySubor", {}, same("mnNovy"), 1},
        {ToolBar, "tbtOtvoritSubor", {}, same("mnOtvorit"), 1},
        {ToolBar, "tbtUlozitSubor", {}, same("mnUlozit"), 1},
        {ToolBar, "tbtUlozitAko", {}, same("mnUlozitAko"), 1},
        {ToolBar, "tbtZatvoritSubor", {}, same("mnZatvorit"), 1},
        {ToolBar, "tbtSpat", {}, same("mnSpat"), 2},
        {ToolBar, "tbtDopredu", {}, same("mnDopredu"), 2},
        {ToolBar, "tbtVystrihnut", {}, same("mnVystrihnut"), 2},
        {ToolBar, "tbtKopirovat", {}, same("mnKopirovat"), 2},
        {ToolBar, "tbtPrilepit", {}, same("mnPrilepit"), 2},
        {ToolBar, "tbtHladat", {}, same("mnHladat"), 2},
        {ToolBar, "tbtNastavenia", {}, same("mnNastavenia"), 3},
    };
    // Each browser row reads its path member from the current settings at the click, through the
    // same previewIn as the system browser.
    for (const BrowserItem &b : kBrowsers) {
        rows.push_back({"mnNahlad",
                        b.name,
                        {},
                        previewIn([this, path = b.path] { return settings().*path; }),
                        1});
    }
    // One row per recent item, in the mnOtvoritNedavny submenu; n is the 1-based position passed
    // to OpenRecent.
    for (int n = 1; n <= RecentFiles::MenuItems; ++n) {
        rows.push_back(
            {"mnOtvoritNedavny", kRecentItems[n - 1], {}, [files, n] { files->OpenRecent(n); }});
    }
    // The file-form and editing-aid rows from their own files go last, moved in rather than
    // copied.
    std::ranges::move(fileFormCommandRows(*m_files), std::back_inserter(rows));
    std::ranges::move(editingAidCommandRows(*this, *m_kod, m_settings), std::back_inserter(rows));
    return rows;
}

// Makes the command table from the rows and then adjusts actions that must already exist: extra
// keys, fixed captions, hidden recent items, checkable view items and the context menus. The
// highlighter box goes on the tool bar after the buttons, and the editor is told the command keys
// last.
void TF::buildMenus()
{
    // The table puts buttons on m_tbrHlavnaLista, made in buildLayout, and reports command errors
    // to m_errors.
    m_commands = new CommandTable(this, m_tbrHlavnaLista, m_errors);
    m_commands->add(commandRows());

    // The recent submenu starts disabled; refreshRecentMenu enables it when the recent list says
    // so.
    action(QStringLiteral("mnOtvoritNedavny"))->setEnabled(false);
    // The keys every desktop editor moves between documents and closes one with, beside ours;
    // they go round from the last document to the first and back, as the menu's do not.
    const auto alsoKeys = [this](const char *command, QList<QKeySequence> more) {
        // Adds the keys to those the table set, so the original shortcut still works.
        QAction *a = action(QLatin1String(command));
        a->setShortcuts(a->shortcuts() + more);
    };
    DocumentTabs *docs = m_documents;
    // Commands in no menu, with setShortcuts replacing rather than adding; Qt reports Shift+Tab as
    // Backtab, hence the Backtab keys for the previous document.
    addCommand("", "cycleNextDocument", {}, [docs] { docs->cycleDocuments(1); })
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    addCommand("", "cyclePreviousDocument", {}, [docs] { docs->cycleDocuments(-1); })
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                        QKeySequence(Qt::CTRL | Qt::Key_Backtab),
                        QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    // Ctrl+W closes as well as Ctrl+F4, and Ctrl+Shift+S saves as well as Ctrl+E.
    alsoKeys("mnZatvorit", {QKeySequence(Qt::CTRL | Qt::Key_W)});
    alsoKeys("mnUlozitAko", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    setUpEditingAidCommands(*m_commands);
    // A close asked for from the tabs runs the same guarded close as the menu command.
    connect(m_documents, &DocumentTabs::closeWanted, this,
            [this] { guarded([this] { m_files->CloseDocument(); }); });
    for (const BrowserItem &b : kBrowsers) {
        // The browser names replace any caption the table gave these actions.
        action(QLatin1String(b.name))->setText(QLatin1String(b.caption));
    }
    captionFileFormCommands(*m_commands);
    followFileForm(*m_commands, *m_files, *m_documents);
    // Each recent item gets a placeholder caption N1, N2 and so on and stays hidden until
    // refreshRecentMenu fills and shows it.
    for (int n = 1; n <= RecentFiles::MenuItems; ++n) {
        QAction *item = action(QLatin1String(kRecentItems[n - 1]));
        item->setText(QStringLiteral("N%1").arg(n));
        item->setVisible(false);
    }
    // The tool bar and the right panel start shown, so their view items start checked.
    for (const char *check : {"mnHlavnyPanelSNastrojmi", "mnPravyPanel"}) {
        action(QLatin1String(check))->setCheckable(true);
        action(QLatin1String(check))->setChecked(true);
    }
    QTabBar *tabs = m_documents->tabBar();
    // customContextMenuRequested gives a point in the tab bar's coordinates, so it is mapped to
    // the screen before the pop-up opens.
    connect(tabs, &QWidget::customContextMenuRequested, this, [this, tabs](const QPoint &at) {
        m_commands->menu(QStringLiteral("pmPanelov"))->popup(tabs->mapToGlobal(at));
    });
    // The editor's point goes to popup unchanged, so contextMenuWanted must give it in screen
    // coordinates.
    connect(m_kod, &SourceEditor::contextMenuWanted, this,
            [this](const QPoint &at) { m_commands->menu(QStringLiteral("pmTextu"))->popup(at); });

    m_tbrHlavnaLista->addSeparator();
    // The box lists the highlighters in enum order, so an index is a Highlighter value; it starts
    // on Html.
    m_cmbAktualnyZvyraznovac = new QComboBox(m_tbrHlavnaLista);
    m_cmbAktualnyZvyraznovac->setObjectName(QStringLiteral("cmbAktualnyZvyraznovac"));
    m_cmbAktualnyZvyraznovac->setFixedWidth(157);
    m_cmbAktualnyZvyraznovac->addItems(highlighterItemTexts(QString()));
    m_cmbAktualnyZvyraznovac->setCurrentIndex(int(Highlighter::Html));
    m_tbrHlavnaLista->addWidget(m_cmbAktualnyZvyraznovac);
    // activated fires only on a user's choice, so setting the index from code does not loop back
    // into the change handler.
    connect(m_cmbAktualnyZvyraznovac, &QComboBox::activated, this,
            [this] { guarded([this] { cmbAktualnyZvyraznovacChange(); }); });

    // Called last, so the keys given include the cycling keys and the extra shortcuts added above.
    m_kod->releaseKeys(m_commands->keys());
}

void TF::wireFiles()
{
    // A document newly bound to a file gets the highlighter for its extension.
    connect(m_files, &DocumentFiles::fileBound, this, [this] { ChooseHighlighterByExtension(); });
    connect(m_files, &DocumentFiles::recentChanged, this, [this] { refreshRecentMenu(); });
}

// Updates the submenu's enabled state and each item's caption and visibility from the recent list.
void TF::refreshRecentMenu()
{
    const RecentFiles &recent = m_files->recent();
    action(QStringLiteral("mnOtvoritNedavny"))->setEnabled(recent.menuEnabled());
    for (int n = 1; n <= RecentFiles::MenuItems; ++n) {
        QAction *item = action(QLatin1String(kRecentItems[n - 1]));
        const RecentMenuItem &shown = recent.menuItem(n);
        // Each & in a file name is doubled so Qt shows it rather than taking it as a mnemonic
        // marker.
        item->setText(QString(shown.caption).replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setVisible(shown.visible);
    }
}

QAction *TF::addCommand(const char *menu, const char *name, const QKeySequence &shortcut,
                        std::function<void()> operation)
{
    // The menu name goes over as Latin-1 text; an empty name puts the action in no menu.
    return m_commands->addCommand(QLatin1String(menu), name, shortcut, std::move(operation));
}

QAction *TF::action(const QString &name) const
{
    return m_commands->action(name);
}

} // namespace korvane
