/*
 * Tests DocumentPrinting on a SourceEditor, with ScriptedPrompts answering the print and
 * printer-setup dialogs from queues and a SourcePrinter doing the job. Each test queues an answer
 * that sends output to a PDF in a temporary folder, calls Print, then inspects the file with
 * poppler tools: pdftotext for page texts and numbers, pdftoppm for pixel colours, pdffonts and
 * pdfinfo for the font and page size. SetUp checks only for pdftotext before running a test. The
 * cases cover pagination, an empty document, the editor's font and colours, the right-edge guide,
 * dark screens printing light, cancelling, printer errors and printer setup.
 */
#include "core/settings/color_scheme.h"
#include "dialogs/document_printing.h"

#include "core/errors/errors.h"
#include "platform/scripted_prompts.h"
#include "platform/source_editor.h"
#include "platform/source_printer.h"

#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace korvane;

namespace {

// Runs a poppler tool and gives what it wrote.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    // Waits up to 60 s; a timeout or nonzero exit adds a failure with stderr and returns an empty
    // array, so the caller's own checks fail instead of crashing.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().data();
        return {};
    }
    return p.readAllStandardOutput();
}

// The text of each page of a PDF file.
QList<QByteArray> pagesOf(const QString &pdf)
{
    // The text goes to standard output ("-") and is split at form feeds, one element per page.
    QList<QByteArray> pages = run("pdftotext", {"-layout", pdf, "-"}).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        // A trailing form feed leaves an empty last element, e.g. "p1\fp2\f" splits into three, so
        // the blank one is dropped.
        pages.removeLast(); // pdftotext ends every page with a form feed
    }
    return pages;
}

// The pixels of an image that pass `colour`.
int countPixels(const QImage &image, const std::function<bool(const QColor &)> &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The bool adds 1 for a pass and 0 otherwise.
            count += colour(image.pixelColor(x, y));
        }
    }
    return count;
}

class Printing : public testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            GTEST_SKIP() << "poppler-utils is not installed (./test.sh installs it)";
        }
        // Not reached when SetUp skips, since GTEST_SKIP returns from SetUp.
        m_editor.resize(600, 400);
    }

    // Answers the print dialog with "print to this PDF file".
    void printToPdf(const QString &file)
    {
        // The path is captured by value and the answer is used by the next print dialog; returning
        // true accepts it.
        m_prompts.printAnswers.enqueue([file](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        });
    }
    QString pdf() const { return m_folder.filePath("out.pdf"); }

    QTemporaryDir m_folder;
    ScriptedPrompts m_prompts;
    SourcePrinter m_printer;
    // Declared after m_prompts and m_printer because its initializer takes them, and members are
    // built in declaration order.
    DocumentPrinting m_printing{m_prompts, m_printer};
    SourceEditor m_editor;
};

TEST_F(Printing, ALongDocumentGoesOnAsManyPagesAsItNeedsNumbered)
{
    QByteArray text;
    for (int i = 1; i <= 300; ++i) {
        text += QByteArray("<p>line ") + QByteArray::number(i) + " of the page</p>";
        if (i < 300) {
            text += '\n';
        }
    }
    m_editor.loadBytes(text);
    printToPdf(pdf());
    m_printing.Print(m_editor);

    const QList<QByteArray> pages = pagesOf(pdf());
    ASSERT_GE(pages.size(), 3);
    int next = 1;
    for (int p = 0; p < pages.size(); ++p) {
        QList<QByteArray> lines = pages[p].trimmed().split('\n');
        ASSERT_FALSE(lines.isEmpty());
        // Each page's last non-blank line must be its 1-based page number.
        EXPECT_EQ(lines.takeLast().trimmed(), QByteArray::number(p + 1)) << "page number";
        for (const QByteArray &line : lines) {
            if (line.trimmed().isEmpty()) {
                continue;
            }
            // The gutter's line number, when the editor shows it, stands before the text.
            const QByteArray expected =
                QByteArray("<p>line ") + QByteArray::number(next) + " of the page</p>";
            // endsWith lets a gutter line number stand before the text.
            EXPECT_TRUE(line.trimmed().endsWith(expected))
                << line.data() << " / " << expected.data();
            ++next;
        }
    }
    EXPECT_EQ(next, 301) << "every line printed once, in order";
    EXPECT_FALSE(m_printer.isPrinting());
}

TEST_F(Printing, AnEmptyDocumentPrintsOneEmptyPage)
{
    printToPdf(pdf());
    m_printing.Print(m_editor);
    const QList<QByteArray> pages = pagesOf(pdf());
    ASSERT_EQ(pages.size(), 1);
    // Even with no text, one page is printed, carrying only its number.
    EXPECT_EQ(pages[0].trimmed(), "1") << "nothing but the page number";
}

TEST_F(Printing, UsesTheEditorsFontAndColours)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(11);
    m_editor.setFont(font);
    m_editor.setPaper(QColor(255, 255, 0));
    m_editor.loadBytes("yellow paper\nsecond line");
    printToPdf(pdf());
    m_printing.Print(m_editor);

    // The family QFontInfo actually resolved is searched for with spaces removed, e.g. "DejaVu
    // Sans Mono" becomes "DejaVuSansMono".
    EXPECT_TRUE(run("pdffonts", {pdf()}).contains(QFontInfo(font).family().remove(' ').toUtf8()));
    run("pdftoppm", {"-r", "20", "-png", "-singlefile", pdf(), m_folder.filePath("page")});
    const QImage page(m_folder.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    const int yellow = countPixels(
        page, [](const QColor &c) { return c.red() > 200 && c.green() > 200 && c.blue() < 60; });
    // More than 20 strongly yellow pixels at 20 dpi show the paper colour was printed.
    EXPECT_GT(yellow, 20) << "the editor's background is on paper";
}

TEST_F(Printing, TheRightEdgeGuideStaysOnTheScreen)
{
    m_editor.setRightEdgeColumn(10);
    m_editor.setRightEdgeColor(QColor(255, 0, 0));
    QByteArray text;
    for (int i = 0; i < 40; ++i) {
        text += "a line that runs on past the guide column\n";
    }
    m_editor.loadBytes(text);
    printToPdf(pdf());
    m_printing.Print(m_editor);

    run("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf(), m_folder.filePath("page")});
    const QImage page(m_folder.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    const int red = countPixels(
        page, [](const QColor &c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; });
    // The guide is red and so is nothing else on the page, so any red pixel would mean the guide
    // was printed.
    EXPECT_EQ(red, 0) << "no guide line on paper";
    EXPECT_EQ(m_editor.rightEdgeColumn(), 10) << "the screen keeps its guide";
    EXPECT_EQ(m_editor.rightEdgeColor(), QColor(255, 0, 0));
}

TEST_F(Printing, APageColouredForADarkScreenPrintsLightAndKeepsItsScreenColours)
{
    m_editor.setPaper(QColor(30, 30, 30));
    m_editor.setColor(QColor(220, 220, 220));
    m_editor.setHighlighter(Highlighter::Html, ColorSchemes(SchemeSet::Dark));
    QByteArray text;
    for (int i = 0; i < 20; ++i) {
        text += "<p class=\"dark\">a paragraph of text on a dark screen</p>\n";
    }
    m_editor.loadBytes(text);
    printToPdf(pdf());
    m_printing.Print(m_editor);

    run("pdftoppm", {"-r", "20", "-png", "-singlefile", pdf(), m_folder.filePath("page")});
    const QImage page(m_folder.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    const int dark = countPixels(page, [](const QColor &c) { return c.lightness() < 60; });
    // Dark pixels must stay under one twentieth of the page, e.g. fewer than 500 of 10000.
    EXPECT_LT(dark, page.width() * page.height() / 20) << "no dark background on paper";
    EXPECT_EQ(m_editor.paper(), QColor(30, 30, 30));
    EXPECT_EQ(m_editor.color(), QColor(220, 220, 220));
}

// The light colours on paper are the user's own light set, asked for only when the screen is
// dark.
TEST_F(Printing, ADarkPagePrintsWithTheUsersLightSchemes)
{
    int asked = 0;
    // The third argument supplies light schemes on demand, and asked counts the calls to show it
    // runs only for a dark screen.
    DocumentPrinting printing(m_prompts, m_printer, [&asked] {
        ++asked;
        ColorSchemes light(SchemeSet::Light);
        for (TokenAttribute &a : light.shlHTML.attributes()) {
            a.foreground = colors::clRed;
        }
        return light;
    });
    // Each render gets its own file name, so the light and dark images do not overwrite each
    // other.
    const auto redOnPage = [this](const QString &name) {
        run("pdftoppm", {"-r", "30", "-png", "-singlefile", pdf(), m_folder.filePath(name)});
        const QImage page(m_folder.filePath(name + ".png"));
        EXPECT_FALSE(page.isNull());
        return countPixels(
            page, [](const QColor &c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; });
    };
    QByteArray text;
    for (int i = 0; i < 20; ++i) {
        text += "<p class=\"x\">a paragraph of markup, every token in the user's red</p>\n";
    }
    m_editor.loadBytes(text);
    m_editor.setHighlighter(Highlighter::Html, ColorSchemes(SchemeSet::Light));
    printToPdf(pdf());
    printing.Print(m_editor);
    EXPECT_EQ(asked, 0) << "a light screen prints as it is";
    // A light screen prints with the editor's own schemes, not the red ones from the callback.
    EXPECT_EQ(redOnPage("light"), 0);

    m_editor.setPaper(QColor(30, 30, 30));
    m_editor.setColor(QColor(220, 220, 220));
    m_editor.setHighlighter(Highlighter::Html, ColorSchemes(SchemeSet::Dark));
    printToPdf(pdf());
    printing.Print(m_editor);
    EXPECT_EQ(asked, 1);
    // Here the dark screen calls for the callback's red schemes, giving more than 50 red pixels.
    EXPECT_GT(redOnPage("dark"), 50) << "the user's light colours on paper";
    EXPECT_EQ(m_editor.paper(), QColor(30, 30, 30)) << "the screen keeps its own";
}

TEST_F(Printing, CancellingThePrintDialogPrintsNothing)
{
    m_editor.loadBytes("text");
    // No print answer is queued, so the dialog is asked once and counts as cancelled, and no PDF
    // is written.
    m_printing.Print(m_editor);
    ASSERT_EQ(m_prompts.asked.size(), 1);
    EXPECT_EQ(m_prompts.asked[0].kind, ScriptedPrompts::Question::Print);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
}

TEST_F(Printing, APrinterThatCannotStartIsAPrinterError)
{
    m_editor.loadBytes("text");
    // The missing folder keeps the PDF from being opened, which Print must report as an EPrinter
    // exception with no job left running.
    printToPdf(m_folder.filePath("no such folder/out.pdf"));
    try {
        m_printing.Print(m_editor);
        FAIL() << "no error";
    } catch (const Exception &e) {
        EXPECT_EQ(e.className(), "EPrinter");
    }
    EXPECT_FALSE(m_printer.isPrinting());
}

TEST_F(Printing, StopWithoutAJobChangesNothing)
{
    m_printing.StopPrinting();
    EXPECT_FALSE(m_printer.isPrinting());
    // Stopping with no job must not leave the printer in the Aborted state, so the next Print
    // still works.
    EXPECT_NE(m_printer.printer().printerState(), QPrinter::Aborted);
    m_editor.loadBytes("after a stop");
    printToPdf(pdf());
    m_printing.Print(m_editor);
    EXPECT_TRUE(pagesOf(pdf()).value(0).contains("after a stop"));
}

TEST_F(Printing, PrinterSetupKeepsWhatTheUserChose)
{
    m_prompts.printerSetupAnswers.enqueue([](QPrinter &printer) {
        // The orientation chosen in setup must still hold at the next Print.
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    m_printing.PrinterSetup();
    ASSERT_EQ(m_prompts.asked.size(), 1);
    EXPECT_EQ(m_prompts.asked[0].kind, ScriptedPrompts::Question::PrinterSetup);
    m_editor.loadBytes("wide");
    printToPdf(pdf());
    m_printing.Print(m_editor);
    // "Page size:      841.89 x 595.28 pts (A4)"
    const QByteArray info = run("pdfinfo", {pdf()});
    const qsizetype at = info.indexOf("Page size:");
    ASSERT_GE(at, 0) << info.toStdString();
    // After the ten characters of "Page size:" come width, "x" and height, so size[0] is compared
    // with size[2], e.g. 841.89 > 595.28 for A4 landscape.
    const QList<QByteArray> size = info.mid(at + 10).simplified().split(' ');
    ASSERT_GE(size.size(), 3);
    EXPECT_GT(size[0].toDouble(), size[2].toDouble()) << "landscape: wider than high";
}

} // namespace
