// The HTML and CSS pages in the main window: their menu items, the tags loaded at the first
// show reaching the CSS page, and their insertions reaching the document and the status bar.
#include "panels/css_page.h"
#include "panels/html_page.h"
#include "panels/tool_panel.h"
#include "platform/source_editor.h"
#include "support/test_support.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Each test gets a freshly shown main window whose HTML and CSS pages are looked up once in SetUp.
// The ASSERTs stop the test before any member could be used while still null.
class MarkupPageCommands : public testing::Test
{
protected:
    // The two files are written before createAndShow because the first test expects the tags to be
    // loaded at the first show. The HTML file holds two bracketed tags, and the CSS file holds one
    // property line under its section.
    void SetUp() override
    {
        // The versions a first start shows.
        program.writeFile("web/HTML 5.kvw", "[<b></b>]\n[<br>]\n");
        program.writeFile("web/CSS 3.kvw", "[vlastnosti]\ncolor:=red|blue\n");
        window = &program.createAndShow();
        window->activateWindow();
        // The focus checks below only hold once the window is active, so the test waits for that
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        html = window->toolPanel()->page<HtmlPage>();
        css = window->toolPanel()->page<CssPage>();
        ASSERT_NE(html, nullptr);
        ASSERT_NE(css, nullptr);
    }

    Program program;
    TF *window = nullptr;
    HtmlPage *html = nullptr;
    CssPage *css = nullptr;
};

TEST_F(MarkupPageCommands, TheFirstShowLoadsTheTagsAndTheirSelectors)
{
    // The two bracketed entries give two tags. The CSS page lists them by bare name: "<b></b>"
    // becomes "b" and "<br>" becomes "br".
    EXPECT_EQ(html->lbxHTMLTagy->count(), 2);
    ASSERT_EQ(css->cmbCSSNovy->count(), 2);
    EXPECT_EQ(css->cmbCSSNovy->itemText(0), "b");
    EXPECT_EQ(css->cmbCSSNovy->itemText(1), "br");
    EXPECT_EQ(css->lbxCSSVlastnosti->count(), 1);
}

TEST_F(MarkupPageCommands, MenuItemsShowTheirPageAndMoveTheFocus)
{
    // The panel is shown first, so the HTML command below finds its page already visible.
    window->action("mnPravyPanel")->trigger();
    // The first trigger only brings the HTML page forward and focuses its version combo.
    window->action("mnVlozitHTML")->trigger();
    EXPECT_TRUE(window->action("mnPravyPanel")->isChecked());
    EXPECT_EQ(window->toolPanel()->currentWidget(), html);
    EXPECT_TRUE(html->cmbHTMLVerzie->hasFocus());
    // Triggering the same command again on the page it already shows moves the focus on to the tag
    // list.
    window->action("mnVlozitHTML")->trigger();
    EXPECT_TRUE(html->lbxHTMLTagy->hasFocus());

    // Although the HTML tag list held the focus, switching pages starts the CSS page again at its
    // version combo.
    window->action("mnVlozitCSS")->trigger();
    EXPECT_EQ(window->toolPanel()->currentWidget(), css);
    EXPECT_TRUE(css->cmbCSSVerzie->hasFocus())
        << "the focus of the page left behind does not count";
    // As on the HTML page, a second trigger moves on, here to the combo of new selectors.
    window->action("mnVlozitCSS")->trigger();
    EXPECT_TRUE(css->cmbCSSNovy->hasFocus());
}

TEST_F(MarkupPageCommands, AnInsertedTagIsAnEditOfTheDocument)
{
    window->action("mnVlozitHTML")->trigger();
    // Item 0 is "<b></b>", the first tag in the file written in SetUp.
    html->lbxHTMLTagy->item(0)->setSelected(true);
    QTest::mouseClick(html->btnVlozitTagAtr, Qt::LeftButton);
    EXPECT_EQ(window->editor()->lineAt(1), "<b></b>");
    EXPECT_TRUE(window->editor()->hasFocus());
    // The caret lands between the two tags: "<b>" takes three characters, so with 1-based columns
    // the status bar reads Column 4.
    EXPECT_EQ(window->statusText(1), "Column 4");
    // The whole insertion is undone in one step, which leaves the line empty.
    window->action("mnSpat")->trigger();
    EXPECT_EQ(window->editor()->lineAt(1), "");
}

TEST_F(MarkupPageCommands, AWrappedSelectionIsOneUndoStep)
{
    SourceEditor *kod = window->editor();
    kod->insertAtCursor("say hello now");
    // With 1-based columns and an exclusive end, {1, 5} to {1, 10} covers exactly "hello" in "say
    // hello now".
    kod->setSelectionRange({1, 5}, {1, 10});
    html->lbxHTMLTagy->item(0)->setSelected(true); // <b></b>
    QTest::mouseClick(html->btnVlozitTagAtr, Qt::LeftButton);
    EXPECT_EQ(kod->lineAt(1), "say <b>hello</b> now");
    EXPECT_EQ(kod->selectionText(), "hello");
    EXPECT_TRUE(kod->hasFocus());
    // "hello" now sits at columns 8 to 12 of "say <b>hello</b> now". The caret stays at the end of
    // the selection, column 13.
    EXPECT_EQ(window->statusText(1), "Column 13");

    // Both tags come off with a single undo, and a single redo puts both back.
    window->action("mnSpat")->trigger();
    EXPECT_EQ(kod->lineAt(1), "say hello now");
    window->action("mnDopredu")->trigger();
    EXPECT_EQ(kod->lineAt(1), "say <b>hello</b> now");
    // The first undo removes the tags. The second removes the typed text, which ends as an empty
    // line.
    window->action("mnSpat")->trigger();
    window->action("mnSpat")->trigger();
    EXPECT_EQ(kod->lineAt(1), "") << "the typing before it is a step of its own";
}

} // namespace
