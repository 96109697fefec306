/*
 * Drives a whole program instance through its settings: first start, restart, damaged and
 * unwritable settings files, and the colouring tied to each document. Each test builds a Program,
 * shows its window with createAndShow, then reads the outcome from the widgets, from the files
 * under the program's settings folder, or from the message boxes that program.prompts records in
 * place of showing them. Where a test checks what is written when the window closes, it closes the
 * window inside a block and only then opens the file with IniFile.
 */
#include "core/ini/ini_file.h"
#include "panels/search_page.h"
#include "platform/source_editor.h"
#include "support/file_size_limit.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Looks the colouring combo box up by its object name; findChild yields null when no such child
// exists, so every caller relies on the window having built it.
QComboBox *choice(TF &window)
{
    return window.findChild<QComboBox *>("cmbAktualnyZvyraznovac");
}

// Starting from an empty program folder, the first show must create settings.ini and one scheme
// file per language, fill every listed section, and default the language file to english.kvl.
TEST(SettingsWindow, FirstShowWritesTheSettingsAndTheFourSchemeFiles)
{
    Program program;
    program.createAndShow();
    for (const char *name : {"settings.ini", "html.kvh", "css.kvh", "javascript.kvh", "php.kvh"}) {
        // The file name is streamed into the failure message, so a missing file is named in the
        // output.
        EXPECT_TRUE(QFile::exists(program.path(QStringLiteral("settings/") + QLatin1String(name))))
            << name;
    }
    const IniFile ini(program.path("settings/settings.ini"));
    for (const char *section :
         {"Hlavne", "Program", "Editor", "Zvyraznovanie", "Ostatne", "PanelNastroje"}) {
        EXPECT_TRUE(ini.sectionExists(QLatin1String(section))) << section;
    }
    EXPECT_EQ(ini.readString("Hlavne", "JazykProgramu"), "english.kvl");
}

// Options changed in one window must come back in a fresh window built from the same program
// folder.
TEST(SettingsWindow, SearchOptionsAndPanelsComeBackAfterARestart)
{
    Program program;
    {
        TF &window = program.createAndShow();
        window.searchPage()->cbHladatLenCeleSlova->setChecked(true);
        window.searchPage()->cbPotvrditNahradenie->setChecked(false);
        // Triggering the checkable action flips its state; the second window must report the state
        // left here.
        window.action("mnHlavnyPanelSNastrojmi")->trigger();
        // close() must succeed, since the second window only sees what the first one left behind.
        EXPECT_TRUE(window.close());
    }
    // Destroys the first window before building the second; the reference to it went out of scope
    // with the block, so nothing points at it any more.
    program.window.reset();
    TF &again = program.createAndShow();
    EXPECT_TRUE(again.searchPage()->cbHladatLenCeleSlova->isChecked());
    EXPECT_FALSE(again.searchPage()->cbPotvrditNahradenie->isChecked());
    EXPECT_FALSE(again.action("mnHlavnyPanelSNastrojmi")->isChecked());
}

TEST(SettingsWindow, ABrokenValueIsReportedAndTheProgramStarts)
{
    Program program;
    // The file holds an unparseable colour plus one line of 1 << 20 = 1,048,576 'x' bytes with no
    // '='; the start must get past both.
    program.writeFile("settings/settings.ini",
                      "[Editor]\r\nFarbaTextu=notacolour\r\n" + QByteArray(1 << 20, 'x') + "\r\n");
    TF &window = program.createAndShow();
    // Exactly one box is expected, its text starting with the exception name, and the window must
    // still hold its one document.
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_TRUE(program.prompts.boxes().first().text.startsWith("EConvertError("));
    EXPECT_EQ(window.documents().count(), 1);
}

// Only the misspelt colour may be reported; the valid keys around it must take effect and be
// written back unchanged.
TEST(SettingsWindow, OneMistypedColourIsReportedOnceAndEverythingElseSurvivesAStart)
{
    Program program;
    program.writeFile("settings/settings.ini", "[Editor]\r\n"
                                               "FarbaPravehoOkraja=clSilverr\r\n"
                                               "MedzeryMedziRiadkami=6\r\n"
                                               "[Zvyraznovanie]\r\n"
                                               "FilterHTML=xhtml\r\n"
                                               "[Ostatne]\r\n"
                                               "FarbaPozadiaOkna=$00336699\r\n");
    program.writeFile("settings/html.kvh", "[Asp]\r\nBackground=255\r\nForeground=65280\r\n"
                                           "Style=3\r\n");
    {
        TF &window = program.createAndShow();
        ASSERT_EQ(program.prompts.boxes().size(), 1);
        EXPECT_TRUE(program.prompts.boxes().first().text.contains("FarbaPravehoOkraja"));
        EXPECT_EQ(window.editor()->extraLineSpacing(), 6);
        // The stored value $00336699 is read with its lowest byte as red: 0x99 red, 0x66 green,
        // 0x33 blue.
        EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
        EXPECT_TRUE(window.close());
    }
    const IniFile ini(program.path("settings/settings.ini"));
    EXPECT_EQ(ini.readString("Editor", "MedzeryMedziRiadkami"), "6");
    EXPECT_EQ(ini.readString("Zvyraznovanie", "FilterHTML"), "xhtml");
    EXPECT_EQ(ini.readString("Ostatne", "FarbaPozadiaOkna"), "$00336699");
    // The scheme file's numbers must come back exactly as written.
    const IniFile html(program.path("settings/html.kvh"));
    EXPECT_EQ(html.readString("Asp", "Background"), "255");
    EXPECT_EQ(html.readString("Asp", "Foreground"), "65280");
    EXPECT_EQ(html.readString("Asp", "Style"), "3");
    // The mistyped key takes the value in force, so the next start says nothing.
    EXPECT_EQ(ini.readString("Editor", "FarbaPravehoOkraja"), "clSilver");
}

TEST(SettingsWindow, ASettingsFileThatCannotBeWrittenWarnsReportsAndKeepsItsText)
{
    Program program;
    const QByteArray before = "[Hlavne]\r\nJazykProgramu=english.kvl\r\n; mine\r\n";
    program.writeFile("settings/settings.ini", before);
    // The path is listed in program.system.readOnlyPaths before the window exists, so the very
    // first start already meets it.
    program.system.readOnlyPaths = {program.path("settings/settings.ini")};
    {
        // The disk takes nothing more, as for a file the program may not write.
        FileSizeLimit full(16);
        program.createAndShow();
    }
    // Read after the block ends, so the size limit object is gone before the boxes and the file
    // are inspected. Two boxes are expected in order: one captioned Varovanie, then one whose text
    // starts with the NemoznoVytvoritSubor message.
    const auto boxes = program.prompts.boxes();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Varovanie"));
    EXPECT_TRUE(
        boxes[1].text.startsWith(program.window->messages().text(Msg::NemoznoVytvoritSubor)));
    QFile f(program.path("settings/settings.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must still hold its original bytes, the comment line included, so nothing was
    // written over it.
    EXPECT_EQ(f.readAll(), before);
}

// One opening case: file is the name created under site/ and opened, expected is the colouring
// that document must get.
struct ExtensionCase
{
    const char *name;
    const char *file;
    Highlighter expected;
};

class ExtensionTest : public testing::TestWithParam<ExtensionCase>
{};

TEST_P(ExtensionTest, OpeningChoosesTheColouringByTheName)
{
    Program program;
    TF &window = program.createAndShow();
    program.writeFile(QStringLiteral("site/") + QLatin1String(GetParam().file), "x");
    window.files().OpenDocument(
        program.path(QStringLiteral("site/") + QLatin1String(GetParam().file)));
    // The colouring must agree in three places: the document record, the combo box index, which
    // follows the enum's order, and the editor.
    EXPECT_EQ(window.documents().current().highlighter, GetParam().expected);
    EXPECT_EQ(choice(window)->currentIndex(), int(GetParam().expected));
    EXPECT_EQ(window.editor()->highlighter(), GetParam().expected);
}

// An upper-case .HTM still maps to Html, .jsp to JavaScript, .php4 to Php, and both .txt and a
// name with no extension to None.
INSTANTIATE_TEST_SUITE_P(
    Files, ExtensionTest,
    testing::Values(ExtensionCase{"upperCaseHtm", "page.HTM", Highlighter::Html},
                    ExtensionCase{"css", "style.css", Highlighter::Css},
                    ExtensionCase{"jsp", "script.jsp", Highlighter::JavaScript},
                    ExtensionCase{"php4", "index.php4", Highlighter::Php},
                    ExtensionCase{"text", "notes.txt", Highlighter::None},
                    ExtensionCase{"noExtension", "README", Highlighter::None}),
    ParamName());

TEST(SettingsWindow, AHandChosenColouringStaysWithItsDocument)
{
    Program program;
    TF &window = program.createAndShow();
    EXPECT_EQ(choice(window)->itemText(0), "No Highlighting");
    // Sets the index, then runs the change handler directly, so the pick is applied to the current
    // document before another is made.
    choice(window)->setCurrentIndex(int(Highlighter::Css));
    window.cmbAktualnyZvyraznovacChange();
    window.documents().NewDocument();
    // A new document starts on the Html entry, not on the last hand pick.
    EXPECT_EQ(choice(window)->currentIndex(), int(Highlighter::Html));
    window.documents().GoToFirstDocument();
    // Back on the first document, both the combo box and the editor show its own Css pick again.
    EXPECT_EQ(choice(window)->currentIndex(), int(Highlighter::Css));
    EXPECT_EQ(window.editor()->highlighter(), Highlighter::Css);
}

TEST(SettingsWindow, SavingANewDocumentAsPhpColoursItAsPhp)
{
    Program program;
    TF &window = program.createAndShow();
    window.InsertAtCursor("<?php echo 1; ?>");
    // Queues the path the save prompt will answer with, so triggering mnUlozit saves the untitled
    // document as a.php.
    program.prompts.saveAnswers.enqueue(program.path("a.php"));
    window.action("mnUlozit")->trigger();
    // The colouring follows the new .php name even though the document started untitled.
    EXPECT_EQ(window.documents().current().highlighter, Highlighter::Php);
    EXPECT_EQ(choice(window)->currentIndex(), int(Highlighter::Php));
}

} // namespace
