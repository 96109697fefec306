/*
 * Exercises BrowserPreview, which writes a document's text as a new page in the temp folder under
 * a program folder and hands that page to a browser command, and also checks the About box built
 * from Messages. Each Preview fixture owns a temporary program folder, a FakeLauncher that records
 * what was started and a FakeSystemInfo, all given to BrowserPreview at construction. The tests
 * check the bytes written, the file modes, the refusal to write through planted links, the
 * exceptions thrown and the launches recorded. A last suite drives an installed chromium through a
 * wrapper script.
 */
#include "dialogs/about_box.h"
#include "dialogs/browser_preview.h"

#include "core/errors/errors.h"
#include "platform/launcher.h"
#include "platform/system_info.h"
#include "support/file_size_limit.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace korvane;
using korvane::testing_support::fileBytes;
using korvane::testing_support::ParamName;

namespace {

class Preview : public testing::Test
{
protected:
    QString folder() const { return m_program.path(); }
    QString page(const char *name) const { return m_program.filePath(name); }
    // The pages in temp/, by full path, in the order of their names.
    QStringList pages() const
    {
        QStringList found;
        // Sorting by name gives a stable order for comparing with a QStringList, and cleanPath
        // normalises the joined path so it can equal the path PreviewInBrowser returns.
        for (const QString &name : QDir(page("temp")).entryList(QDir::Files, QDir::Name)) {
            found.append(QDir::cleanPath(page("temp") + "/" + name));
        }
        return found;
    }
    QByteArray onlyPage() const
    {
        const QStringList found = pages();
        // Gives a marker instead of the bytes when temp/ holds zero or several pages, so the
        // caller's EXPECT_EQ reports a mismatch rather than indexing an empty list.
        return found.size() == 1 ? fileBytes(found[0]) : QByteArray("<not one page>");
    }

    QTemporaryDir m_program;
    FakeLauncher m_launcher;
    FakeSystemInfo m_system;
    // Declared last because its initializer reads m_program.path() and takes the launcher and
    // system fakes, which C++ constructs in declaration order before it.
    BrowserPreview m_preview{m_program.path(), m_launcher, m_system};
};

// One browser command to try; command is passed unchanged as the browser path.
struct BrowserCase
{
    const char *name;
    QString command;
};

class PreviewBrowsers : public Preview, public testing::WithParamInterface<BrowserCase>
{};

TEST_P(PreviewBrowsers, StartTheCommandOnTheNewPage)
{
    // The document's second and third fields, the saved path and the encoding, are left empty
    // here.
    const QString written =
        m_preview.PreviewInBrowser(GetParam().command, {"<p>a</p>\n<p>b</p>", {}, {}});

    EXPECT_EQ(pages(), QStringList{written});
    // Each LF becomes CR LF and a CR LF is added at the end, e.g. "<p>a</p>\n<p>b</p>" becomes
    // "<p>a</p>\r\n<p>b</p>\r\n".
    EXPECT_EQ(fileBytes(written), "<p>a</p>\r\n<p>b</p>\r\n");
    ASSERT_EQ(m_launcher.started.size(), 1);
    EXPECT_EQ(m_launcher.started[0].program, GetParam().command);
    // The whole command is the program, never split at blanks or quotes, and the page is its only
    // argument.
    EXPECT_EQ(m_launcher.started[0].arguments, QStringList{written});
}

// The commands include blanks, embedded quotes and a backslashed Windows path, and each must reach
// the launcher unchanged.
INSTANTIATE_TEST_SUITE_P(
    Commands, PreviewBrowsers,
    testing::Values(BrowserCase{"systemBrowser", BrowserPreview::systemBrowser()},
                    BrowserCase{"firefox", "/usr/bin/firefox"},
                    BrowserCase{"pathWithBlanks", "/opt/My Browser/bin/browse \"fast\""},
                    BrowserCase{"windowsPathNamesNoProgram",
                                "C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE"}),
    ParamName());

// Every preview gets a page of its own, even within one tick of the clock: a browser still
// loading the first is not handed the second's text.
TEST_F(Preview, TwoPreviewsInOneTickGetAPageEach)
{
    const QString first =
        m_preview.PreviewInBrowser(BrowserPreview::systemBrowser(), {"first", {}, {}});
    const QString second = m_preview.PreviewInBrowser("/usr/bin/opera", {"second", {}, {}});

    EXPECT_NE(first, second);
    EXPECT_EQ(pages().size(), 2);
    EXPECT_EQ(fileBytes(first), "first\r\n");
    EXPECT_EQ(fileBytes(second), "second\r\n");
    // Page names begin with the owner tag and a dash, which is what lets the planted-link test
    // predict them.
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(m_preview.ownerTag() + "-"));
}

// A preview page is unsaved work: its folder and the page are the user's alone, whatever the umask
// and whatever mode an older version left the folder with.
TEST_F(Preview, ThePageAndItsFolderAreTheOwnersOnly)
{
    ASSERT_TRUE(QDir(folder()).mkpath("temp"));
    // The folder exists first and is world-writable, so the test sees an existing folder
    // tightened, not only a new one created.
    ASSERT_EQ(::chmod(QFile::encodeName(page("temp")).constData(), 0777), 0);
    // With umask 0 nothing masks the modes, so only modes PreviewInBrowser sets itself can yield
    // 0700 and 0600.
    const mode_t old = ::umask(0);
    const QString written =
        m_preview.PreviewInBrowser(BrowserPreview::systemBrowser(), {"page", {}, {}});
    ::umask(old);
    struct stat info
    {};
    ASSERT_EQ(::stat(QFile::encodeName(page("temp")).constData(), &info), 0);
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    EXPECT_EQ(info.st_mode & 07777, mode_t(0700));
    ASSERT_EQ(::stat(QFile::encodeName(written).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600));
}

// Whoever may write the temp folder plants links under names a page might get; no page is ever
// written through one.
TEST_F(Preview, APlantedLinkIsNeverWrittenThrough)
{
    ASSERT_TRUE(QDir(folder()).mkpath("temp"));
    const QString victim = page("victim.txt");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    // A fixed tag lets links be placed under names of the form known-N.html, for N from 0 to 199.
    m_preview.setOwnerTag("known");
    // Exclusive creation, so even a link at the very name chosen is refused, not followed.
    for (int i = 0; i < 200; ++i) {
        QFile::link(victim, page("temp") + QString("/known-%1.html").arg(i));
    }
    const QString written =
        m_preview.PreviewInBrowser(BrowserPreview::systemBrowser(), {"page", {}, {}});
    EXPECT_FALSE(QFileInfo(written).isSymLink());
    EXPECT_EQ(fileBytes(written), "page\r\n");
    // The target of the links must keep its contents untouched.
    EXPECT_EQ(fileBytes(victim), "precious");
}

TEST_F(Preview, AnEmptyBrowserPathStartsNothingAndKeepsThePage)
{
    // A null string and one of only blanks both count as no browser; each still writes its own
    // page, hence two pages.
    for (const QString &empty : {QString(), QString("   ")}) {
        EXPECT_EQ(fileBytes(m_preview.PreviewInBrowser(empty, {"x", {}, {}})), "x\r\n");
    }
    EXPECT_TRUE(m_launcher.started.isEmpty());
    EXPECT_EQ(pages().size(), 2);
}

TEST_F(Preview, ABrowserThatDoesNotStartIsNoError)
{
    // The fake reports a failed start; the call must neither throw nor remove the page.
    m_launcher.result = false;
    EXPECT_NO_THROW(m_preview.PreviewInBrowser("/no/such/browser", {"x", {}, {}}));
    EXPECT_EQ(onlyPage(), "x\r\n");
}

TEST_F(Preview, SavedDocumentsPageNamesItsFolderNeverSavedDoesNot)
{
    // The document need not exist; its folder is used for relative links such as style.css.
    const QString document = folder() + "/site/index.html";
    m_preview.PreviewInBrowser(BrowserPreview::systemBrowser(),
                               {"<html><head><link href=style.css>", document, {}});
    const QByteArray expectedBase =
        "<base href=\"" + QUrl::fromLocalFile(folder() + "/site/").toEncoded() + "\">";
    // The base element is inserted right after the opening head tag, before the document's own
    // link, with the folder as an encoded file URL ending in a slash.
    EXPECT_EQ(onlyPage(), "<html><head>" + expectedBase + "<link href=style.css>\r\n");

    // With no saved path there is no folder to point at, so the text is written without a base
    // element.
    const QString never = m_preview.PreviewInBrowser(BrowserPreview::systemBrowser(),
                                                     {"<html><head><link href=style.css>", {}, {}});
    EXPECT_EQ(fileBytes(never), "<html><head><link href=style.css>\r\n");
}

TEST_F(Preview, AnUnwritableTempFolderIsReportedAndNoBrowserStarts)
{
    // A file where the folder should be: root ignores permission bits, this fails for everyone.
    QFile blocker(page("temp"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The error is thrown before any launch, so started stays empty.
    EXPECT_THROW(m_preview.PreviewInBrowser(BrowserPreview::systemBrowser(), {"x", {}, {}}),
                 EFCreateError);
    EXPECT_TRUE(m_launcher.started.isEmpty());
}

TEST_F(Preview, APageThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    ASSERT_TRUE(QDir(folder()).mkpath("temp"));
    try {
        // The FileSizeLimit object exists only inside this block, around the single
        // PreviewInBrowser call.
        testing_support::FileSizeLimit full(0);
        m_preview.PreviewInBrowser(BrowserPreview::systemBrowser(), {"x", {}, {}});
        FAIL() << "no error";
    } catch (const Exception &e) {
        EXPECT_EQ(e.className(), "EInOutError");
        // The message names the page that failed, inside temp/ and starting with the owner tag.
        EXPECT_TRUE(e.message().contains("temp/" + m_preview.ownerTag() + "-"))
            << e.message().toStdString();
    }
    EXPECT_TRUE(m_launcher.started.isEmpty());
    // The failed page is removed, leaving temp/ with no pages.
    EXPECT_TRUE(pages().isEmpty());
}

TEST_F(Preview, HelpOpensTheStartPageWithTheDesktopBrowser)
{
    m_preview.ShowHelp();
    ASSERT_EQ(m_launcher.started.size(), 1);
    // Help goes through xdg-open with help/index.html in the program folder.
    EXPECT_EQ(m_launcher.started[0].program, "xdg-open");
    EXPECT_EQ(m_launcher.started[0].arguments, QStringList{page("help/index.html")});
}

TEST(AboutBox, HoldsFourLinesAndOneButton)
{
    // Only two texts are set; the OK caption is compared with whatever messages holds, without
    // assuming its value.
    Messages messages;
    messages.setText(Msg::Verzia, "Version");
    messages.setText(Msg::OPrograme, "About...");
    const MessageBoxSpec box = aboutBox(messages);
    EXPECT_EQ(box.caption, "About...");
    EXPECT_EQ(box.kind, BoxKind::Information);
    ASSERT_EQ(box.buttons.size(), 1);
    EXPECT_EQ(box.buttons[0].result, BoxResult::OK);
    EXPECT_EQ(box.buttons[0].caption, messages.text(Msg::TlOK));
    // Lines are separated by a lone CR with no LF, so splitting at CR gives exactly four lines.
    const QStringList lines = box.text.split('\r');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Korvane - NON-WYSIWYG Web Editor");
    EXPECT_EQ(lines[1], "Version 1.0");
    EXPECT_TRUE(lines[2].startsWith("https://"));
    EXPECT_TRUE(lines[3].contains("Copyright"));
    EXPECT_FALSE(box.text.contains('\n'));
}

} // namespace

namespace {

// The preview of a saved document whose style sheet stands beside it, shown by a real browser:
// Debian's Chromium, headless, through a wrapper script configured as the browser (its path has
// blanks). The page asks the browser for the computed background of its body, and the browser
// writes the page as it ended up.
TEST(PreviewInChromium, ShowsTheStyleSheetBesideTheDocument)
{
    const QString chromium = QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty()) {
        // A missing chromium skips the test instead of failing it.
        GTEST_SKIP() << "chromium is not installed (./test.sh installs it)";
    }
    QTemporaryDir program;
    QTemporaryDir work;
    ASSERT_TRUE(QDir(work.path()).mkpath("my site"));
    ASSERT_TRUE(QDir(work.path()).mkpath("my browser"));
    // Folder names with blanks check that such paths reach the wrapper and the base URL intact.
    const QString site = work.filePath("my site");
    QFile css(site + "/style.css");
    ASSERT_TRUE(css.open(QIODevice::WriteOnly));
    css.write("body { background-color: rgb(1, 2, 3); }\n");
    css.close();

    const QString wrapper = work.filePath("my browser/headless chromium");
    const QString dom = work.filePath("my browser/dom.html");
    QFile script(wrapper);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Chromium's DOM goes to dom.part and is renamed to dom.html only after it exits, so the wait
    // below never reads a half-written file; the profile stays inside the work folder.
    script.write("#!/bin/sh\n"
                 "here=$(dirname \"$0\")\n"
                 "\"" +
                 chromium.toUtf8() +
                 "\" --headless --no-sandbox --disable-gpu "
                 "--no-first-run --disable-background-networking --disable-component-update "
                 "--disable-sync --user-data-dir=\"$here/profile\" --dump-dom \"$1\" "
                 ">\"$here/dom.part\" 2>/dev/null\n"
                 "mv \"$here/dom.part\" \"$here/dom.html\"\n");
    script.close();
    // Owner-only read, write and execute, so the script can be started as the browser command.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The script writes the computed background into #out, so rgb(1, 2, 3) appears only if
    // style.css was loaded from beside index.html through the base element.
    const QByteArray document =
        "<!DOCTYPE html>\n<html>\n<head>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n"
        "<body><p id=\"out\">not run</p>\n<script>document.getElementById('out').textContent = "
        "getComputedStyle(document.body).backgroundColor;</script>\n</body>\n</html>";
    ProcessLauncher launcher;
    HostSystemInfo system;
    BrowserPreview preview(program.path(), launcher, system);
    preview.PreviewInBrowser(wrapper, {document, site + "/index.html", TextEncoding::Utf8});

    // Polls every 100 ms for up to 150 s until the wrapper's rename makes dom.html appear.
    QDeadlineTimer deadline(std::chrono::seconds(150));
    while (!QFileInfo::exists(dom) && !deadline.hasExpired()) {
        QThread::msleep(100);
    }
    const QByteArray shown = fileBytes(dom);
    EXPECT_TRUE(shown.contains("<p id=\"out\">rgb(1, 2, 3)</p>")) << shown.toStdString();
}

} // namespace
