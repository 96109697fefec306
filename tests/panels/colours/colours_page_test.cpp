/*
 * Tests the colours page: a name box of colour entries, a palette picture that picks the pixel
 * under a press, a button that loads another picture through scripted file prompts, and a button
 * that inserts the current colour as #RRGGBB text. The fixture's set-up callback writes a 20 x 10
 * red picture and copies it to palettes/default.jpg before the page is built, so each fixture test
 * starts on that palette. The two start tests build their own hosts. Tests pick a name, press on
 * the picture or load a palette, then read the colour back through inserted().
 */
#include "panels/colours_page.h"
#include "platform/scripted_prompts.h"
#include "platform/source_editor.h"
#include "support/page_host.h"
#include "support/param_name.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

constexpr ToolPageRow kRows[] = {
    {"tbsFarby", "Farba", makeToolPage<ColoursPage>},
};

// A picture of one colour, saved under the program folder.
QString savePicture(PageHost &host, const QString &name, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // mkpath also succeeds when the folder already exists, so a test can save several pictures
    // there.
    QDir().mkpath(host.folder.filePath("palettes"));
    const QString path = host.folder.filePath("palettes/" + name);
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void.
    EXPECT_TRUE(picture.save(path));
    return path;
}

class ColoursPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        page = host.panel->page<ColoursPage>();
        ASSERT_NE(page, nullptr);
        // The default palette loaded without an error report, so later checks of host.errors count
        // from zero.
        ASSERT_EQ(host.errors, 0);
    }
    QString inserted()
    {
        // Emptying the editor first makes the returned text exactly the inserted colour.
        host.editor->loadBytes({});
        QTest::mouseClick(page->btnVlozitFarbu, Qt::LeftButton);
        return QString::fromUtf8(host.editor->bytes());
    }
    void pick(const QString &name)
    {
        const int index = page->clxFarba->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        page->clxFarba->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is emitted by hand to run the page's reaction to a pick.
        Q_EMIT page->clxFarba->activated(index);
    }
    // Tests give points as pixels of the picture: 5,5 lies inside the 20 x 10 red area.
    void press(QPoint point) { QTest::mousePress(page->imgFarby, Qt::LeftButton, {}, point); }

    // A small red picture as the default palette: 20 x 10 pixels in a 150 x 150 frame.
    PageHost host{kRows, [](PageHost &h) {
                      const QString path = savePicture(h, "small.png", {20, 10}, Qt::red);
                      // PNG content under the name default.jpg; the page still loads it, as
                      // SetUp's zero error count shows.
                      QFile::copy(path, h.folder.filePath("palettes/default.jpg"));
                  }};
    ColoursPage *page = nullptr;
};

TEST_F(ColoursPageTest, WithoutAPickInsertsBlack)
{
    // Index -1 means no entry is chosen, and the colour inserted then is black.
    EXPECT_EQ(page->clxFarba->currentIndex(), -1);
    EXPECT_EQ(inserted(), "#000000");
}

struct NamedCase
{
    const char *name;
    int index;
    QString entry;
    QString inserted;
};

class NamedColourTest : public ColoursPageTest, public testing::WithParamInterface<NamedCase>
{};

TEST_P(NamedColourTest, EntryAndItsColour)
{
    const NamedCase &c = GetParam();
    // 113 entries, so the last case, index 112, is the final entry.
    ASSERT_EQ(page->clxFarba->count(), 113);
    EXPECT_EQ(page->clxFarba->itemText(c.index), c.entry);
    pick(c.entry);
    EXPECT_EQ(inserted(), c.inserted);
}

INSTANTIATE_TEST_SUITE_P(Entries, NamedColourTest,
                         testing::Values(NamedCase{"Black", 0, "clBlack", "#000000"},
                                         NamedCase{"Maroon", 1, "clMaroon", "#800000"},
                                         NamedCase{"Navy", 4, "clNavy", "#000080"},
                                         NamedCase{"Aqua", 14, "clAqua", "#00FFFF"},
                                         NamedCase{"Cream", 18, "clCream", "#FFFBF0"},
                                         NamedCase{"None", 19, "clNone", "#FFFFFF"},
                                         NamedCase{"MoneyGreen", 110, "clMoneyGreen", "#C0DCC0"},
                                         NamedCase{"SkyBlue", 111, "clSkyBlue", "#A6CAF0"},
                                         NamedCase{"MedGray", 112, "clMedGray", "#A0A0A4"}),
                         ParamName());

TEST_F(ColoursPageTest, SystemColoursGiveTheirColourInThePalette)
{
    pick("clBtnFace");
    // System entries follow the running style, so the expected text comes from the page's own
    // palette, Button role, through the same colourText formatting.
    EXPECT_EQ(inserted(), ColoursPage::colourText(page->palette().color(QPalette::Button)));
    EXPECT_EQ(page->clxFarba->itemText(21), "clScrollBar");
    EXPECT_EQ(page->clxFarba->itemText(109), "clActiveHighlightedText");
}

TEST_F(ColoursPageTest, PaletteClicksPickThePixelOrWhiteBeyondThePicture)
{
    press({5, 5});
    EXPECT_EQ(inserted(), "#FF0000");
    press({19, 9});
    EXPECT_EQ(inserted(), "#FF0000");
    // The picture covers x 0 to 19 and y 0 to 9: 19,9 is its last pixel and x = 20 is the first
    // column outside it.
    press({20, 5}); // right of the picture
    EXPECT_EQ(inserted(), "#FFFFFF");
    press({5, 100}); // below it
    EXPECT_EQ(inserted(), "#FFFFFF");
    // A right press picks as well, giving red again after the white.
    QTest::mousePress(page->imgFarby, Qt::RightButton, {}, {3, 3});
    EXPECT_EQ(inserted(), "#FF0000");
}

TEST_F(ColoursPageTest, TheNameBoxFollowsAPaletteClick)
{
    pick("clCream");
    press({5, 5});
    // The red pixel has a named entry, so the box moves to clRed; white beyond the picture selects
    // clWhite.
    EXPECT_EQ(page->clxFarba->currentText(), "clRed");
    press({20, 5}); // beyond the picture: white
    EXPECT_EQ(page->clxFarba->currentText(), "clWhite");
    const QString unnamed = savePicture(host, "odd.png", {150, 150}, QColor(0x12, 0x34, 0x56));
    // The scripted prompt answers the next open dialog with this path.
    host.prompts.openAnswers.enqueue(QStringList{unnamed});
    QTest::mouseClick(page->btnNacitatPaletu, Qt::LeftButton);
    press({50, 50});
    // 0x123456 matches no entry, so the box clears while the colour is still inserted.
    EXPECT_EQ(page->clxFarba->currentIndex(), -1) << "a colour without a name shows none";
    EXPECT_EQ(inserted(), "#123456");
}

TEST_F(ColoursPageTest, LoadingAPaletteKeepsTheColourUntilTheNextPick)
{
    pick("clNavy");
    const QString green = savePicture(host, "green.png", {150, 150}, Qt::green);
    host.prompts.openAnswers.enqueue(QStringList{green});
    QTest::mouseClick(page->btnNacitatPaletu, Qt::LeftButton);
    // asked records each dialog shown; exactly one was opened, and its folder, filter and title
    // are checked.
    ASSERT_EQ(host.prompts.asked.size(), 1);
    const FileDialogSpec &dialog = host.prompts.asked.first().dialog;
    EXPECT_EQ(QDir(dialog.folder), QDir(host.folder.filePath("palettes")));
    EXPECT_TRUE(dialog.filter.contains("*.jpg;*.jpeg;*.png"));
    EXPECT_EQ(dialog.title, QStringLiteral("Vyberte obrázok pre paletu...")) << "built in";
    // Loading a palette leaves the current colour navy; only the next press picks green.
    EXPECT_EQ(inserted(), "#000080");
    press({100, 100});
    EXPECT_EQ(inserted(), "#00FF00");
}

TEST_F(ColoursPageTest, APaletteThatIsNoPictureIsReportedAndTheOldOneStays)
{
    QFile bad(host.folder.filePath("palettes/bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    host.prompts.openAnswers.enqueue(QStringList{bad.fileName()});
    QTest::mouseClick(page->btnNacitatPaletu, Qt::LeftButton);
    // The unreadable file is reported once, and the red picture stays in use.
    EXPECT_EQ(host.errors, 1);
    press({5, 5});
    EXPECT_EQ(inserted(), "#FF0000");
}

TEST_F(ColoursPageTest, CancellingTheDialogChangesNothing)
{
    // No answer is queued, so the dialog gives no file and the 20 x 10 picture stays.
    QTest::mouseClick(page->btnNacitatPaletu, Qt::LeftButton);
    EXPECT_EQ(host.errors, 0);
    EXPECT_EQ(page->imgFarby->picture().size(), QSize(20, 10));
}

TEST_F(ColoursPageTest, InsertReplacesTheSelection)
{
    pick("clRed");
    host.editor->loadBytes("color: red;");
    // Bytes 7 to 10 are "red", which the colour replaces.
    host.editor->selectBytes(7, 10);
    QTest::mouseClick(page->btnVlozitFarbu, Qt::LeftButton);
    EXPECT_EQ(host.editor->bytes(), "color: #FF0000;");
}

TEST(ColoursPageStart, WithoutADefaultPaletteTheFrameIsWhite)
{
    // No set-up callback, so no palettes folder and no default picture exist.
    PageHost host(kRows);
    auto *page = host.panel->page<ColoursPage>();
    EXPECT_TRUE(page->imgFarby->picture().isNull());
    EXPECT_EQ(host.errors, 0);
    QTest::mousePress(page->imgFarby, Qt::LeftButton, {}, {10, 10});
    // A press on the empty frame picks white, as beyond a picture.
    EXPECT_EQ(ColoursPage::colourText(page->currentColour()), "#FFFFFF");
}

TEST(ColoursPageStart, TheShippedDefaultPaletteLoads)
{
    PageHost host(kRows, [](PageHost &h) {
        QDir().mkpath(h.folder.filePath("palettes"));
        // The palette shipped in the source tree is 150 x 150, the frame's size.
        QFile::copy(QStringLiteral(KORVANE_SOURCE_DIR "/data/palettes/default.jpg"),
                    h.folder.filePath("palettes/default.jpg"));
    });
    EXPECT_EQ(host.errors, 0);
    EXPECT_EQ(host.panel->page<ColoursPage>()->imgFarby->picture().size(), QSize(150, 150));
}

} // namespace
