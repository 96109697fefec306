#include "core/text/file_form.h"
#include "platform/source_editor.h"
#include "settings/tfm_nastav.h"
#include "support/documents_host.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

QByteArray utf16(const QString &text)
{
    return encodeText(text, TextEncoding::Utf16LE);
}

// The files' owner as it is by default: every file keeps its own form.
class FileForms : public testing::Test
{
protected:
    QString open(const QString &name, const QByteArray &bytes)
    {
        program.writeFile("site/" + name, bytes);
        const QString path = program.path("site/" + name);
        program.files().OpenDocument(path);
        return path;
    }
    // Types `text` at the start of line `line` (from 1), as the user would.
    void typeAtLine(int line, const QString &text)
    {
        program.editor()->setCaret({line, 1});
        program.InsertAtCursor(text);
    }

    DocumentsHost program;
};

// The reason for keeping the form: a project under version control, LF, blanks in its strings.
TEST_F(FileForms, OneEditedLineIsAllThatChanges)
{
    const QByteArray page = "<?php\n"
                            "$s = \"a        b\";\n"
                            "        echo $s;\n"
                            "?>";
    const QString path = open("page.php", page);
    typeAtLine(3, "// ");
    ASSERT_TRUE(program.files().SaveDocument());
    EXPECT_EQ(fileBytes(path), "<?php\n"
                               "$s = \"a        b\";\n"
                               "// "
                               "        echo $s;\n"
                               "?>");
    // Saved once more without an edit, nothing moves.
    ASSERT_TRUE(program.files().SaveDocument());
    EXPECT_EQ(fileBytes(path).size(), page.size() + 3);
}

TEST_F(FileForms, ReopenWithEncodingReadsTheFileSoAndKeepsIt)
{
    // 0xB9 is "ą" in Windows-1250 and "š" in ISO-8859-2.
    const QString path = open("latin2.html", "\xB9\n");
    EXPECT_EQ(program.editor()->bytes(), "\xC4\x85");
    program.files().ReopenWithEncoding(TextEncoding::Iso8859_2);
    EXPECT_EQ(program.editor()->bytes(), "\xC5\xA1");
    EXPECT_EQ(program.documents().current().form.encoding, TextEncoding::Iso8859_2);
    EXPECT_TRUE(program.documents().current().modified); // a change: undo takes it back
    ASSERT_TRUE(program.files().SaveDocument());
    EXPECT_EQ(fileBytes(path), "\xB9\n");
    // A reload reads it in the chosen encoding again.
    program.files().ReloadDocument();
    EXPECT_EQ(program.editor()->bytes(), "\xC5\xA1");

    // Bytes that are no text in the chosen encoding are reported, and nothing changes.
    program.guarded([this] { program.files().ReopenWithEncoding(TextEncoding::Utf8); });
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_TRUE(program.prompts.boxes().first().text.contains("UTF-8"));
    EXPECT_EQ(program.editor()->bytes(), "\xC5\xA1");
    EXPECT_EQ(program.documents().current().form.encoding, TextEncoding::Iso8859_2);
}

TEST_F(FileForms, SaveWithEncodingWritesEveryLineInIt)
{
    const QString path = open("mixed.html", "a\r\nb\nc");
    ASSERT_TRUE(program.files().SaveWithEncoding(TextEncoding::Utf16LE));
    EXPECT_EQ(fileBytes(path), utf16(QStringLiteral("a\r\nb\r\nc")));
    EXPECT_FALSE(program.documents().current().modified);

    // Without a save (the dialog of a new document cancelled), the document keeps its encoding.
    program.documents().NewDocument();
    program.prompts.saveAnswers.enqueue(std::nullopt);
    EXPECT_FALSE(program.files().SaveWithEncoding(TextEncoding::Windows1250));
    EXPECT_EQ(program.documents().current().form.encoding, TextEncoding::Utf8);
}

TEST_F(FileForms, LineEndChoiceRewritesEveryLineAndMarksTheDocument)
{
    const QString path = open("lines.html", "a\nb\r\nc\n");
    program.files().SetLineEnd(LineEnd::CrLf);
    EXPECT_TRUE(program.documents().current().modified);
    EXPECT_EQ(program.documents().caption(program.documents().currentIndex()), "*lines.html");
    ASSERT_TRUE(program.files().SaveDocument());
    EXPECT_EQ(fileBytes(path), "a\r\nb\r\nc\r\n");
}

// A file holding UTF-16 without a mark: the 0D byte of "č" is no line break, before or after a
// save.
TEST_F(FileForms, BareUtf16SurvivesAnEdit)
{
    const QByteArray file =
        encodeText(QStringLiteral("<p>\u010D</p>\n"), TextEncoding::Utf16LENoBom);
    const QString path = open("wide.html", file);
    EXPECT_EQ(program.documents().current().form.encoding, TextEncoding::Utf16LENoBom);
    EXPECT_TRUE(program.prompts.boxes().isEmpty()); // no NUL warning
    typeAtLine(1, "x");
    ASSERT_TRUE(program.files().SaveDocument());
    EXPECT_EQ(fileBytes(path),
              encodeText(QStringLiteral("x<p>\u010D</p>\n"), TextEncoding::Utf16LENoBom));
}

struct NewDocumentCase
{
    const char *name;
    QByteArray settings; // the [Ostatne] keys
    QByteArray saved;    // "        x", a line break, "y" saved
    const char *status;
};

class NewDocuments : public testing::TestWithParam<NewDocumentCase>
{};

// New documents take the line ends and the tab rule the settings ask for; the status bar shows the
// current document's encoding and line ends.
TEST_P(NewDocuments, FollowTheSettings)
{
    const NewDocumentCase &c = GetParam();
    Program program;
    program.writeFile("settings/settings.ini", "[Ostatne]\r\n" + c.settings);
    TF &window = program.createAndShow();
    EXPECT_EQ(window.statusText(2), c.status);
    window.InsertAtCursor(QStringLiteral("        x\ny"));
    program.prompts.saveAnswers.enqueue(program.path("new.html"));
    window.action("mnUlozit")->trigger();
    EXPECT_EQ(fileBytes(program.path("new.html")), c.saved);

    // The settings dialog shows the choice.
    const auto *choice = window.settingsDialog()->findChild<QComboBox *>("cmbKonceRiadkov");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->currentIndex(), c.settings.contains("KonceRiadkov=2")   ? 2
                                      : c.settings.contains("KonceRiadkov=1") ? 1
                                                                              : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, NewDocuments,
    testing::Values(
        NewDocumentCase{"lfByDefault", "", "        x\ny\n", "UTF-8  LF"},
        NewDocumentCase{"crLf", "KonceRiadkov=1\r\n", "        x\r\ny\r\n", "UTF-8  CR LF"},
        NewDocumentCase{"tabs", "MedzeryAkoTabulator=1\r\n", "\tx\ny\n", "UTF-8  LF"},
        NewDocumentCase{"windowsForm", "KonceRiadkov=2\r\n", "\tx\r\ny\r\n", "UTF-8  CR LF"}),
    ParamName());

TEST(FileFormWindow, StatusBarAndMenusFollowTheShownDocument)
{
    Program program;
    TF &window = program.createAndShow();
    program.writeFile("site/bom.html", "\xEF\xBB\xBFx\r\n");
    window.files().OpenDocument(program.path("site/bom.html"));
    EXPECT_EQ(window.statusText(2), "UTF-8 BOM  CR LF");
    window.action("mnKonceRiadkovLF")->trigger();
    EXPECT_EQ(window.statusText(2), "UTF-8 BOM  LF");
    window.documents().GoToFirstDocument();
    EXPECT_EQ(window.statusText(2), "UTF-8  LF");
    window.documents().GoToLastDocument();
    window.action("mnUlozitWindows1252")->trigger();
    EXPECT_EQ(window.statusText(2), "windows-1252  LF");
    EXPECT_EQ(fileBytes(program.path("site/bom.html")), "x\n");
    window.action("mnZnovuOtvoritUtf16")->trigger(); // two bytes: "x" and LF as one unit
    EXPECT_EQ(window.statusText(2), "UTF-16 LE  LF");
    for (const char *name : {"mnZnovuOtvoritSKodovanim", "mnUlozitSKodovanim", "mnKonceRiadkov"}) {
        EXPECT_NE(window.action(QLatin1String(name)), nullptr) << name;
    }
}

// The tick of the line ends' items is the document's in front: a switch, a reload, a choice and a
// click on the item already ticked all leave it so.
TEST(FileFormWindow, TheLineEndItemsTickTheShownDocumentsLineEnd)
{
    Program program;
    TF &window = program.createAndShow();
    QAction *lf = window.action("mnKonceRiadkovLF");
    QAction *crLf = window.action("mnKonceRiadkovCRLF");
    const auto ticks = [&] { return std::pair{lf->isChecked(), crLf->isChecked()}; };
    ASSERT_TRUE(lf->isCheckable() && crLf->isCheckable());
    EXPECT_EQ(ticks(), std::pair(true, false)) << "a new document is LF by default";

    program.writeFile("site/dos.html", "a\r\nb\r\n");
    program.writeFile("site/mac.html", "a\rb\r");
    window.files().OpenDocument(program.path("site/dos.html"));
    EXPECT_EQ(ticks(), std::pair(false, true));
    crLf->trigger();
    EXPECT_EQ(ticks(), std::pair(false, true)) << "a click on the ticked item keeps its tick";
    window.files().OpenDocument(program.path("site/mac.html"));
    EXPECT_EQ(window.statusText(2), "UTF-8  CR");
    EXPECT_EQ(ticks(), std::pair(false, false)) << "CR alone is no item of the menu";
    lf->trigger();
    EXPECT_EQ(ticks(), std::pair(true, false));
    window.documents().GoToFirstDocument();
    EXPECT_EQ(ticks(), std::pair(true, false));
    window.documents().GoToNextDocument();
    EXPECT_EQ(ticks(), std::pair(false, true));
    program.writeFile("site/dos.html", "a\nb\n");
    window.files().ReloadDocument();
    EXPECT_EQ(ticks(), std::pair(true, false));
}

} // namespace
