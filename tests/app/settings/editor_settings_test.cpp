#include "core/ini/ini_file.h"
#include "platform/source_editor.h"
#include "support/test_support.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

QByteArray marginText(const SourceEditor &editor, int line)
{
    const long length =
        editor.SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, static_cast<unsigned long>(line),
                             static_cast<void *>(nullptr));
    QByteArray text(int(length), '\0');
    editor.SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, static_cast<unsigned long>(line),
                         static_cast<void *>(text.data()));
    return text;
}

long gutterBackground(const SourceEditor &editor)
{
    return editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK,
                                static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER));
}

TEST(EditorSettings, TheStoredGutterEdgeSpacingAndWindowColourReachTheWindowAtFirstShow)
{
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
    ASSERT_TRUE(program.prompts.boxes().isEmpty());
    const SourceEditor &editor = *window.editor();

    EXPECT_TRUE(editor.gutter().isVisible());
    EXPECT_EQ(gutterBackground(editor), 0x563412);
    EXPECT_TRUE(editor.gutter().numbersVisible());
    EXPECT_EQ(editor.gutterPixelWidth(), 70);
    // The settings allow at most 9 digits.
    EXPECT_EQ(editor.gutter().digits(), 9);
    EXPECT_FALSE(editor.gutter().autoSize());
    EXPECT_EQ(marginText(editor, 0), "000000000");

    EXPECT_EQ(editor.edgeMode(), QsciScintilla::EdgeLine);
    EXPECT_EQ(editor.edgeColumn(), 100);
    EXPECT_EQ(editor.edgeColor(), QColor(Qt::red));
    EXPECT_EQ(editor.extraLineSpacing(), 4);
    EXPECT_EQ(editor.extraAscent() + editor.extraDescent(), 4);

    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(
        IniFile(program.path("settings/settings.ini")).readString("Editor", "PocetCiselNaOkraji"),
        "9");
}

TEST(EditorSettings, AHiddenGutterAndANegativeWidthTakeNoRoom)
{
    for (const QByteArray &gutter :
         {QByteArray("ViditelnyLavyOkraj=0\r\n"),
          QByteArray("SirkaLavehoOkraja=-5\r\nPrisposobitVelkostOkraja=0\r\n")}) {
        Program program;
        program.writeFile("settings/settings.ini", "[Editor]\r\n" + gutter);
        TF &window = program.createAndShow();
        EXPECT_EQ(window.editor()->gutterPixelWidth(), 0) << gutter.constData();
    }
}

TEST(EditorSettings, AFirstStartKeepsTheDesignedGutterAndShowsTheEdgeAtEighty)
{
    Program program;
    TF &window = program.createAndShow();
    const SourceEditor &editor = *window.editor();
    EXPECT_EQ(editor.gutterPixelWidth(), 50);
    EXPECT_EQ(editor.marginType(0), QsciScintilla::NumberMargin);
    EXPECT_EQ(editor.edgeColumn(), 80);
    EXPECT_EQ(editor.extraLineSpacing(), 0);
}

TEST(EditorSettings, DefaultTextAndBackgroundColoursStayReadable)
{
    Program program;
    program.writeFile("settings/settings.ini", "[Editor]\r\n"
                                               "FarbaTextu=clDefault\r\n"
                                               "FarbaPozadiaEditora=clNone\r\n");
    TF &window = program.createAndShow();
    ASSERT_TRUE(program.prompts.boxes().isEmpty());
    const QPalette palette = QGuiApplication::palette();
    ASSERT_NE(palette.color(QPalette::Text), palette.color(QPalette::Base));
    const SourceEditor &editor = *window.editor();
    const long defaultStyle = QsciScintillaBase::STYLE_DEFAULT;
    const auto rgb = [](long bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, bgr >> 16); };
    EXPECT_EQ(rgb(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, defaultStyle)),
              palette.color(QPalette::Text));
    EXPECT_EQ(rgb(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, defaultStyle)),
              palette.color(QPalette::Base));
}

} // namespace
