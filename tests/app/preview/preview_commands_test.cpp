// The preview, help, About and printing commands of the main window's menus.
#include "support/test_support.h"

#include "core/settings/scheme_file.h"
#include "platform/source_editor.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

class PreviewCommands : public testing::Test
{
protected:
    // The window shown and active, so that its keys reach the commands.
    TF &show()
    {
        TF &window = m_program.createAndShow();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Launches made while the window came up are cleared, so each test counts only its own.
        m_program.launcher.started.clear();
        return window;
    }
    void run(TF &window, const char *command)
    {
        // Actions are looked up by object name; a missing one fails the check and returns from
        // run() with the name printed, before a null pointer is triggered.
        QAction *a = window.action(QLatin1String(command));
        ASSERT_NE(a, nullptr) << command;
        a->trigger();
    }

    Program m_program;
};

TEST_F(PreviewCommands, F9ShowsTheEditorsTextInTheSystemBrowser)
{
    TF &window = show();
    typeText(window.editor(), "<p>hi</p>\nnext");
    // The key reaches the editor because show() waited until the window was active.
    QTest::keyClick(window.editor(), Qt::Key_F9);

    ASSERT_EQ(m_program.launcher.started.size(), 1);
    EXPECT_EQ(m_program.launcher.started[0].program, "xdg-open");
    // Exactly one page must be in temp/, and its cleaned path must be the only argument xdg-open
    // got.
    const QStringList pages = QDir(m_program.path("temp")).entryList(QDir::Files);
    ASSERT_EQ(pages.size(), 1);
    const QString page = QDir::cleanPath(m_program.path("temp/" + pages[0]));
    EXPECT_EQ(m_program.launcher.started[0].arguments, QStringList{page});
    EXPECT_EQ(fileBytes(page), "<p>hi</p>\r\nnext\r\n");
    EXPECT_TRUE(window.documents().caption(0).startsWith('*')) << "the document is not touched";
}

TEST_F(PreviewCommands, EachBrowserItemStartsItsConfiguredProgram)
{
    // Four browser paths under [Ostatne] with CR LF line ends, one path containing a blank;
    // written before show() creates the window.
    m_program.writeFile("settings/settings.ini",
                        "[Ostatne]\r\nInternetExplorer=/opt/ie/ie\r\n"
                        "MozillaFirefox=/opt/Mozilla Firefox/firefox\r\nOpera=/usr/bin/opera\r\n"
                        "Netscape=/opt/netscape/netscape\r\n");
    TF &window = show();
    const std::pair<const char *, const char *> items[] = {
        {"mnInternetExplorer", "/opt/ie/ie"},
        {"mnMozillaFirefox", "/opt/Mozilla Firefox/firefox"},
        {"mnOpera", "/usr/bin/opera"},
        {"mnNetscape", "/opt/netscape/netscape"},
    };
    // Launches are cleared each round, so every item is matched with one start of its own program,
    // given an existing page as its only argument.
    for (const auto &[item, program] : items) {
        m_program.launcher.started.clear();
        run(window, item);
        ASSERT_EQ(m_program.launcher.started.size(), 1) << item;
        EXPECT_EQ(m_program.launcher.started[0].program, program);
        ASSERT_EQ(m_program.launcher.started[0].arguments.size(), 1);
        EXPECT_TRUE(QFileInfo(m_program.launcher.started[0].arguments[0]).isFile()) << item;
    }
    EXPECT_EQ(window.action("mnMozillaFirefox")->text(), "Mozilla Firefox");
}

TEST_F(PreviewCommands, AnUnwritableTempFolderIsReported)
{
    // A file named temp takes the folder's place; the failure comes back as an error box and no
    // browser starts.
    m_program.writeFile("temp", "a file where the folder should be");
    TF &window = show();
    // Boxes shown while the window was created are counted first, so only the box from this
    // command is checked.
    const qsizetype asked = m_program.prompts.boxes().size();
    run(window, "mnSystemovyPrehliadac");
    EXPECT_TRUE(m_program.launcher.started.isEmpty());
    ASSERT_EQ(m_program.prompts.boxes().size(), asked + 1);
    EXPECT_EQ(m_program.prompts.boxes().last().kind, BoxKind::Error);
}

TEST_F(PreviewCommands, HelpAndAbout)
{
    TF &window = show();
    run(window, "mnTemyPomocnika");
    ASSERT_EQ(m_program.launcher.started.size(), 1);
    EXPECT_EQ(m_program.launcher.started[0].program, "xdg-open");
    EXPECT_EQ(m_program.launcher.started[0].arguments,
              QStringList{QDir::cleanPath(m_program.path("help/index.html"))});

    // With no language file loaded, the second CR-separated line of the About text is the English
    // version line.
    run(window, "mnOPrograme");
    const MessageBoxSpec box = m_program.prompts.boxes().last();
    // No language file: the English texts.
    EXPECT_EQ(box.caption, "About...");
    EXPECT_EQ(box.text.split('\r').value(1), "Version 1.0");
}

TEST_F(PreviewCommands, PrintingGoesToThePrinterAndReportsItsErrors)
{
    TF &window = show();
    typeText(window.editor(), "printed text");
    const QString pdf = m_program.path("out.pdf");
    // Each queued answer serves one print dialog in order; this one sends the job to a PDF file.
    m_program.prompts.printAnswers.enqueue([pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    // Ctrl+P takes the first queued answer; the mnTlacit action below takes the second.
    QTest::keyClick(window.editor(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));

    m_program.prompts.printAnswers.enqueue([this](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // A folder that does not exist makes printing fail, reported as a box whose text starts
        // with the ChybaTlace message.
        printer.setOutputFileName(m_program.path("missing folder/out.pdf"));
        return true;
    });
    run(window, "mnTlacit");
    const MessageBoxSpec box = m_program.prompts.boxes().last();
    EXPECT_TRUE(box.text.startsWith(window.messages().text(Msg::ChybaTlace)))
        << box.text.toStdString();

    // Stopping with no job running must pass quietly; the setup answer returns false, which stands
    // for a cancelled dialog.
    run(window, "mnZastavitTlac");
    m_program.prompts.printerSetupAnswers.enqueue([](QPrinter &) { return false; });
    run(window, "mnNastaveniaTlace");
    EXPECT_EQ(m_program.prompts.asked.last().kind, ScriptedPrompts::Question::PrinterSetup);
}

// On the dark set, paper still gets light colours: the user's own light scheme, edits kept.
TEST_F(PreviewCommands, ADarkScreenPrintsInTheUsersLightColours)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed (./test.sh installs it)";
    }
    // SadaFarieb=1 is expected to bring up the dark set, which the lightness check below confirms.
    m_program.writeFile("settings/settings.ini", "[Zvyraznovanie]\r\nSadaFarieb=1\r\n");
    // A light HTML scheme with every token red, saved as settings/html.kvh before the window
    // starts.
    ColorScheme allRed(Highlighter::Html, SchemeSet::Light);
    for (TokenAttribute &a : allRed.attributes()) {
        a.foreground = colors::clRed;
    }
    SaveSchemeFile(allRed, m_program.path("settings/html.kvh"));
    QByteArray page;
    for (int i = 0; i < 20; ++i) {
        page += "<p class=\"x\">a paragraph of markup in the user's light red</p>\n";
    }
    m_program.writeFile("page.html", page);
    m_program.arguments = {m_program.path("page.html")};
    TF &window = show();
    ASSERT_LT(window.editor()->paper().lightness(), 128) << "the dark set is in force";

    const QString pdf = m_program.path("out.pdf");
    m_program.prompts.printAnswers.enqueue([pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    run(window, "mnTlacit");
    // Renders the PDF at 30 dpi into printed.png; more than 50 strongly red pixels show the saved
    // red scheme was used on paper.
    QProcess::execute("pdftoppm",
                      {"-r", "30", "-png", "-singlefile", pdf, m_program.path("printed")});
    const QImage printed(m_program.path("printed.png"));
    ASSERT_FALSE(printed.isNull());
    int red = 0;
    for (int y = 0; y < printed.height(); ++y) {
        for (int x = 0; x < printed.width(); ++x) {
            const QColor c = printed.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    }
    EXPECT_GT(red, 50);
    // Printing must not leave the screen with the light colours.
    EXPECT_LT(window.editor()->paper().lightness(), 128) << "the screen keeps its colours";
}

} // namespace
