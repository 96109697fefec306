/*
 * Builds the main window's frame and carries it from start to end. The constructor makes the
 * editor, tabs, files and tool panel, then the menus, dialogs and wiring, runs FCreate and makes
 * the recovery owner last. Each show the program causes runs FShow, whose first pass also loads
 * settings, offers recovery copies and reopens the session. closeEvent asks FCloseQuery and then
 * runs FClose; ExitProgram and EndOnSignal end the event loop themselves. Steps run through
 * guarded, so an error reaches the error reporter and later steps still run.
 */
#include "app/tf.h"

#include "app/caret_status.h"
#include "app/start_notices.h"
#include "app/tool_panel_splitter.h"
#include "app/window_title_follower.h"
#include "core/l10n/language_identity.h"
#include "core/l10n/menu_catalogue.h"
#include "panels/search_page.h"
#include "panels/tool_panel.h"
#include "platform/colors.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"
#include "platform/system_info.h"
#include "windows/interface_text_applier.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace korvane {

TF::TF(ProgramContext context, QWidget *parent)
    : QMainWindow(parent)
    , m_context(std::move(context))
    , m_errors(*m_context.prompts, m_messages)
    , m_toolkit(m_context.toolkitTranslations)
{
    setObjectName(QStringLiteral("F"));
    resize(764, 519);
    setMinimumHeight(420);
    // buildLayout goes first because it makes the editor, the tabs, the files, the status owner
    // and the tool bar that the menus and the wiring below use.
    buildLayout();
    buildMenus();
    buildSettingsDialog();
    buildInsertDialogs();
    wireEditor();
    wireFiles();
    wireSettings();
    applyElementTexts(this, ElementWindow::Main, m_texts);
    // FCreate runs inside the guard, so an unreadable settings file it rethrows is reported while
    // construction still finishes.
    guarded([this] { FCreate(); });
    // The recovery owner is made only after FCreate and the menus, so code built earlier, such as
    // the menu rows, must reach it at run time.
    m_recovery =
        new DocumentRecovery(m_services.programPath(QStringLiteral("recovery")), *m_documents,
                             *m_files, *m_context.prompts, m_messages, m_errors, this);
}

TF::~TF() = default;

void TF::buildLayout()
{
    auto *pnlHlavny = new QWidget(this);
    pnlHlavny->setObjectName(QStringLiteral("pnlHlavny"));
    auto *column = new QVBoxLayout(pnlHlavny);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_kod = new SourceEditor(pnlHlavny);
    m_kod->setObjectName(QStringLiteral("Kod"));
    // The files owner is built on the tabs and the session on both, so these three must be made in
    // this order.
    m_documents = new DocumentTabs(m_kod, pnlHlavny, m_messages, *m_context.prompts, m_errors);
    m_files = new DocumentFiles(*m_documents, *m_context.prompts, m_messages, m_texts, this);
    m_session = std::make_unique<DocumentSession>(
        *m_documents, *m_files, m_services.programPath(QStringLiteral("settings/session.ini")));
    m_title = new WindowTitleFollower(*this, *m_documents);
    m_files->setBackgroundReading(statusBar(), DocumentFiles::BackgroundFromBytes,
                                  DocumentFiles::ProgressDelayMs);
    column->addWidget(m_documents->strip());

    column->addWidget(m_kod, 1);

    // Filled before the tool panel is made from it; each handler captures this, so tool pages
    // insert, open and guard through this window.
    m_services.editor = m_kod;
    m_services.insertAtCursor = [this](const QString &text) { InsertAtCursor(text); };
    m_services.openDocument = [this](const QString &path) { m_files->OpenDocument(path); };
    m_services.prompts = m_context.prompts;
    m_services.messages = &m_messages;
    m_services.system = m_context.system;
    m_services.programFolder = m_context.programFolder;
    m_services.guard = [this](const std::function<void()> &handler) { guarded(handler); };
    m_services.texts = [this]() -> const InterfaceTexts & { return m_texts; };
    m_pgcNastroje = new ToolPanel(m_services, this);
    m_kod->setCompletionSource([panel = m_pgcNastroje] { return panel->completionReference(); });
    QFont panelFont(QStringLiteral("Verdana"));
    panelFont.setPixelSize(11);
    m_pgcNastroje->setFont(panelFont);
    m_split = new ToolPanelSplitter(pnlHlavny, m_pgcNastroje, this);
    connect(m_split, &ToolPanelSplitter::panelShownChanged, this,
            [this](bool shown) { action(QStringLiteral("mnPravyPanel"))->setChecked(shown); });
    setCentralWidget(m_split);

    m_tbrHlavnaLista = addToolBar(QStringLiteral("tbrHlavnaLista"));
    m_tbrHlavnaLista->setObjectName(QStringLiteral("tbrHlavnaLista"));
    m_tbrHlavnaLista->setMovable(false);
    m_tbrHlavnaLista->setIconSize(QSize(20, 20));

    m_status = new CaretStatus(statusBar(), *m_documents, m_messages);
}

void TF::wireEditor()
{
    // Files dropped on the editor open like those dropped on the window, each through its own
    // guard.
    connect(m_kod, &SourceEditor::filesDropped, this,
            [this](const QStringList &files) { m_files->OpenDropped(files, eachGuarded()); });
    setAcceptDrops(true);
    connect(m_files, &DocumentFiles::formChanged, m_status, &CaretStatus::showForm);
    connect(m_documents, &DocumentTabs::documentShown, this,
            [this](int index) { showHighlighter(m_documents->at(index).highlighter); });
}

void TF::FCreate()
{
    // The program folder becomes the current folder first: the read-only warning below names the
    // current folder, and relative paths resolve from it.
    QDir::setCurrent(m_context.programFolder);
    CheckSettingsFilesWritable();

    m_documents->createFirst();
    m_title->refresh();

    QDir(m_context.programFolder).mkpath(QStringLiteral("settings"));
    // A settings file that cannot be read is reported once the window is complete; the recent
    // files list must exist whatever happens, since every open adds to it.
    std::exception_ptr settingsError;
    m_settings.model().desktopDark = isDarkPalette(QGuiApplication::palette());
    try {
        m_settings.open(m_services.programPath(QStringLiteral("settings/settings.ini")));
    } catch (const Exception &) {
        settingsError = std::current_exception();
    }
    // The recent list opens even after a settings failure, since that failure was only stored.
    m_files->openRecentList(m_services.programPath(QStringLiteral("settings/recent.ini")));
    UpdateStatusBar();
    // Rethrown last, after the status bar is updated, so the guard around FCreate reports it.
    if (settingsError) {
        std::rethrow_exception(settingsError);
    }
}

// Warns once when either settings file is read-only, naming the current folder between the two
// message parts; with both writable nothing is shown.
void TF::CheckSettingsFilesWritable()
{
    const SystemInfo &system = *m_context.system;
    if (!system.isReadOnly(m_services.programPath(QStringLiteral("settings/settings.ini"))) &&
        !system.isReadOnly(m_services.programPath(QStringLiteral("settings/recent.ini")))) {
        return;
    }
    const QString folder = QDir::cleanPath(QDir::currentPath());
    const QString text = m_messages.text(Msg::NastavSubReadOnly1) + folder +
                         m_messages.text(Msg::NastavSubReadOnly2);
    m_context.prompts->messageBox(
        makeBox(m_messages, Msg::Varovanie, text, BoxKind::Warning, {BoxResult::OK}));
}

// Applies the file's texts only when the language is not the built-in one; an open error is
// reported last, after the panel, status bar and title are refreshed.
void TF::OpenInterfaceLanguage()
{
    m_language = InterfaceLanguage::openFromSettings(m_context.programFolder, m_messages);
    // Without the toolkit's catalogue for the language its dialogs simply stay English.
    m_toolkit.setLanguage(toolkitLanguageCode(m_language->file), m_messages);
    if (!m_language->file.isBuiltInLanguage()) {
        m_texts = m_language->texts;
        applyInterfaceTexts(this, m_texts);
    }
    m_pgcNastroje->applyMessages();
    UpdateStatusBar();
    m_title->refresh();
    if (m_language->openError) {
        m_errors.report(*m_language->openError);
    }
}

// The first-show steps run once and only while the window is enabled; m_firstShow is cleared
// before them so a failing step is not retried. The notices empty their lists, so each box appears
// once.
void TF::FShow()
{
    // Each start step is reported on its own, and the steps after a failed one still run.
    guarded([this] { OpenInterfaceLanguage(); });
    if (isEnabled() && m_firstShow) {
        m_firstShow = false;
        if (m_settings.isOpen()) {
            guarded([this] { m_settings.LoadAtStart(); });
        }
        m_kod->setFocus();
        // The copies first: a file restored from its copy is then not opened a second time.
        guarded([this] { m_recovery->OfferRecovery(); });
        // A second window opens nothing of the session: its files may be open in the first.
        if (settings().cbObnovitRelaciu && m_context.arguments.isEmpty() &&
            m_context.unopened.isEmpty() && !m_recovery->othersRunning()) {
            // Reached only when the setting is on and the start brought no file names, opened or
            // not.
            guarded([this] { m_session->reopen(); });
        }
    }
    m_files->OpenCommandLine(m_context.arguments, eachGuarded());
    tellNamesOnce(*m_context.prompts, m_messages, m_context.unopened, Msg::Varovanie,
                  Msg::NeotvoreneSubory, BoxKind::Warning);
    tellNamesOnce(*m_context.prompts, m_messages, m_context.newBeside, Msg::Informacia,
                  Msg::NoveVerzieSuborov, BoxKind::Information);
}

DocumentFiles::Guard TF::eachGuarded()
{
    // Each file's failure is reported on its own, and the files after it are still opened.
    return [this](const std::function<void()> &open) { guarded(open); };
}

// The settings dialog is found by its object name; any answer but Stop allows the close, whereas
// ExitProgram goes on only on Continue.
bool TF::FCloseQuery()
{
    if (auto *settings = findChild<QWidget *>(QStringLiteral("fmNastav"))) {
        settings->hide();
    }
    m_session->noteFront();
    return m_files->AskSaveAll() != SaveAnswer::Stop;
}

// Runs only after a close FCloseQuery allowed: settings saved, the session kept or forgotten, then
// the preview pages and the recovery copies removed.
void TF::FClose()
{
    guarded([this] { m_settings.SaveSettings(); });
    keepSession();
    m_recovery->removePreviewPages(m_services.programPath(QStringLiteral("temp")));
    m_recovery->removeAllCopies();
}

// A hide the program causes while the window is not closing turns into minimising; during a close
// the window is left to go.
void TF::FHide()
{
    if (!m_closing) {
        setWindowState(windowState() | Qt::WindowMinimized);
    }
}

// Ends through the event loop rather than closeEvent; any answer but Continue leaves everything as
// it was.
void TF::ExitProgram()
{
    m_session->noteFront();
    if (m_files->AskSaveAll() == SaveAnswer::Continue) {
        keepSession();
        endNormally();
    }
}

void TF::keepSession()
{
    if (settings().cbObnovitRelaciu) {
        guarded([this] { m_session->keep(); });
    } else {
        m_session->forget();
    }
}

void TF::endNormally()
{
    m_recovery->removeAllCopies();
    if (m_context.endEventLoop) {
        m_context.endEventLoop();
    }
}

// Spontaneous shows come from the window system, such as a restore from minimised; only shows the
// program causes run FShow.
void TF::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        guarded([this] { FShow(); });
    }
}

void TF::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    if (!event->spontaneous()) {
        guarded([this] { FHide(); });
    }
}

void TF::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TF::dropEvent(QDropEvent *event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        m_files->OpenDropped(files, eachGuarded());
    }
}

// allowed stays false if FCloseQuery fails, so an error while asking keeps the window open;
// m_closing is set before FClose so later hides do not minimise and pending disk checks skip.
void TF::closeEvent(QCloseEvent *event)
{
    bool allowed = false;
    guarded([this, &allowed] { allowed = FCloseQuery(); });
    if (!allowed) {
        event->ignore();
        return;
    }
    m_closing = true;
    guarded([this] { FClose(); });
    event->accept();
}

void TF::EndOnSignal()
{
    // As closing the window without its questions: the changed documents stay in their copies.
    // Whatever box may be showing, nothing waits for an answer now.
    m_closing = true;
    m_errors.writeToStandardError();
    guarded([this] { m_settings.SaveSettings(); });
    m_session->noteFront();
    keepSession();
    m_recovery->removePreviewPages(m_services.programPath(QStringLiteral("temp")));
    guarded([this] { m_recovery->KeepCopiesAndEnd(); });
    if (m_context.endEventLoop) {
        m_context.endEventLoop();
    }
}

void TF::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only a change that leaves the window active, and only when no disk check is already running.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_files->checkingDisk()) {
        // After the activation is over, so that the questions do not nest inside it.
        QTimer::singleShot(0, this, [this] {
            // Checked again when the timer fires, since a close may have begun in between.
            if (!m_closing) {
                guarded([this] { m_files->CheckFilesChangedOnDisk(); });
            }
        });
    }
}

SearchPage *TF::searchPage() const
{
    return m_pgcNastroje->page<SearchPage>();
}

QString TF::statusText(int panel) const
{
    return m_status->text(panel);
}

} // namespace korvane
