/*
 * Drives the insert dialog directly, against the fixture's source editor, with scripted answers to
 * its questions. The tests check how it opens and on which page, what markup each page writes,
 * when that markup wraps the selection and when it replaces it, how controls enable one another,
 * how the table grid follows its sizes, how pictures are loaded, and what Tab reaches. SetUp
 * builds a fresh dialog for each test and TearDown deletes it. Its insert callback goes to the
 * fixture's insert, that is, straight to the editor's insertAtCursor. The services set no texts,
 * so any text the dialog reads through them is the built-in one.
 */
#include "dialogs/tfm_vkladat.h"

#include "dialog_fixture.h"
#include "support/display_waits.h"
#include "support/param_name.h"
#include "support/printers.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Collects the item texts in order, so a whole list can be compared at once.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) {
        out.append(box->itemText(i));
    }
    return out;
}

class InsertDialog : public DialogFixture
{
protected:
    void SetUp() override
    {
        // The main window is shown and exposed first, because the tests read its isEnabled while
        // the dialog is open.
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, kDisplayWaitMs));
        // Parented to the main window; every text the dialog inserts reaches the editor through
        // insert.
        dialog = new TfmVkladat(&main, services(), [this](const QString &t) { insert(t); });
    }
    void TearDown() override { delete dialog; }

    // Saves a solid picture of the given size and format into the temporary folder; a failed save
    // fails the test, but the path is still returned.
    QString writePicture(const QString &name, QSize size, const char *format)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }

    TfmVkladat *dialog = nullptr;
};

TEST_F(InsertDialog, StartsWithTheDesignedFieldsAndLists)
{
    TfmVkladat &d = *dialog;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vložiť..."));
    // Six pages, so the last tab is at index 5.
    EXPECT_EQ(d.pgcVkladat->count(), 6);
    EXPECT_EQ(d.pgcVkladat->tabText(5), "Meta info");
    EXPECT_EQ(d.btnVlozit->text(), QStringLiteral("Vložiť"));
    EXPECT_EQ(d.cmbProtokol->currentText(), "http://");
    EXPECT_EQ(items(d.cmbProtokol),
              (QStringList{"http://", "https://", "file://", "ftp://", "ftps://", "gopher://",
                           "mailto:", "news:", "nntp://", "smtp://", "telnet://",
                           "view-source:", "wais://"}));
    // The tab-index number stays disabled until its box is ticked, as LinkTypedWithTheKeys shows.
    EXPECT_FALSE(d.sedTabIndexOdkazu->isEnabled());
    EXPECT_EQ(d.cmbZarovnanieObrazka->currentText(), "");
    EXPECT_EQ(items(d.cmbZarovnanieObrazka),
              (QStringList{"top", "middle", "bottom", "left", "right"}));
    EXPECT_EQ(d.sedSirkaObrazka->maximum(), 2000);
    EXPECT_FALSE(d.sedRamcekObrazka->isEnabled());
    EXPECT_EQ(items(d.cmbMetodaForm), (QStringList{"get", "post"}));
    EXPECT_EQ(d.cmbZakodovanieForm->count(), 3);
    EXPECT_EQ(d.sedRiadky->minimum(), 0);
    EXPECT_EQ(d.sedStlpce->minimum(), 1);
    EXPECT_EQ(d.sgdTabulka->rowCount(), 5);
    EXPECT_EQ(d.sgdTabulka->columnCount(), 5);
    // 76 encodings; entries 18 and 75 check the order.
    EXPECT_EQ(d.cmbKodovanie->count(), 76);
    EXPECT_EQ(d.cmbKodovanie->itemText(18), "windows-1250");
    EXPECT_EQ(d.cmbKodovanie->itemText(75), "utf-7");
    EXPECT_EQ(d.cmbKodovanie->maxVisibleItems(), 12);
    EXPECT_EQ(items(d.cmbUkladanie), (QStringList{"no-cache", "public", "private", "no-store"}));
    EXPECT_EQ(d.sedPocetSekund->value(), 1);
    EXPECT_EQ(d.edtAdresaPresmerovania->text(), "http://");
    // The redirect controls start disabled; RedirectBoxesEnableEachOther shows what enables them.
    for (QWidget *w :
         std::initializer_list<QWidget *>{d.lblPocetSekund, d.sedPocetSekund,
                                          d.cbAdresaPresmerovania, d.edtAdresaPresmerovania}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
}

TEST_F(InsertDialog, OpensOnThePageAskedForAndDisablesTheMainWindow)
{
    // The same dialog is reopened on three pages in turn; each cancel enables the main window
    // again, and nothing is inserted.
    for (QWidget *page : {dialog->tbsTabulka, dialog->tbsOdkaz, dialog->tbsMetaInfo}) {
        dialog->OpenInsertDialog(page);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(main.isEnabled());
        EXPECT_EQ(dialog->pgcVkladat->currentWidget(), page);
        dialog->btnZrusit->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(main.isEnabled());
    }
    EXPECT_EQ(editor->bytes(), "");
}

TEST_F(InsertDialog, LinkTypedWithTheKeysGoesInPlaceOfTheSelectionAndKeepsItsFields)
{
    editor->loadBytes("before OLD after");
    // Bytes 7 to 10 are "OLD": "before " is seven bytes long.
    editor->selectBytes(7, 10);
    dialog->OpenInsertDialog(dialog->tbsOdkaz);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kDisplayWaitMs));
    // Under a window manager the keys reach the dialog only once it is the active window.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kDisplayWaitMs));
    dialog->edtCielOdkazu->setFocus();
    typeText(dialog->edtCielOdkazu, "example.org/?a=1&b=2");
    QTest::keyClick(dialog->edtCielOdkazu, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // ticks the tab-index box
    EXPECT_TRUE(dialog->sedTabIndexOdkazu->isEnabled());
    dialog->sedTabIndexOdkazu->setValue(3);
    typeText(dialog->edtTitulokOdkazu, "say \"hi\"");
    typeText(dialog->edtTextOdkazu, "Example");
    // Return presses the default button, so the link goes in and the dialog closes.
    QTest::keyClick(dialog->edtTextOdkazu, Qt::Key_Return);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(editor->bytes(), "before <a href=\"http://example.org/?a=1&amp;b=2\" tabindex=\"3\" "
                               "title=\"say &quot;hi&quot;\">Example</a> after");
    EXPECT_TRUE(editor->hasChanges()); // an edit of the document, not a load

    // Reopened on another page, the link fields still hold what was typed, so the dialog keeps its
    // fields between openings.
    dialog->OpenInsertDialog(dialog->tbsPoznamka);
    EXPECT_EQ(dialog->edtTextOdkazu->text(), "Example");
    EXPECT_TRUE(dialog->cbUrcitTabIndexOdkazu->isChecked());
}

TEST_F(InsertDialog, EscapeClosesWithoutInserting)
{
    editor->loadBytes("keep");
    dialog->OpenInsertDialog(dialog->tbsPoznamka);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kDisplayWaitMs));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kDisplayWaitMs));
    typeText(dialog->memTextPoznamky, "note");
    // Escape closes the dialog like a cancel; the typed note is not inserted.
    QTest::keyClick(dialog->memTextPoznamky, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(editor->bytes(), "keep");
}

TEST_F(InsertDialog, TwoLineCommentKeepsItsLineBreak)
{
    dialog->OpenInsertDialog(dialog->tbsPoznamka);
    typeText(dialog->memTextPoznamky, "one\ntwo");
    dialog->btnVlozit->click();
    // The comment markup puts one space inside each delimiter and keeps the typed line break.
    EXPECT_EQ(editor->bytes(), "<!-- one\ntwo -->");
}

TEST_F(InsertDialog, EmptyMetaPageDeletesTheSelection)
{
    // Bytes 1 to 4 select "<x>".
    editor->loadBytes("a<x>b");
    editor->selectBytes(1, 4);
    dialog->OpenInsertDialog(dialog->tbsMetaInfo);
    dialog->btnVlozit->click();
    // An untouched meta page inserts nothing, so the selection is only deleted.
    EXPECT_EQ(editor->bytes(), "ab");
}

struct OverSelectionCase
{
    const char *name;
    QWidget *TfmVkladat::*page;
    std::function<void(TfmVkladat &)> fill;
    QByteArray expected;
    // Expected text selected after the insert, as UTF-8.
    QByteArray selectedAfter; // empty: nothing selected
};

class InsertOverSelection :
    public InsertDialog,
    public testing::WithParamInterface<OverSelectionCase>
{};

// A page whose markup holds content goes around the selected text, which stays selected; the
// others, and a link with a text of its own, replace it. One edit either way.
TEST_P(InsertOverSelection, PairedMarkupWrapsTheSelectionTheRestReplacesIt)
{
    const OverSelectionCase &c = GetParam();
    editor->loadBytes("before OLD after");
    editor->selectBytes(7, 10);
    // Counts the editor's changed signals; the click must give exactly one.
    int edits = 0;
    QObject::connect(editor, &SourceEditor::changed, editor, [&edits] { ++edits; });
    // The member pointer picks the page for this case.
    dialog->OpenInsertDialog(dialog->*c.page);
    if (c.fill) {
        c.fill(*dialog);
    }
    dialog->btnVlozit->click();
    EXPECT_EQ(editor->bytes(), c.expected);
    // The wrapping cases leave "OLD" selected; the replacing ones select nothing.
    EXPECT_EQ(editor->selectionText().toUtf8(), c.selectedAfter);
    EXPECT_EQ(edits, 1) << "one edit, one undo step";
    EXPECT_TRUE(main.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, InsertOverSelection,
    testing::Values(
        OverSelectionCase{"linkWithoutText", &TfmVkladat::tbsOdkaz,
                          [](TfmVkladat &d) { d.edtCielOdkazu->setText("a.sk"); },
                          "before <a href=\"http://a.sk\">OLD</a> after", "OLD"},
        OverSelectionCase{"linkWithItsOwnText", &TfmVkladat::tbsOdkaz,
                          [](TfmVkladat &d) {
                              d.edtCielOdkazu->setText("a.sk");
                              d.edtTextOdkazu->setText("NEW");
                          },
                          "before <a href=\"http://a.sk\">NEW</a> after", ""},
        OverSelectionCase{"formHoldsTheSelectionOnItsMiddleLine", &TfmVkladat::tbsFormular,
                          [](TfmVkladat &d) { d.edtSpracovatelForm->setText("send.php"); },
                          "before <form action=\"send.php\">\nOLD\n</form> after", "OLD"},
        OverSelectionCase{"imageReplaces",
                          &TfmVkladat::tbsObrazok,
                          {},
                          "before <img src=\"\" width=\"0\" height=\"0\" alt=\"\"/> after",
                          ""},
        OverSelectionCase{"commentReplaces", &TfmVkladat::tbsPoznamka,
                          [](TfmVkladat &d) { d.memTextPoznamky->setPlainText("x"); },
                          "before <!-- x --> after", ""}),
    ParamName());

TEST_F(InsertDialog, RedirectBoxesEnableEachOtherAndKeepTheAddressTick)
{
    TfmVkladat &d = *dialog;
    // Ticking redirect enables the seconds and the address box, but not the address field, which
    // also needs its own tick.
    d.cbPresmerovanie->setChecked(true);
    EXPECT_TRUE(d.sedPocetSekund->isEnabled());
    EXPECT_TRUE(d.lblPocetSekund->isEnabled());
    EXPECT_TRUE(d.cbAdresaPresmerovania->isEnabled());
    EXPECT_FALSE(d.edtAdresaPresmerovania->isEnabled());
    d.cbAdresaPresmerovania->setChecked(true);
    EXPECT_TRUE(d.edtAdresaPresmerovania->isEnabled());
    d.cbPresmerovanie->setChecked(false);
    EXPECT_FALSE(d.edtAdresaPresmerovania->isEnabled());
    EXPECT_FALSE(d.cbAdresaPresmerovania->isEnabled());
    // Unticking redirect disables the address controls but keeps the address tick, so ticking
    // redirect again enables the field at once.
    EXPECT_TRUE(d.cbAdresaPresmerovania->isChecked());
    d.cbPresmerovanie->setChecked(true);
    EXPECT_TRUE(d.edtAdresaPresmerovania->isEnabled());

    d.OpenInsertDialog(d.tbsMetaInfo);
    d.sedPocetSekund->setValue(10);
    d.btnVlozit->click();
    EXPECT_EQ(editor->bytes(), "<meta http-equiv=\"refresh\" content=\"10;URL=http://\"/>\n");
}

TEST_F(InsertDialog, BorderBoxEnablesItsNumber)
{
    dialog->cbRamcekObrazka->setChecked(true);
    EXPECT_TRUE(dialog->sedRamcekObrazka->isEnabled());
    dialog->cbRamcekObrazka->setChecked(false);
    EXPECT_FALSE(dialog->sedRamcekObrazka->isEnabled());
}

TEST_F(InsertDialog, GridFollowsTheSizesAndKeepsCellsInside)
{
    TfmVkladat &d = *dialog;
    // Cell (4, 4) lies outside the 2 by 1 size set next.
    d.sgdTabulka->setItem(0, 0, new QTableWidgetItem(QStringLiteral("kept")));
    d.sgdTabulka->setItem(4, 4, new QTableWidgetItem(QStringLiteral("dropped")));
    d.sedRiadky->setValue(2);
    d.sedStlpce->setValue(1);
    EXPECT_EQ(d.sgdTabulka->rowCount(), 2);
    EXPECT_EQ(d.sgdTabulka->columnCount(), 1);
    d.sedRiadky->setValue(5);
    d.sedStlpce->setValue(5);
    // Shrinking dropped the cell; growing back brings no text with it.
    EXPECT_EQ(d.sgdTabulka->item(4, 4), nullptr);

    d.sedRiadky->setValue(1);
    d.sedStlpce->setValue(2);
    d.OpenInsertDialog(d.tbsTabulka);
    d.btnVlozit->click();
    // One row and two columns: the cell (0, 0) kept its text, and each tag is on a line of its
    // own.
    EXPECT_EQ(editor->bytes(), "<table>\n<tr>\n<td>kept</td>\n<td></td>\n</tr>\n</table>");

    d.sedRiadky->setValue(0);
    editor->loadBytes({});
    d.OpenInsertDialog(d.tbsTabulka);
    d.btnVlozit->click();
    // Zero rows leave only the table tags.
    EXPECT_EQ(editor->bytes(), "<table>\n</table>");
}

TEST_F(InsertDialog, CellBeingTypedCountsWhenInserting)
{
    TfmVkladat &d = *dialog;
    d.sedRiadky->setValue(1);
    d.sedStlpce->setValue(1);
    d.OpenInsertDialog(d.tbsTabulka);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, kDisplayWaitMs));
    d.sgdTabulka->setFocus();
    d.sgdTabulka->setCurrentCell(0, 0);
    d.sgdTabulka->setItem(0, 0, new QTableWidgetItem);
    d.sgdTabulka->editItem(d.sgdTabulka->item(0, 0));
    // editItem opens an editor widget inside the grid that takes the focus, so the keys go to that
    // widget and not to the grid.
    ASSERT_NE(QApplication::focusWidget(), d.sgdTabulka);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
    // Called while the cell editor is still open, so the typed text has not been committed to the
    // item; the insert must still take it.
    d.btnVlozitClick();
    EXPECT_EQ(editor->bytes(), "<table>\n<tr>\n<td>typed</td>\n</tr>\n</table>");
}

TEST_F(InsertDialog, UntouchedImagePage)
{
    dialog->OpenInsertDialog(dialog->tbsObrazok);
    dialog->btnVlozit->click();
    // The untouched image page writes an empty src and zero sizes.
    EXPECT_EQ(editor->bytes(), "<img src=\"\" width=\"0\" height=\"0\" alt=\"\"/>");
}

struct PictureCase
{
    const char *name;
    const char *file;
    const char *format;
    QSize size;
};

class LoadPicture : public InsertDialog, public testing::WithParamInterface<PictureCase>
{};

TEST_P(LoadPicture, FillsTheNameAndSizeAndShowsItScaledDown)
{
    const PictureCase &c = GetParam();
    // The one scripted answer is the path of the picture just written.
    prompts.openAnswers.enqueue(QStringList{writePicture(c.file, c.size, c.format)});
    dialog->btnNacitatObrazok->click();
    // reported holds the class names of the errors the guard caught; they are joined for the
    // failure message.
    EXPECT_TRUE(reported.isEmpty()) << reported.join(' ').toStdString();
    // Only the file name is shown, not the folder.
    EXPECT_EQ(dialog->edtSuborObrazka->text(), c.file);
    EXPECT_EQ(dialog->sedSirkaObrazka->value(), c.size.width());
    EXPECT_EQ(dialog->sedVyskaObrazka->value(), c.size.height());
    const QPixmap shown = dialog->imgObrazok->pixmap();
    // The preview fits in 220 by 220 and keeps whether the picture is wider or taller.
    EXPECT_LE(shown.width(), 220);
    EXPECT_LE(shown.height(), 220);
    EXPECT_EQ(shown.width() >= shown.height(), c.size.width() >= c.size.height());
    const FileDialogSpec &asked = prompts.asked.last().dialog;
    // The built-in title of the open dialog; its filter must take PNG and GIF files.
    EXPECT_EQ(asked.title, QStringLiteral("Otvoriť súbor..."));
    EXPECT_TRUE(asked.filter.contains("*.png")) << asked.filter.toStdString();
    EXPECT_TRUE(asked.filter.contains("*.gif")) << asked.filter.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, LoadPicture,
    testing::Values(PictureCase{"smallPng", "dot.png", "PNG", {16, 9}},
                    PictureCase{"wideJpeg", "wide photo.jpg", "JPEG", {600, 100}},
                    PictureCase{"tallBitmap", "tall.bmp", "BMP", {30, 500}},
                    PictureCase{"webp", "photo.webp", "WEBP", {50, 40}},
                    PictureCase{"largerThanTheFieldLimit", "huge.png", "PNG", {3000, 1000}}),
    ParamName());

TEST_F(InsertDialog, GifPictureLoads)
{
    // One white pixel; Qt reads GIF but does not write it.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                         "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01"
                         "\x00\x00\x02\x02"
                         "D\x01\x00;",
                         43);
    const QString path = folder.filePath("dot.gif");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(gif);
    f.close();
    prompts.openAnswers.enqueue(QStringList{path});
    dialog->btnNacitatObrazok->click();
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(dialog->edtSuborObrazka->text(), "dot.gif");
    // The one-pixel picture gives a width of 1.
    EXPECT_EQ(dialog->sedSirkaObrazka->value(), 1);
}

TEST_F(InsertDialog, SvgPictureLoadsAtItsOwnSize)
{
    const QString path = folder.filePath("logo.svg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\">"
            "<rect width=\"120\" height=\"80\" fill=\"teal\"/></svg>");
    f.close();
    prompts.openAnswers.enqueue(QStringList{path});
    dialog->btnNacitatObrazok->click();
    EXPECT_TRUE(reported.isEmpty());
    // The size comes from the width and height the SVG declares.
    EXPECT_EQ(dialog->sedSirkaObrazka->value(), 120);
    EXPECT_EQ(dialog->sedVyskaObrazka->value(), 80);
    EXPECT_TRUE(prompts.asked.last().dialog.filter.contains("*.svg"));
}

TEST_F(InsertDialog, FileThatIsNoPictureIsReportedAndChangesNothing)
{
    // A good picture first fills the fields, so the failed load after it can be seen to change
    // nothing.
    prompts.openAnswers.enqueue(QStringList{writePicture("first.png", {40, 30}, "PNG")});
    dialog->btnNacitatObrazok->click();
    const QString bad = folder.filePath("notes.png");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is text, not a picture");
    }
    prompts.openAnswers.enqueue(QStringList{bad});
    dialog->btnNacitatObrazok->click();
    // The guard caught the error and kept only its class name.
    EXPECT_EQ(reported, QStringList{"EInvalidGraphic"});
    EXPECT_EQ(dialog->edtSuborObrazka->text(), "first.png");
    EXPECT_EQ(dialog->sedSirkaObrazka->value(), 40);
    EXPECT_EQ(dialog->sedVyskaObrazka->value(), 30);

    // An answer of nullopt leaves the open dialog unanswered; the fields keep the first picture.
    prompts.openAnswers.enqueue(std::nullopt);
    dialog->btnNacitatObrazok->click();
    EXPECT_EQ(dialog->edtSuborObrazka->text(), "first.png");
}

TEST_F(InsertDialog, EveryControlIsReachedWithTab)
{
    dialog->OpenInsertDialog(dialog->tbsObrazok);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kDisplayWaitMs));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kDisplayWaitMs));
    QSet<QString> reached;
    dialog->btnVlozit->setFocus();
    // Forty Tab presses are more than the eleven names checked, so the focus goes round the whole
    // cycle.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *w = QApplication::focusWidget();
        // The focus can land on an unnamed or internal "qt_" widget, such as a spin box's line
        // edit or the tab widget's bar; the walk climbs to the named control that owns it.
        while (w && (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))) {
            w = w->parentWidget();
        }
        if (w) {
            reached.insert(w->objectName());
        }
    }
    for (const char *name :
         {"btnNacitatObrazok", "edtSuborObrazka", "sedSirkaObrazka", "sedVyskaObrazka",
          "edtAltTextObrazka", "edtTitulokObrazka", "cmbZarovnanieObrazka", "cbRamcekObrazka",
          "btnVlozit", "btnZrusit", "pgcVkladat"}) {
        EXPECT_TRUE(reached.contains(QLatin1String(name))) << name;
    }
}

} // namespace
