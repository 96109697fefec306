/*
 * Tests the characters page hosted alone in a page host: its list holds one row per code from 33
 * to 255, and its two buttons insert either the character or a decimal reference for the selected
 * row into the editor. selectCode maps a code to its row by subtracting 33, and each test selects
 * a row before clicking. Every set-up empties the editor, so text() after an insert is exactly
 * what was inserted.
 */
#include "panels/characters_page.h"
#include "platform/source_editor.h"
#include "support/page_host.h"
#include "support/param_name.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// The only row the host builds, so the panel offers the characters page and nothing else.
constexpr ToolPageRow kRows[] = {
    {"tbsZnaky", "Znak", makeToolPage<CharactersPage>},
};

class CharactersPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        page = host.panel->page<CharactersPage>();
        // page<CharactersPage>() is checked here because every test dereferences page.
        ASSERT_NE(page, nullptr);
        host.editor->loadBytes({});
    }
    void selectCode(int code)
    {
        // The row is the code minus 33: code 33 is row 0, code 232 is row 199 and code 255 is row
        // 222.
        page->lsvZnaky->setCurrentItem(page->lsvZnaky->topLevelItem(code - 33));
    }
    QString text() const { return QString::fromUtf8(host.editor->bytes()); }

    PageHost host{kRows};
    CharactersPage *page = nullptr;
};

TEST_F(CharactersPageTest, RowsRunFrom33To255)
{
    QTreeWidget *list = page->lsvZnaky;
    // 255 - 33 + 1 = 223 rows, so codes with no character keep their own rows and no row is
    // skipped; row 232 - 33 showing "č" depends on that.
    ASSERT_EQ(list->topLevelItemCount(), 223);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "33");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "!");
    EXPECT_EQ(list->topLevelItem(222)->text(0), "255");
    EXPECT_EQ(list->topLevelItem(222)->text(1), QString(QChar(0x02D9))); // dot above
    EXPECT_EQ(list->topLevelItem(232 - 33)->text(1), "č");
    EXPECT_EQ(list->headerItem()->text(0), "Číslo");
    EXPECT_EQ(list->columnWidth(0), 70);
    // The list starts with no selection, which the NothingSelectedInsertsNothing test relies on.
    EXPECT_EQ(list->selectedItems().size(), 0);
}

struct CharacterCase
{
    const char *name;
    int code;
    QString character;
    QString reference;
};

class CharacterInsertTest :
    public CharactersPageTest,
    public testing::WithParamInterface<CharacterCase>
{};

TEST_P(CharacterInsertTest, CharacterAndReference)
{
    const CharacterCase &c = GetParam();
    selectCode(c.code);
    QTest::mouseClick(page->btnVlozitZnak, Qt::LeftButton);
    EXPECT_EQ(text(), c.character);
    // Emptied between the two clicks so the reference is not appended after the character.
    host.editor->loadBytes({});
    QTest::mouseClick(page->btnVlozitEntitu, Qt::LeftButton);
    EXPECT_EQ(text(), c.reference);
}

// The reference carries the character's Unicode number, not the list code: 232 gives &#269; and
// 128 gives &#8364;.
INSTANTIATE_TEST_SUITE_P(Codes, CharacterInsertTest,
                         testing::Values(CharacterCase{"First", 33, "!", "&#33;"},
                                         CharacterCase{"Ampersand", 38, "&", "&#38;"},
                                         CharacterCase{"CCaron", 232, "č", "&#269;"},
                                         CharacterCase{"Euro", 128, "€", "&#8364;"},
                                         CharacterCase{"Last", 255, QString(QChar(0x02D9)),
                                                       "&#729;"},
                                         // Codes the code page leaves undefined insert nothing.
                                         CharacterCase{"Undefined129", 129, "", ""},
                                         CharacterCase{"Undefined152", 152, "", ""}),
                         ParamName());

TEST_F(CharactersPageTest, NothingSelectedInsertsNothing)
{
    host.editor->loadBytes("x");
    QTest::mouseClick(page->btnVlozitZnak, Qt::LeftButton);
    QTest::mouseClick(page->btnVlozitEntitu, Qt::LeftButton);
    QTest::keyClick(page->lsvZnaky, Qt::Key_Return);
    EXPECT_EQ(host.editor->bytes(), "x");
    // host.edits being empty shows that no edit was recorded at all, not just that the text came
    // back unchanged.
    EXPECT_TRUE(host.edits.isEmpty());
}

TEST_F(CharactersPageTest, DoubleClickInsertsTheReferenceOverTheSelection)
{
    host.editor->loadBytes("a XY b");
    // Bytes 2 to 4 select "XY" in "a XY b", so the reference replaces them and the blanks on both
    // sides stay.
    host.editor->selectBytes(2, 4);
    selectCode(38);
    // The item is scrolled into view and events are processed first, so its visual rect is on
    // screen when the double click lands at its centre.
    page->lsvZnaky->scrollToItem(page->lsvZnaky->currentItem());
    QCoreApplication::processEvents();
    doubleClickAt(page->lsvZnaky->viewport(),
                  page->lsvZnaky->visualItemRect(page->lsvZnaky->currentItem()).center());
    EXPECT_EQ(text(), "a &#38; b");
}

} // namespace
