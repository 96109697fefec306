/*
 * Checks how the main window starts, runs and closes. This covers the folders a first start
 * creates, how command-line names and dropped files become tabs, and how the title follows the
 * front document. It also covers problems found at start, which are reported once each, and what
 * closing or exiting does to preview copies. Finally, a failing command or event handler must
 * become a single error box after which the program goes on. Each test builds a Program in its own
 * folder and sets arguments, fake system facts or files before create or createAndShow. It then
 * checks the window, the files on disk and the recorded prompts.
 */
#include "core/errors/errors.h"
#include "platform/korvane_application.h"
#include "platform/source_editor.h"
#include "settings/tfm_nastav.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

TEST(Lifecycle, FirstStartInAnEmptyFolderCreatesSettingsAndLang)
{
    Program program;
    // create alone already makes the settings folder; the lang folder is checked only after show.
    TF &window = program.create();
    EXPECT_TRUE(QDir(program.path("settings")).exists());
    window.show();
    EXPECT_TRUE(QDir(program.path("lang")).exists());
    EXPECT_EQ(window.documents().count(), 1);
    EXPECT_TRUE(program.prompts.asked.isEmpty());
    EXPECT_EQ(window.windowTitle(), "NewFile — Korvane");
    // The working directory becomes the program folder. Both sides are compared in canonical form,
    // because the temporary path may pass through symbolic links.
    EXPECT_EQ(QDir::currentPath(), QDir(program.folder.path()).canonicalPath());
}

TEST(Lifecycle, FolderAsFirstArgumentOpensNothing)
{
    // A folder given as an argument adds no tab and asks nothing, so only the untitled document
    // remains.
    Program program;
    QDir().mkpath(program.path("site"));
    program.arguments = {program.path("site")};
    TF &window = program.createAndShow();
    EXPECT_EQ(window.documents().count(), 1);
    EXPECT_TRUE(program.prompts.asked.isEmpty());
}

TEST(Lifecycle, EveryFileOfTheCommandLineOpensInItsOwnTabInOrder)
{
    Program program;
    program.writeFile("site/c.css", "c");
    program.writeFile("site/a.html", "a");
    program.writeFile("site/b.js", "b");
    program.arguments = {program.path("site/c.css"), program.path("site/a.html"),
                         program.path("site/b.js")};
    TF &window = program.createAndShow();
    // The untitled document stays at index 0, so three files make four tabs in argument order, and
    // the last one opened is in front.
    ASSERT_EQ(window.documents().count(), 4);
    EXPECT_EQ(window.documents().caption(1), "c.css");
    EXPECT_EQ(window.documents().caption(2), "a.html");
    EXPECT_EQ(window.documents().caption(3), "b.js");
    EXPECT_EQ(window.documents().text(2), "a");
    EXPECT_EQ(window.documents().currentIndex(), 3);
    EXPECT_TRUE(program.prompts.asked.isEmpty());
}

// The title follows the document in front: its name, its change mark and its folder.
TEST(Lifecycle, TheTitleNamesTheDocumentInFrontAndItsFolder)
{
    Program program;
    // HOME points at the program folder so the title shortens the folder to ~/site; the guard
    // restores HOME at scope exit.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", program.folder.path().toUtf8());
    const auto restore = qScopeGuard([&home] { qputenv("HOME", home); });
    program.writeFile("site/a.html", "a");
    program.arguments = {program.path("site/a.html")};
    TF &window = program.createAndShow();
    EXPECT_EQ(window.windowTitle(), "a.html — ~/site — Korvane");
    // Typing marks the document changed, which the title shows with a leading asterisk.
    window.InsertAtCursor("x");
    EXPECT_EQ(window.windowTitle(), "*a.html — ~/site — Korvane");
    window.documents().GoToFirstDocument();
    // The untitled document has no folder, so its title has no middle part.
    EXPECT_EQ(window.windowTitle(), "NewFile — Korvane");
    window.documents().GoToLastDocument();
    window.files().SaveDocument();
    // Saving clears the change mark.
    EXPECT_EQ(window.windowTitle(), "a.html — ~/site — Korvane");
}

// As every other editor: a name that does not exist yet is the file the user is about to write.
TEST(Lifecycle, ANewNameOnTheCommandLineIsWrittenThereByTheFirstSave)
{
    Program program;
    QDir().mkpath(program.path("site"));
    // The folder exists but the named file does not.
    program.arguments = {program.path("site/new.css")};
    TF &window = program.createAndShow();
    ASSERT_EQ(window.documents().count(), 2);
    EXPECT_EQ(window.documents().caption(1), "new.css");
    // The tab opens unmodified with the highlighter chosen by the .css extension, and nothing is
    // written to disk until the save.
    EXPECT_FALSE(window.documents().current().modified);
    EXPECT_EQ(window.documents().current().highlighter, Highlighter::Css);
    EXPECT_FALSE(QFile::exists(program.path("site/new.css")));
    window.InsertAtCursor("a {}");
    EXPECT_TRUE(window.files().SaveDocument());
    EXPECT_TRUE(program.prompts.asked.isEmpty()); // no save dialog
    QFile written(program.path("site/new.css"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Trimmed because a new file is written with a line end after the text.
    EXPECT_EQ(written.readAll().trimmed(), "a {}"); // with the line end new files get
}

TEST(Lifecycle, NamesTheCommandLineCouldNotOpenAreReportedOnce)
{
    Program program;
    program.writeFile("site/a.html", "a");
    program.arguments = {program.path("site/a.html")};
    // Names the command line could not open are listed after the message, one per line, exactly as
    // given.
    program.unopened = {"gone.html", "caf\\xe9.html"};
    TF &window = program.createAndShow();
    EXPECT_EQ(window.documents().count(), 2);
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    const MessageBoxSpec box = program.prompts.boxes().first();
    EXPECT_EQ(box.kind, BoxKind::Warning);
    EXPECT_TRUE(box.text.endsWith("\ngone.html\ncaf\\xe9.html")) << box.text.toStdString();
    // Hiding and showing again must not repeat the report, so it is made once per window and not
    // once per show.
    window.hide();
    window.show();
    EXPECT_EQ(program.prompts.boxes().size(), 1);
}

TEST(Lifecycle, NewerShippedFilesBesideTheUsersAreToldOnceInTheirLanguage)
{
    Program program;
    program.writeFile("settings/settings.ini", "[Hlavne]\nJazykProgramu=english\n");
    // newBeside lists shipped files newer than the user's copies; the message uses the English set
    // in the settings file.
    program.newBeside = {"templates/HTML5.kvt", "web/HTML 5.kvw"};
    TF &window = program.createAndShow();
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    const MessageBoxSpec box = program.prompts.boxes().first();
    EXPECT_EQ(box.kind, BoxKind::Information);
    EXPECT_TRUE(box.text.startsWith("A newer version of these files")) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(":\ntemplates/HTML5.kvt\nweb/HTML 5.kvw"))
        << box.text.toStdString();
    window.hide();
    window.show();
    EXPECT_EQ(program.prompts.boxes().size(), 1);
}

TEST(Lifecycle, ReadOnlySettingsFileIsReportedBeforeTheWindowShows)
{
    Program program;
    // The fake system reports this settings file as read-only.
    program.system.readOnlyPaths = {program.path("settings/recent.ini")};
    TF &window = program.create();
    // The box appears during create while the window is still hidden. Its text is in the built-in
    // language because no language file has been read yet.
    ASSERT_FALSE(window.isVisible());
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    const MessageBoxSpec box = program.prompts.boxes().first();
    EXPECT_EQ(box.caption, "Varovanie");
    EXPECT_EQ(box.kind, BoxKind::Warning);
    EXPECT_EQ(box.text, "Niektoré súbory s nastaveniami v priečinku \"" + QDir::currentPath() +
                            "/settings\" majú pravdepodobne atribút Len na čítanie (ReadOnly) "
                            "alebo Systémový súbor (SystemFile). Prosím, zmeňte ich vlastnosti, "
                            "vymažte ich alebo preinštalujte program.");
    window.show();
    // Showing the window adds no second box.
    EXPECT_EQ(program.prompts.boxes().size(), 1);
}

// One row: the test name and the settings file that is made unreadable.
struct UnreadableCase
{
    const char *name;
    const char *file;
};

class UnreadableSettingsTest : public testing::TestWithParam<UnreadableCase>
{};

TEST_P(UnreadableSettingsTest, IsReportedAndTheWindowStillWorks)
{
    Program program;
    QDir().mkpath(program.path("settings"));
    // A file that exists but fails when read, whatever the rights of the user running the test.
    ASSERT_TRUE(QFile::link("/proc/self/mem", program.path(GetParam().file)));
    TF &window = program.createAndShow();
    // Other boxes may follow, so only the first one is checked.
    ASSERT_GE(program.prompts.boxes().size(), 1);
    // Reported while the window is created, before any language file is read.
    EXPECT_EQ(program.prompts.boxes().first().caption, "Chyba");
    program.writeFile("page.html", "text");
    // Opening a document afterwards still adds a tab, so the failed read left the window usable.
    window.guarded([&] { window.files().OpenDocument(program.path("page.html")); });
    EXPECT_EQ(window.documents().count(), 2);
    EXPECT_EQ(window.documents().caption(1), "page.html");
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableSettingsTest,
                         testing::Values(UnreadableCase{"settings", "settings/settings.ini"},
                                         UnreadableCase{"recent", "settings/recent.ini"}),
                         ParamName());

TEST(Lifecycle, HostSeesAFileWithoutOwnerWriteBitAsReadOnly)
{
    Program program;
    program.writeFile("settings/settings.ini", "");
    // HostSystemInfo asks the real file system, not the fake one used by Program.
    HostSystemInfo host;
    EXPECT_FALSE(host.isReadOnly(program.path("settings/settings.ini")));
    // Read permission for the owner alone, without the owner write bit, makes the file read-only;
    // a file that does not exist is not read-only.
    QFile::setPermissions(program.path("settings/settings.ini"), QFile::ReadOwner);
    EXPECT_TRUE(host.isReadOnly(program.path("settings/settings.ini")));
    EXPECT_FALSE(host.isReadOnly(program.path("settings/missing.ini")));
}

TEST(Lifecycle, ClosingRemovesPreviewCopiesOnly)
{
    Program program;
    // Closing removes the .html copy in temp and keeps the .txt file beside it.
    program.writeFile("temp/a.html", "<p>");
    program.writeFile("temp/b.txt", "keep");
    TF &window = program.createAndShow();
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(QFile::exists(program.path("temp/a.html")));
    EXPECT_TRUE(QFile::exists(program.path("temp/b.txt")));
}

TEST(Lifecycle, ExitEndsTheEventLoopWithoutClosingSteps)
{
    Program program;
    program.writeFile("temp/a.html", "<p>");
    TF &window = program.createAndShow();
    // Exit ends the event loop exactly once, but the window stays visible and the temp copy stays,
    // so the closing steps did not run.
    window.action("mnKoniec")->trigger();
    EXPECT_EQ(program.eventLoopEnds, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QFile::exists(program.path("temp/a.html")));
}

TEST(Lifecycle, ASecondaryWindowDisablesTheMainWindowWhileItIsOpen)
{
    Program program;
    TF &window = program.createAndShow();
    // The dialog is taken before it opens so its visibility can be checked after the main window
    // closes.
    TfmNastav &fmNastav = *window.settingsDialog();
    window.OpenSettingsDialog();
    // While the dialog is open, the main window takes no input.
    EXPECT_FALSE(window.isEnabled());
    // Closing the main window first puts the settings dialog away.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(fmNastav.isVisible());
    EXPECT_TRUE(window.isEnabled());
}

// One row: the code that throws, and the message key expected for it, if any.
struct ErrorCase
{
    const char *name;
    std::function<void()> raise;
    std::optional<Msg> firstLine; // none: the class name with the message in parentheses
    // Expected class name, used only when the row has no message key.
    QString className;
};

class ErrorReportTest : public testing::TestWithParam<ErrorCase>
{};

TEST_P(ErrorReportTest, ACommandThatFailsShowsOneBoxAndTheProgramGoesOn)
{
    const ErrorCase &c = GetParam();
    Program program;
    TF &window = program.createAndShow();
    // Adds a command that runs the row's throw, so the error must be caught where commands run.
    QAction *failing = window.addCommand(nullptr, "mnTestFailure", {}, c.raise);

    failing->trigger();

    ASSERT_EQ(program.prompts.boxes().size(), 1);
    const MessageBoxSpec box = program.prompts.boxes().first();
    // Known types open with their message text, and the others with the class name followed by the
    // detail in parentheses. In both cases a carriage return and the detail follow.
    const QString first =
        c.firstLine ? window.messages().text(*c.firstLine) : c.className + "(what failed)";
    EXPECT_EQ(box.text, first + "\rwhat failed");
    EXPECT_EQ(box.caption, "Error");
    // A single OK button with its padded label.
    EXPECT_EQ(box.buttons, (QList<BoxButton>{{BoxResult::OK, "     OK     "}}));
    EXPECT_EQ(box.kind, BoxKind::Error);
    // A later command still works: New adds a second tab.
    window.action("mnNovy")->trigger();
    EXPECT_EQ(window.documents().count(), 2);
}

// Builds a row for an exception type that has its own message, so no class name is needed.
template<class E>
ErrorCase known(const char *name, Msg msg)
{
    return {name, [] { throw E("what failed"); }, msg, {}};
}

// EConvertError and EOutOfMemory have no message of their own and show the class name. A standard
// library error gets the same message as Exception.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ErrorReportTest,
    testing::Values(
        known<EAccessViolation>("EAccessViolation", Msg::ChybaPristupu),
        known<EExternal>("EExternal", Msg::ExternaChyba),
        known<EFCreateError>("EFCreateError", Msg::NemoznoVytvoritSubor),
        known<EFOpenError>("EFOpenError", Msg::NemoznoOtvoritSubor),
        known<EHeapMemoryError>("EHeapMemoryError", Msg::ChybaPamate),
        known<EInOutError>("EInOutError", Msg::VstupnoVystupnaChyba),
        known<EInvalidGraphic>("EInvalidGraphic", Msg::GrafickaChyba),
        known<EInvalidOperation>("EInvalidOperation", Msg::NespravnaOperacia),
        known<EOSError>("EOSError", Msg::ChybaOS), known<EPrinter>("EPrinter", Msg::ChybaTlace),
        known<ERangeError>("ERangeError", Msg::Pretecenie),
        known<EWin32Error>("EWin32Error", Msg::ChybaWin32),
        known<Exception>("Exception", Msg::ZavaznaChyba),
        ErrorCase{"EConvertError", [] { throw EConvertError("what failed"); }, {}, "EConvertError"},
        ErrorCase{"EOutOfMemory", [] { throw EOutOfMemory("what failed"); }, {}, "EOutOfMemory"},
        ErrorCase{"standardLibrary",
                  [] { throw std::runtime_error("what failed"); },
                  Msg::ZavaznaChyba,
                  {}}),
    ParamName());

TEST(ErrorReport, AnErrorEscapingAnEventHandlerIsCaughtByTheApplication)
{
    Program program;
    TF &window = program.createAndShow();
    auto *app = static_cast<KorvaneApplication *>(QCoreApplication::instance());
    // The application's error handler passes any exception escaping an event to the window's error
    // reporter.
    app->setErrorHandler([&window] { window.errors().reportCurrent(); });

    class Throwing : public QObject
    {
    public:
        // Throws on every event it receives.
        bool event(QEvent *) override { throw EFOpenError("gone"); }
    } throwing;
    QEvent e(QEvent::User);
    // sendEvent delivers synchronously, so the exception leaves event() inside this call and is
    // caught by the application.
    QCoreApplication::sendEvent(&throwing, &e);

    // Cleared before the assertions, which may return early, so the handler that captures window
    // does not outlive it.
    app->setErrorHandler({});
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(program.prompts.boxes().first().text,
              window.messages().text(Msg::NemoznoOtvoritSubor) + "\rgone");
}

} // namespace

namespace {

// Drops the files on `target` the way a file manager's drag does.
void dropFiles(QWidget *target, const QStringList &paths)
{
    // Turns each path into a file URL, as a file manager's drag carries them.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths) {
        urls.append(QUrl::fromLocalFile(path));
    }
    data.setUrls(urls);
    const QPoint at(30, 30);
    // The enter event goes first at the same point with the copy action, and then the drop
    // follows; both are delivered synchronously.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

TEST(Lifecycle, FilesDroppedOnTheEditorOrTheWindowOpenAsDocuments)
{
    Program program;
    program.writeFile("site/a.html", "<p>a</p>");
    program.writeFile("site/b.css", "b{}");
    QDir().mkpath(program.path("site/folder"));
    TF &window = program.createAndShow();
    // Text in the untitled document shows that a drop on the editor opens tabs instead of
    // inserting anything.
    window.InsertAtCursor("untouched");

    dropFiles(
        window.editor()->viewport(),
        {program.path("site/a.html"), program.path("site/folder"), program.path("site/b.css")});
    // The folder is skipped, so the two files make tabs 1 and 2 in drop order.
    ASSERT_EQ(window.documents().count(), 3);
    EXPECT_EQ(window.documents().text(0), "untouched");
    EXPECT_EQ(window.documents().caption(1), "a.html");
    EXPECT_EQ(window.documents().text(2), "b{}");

    // A file open already is shown, not opened again.
    dropFiles(&window, {program.path("site/a.html")});
    // A drop on the window itself is handled too; the file already open is brought to front and
    // not opened again.
    EXPECT_EQ(window.documents().count(), 3);
    EXPECT_EQ(window.documents().currentIndex(), 1);
    EXPECT_TRUE(program.prompts.asked.isEmpty());
}

} // namespace
