/*
 * Tests TfmPredlohy, a dialog over a shown main window that lists the .kvt files of a templates
 * folder by their base names. Through its button, a double-click or Enter, it hands the chosen
 * file's bytes to a callback. The fixture's callback loads those bytes into the editor as a
 * pending change and counts each call in fills. While the dialog is open the main window is
 * disabled, and a successful fill closes the dialog and enables the window again. The cases cover
 * a list read once at construction, an empty template, a missing folder, nothing selected, and a
 * template file removed after listing.
 */
#include "dialogs/tfm_predlohy.h"

#include "dialog_fixture.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

class TemplatesDialog : public DialogFixture
{
protected:
    // The folder must exist before create() reads it. Main is shown and exposed so the tests can
    // check main.isEnabled() for modality.
    void SetUp() override
    {
        QDir(folder.path()).mkdir(QStringLiteral("templates"));
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    // dialog stays nullptr when a test never calls create(), and deleting a null pointer does
    // nothing.
    void TearDown() override { delete dialog; }

    // ASSERT_TRUE in a void helper ends only this helper, not the test.
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile f(templates() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString templates() const { return folder.filePath(QStringLiteral("templates")); }

    // The template list is read here, at construction, which is why a later file is not picked up
    // by open().
    TfmPredlohy &create()
    {
        // fills counts the callback's calls, so a test can tell "called with empty bytes" from
        // "not called".
        dialog = new TfmPredlohy(&main, services(), templates(), [this](const QByteArray &text) {
            editor->loadBytesAsPendingChange(text);
            ++fills;
        });
        return *dialog;
    }

    int fills = 0;
    TfmPredlohy *dialog = nullptr;
};

TEST_F(TemplatesDialog, ListsTheTemplatesOnceAndSelectsTheFirst)
{
    put("Page.kvt", "<p>\r\n");
    put("readme.txt", "x");
    TfmPredlohy &d = create();
    EXPECT_EQ(d.windowTitle(), "Predlohy");
    EXPECT_EQ(d.btnVlozitZPredlohy->text(), QStringLiteral("Vložiť"));
    // readme.txt is left out: only .kvt files are listed, without their extension.
    ASSERT_EQ(d.lbxPredlohy->count(), 1);
    EXPECT_EQ(d.lbxPredlohy->item(0)->text(), "Page");
    EXPECT_EQ(d.lbxPredlohy->currentRow(), 0);
    put("Later.kvt", "x");
    d.open();
    EXPECT_EQ(d.lbxPredlohy->count(), 1); // noticed only at the next start
}

TEST_F(TemplatesDialog, ButtonFillsTheDocumentAndCloses)
{
    put("Page.kvt", "<html>\r\n\t<body>\r\n</html>\r\n");
    TfmPredlohy &d = create();
    d.open();
    // open() shows the dialog modally, so the main window is disabled meanwhile.
    EXPECT_FALSE(main.isEnabled());
    d.btnVlozitZPredlohy->click();
    // CR LF line breaks arrive as LF, and the final line break is gone.
    EXPECT_EQ(editor->bytes(), "<html>\n\t<body>\n</html>");
    EXPECT_TRUE(editor->hasChanges()); // recorded at the next change check
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(TemplatesDialog, DoubleClickFillsLikeTheButton)
{
    put("A.kvt", "alpha");
    put("B.kvt", "beta");
    TfmPredlohy &d = create();
    d.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QListWidgetItem *b = d.lbxPredlohy->findItems("B", Qt::MatchExactly).value(0);
    ASSERT_NE(b, nullptr);
    const QRect at = d.lbxPredlohy->visualItemRect(b);
    // The single click selects "B" first, and then the double-click on the same point fills once.
    QTest::mouseClick(d.lbxPredlohy->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(d.lbxPredlohy->viewport(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(editor->bytes(), "beta");
    EXPECT_EQ(fills, 1);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(TemplatesDialog, EnterInsertsAndEscapeCancels)
{
    put("Page.kvt", "<p>");
    TfmPredlohy &d = create();
    d.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(fills, 0);
    EXPECT_TRUE(main.isEnabled());

    d.open();
    // Enter on the focused button triggers the same fill as a click.
    QTest::keyClick(d.btnVlozitZPredlohy, Qt::Key_Return);
    EXPECT_EQ(editor->bytes(), "<p>");
}

TEST_F(TemplatesDialog, EmptyTemplateGivesAnEmptyDocument)
{
    put("Blank.kvt", "");
    TfmPredlohy &d = create();
    editor->loadBytes("old");
    // The slot is called directly without open(). The first row was selected at construction, so
    // "Blank" is used and the old text is replaced by nothing.
    d.btnVlozitZPredlohyClick();
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(editor->bytes(), "");
}

TEST_F(TemplatesDialog, NothingSelectedOrNoFolderInsertsNothing)
{
    // With no folder at create() the list is empty, so the button has nothing to fill.
    QDir(templates()).removeRecursively();
    TfmPredlohy &d = create();
    EXPECT_EQ(d.lbxPredlohy->count(), 0);
    d.open();
    d.btnVlozitZPredlohy->click();
    EXPECT_EQ(fills, 0);
    EXPECT_TRUE(d.isVisible());
    // The dialog does not create the missing folder.
    EXPECT_FALSE(QDir(templates()).exists());
}

TEST_F(TemplatesDialog, RemovedTemplateIsReportedAndTheDialogStays)
{
    put("Gone.kvt", "x");
    TfmPredlohy &d = create();
    // The file is removed after the list was built, so the item still exists but its file does
    // not.
    QFile::remove(templates() + "/Gone.kvt");
    editor->loadBytes("kept");
    d.open();
    d.btnVlozitZPredlohy->click();
    EXPECT_EQ(reported, QStringList{"EFOpenError"});
    EXPECT_EQ(fills, 0);
    EXPECT_EQ(editor->bytes(), "kept");
    EXPECT_TRUE(d.isVisible());
    // The dialog is still open and modal, so the main window stays disabled.
    EXPECT_FALSE(main.isEnabled());
}

} // namespace
