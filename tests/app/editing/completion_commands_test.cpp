// Completion in the main window: Ctrl+Space and its switch, an accepted entry as one undo step,
// and the lists following the versions and the capitals chosen on the tool pages at once.
#include "panels/css_page.h"
#include "panels/html_page.h"
#include "panels/tool_panel.h"
#include "platform/source_editor.h"
#include "support/test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Reads a word list from the source tree's data folder. If the file cannot be opened, it returns
// an empty array rather than failing.
QByteArray shippedWebFile(const char *version)
{
    QFile file(QStringLiteral(KORVANE_SOURCE_DIR "/data/web/") + QLatin1String(version) +
               QStringLiteral(".kvw"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CompletionCommands : public testing::Test
{
protected:
    // The four lists are written into the program's web folder before createAndShow, so they are
    // in place from the window's start.
    void SetUp() override
    {
        for (const char *version : {"HTML 5", "HTML 4.0 Transitional", "CSS 1", "CSS 2"}) {
            program.writeFile(QStringLiteral("web/%1.kvw").arg(QLatin1String(version)),
                              shippedWebFile(version));
        }
        program.writeFile("site/page.html", "");
        window = &program.createAndShow();
        window->activateWindow();
        // Key clicks only reach the editor once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        html = window->toolPanel()->page<HtmlPage>();
        css = window->toolPanel()->page<CssPage>();
        window->files().OpenDocument(program.path("site/page.html"));
        kod = window->editor();
        kod->setFocus();
    }

    // The manual completion key, checked as mnDoplnit's shortcut in TheSwitchIsKeptInTheSettings.
    void ctrlSpace() { QTest::keyClick(kod, Qt::Key_Space, Qt::ControlModifier); }

    Program program;
    TF *window = nullptr;
    HtmlPage *html = nullptr;
    CssPage *css = nullptr;
    SourceEditor *kod = nullptr;
};

TEST_F(CompletionCommands, CtrlSpaceListsAndAnAcceptedTagIsOneUndoStep)
{
    html->cmbHTMLVerzie->setCurrentText("HTML 5");
    typeText(kod, "<p>");
    // Column 4 is just after "<p>". The closing "</p>" that typing added stays after the caret, as
    // the undo at the end shows.
    kod->setCaret({1, 4});
    // With automatic completion off, typing "<mai" opens no list, and only Ctrl+Space does.
    window->action("mnDoplnatPriPisani")->trigger(); // typing opens nothing now
    EXPECT_FALSE(kod->completionAutomatic());
    typeText(kod, "<mai");
    EXPECT_FALSE(kod->completionShown());
    ctrlSpace();
    ASSERT_EQ(kod->completionEntries(), QStringList{"main"});
    QTest::keyClick(kod, Qt::Key_Return);
    EXPECT_EQ(kod->lineAt(1), "<p><main></main></p>");
    // "<p><main>" is 9 characters, so column 10 puts the caret between the new tags.
    EXPECT_EQ(kod->caret(), (TextPosition{1, 10}));
    window->action("mnSpat")->trigger();
    // One undo takes back the whole accepted entry, both tags, down to the typed "<mai".
    EXPECT_EQ(kod->lineAt(1), "<p><mai</p>");
}

TEST_F(CompletionCommands, AVersionOrTheCapitalsChosenOnAPageCountAtOnce)
{
    html->cmbHTMLVerzie->setCurrentText("HTML 4.0 Transitional");
    // Automatic completion is on by default here, so typing alone opens the list.
    typeText(kod, "<fo");
    ASSERT_TRUE(kod->completionEntries().contains("font"));
    QTest::keyClick(kod, Qt::Key_Escape);
    // The new version applies to the very next Ctrl+Space, with no restart.
    html->cmbHTMLVerzie->setCurrentText("HTML 5");
    ctrlSpace();
    EXPECT_FALSE(kod->completionEntries().contains("font"));
    EXPECT_TRUE(kod->completionEntries().contains("form"));
    QTest::keyClick(kod, Qt::Key_Escape);

    // Ticking the capitals box switches the entries to upper case at once.
    html->cbHTMLVelkePismena->setChecked(true);
    ctrlSpace();
    EXPECT_TRUE(kod->completionEntries().contains("FORM"));
    QTest::keyClick(kod, Qt::Key_Escape);

    // The style sheet of a page follows the CSS page's version in the same way.
    kod->loadBytes("<style>p { pos");
    kod->setCaret({1, 15});
    css->cmbCSSVerzie->setCurrentText("CSS 1");
    // CSS 1 has no entry starting with "pos", so no list is shown.
    EXPECT_FALSE(kod->showCompletion());
    css->cmbCSSVerzie->setCurrentText("CSS 2");
    ctrlSpace();
    EXPECT_EQ(kod->completionEntries(), QStringList{"position:"});
}

TEST_F(CompletionCommands, TheSwitchIsKeptInTheSettings)
{
    // Checked by default. One trigger turns it off and writes false into the settings right away.
    QAction *automatic = window->action("mnDoplnatPriPisani");
    EXPECT_TRUE(automatic->isCheckable());
    EXPECT_TRUE(automatic->isChecked());
    automatic->trigger();
    EXPECT_FALSE(window->settings().cbDoplnatPriPisani);
    EXPECT_EQ(window->action("mnDoplnit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Space));
}

} // namespace
