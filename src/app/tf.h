#pragma once

#include "app/command_table.h"
#include "app/document_tabs.h"
#include "app/error_reporter.h"
#include "app/program_context.h"
#include "core/documents/recent_files.h"
#include "core/documents/save_answer.h"
#include "core/l10n/interface_language.h"
#include "core/l10n/messages.h"
#include "core/settings/program_settings.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QTabBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace korvane {

class SourceEditor;
class SearchPage;
class ToolPage;
class ToolPanel;
class TfmNastav;
class TfmPredlohy;
class TfmVkladat;
class SyntaxHighlighting;
class RecoveryCopies;
class IniFile;
struct FileDialogSpec;

// The main window: menus, tool bar, the document tabs over the one shared editor, the tool panel
// and the status bar. It builds the frame and wires the owners (documents, commands, tool pages,
// settings). Split by concern: tf.cpp (frame and lifecycle), tf_commands.cpp, tf_edit.cpp,
// tf_files.cpp, tf_insert.cpp, tf_recovery.cpp, tf_settings.cpp.
class TF : public QMainWindow
{
    Q_OBJECT

public:
    explicit TF(ProgramContext context, QWidget *parent = nullptr);
    ~TF() override;

    // Documents and tabs, owned by documents().
    DocumentTabs &documents() const { return *m_documents; }
    void NewDocument() { m_documents->NewDocument(); }
    void CloseCurrentDocument() { m_documents->CloseCurrentDocument(); }
    void KodChange(ChangeReason reason = ChangeReason::Edit) { m_documents->KodChange(reason); }
    void GoToFirstDocument() { m_documents->GoToFirstDocument(); }
    void GoToPreviousDocument() { m_documents->GoToPreviousDocument(); }
    void GoToLastDocument() { m_documents->GoToLastDocument(); }
    void Undo(bool mark) { m_documents->Undo(mark); }
    void Redo() { m_documents->Redo(); }
    int DocumentCount() const { return m_documents->count(); }
    int currentIndex() const { return m_documents->currentIndex(); }
    Document &CurrentDocument() { return m_documents->current(); }
    QByteArray documentText(int index) const { return m_documents->text(index); }
    QString tabCaption(int index) const { return m_documents->caption(index); }

    // Editing (tf_edit.cpp).
    void InsertAtCursor(const QString &text);
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void SelectAllText();
    void DeleteSelection();
    void MarkBracketsAtCursor();
    void SelectionToLowerCase();
    void SelectionToUpperCase();
    void IndentSelection();
    void UnindentSelection();
    void ApplyToolBarVisibility();
    void ApplyRightPanelVisibility();
    void ShowToolPage(QWidget *page, QWidget *first, QWidget *second);
    // The same with the page's own two controls.
    void ShowToolPage(ToolPage *page);

    // Files (tf_files.cpp).
    void OpenDocument(const QString &path);
    void OpenFiles(const QStringList &paths);
    void OpenWithDialog();
    void ReloadDocument();
    // Both say whether the document was written: not when a dialog or question was cancelled.
    bool SaveDocument();
    bool SaveDocumentAs();
    void SaveAllDocuments();
    SaveAnswer AskSaveCurrent();
    SaveAnswer AskSaveAll();
    void CloseDocument();
    void CloseAllDocuments();
    void RefreshRecentMenu();
    void AddToRecent(const QString &fileName);
    void OpenRecent(int n);
    // Asks about every open file another program changed on disk since it was read or written
    // here: load it again, or keep the editor's text.
    void CheckFilesChangedOnDisk();

    // Recovery copies (tf_recovery.cpp). A copy is written this long after the last change.
    static constexpr int RecoveryDelayMs = 3000;
    // Writes a copy of every changed document and removes the copies of the others.
    void WriteRecoveryCopies();
    // At start: offers the copies a program that did not end normally left behind.
    void OfferRecovery();
    // SIGTERM or SIGHUP: ends as closing the window does, without questions, keeping the copies.
    void EndOnSignal();

    // The search page: find, replace and go to line.
    SearchPage *searchPage() const;

    // The insert dialog, templates and a file's text (tf_insert.cpp).
    // Shows the insert dialog on the named page ("tbsPoznamka" ... "tbsMetaInfo").
    void OpenInsertDialog(const char *page);
    void mnNovyPredlClick();
    void mnVlozitTextZoSuboruClick();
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
    SyntaxHighlighting *highlighting() const { return m_highlighting; }

    // Shows the caret on the status bar and stores it in the current document's caret history.
    void UpdateStatusBar() { m_documents->recordCaret(); }
    // The Left-arrow rule: from column 1, Left goes to the end of the previous line.
    void KodKeyDown(QKeyEvent *event);
    void ExitProgram();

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
    QTabBar *tabs() const { return m_documents->tabBar(); }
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
    // Writes the current document to `path`. When its code page cannot hold some of its
    // characters, asks first: as UTF-8, with the characters replaced, or not at all (false).
    bool writeCurrentDocument(const QString &path);
    // A document shown with its long lines broken is never written: says so and answers true.
    bool refuseBrokenLines();
    void wireRecovery();
    // Removes the copies of documents that are no longer changed or open.
    void dropStaleRecoveryCopies();
    // A normal end: what was not saved was meant to go, and is not offered at the next start.
    void removeAllRecoveryCopies();
    // Exit and restart: the copies go, then the event loop ends.
    void endNormally();
    void removePreviewPages();
    void buildMenus();
    // Every menu, pop-up and tool bar row of the window (tf_commands.cpp).
    std::vector<CommandRow> commandRows();
    void buildInsertDialogs();
    void buildSettingsDialog();
    // The tool panel's width when shown; hidden, it keeps a narrow strip.
    static constexpr int ToolPanelWidth = 168;
    static constexpr int HiddenToolPanelWidth = 2;
    FileDialogSpec dialogSpec(const char *dialog) const;
    void wireEditor();
    void FCreate();
    void FShow();
    bool FCloseQuery();
    void FClose();
    void FHide();
    void CheckSettingsFilesWritable();
    void OpenInterfaceLanguage();
    // The first show's settings step: window placement and panels, then every other setting,
    // then all of them written back.
    void ApplyStartSettings();
    void ApplyEditorSettings();
    // The values the window holds while it runs (placement, panels), for the settings passes.
    void wireSettings();
    void loadWindowValues(const SettingsModel &s);
    void storeWindowValues(SettingsModel &s) const;
    void showHighlighter(Highlighter highlighter);
    QString programPath(const QString &relative) const;

    ProgramContext m_context;
    Messages m_messages;
    ErrorReporter m_errors;
    InterfaceTexts m_texts = InterfaceTexts::builtIn();
    std::optional<InterfaceLanguage> m_language;
    DocumentTabs *m_documents = nullptr;
    std::unique_ptr<RecentFiles> m_recent;
    ProgramSettings m_settings;
    QString m_lastDialogFolder; // the folder of the last file chosen in a file dialog
    bool m_firstShow = true;
    bool m_closing = false;
    bool m_checkingDisk = false; // the questions of CheckFilesChangedOnDisk are showing
    std::unique_ptr<RecoveryCopies> m_recovery; // none when its folder cannot be made
    QHash<quint64, quint64> m_recoveryVersions; // document id -> history version of its copy
    QTimer *m_recoveryTimer = nullptr;
    bool m_recoveryFailing = false; // the last round of copies failed, and that was reported

    CommandTable *m_commands = nullptr;
    QToolBar *m_tbrHlavnaLista = nullptr;
    SourceEditor *m_kod = nullptr;
    ToolPanel *m_pgcNastroje = nullptr;
    TfmNastav *m_fmNastav = nullptr;
    TfmVkladat *m_fmVkladat = nullptr;
    TfmPredlohy *m_fmPredlohy = nullptr;
    QComboBox *m_cmbAktualnyZvyraznovac = nullptr;
    SyntaxHighlighting *m_highlighting = nullptr;
    QLabel *m_statusLine = nullptr;
    QLabel *m_statusColumn = nullptr;
};

} // namespace korvane
