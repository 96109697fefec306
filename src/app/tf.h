#pragma once

#include "app/command_table.h"
#include "app/document_files.h"
#include "app/document_recovery.h"
#include "app/document_session.h"
#include "app/document_tabs.h"
#include "app/error_reporter.h"
#include "app/program_context.h"
#include "core/l10n/interface_language.h"
#include "core/l10n/messages.h"
#include "core/settings/program_settings.h"
#include "platform/toolkit_translation.h"
#include "windows/window_services.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QKeyEvent;
class QToolBar;

namespace korvane {

class CaretStatus;
class WindowTitleFollower;
class SourceEditor;
class SearchPage;
class ToolPage;
class ToolPanel;
class ToolPanelSplitter;
class TfmNastav;
class TfmPredlohy;
class TfmVkladat;

// The main window: menus, tool bar, the document tabs over the one shared editor, the tool panel
// and the status bar. It builds the frame and wires the owners (documents, files, recovery,
// commands, tool pages, settings). Split by concern: tf.cpp (frame and lifecycle),
// tf_commands.cpp, tf_edit.cpp, tf_insert.cpp, tf_settings.cpp.
class TF : public QMainWindow
{
    Q_OBJECT

public:
    explicit TF(ProgramContext context, QWidget *parent = nullptr);
    ~TF() override;

    // The owners the window wires: the documents and tabs, their files, the recovery copies.
    DocumentTabs &documents() const { return *m_documents; }
    DocumentFiles &files() const { return *m_files; }
    DocumentRecovery &recovery() const { return *m_recovery; }
    // The files kept for the next start at a normal end.
    DocumentSession &session() const { return *m_session; }

    // Inserts at the caret as one edit and gives the editor the focus.
    void InsertAtCursor(const QString &text);
    // Brings the right panel back and shows `page`, moving the focus between its two controls.
    void ShowToolPage(ToolPage *page);
    // The search page: find, replace and go to line.
    SearchPage *searchPage() const;
    TfmVkladat *insertDialog() const { return m_fmVkladat; }
    TfmPredlohy *templatesDialog() const { return m_fmPredlohy; }

    // Settings and colouring (tf_settings.cpp).
    void cmbAktualnyZvyraznovacChange();
    // Chooses the current document's colouring by its file name and applies it.
    void ChooseHighlighterByExtension();
    const SettingsModel &settings() const { return m_settings.model(); }
    ProgramSettings &programSettings() { return m_settings; }
    TfmNastav *settingsDialog() const { return m_fmNastav; }
    // Disables the window and shows the settings dialog.
    void OpenSettingsDialog();
    // The settings dialog's buttons: code 0 cancel, 1 apply, 2 OK.
    void AplikaciaUserInput(QObject *sender, int code);
    // Asks to save the documents, starts the program again without arguments and ends this run
    // without the close steps; a refused question or a failed start leaves the window usable.
    void RestartProgram();

    // Shows the caret on the status bar and stores it in the current document's caret history.
    void UpdateStatusBar() { m_documents->recordCaret(); }
    void ExitProgram();
    // SIGTERM or SIGHUP: ends as closing the window does, without questions, keeping the copies.
    void EndOnSignal();

    // Runs a command or handler so that any error ends in the error report.
    template<class F>
    void guarded(F &&f)
    {
        m_errors.run(std::forward<F>(f));
    }
    // Adds a command outside the table: an action named `name` (its caption from the menu
    // catalogue) in the menu of that name, or in none, that runs `operation` through the guard.
    QAction *addCommand(const char *menu, const char *name, const QKeySequence &shortcut,
                        std::function<void()> operation);
    // The command or menu of that name; nullptr when there is none.
    QAction *action(const QString &name) const;

    SourceEditor *editor() const { return m_kod; }
    ToolPanel *toolPanel() const { return m_pgcNastroje; }
    QString statusText(int panel) const;
    Messages &messages() { return m_messages; }
    // The interface texts in force: built in until the language step loads a file.
    const InterfaceTexts &interfaceTexts() const { return m_texts; }
    // The language file opened at the first show, kept for the whole run.
    const LanguageFile *languageFile() const { return m_language ? &m_language->file : nullptr; }
    const ErrorReporter &errors() const { return m_errors; }
    const QString &programFolder() const { return m_context.programFolder; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Files dragged from a file manager open as documents wherever they are dropped.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Back in the window: files changed on disk by other programs are asked about.
    void changeEvent(QEvent *event) override;

private:
    void buildLayout();
    void wireFiles();
    // Exit and restart: the copies go, then the event loop ends.
    void endNormally();
    // At an end: the open files kept for the next start, or nothing kept when the user does not
    // want them back.
    void keepSession();
    DocumentFiles::Guard eachGuarded();
    // The running program's tag: its recovery copies and preview pages are named after it.
    QString instanceTag() const { return m_recovery->instanceTag(); }
    void buildMenus();
    // Every menu, pop-up and tool bar row of the window (tf_commands.cpp).
    std::vector<CommandRow> commandRows();
    void refreshRecentMenu();
    void buildInsertDialogs();
    void buildSettingsDialog();
    void wireEditor();
    void FCreate();
    void FShow();
    bool FCloseQuery();
    void FClose();
    void FHide();
    void CheckSettingsFilesWritable();
    void OpenInterfaceLanguage();
    void ApplyEditorSettings();
    // The desktop's palette changed: the editor's colours follow it, and the schemes too when
    // they follow the desktop's lightness.
    void followDesktopPalette();
    // The values the window holds while it runs (placement, panels), for the settings passes.
    void wireSettings();
    void loadWindowValues(const SettingsModel &s);
    void storeWindowValues(SettingsModel &s) const;
    void showHighlighter(Highlighter highlighter);

    // Editing commands (tf_edit.cpp).
    void MarkBracketsAtCursor();
    // The selection's text changed by `convert` (lower or upper case) where it stands.
    void convertSelection(QString (*convert)(QStringView));
    void ApplyToolBarVisibility();
    void ApplyRightPanelVisibility();
    void showRightPanel();
    // The insert dialog on the named page ("tbsPoznamka" ... "tbsMetaInfo"), templates and a
    // file's text (tf_insert.cpp).
    void OpenInsertDialog(const char *page);
    void mnNovyPredlClick();
    void mnVlozitTextZoSuboruClick();

    ProgramContext m_context;
    // What the tool pages and dialogs are handed, the same for all of them.
    WindowServices m_services;
    Messages m_messages;
    ErrorReporter m_errors;
    InterfaceTexts m_texts = InterfaceTexts::builtIn();
    std::optional<InterfaceLanguage> m_language;
    // The toolkit's dialogs in the language opened, for as long as the window lives.
    ToolkitTranslation m_toolkit;
    DocumentTabs *m_documents = nullptr;
    DocumentFiles *m_files = nullptr;
    DocumentRecovery *m_recovery = nullptr;
    std::unique_ptr<DocumentSession> m_session;
    ProgramSettings m_settings;
    bool m_firstShow = true;
    bool m_closing = false;

    CommandTable *m_commands = nullptr;
    QToolBar *m_tbrHlavnaLista = nullptr;
    SourceEditor *m_kod = nullptr;
    ToolPanel *m_pgcNastroje = nullptr;
    ToolPanelSplitter *m_split = nullptr;
    TfmNastav *m_fmNastav = nullptr;
    TfmVkladat *m_fmVkladat = nullptr;
    TfmPredlohy *m_fmPredlohy = nullptr;
    QComboBox *m_cmbAktualnyZvyraznovac = nullptr;
    CaretStatus *m_status = nullptr;
    // The title names the document in front, its folder and the program.
    WindowTitleFollower *m_title = nullptr;
};

} // namespace korvane
