// The window following the desktop's palette while it runs: the editor's colours always, the
// schemes too when they follow the desktop's lightness.
#include "core/settings/scheme_file.h"
#include "platform/source_editor.h"
#include "settings/tfm_nastav.h"
#include "support/named_child.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

constexpr ColorValue kUsersDarkComment = 0x3377AA;

class DesktopPalette : public testing::Test
{
protected:
    void SetUp() override { m_desktop = QGuiApplication::palette(); }
    void TearDown() override { QApplication::setPalette(m_desktop); }

    static QPalette darkDesktop()
    {
        const QColor window(0x30, 0x30, 0x30);
        return QPalette(Qt::white, window, window.lighter(), window.darker(), window, Qt::white,
                        Qt::white, QColor(0x20, 0x20, 0x20), window);
    }
    // The settings with the colours chosen by `choice` and a dark HTML scheme the user edited.
    void prepare(int choice)
    {
        m_program.writeFile("settings/settings.ini",
                            "[Zvyraznovanie]\r\nSadaFarieb=" + QByteArray::number(choice) + "\r\n");
        ColorScheme dark(Highlighter::Html, SchemeSet::Dark);
        dark.attribute(TokenKind::Comment)->foreground = kUsersDarkComment;
        SaveSchemeFile(dark, m_program.path("settings/html-dark.kvh"));
    }
    static ColorValue htmlComment(const SettingsModel &settings)
    {
        return settings.schemes.shlHTML.attribute(TokenKind::Comment)->foreground;
    }
    ColorValue commentInDarkFile() const
    {
        ColorScheme read(Highlighter::Html, SchemeSet::Dark);
        LoadSchemeFile(read, m_program.path("settings/html-dark.kvh"));
        return read.attribute(TokenKind::Comment)->foreground;
    }

    QPalette m_desktop;
    Program m_program;
};

TEST_F(DesktopPalette, FollowingTheDesktopSwitchesTheSchemesBothWays)
{
    prepare(2);
    TF &window = m_program.createAndShow();
    ASSERT_EQ(window.settings().schemesSet, SchemeSet::Light);
    ASSERT_GE(window.editor()->paper().lightness(), 128);

    QApplication::setPalette(darkDesktop());
    EXPECT_EQ(window.settings().schemesSet, SchemeSet::Dark);
    EXPECT_EQ(htmlComment(window.settings()), kUsersDarkComment) << "the user's dark edits";
    EXPECT_EQ(window.editor()->paper(), QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x30, 0x30, 0x30));

    QApplication::setPalette(m_desktop);
    EXPECT_EQ(window.settings().schemesSet, SchemeSet::Light);
    EXPECT_EQ(window.editor()->paper(), m_desktop.color(QPalette::Base));
    EXPECT_TRUE(m_program.prompts.boxes().isEmpty());
}

// The dialog shows the light schemes and keeps what is being edited in it; whatever it stores goes
// back into the light files, and the dark set comes in force when it closes, the user's dark edits
// unharmed.
TEST_F(DesktopPalette, WhileTheSettingsDialogIsOpenTheSetWaitsForItsClose)
{
    for (const char *button : {"btnOK", "btnZrusit"}) {
        prepare(2);
        TF &window = m_program.createAndShow();
        window.action(QStringLiteral("mnNastavenia"))->trigger();
        ASSERT_TRUE(window.settingsDialog()->isVisible());
        child<QSpinBox>(*window.settingsDialog(), "sedZnakyDoPravehoOkraja").setValue(99);
        QApplication::setPalette(darkDesktop());
        EXPECT_EQ(window.settings().schemesSet, SchemeSet::Light) << button;

        child<QPushButton>(*window.settingsDialog(), button).click();
        EXPECT_EQ(window.settings().schemesSet, SchemeSet::Dark) << button;
        EXPECT_EQ(htmlComment(window.settings()), kUsersDarkComment) << button;
        EXPECT_EQ(commentInDarkFile(), kUsersDarkComment) << button;
        EXPECT_EQ(window.editor()->paper(), QColor(0x20, 0x20, 0x20)) << button;
        EXPECT_EQ(window.settings().sedZnakyDoPravehoOkraja,
                  button == QByteArray("btnOK") ? 99 : 80)
            << "the edit in the dialog is kept until it closes";
        QApplication::setPalette(m_desktop);
        m_program.window.reset();
    }
}

// A set chosen outright reads no scheme file when the desktop changes (the dark files could not
// be read here), but the window's colours follow the desktop.
TEST_F(DesktopPalette, AChosenSetReadsNothingButTheWindowFollows)
{
    prepare(0);
    QFile::remove(m_program.path("settings/html-dark.kvh"));
    ASSERT_TRUE(QDir(m_program.path("settings")).mkdir("html-dark.kvh"));
    TF &window = m_program.createAndShow();
    QApplication::setPalette(darkDesktop());
    EXPECT_TRUE(m_program.prompts.boxes().isEmpty());
    EXPECT_EQ(window.settings().schemesSet, SchemeSet::Light);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x30, 0x30, 0x30));
    EXPECT_EQ(window.editor()->paper(), QColor(Qt::white)) << "light paper on a dark desktop";
}

} // namespace
