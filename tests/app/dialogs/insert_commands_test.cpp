// The menu commands that open the insert and templates dialogs and insert a file's text, in the
// main window.
#include "dialogs/tfm_predlohy.h"
#include "dialogs/tfm_vkladat.h"

#include "platform/source_editor.h"
#include "support/param_name.h"
#include "support/printers.h"
#include "support/test_support.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Every test starts the program with one template file on disk and its main window shown and
// exposed.
class InsertCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        // Written with CRLF line ends; TemplateBecomesTheNewDocumentAtOnce expects
        // "<html>\n</html>", so the line ends become LF and the final break is dropped.
        program.writeFile("templates/Page.kvt", "<html>\r\n</html>\r\n");
        window = &program.createAndShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    Program program;
    TF *window = nullptr;
};

// name labels the instance through ParamName, item is the object name of the menu action, page the
// object name of the page expected to be shown.
struct MenuCase
{
    const char *name;
    const char *item;
    const char *page;
};

class InsertMenu : public InsertCommands, public testing::WithParamInterface<MenuCase>
{};

TEST_P(InsertMenu, OpensTheDialogOnItsPage)
{
    window->action(GetParam().item)->trigger();
    TfmVkladat *dialog = window->insertDialog();
    EXPECT_TRUE(dialog->isVisible());
    // While the dialog is open the main window is disabled; a cancel enables it again and leaves
    // the first document empty.
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(dialog->pgcVkladat->currentWidget()->objectName(), GetParam().page);
    dialog->btnZrusit->click();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->documents().text(0), "");
}

INSTANTIATE_TEST_SUITE_P(Items, InsertMenu,
                         testing::Values(MenuCase{"comment", "mnVlozitPoznamku", "tbsPoznamka"},
                                         MenuCase{"link", "mnVlozitOdkaz", "tbsOdkaz"},
                                         MenuCase{"image", "mnVlozitObrazok", "tbsObrazok"},
                                         MenuCase{"form", "mnVlozitFormular", "tbsFormular"},
                                         MenuCase{"table", "mnVlozitTabulku", "tbsTabulka"},
                                         MenuCase{"meta", "mnVlozitMetaInfo", "tbsMetaInfo"}),
                         ParamName());

TEST_F(InsertCommands, AMinimisedDialogKeepsTheWindowDisabledAndHasOnlyACloseBox)
{
    window->action("mnVlozitOdkaz")->trigger();
    window->action("mnNovyPredl")->trigger(); // not made while the insert dialog is open
    TfmVkladat *dialog = window->insertDialog();
    ASSERT_TRUE(dialog->isVisible());
    // A minimise hides the window (a spontaneous hide), yet the dialog is still open.
    dialog->setWindowState(Qt::WindowMinimized);
    // The minimised dialog still keeps the main window disabled, and restoring it changes nothing;
    // only the cancel enables it again.
    EXPECT_FALSE(window->isEnabled());
    dialog->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(window->isEnabled());
    dialog->btnZrusit->click();
    EXPECT_TRUE(window->isEnabled());

    // Both the insert and the templates dialogs must show only a close box, no minimise or
    // maximise.
    for (QWidget *w :
         {static_cast<QWidget *>(dialog), static_cast<QWidget *>(window->templatesDialog())}) {
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << w->objectName().toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << w->objectName().toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << w->objectName().toStdString();
    }
}

TEST_F(InsertCommands, TheInsertDialogOpensWithTheFocusOnInsert)
{
    window->show();
    window->action("mnVlozitTabulku")->trigger();
    TfmVkladat *dialog = window->insertDialog();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(dialog->focusWidget(), dialog->btnVlozit);
    dialog->btnZrusit->click();
    window->action("mnVlozitOdkaz")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Checked again after a close and a reopening on another page, so the focus must go to Insert
    // at each opening, not only the first.
    EXPECT_EQ(dialog->focusWidget(), dialog->btnVlozit) << "every time it opens";
    dialog->btnZrusit->click();
}

TEST_F(InsertCommands, InsertedMarkupIsAnEditOfTheDocument)
{
    window->action("mnVlozitOdkaz")->trigger();
    TfmVkladat *dialog = window->insertDialog();
    dialog->edtCielOdkazu->setText("a.sk");
    dialog->edtTextOdkazu->setText("A");
    dialog->btnVlozit->click();
    EXPECT_EQ(window->documents().text(0), "<a href=\"http://a.sk\">A</a>");
    EXPECT_EQ(window->documents().caption(0), "*NewFile");
    // One undo removes the whole insertion.
    window->action("mnSpat")->trigger();
    EXPECT_EQ(window->documents().text(0), "");
}

TEST_F(InsertCommands, TemplateBecomesTheNewDocumentAtOnce)
{
    window->editor()->insertAtCursor("first");
    window->action("mnNovyPredl")->trigger();
    // The command adds the second document before the dialog opens.
    ASSERT_EQ(window->documents().count(), 2);
    TfmPredlohy *dialog = window->templatesDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(window->isEnabled());
    // The one entry is the template written in SetUp.
    ASSERT_EQ(dialog->lbxPredlohy->count(), 1);
    dialog->btnVlozitZPredlohy->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(window->isEnabled());

    // Recorded at once: a tab switch straight away does not lose it.
    window->documents().GoToFirstDocument();
    window->documents().GoToLastDocument();
    EXPECT_EQ(window->documents().text(1), "<html>\n</html>");
    EXPECT_EQ(window->documents().caption(1), "*NewFile");
    EXPECT_EQ(window->documents().text(0), "first");
    // Undo on the new document empties it without touching "first" in document 0.
    window->action("mnSpat")->trigger();
    EXPECT_EQ(window->documents().text(1), "");
}

TEST_F(InsertCommands, CancellingKeepsTheNewEmptyDocument)
{
    window->action("mnNovyPredl")->trigger();
    window->templatesDialog()->btnZrusit->click();
    // Cancelling keeps the document the command added, empty.
    EXPECT_EQ(window->documents().count(), 2);
    EXPECT_EQ(window->documents().text(1), "");
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(InsertCommands, AtTheDocumentLimitTheTemplatesStayClosed)
{
    // Together with the document present at start, this loop makes MaxDocuments documents.
    for (int i = 1; i < DocumentSet::MaxDocuments; ++i) {
        window->documents().NewDocument();
    }
    window->editor()->insertAtCursor("last");
    window->action("mnNovyPredl")->trigger();
    // The command shows one message box and no template dialog, leaving the window enabled.
    EXPECT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_FALSE(window->templatesDialog()->isVisible());
    EXPECT_TRUE(window->isEnabled());
    // Index 1024 is the last document, which holds "last", so MaxDocuments is 1025 here and no
    // document was added.
    EXPECT_EQ(window->documents().text(1024), "last");
}

TEST_F(InsertCommands, TextFromFileUsesTheOpenDialogAndInsertsAtTheCaret)
{
    // A tab and CRLF line ends, to see how the read text is turned.
    program.writeFile("part.html", "\tone\r\ntwo\r\n");
    window->editor()->insertAtCursor("<p>");
    program.prompts.openAnswers.enqueue(QStringList{program.path("part.html")});
    window->action("mnVlozitTextZoSuboru")->trigger();
    // The tab came out as eight spaces and each CRLF as LF, after the "<p>" already at the caret.
    EXPECT_EQ(window->documents().text(0), "<p>\n        one\ntwo\n");
    ASSERT_EQ(program.prompts.asked.size(), 1);
    EXPECT_EQ(program.prompts.asked.first().kind, ScriptedPrompts::Question::Open);
    // The open dialog's title comes from the interface texts in force for the program.
    EXPECT_EQ(program.prompts.asked.first().dialog.title, "Open File...");
}

TEST_F(InsertCommands, UnreadableFileIsReportedAndInsertsNothing)
{
    // A path to a file that was never written.
    program.prompts.openAnswers.enqueue(QStringList{program.path("gone.html")});
    window->action("mnVlozitTextZoSuboru")->trigger();
    EXPECT_EQ(window->documents().text(0), "");
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    // No "*" in the caption: the failed read changed nothing.
    EXPECT_EQ(window->documents().caption(0), "NewFile");
}

} // namespace
