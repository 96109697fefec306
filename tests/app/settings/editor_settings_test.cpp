/*
 * Tests that values stored in the [Editor] and [Ostatne] sections of settings.ini reach the editor
 * and the main window at the first show. Each test writes its own settings file, or none, into a
 * fresh Program folder and then calls createAndShow. It then reads the gutter, right-edge,
 * line-spacing and colour state back from the window's SourceEditor and palette. Stored values
 * outside their range are checked twice: limited in the editor, and rewritten in the file.
 */
#include "core/ini/ini_file.h"
#include "platform/source_editor.h"
#include "support/test_support.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

TEST(EditorSettings, TheStoredGutterEdgeSpacingAndWindowColourReachTheWindowAtFirstShow)
{
    // Each Program has a folder of its own, so the settings file must be written before
    // createAndShow reads it.
    Program program;
    // Colours are stored as $00BBGGRR.
    program.writeFile("settings/settings.ini", "[Editor]\r\n"
                                               "ViditelnyLavyOkraj=1\r\n"
                                               "FarbaLavehoOkraja=$00563412\r\n"
                                               "ZobrazitCislaRiadkov=1\r\n"
                                               "SirkaLavehoOkraja=70\r\n"
                                               "PocetCiselNaOkraji=20\r\n"
                                               "PrisposobitVelkostOkraja=0\r\n"
                                               "ZacatNulou=1\r\n"
                                               "ZobrazitZaciatocneNuly=1\r\n"
                                               "ZnakyDoPravehoOkraja=100\r\n"
                                               "FarbaPravehoOkraja=$000000FF\r\n"
                                               "MedzeryMedziRiadkami=4\r\n"
                                               "[Ostatne]\r\n"
                                               "FarbaPozadiaOkna=$00336699\r\n");
    TF &window = program.createAndShow();
    // No message box was raised while the file was loaded, so none of these values was met with a
    // prompt.
    ASSERT_TRUE(program.prompts.boxes().isEmpty());
    const SourceEditor &editor = *window.editor();

    EXPECT_TRUE(editor.gutter().isVisible());
    // Read as $00BBGGRR, $00563412 gives red 0x12, green 0x34 and blue 0x56.
    EXPECT_EQ(editor.gutter().color(), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(editor.gutter().numbersVisible());
    // The stored 70 pixels is the width. PrisposobitVelkostOkraja=0 turns auto-size off, as
    // checked below.
    EXPECT_EQ(editor.gutterPixelWidth(), 70);
    // The settings allow at most 9 digits.
    EXPECT_EQ(editor.gutter().digits(), 9);
    EXPECT_FALSE(editor.gutter().autoSize());
    EXPECT_EQ(editor.gutter().numberText(1), "000000000");

    EXPECT_EQ(editor.rightEdgeColumn(), 100);
    // $000000FF is red 0xFF with no green or blue.
    EXPECT_EQ(editor.rightEdgeColor(), QColor(Qt::red));
    EXPECT_EQ(editor.extraLineSpacing(), 4);

    // $00336699 in BBGGRR order becomes RGB 0x99, 0x66, 0x33 on the window palette.
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
    // The limited digit count is written back: the stored 20 becomes "9" in the file after the
    // first show.
    EXPECT_EQ(
        IniFile(program.path("settings/settings.ini")).readString("Editor", "PocetCiselNaOkraji"),
        "9");
}

TEST(EditorSettings, AHiddenGutterAndANegativeWidthTakeNoRoom)
{
    // There are two routes to a zero-width gutter. One hides the gutter outright. The other gives
    // a negative fixed width with auto-size off, so that the width is taken as stored. Each case
    // gets a fresh Program, so no setting carries over between them.
    for (const QByteArray &gutter :
         {QByteArray("ViditelnyLavyOkraj=0\r\n"),
          QByteArray("SirkaLavehoOkraja=-5\r\nPrisposobitVelkostOkraja=0\r\n")}) {
        Program program;
        program.writeFile("settings/settings.ini", "[Editor]\r\n" + gutter);
        TF &window = program.createAndShow();
        // The streamed key text names which of the two cases failed.
        EXPECT_EQ(window.editor()->gutterPixelWidth(), 0) << gutter.constData();
    }
}

TEST(EditorSettings, AFirstStartKeepsTheDesignedGutterAndShowsTheEdgeAtEighty)
{
    // With no settings.ini at all, the designed defaults apply.
    Program program;
    TF &window = program.createAndShow();
    const SourceEditor &editor = *window.editor();
    EXPECT_EQ(editor.gutterPixelWidth(), 50);
    EXPECT_TRUE(editor.gutter().drawsOwnNumbers());
    EXPECT_EQ(editor.rightEdgeColumn(), 80);
    EXPECT_EQ(editor.extraLineSpacing(), 0);
}

TEST(EditorSettings, DefaultTextAndBackgroundColoursStayReadable)
{
    Program program;
    // clDefault and clNone name no colour of their own. They must resolve to the palette's Text
    // and Base colours.
    program.writeFile("settings/settings.ini", "[Editor]\r\n"
                                               "FarbaTextu=clDefault\r\n"
                                               "FarbaPozadiaEditora=clNone\r\n");
    TF &window = program.createAndShow();
    ASSERT_TRUE(program.prompts.boxes().isEmpty());
    const QPalette palette = QGuiApplication::palette();
    // If the platform palette had equal text and base colours, the two checks below could not tell
    // the colours apart.
    ASSERT_NE(palette.color(QPalette::Text), palette.color(QPalette::Base));
    const SourceEditor &editor = *window.editor();
    EXPECT_EQ(editor.color(), palette.color(QPalette::Text));
    EXPECT_EQ(editor.paper(), palette.color(QPalette::Base));
}

} // namespace
