/*
 * Tests the CSS page from the MarkupPages fixture: a version choice fills the pseudo-class box and
 * the property list from that version's style file, the three rule buttons insert a block built
 * from the typed selector and pseudo text, and the insert button writes property, value and
 * semicolon. type() selects the box's whole text before typing, so each call replaces the text
 * instead of appending to it. Results are read from the editor's lines() and caret.
 */
#include "markup_pages_fixture.h"

#include "support/param_name.h"

#include <QLineEdit>
#include <QPushButton>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

class CssPageTest : public MarkupPages
{
protected:
    void SetUp() override
    {
        // The fixture's own set-up runs first, so css, editor and host are ready before the page
        // is made current.
        MarkupPages::SetUp();
        host.panel->setCurrentWidget(css);
    }
    void type(QComboBox *box, const QString &text)
    {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }
    QPushButton *ruleButton(const QString &name) const
    {
        // Rule cases name their button by object name, so one parameterised test covers all three
        // buttons.
        return css->findChild<QPushButton *>(name);
    }
};

TEST_F(CssPageTest, AVersionListsPseudoClassesInFileOrderAndPropertiesSorted)
{
    // Pseudo-classes keep the file's order, ":link" before ":first-line", and no entry starts
    // chosen.
    EXPECT_EQ(items(css->cmbCSSPseudo), QStringList({":link", ":first-line"}));
    EXPECT_EQ(css->cmbCSSPseudo->currentText(), "");
    // Properties are sorted and none starts selected, so values are offered only after a click.
    EXPECT_EQ(texts(css->lbxCSSVlastnosti), QStringList({"color:", "text-align:", "width:"}));
    EXPECT_TRUE(css->lbxCSSVlastnosti->selectedItems().isEmpty());
}

TEST_F(CssPageTest, AnotherVersionClearsThePseudoTextAndKeepsSelectorAndValues)
{
    type(css->cmbCSSNovy, "div");
    type(css->cmbCSSPseudo, ":hover");
    clickRow(css->lbxCSSVlastnosti, "text-align:");
    type(css->cmbCSSHodnoty, "justify");
    pickVersion(css->cmbCSSVerzie, "CSS 2");
    EXPECT_EQ(css->cmbCSSPseudo->currentText(), "");
    EXPECT_EQ(css->cmbCSSPseudo->count(), 0) << "a style file without pseudo-classes";
    // CSS 2 lists only margin, yet the offered values stay those of the earlier text-align click,
    // since only a property click refills them.
    EXPECT_EQ(texts(css->lbxCSSVlastnosti), QStringList({"margin:"}));
    EXPECT_EQ(css->cmbCSSNovy->currentText(), "div");
    EXPECT_EQ(css->cmbCSSHodnoty->currentText(), "justify");
    EXPECT_EQ(items(css->cmbCSSHodnoty), QStringList({"left", "right", "center"}));
    SettingsModel stored;
    host.panel->storeSettings(stored);
    // The stored setting is the version's index: CSS 2 is 1.
    EXPECT_EQ(stored.cmbCSSVerzie, 1);
}

TEST_F(CssPageTest, SettingsChooseTheVersion)
{
    SettingsModel settings;
    settings.cmbCSSVerzie = 1;
    // loadSettings picks the version by index and refills the property list.
    host.panel->loadSettings(settings);
    EXPECT_EQ(css->cmbCSSVerzie->currentText(), "CSS 2");
    EXPECT_EQ(texts(css->lbxCSSVlastnosti), QStringList({"margin:"}));
}

struct RuleCase
{
    const char *name;
    const char *button;
    QString selector;
    QString pseudo;
    QString firstLine;
    TextPosition caret{2, 2};
};

class InsertRuleTest : public CssPageTest, public testing::WithParamInterface<RuleCase>
{};

TEST_P(InsertRuleTest, InsertsTheFrameWithTheCaretOnTheEmptyLineOrThePlaceholder)
{
    const RuleCase &c = GetParam();
    // Typing "body" first shows that the rule goes in at the caret after existing text.
    editor->insertAtCursor("body");
    type(css->cmbCSSNovy, c.selector);
    type(css->cmbCSSPseudo, c.pseudo);
    // Cleared so only carets reported by the rule button are checked.
    host.reportedCarets.clear();
    QTest::mouseClick(ruleButton(c.button), Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({"body" + c.firstLine, "", "}"}));
    EXPECT_EQ(editor->caret(), c.caret);
    ASSERT_FALSE(host.reportedCarets.isEmpty());
    EXPECT_EQ(host.reportedCarets.last(), c.caret);
    // The two edits are the insert of "body" and the rule.
    EXPECT_EQ(host.edits.size(), 2) << "one edit for the text, one for the rule";
}

// A star in the pseudo text draws the caret: "body" + "li:nth-child(" is 17 characters, so the
// star is at column 18. With two stars only the first counts: "body.a:not(" is 11, giving column
// 12.
INSTANTIATE_TEST_SUITE_P(
    Buttons, InsertRuleTest,
    testing::Values(
        RuleCase{"selectorWithPseudo", "btnCSSSelektor", "p", ":first-line", "p:first-line{"},
        RuleCase{"className", "btnCSSTrieda", "menu", "", ".menu{"},
        RuleCase{"identifier", "btnCSSIdentifikator", "menu", "", "#menu{"},
        RuleCase{"nothingTyped", "btnCSSIdentifikator", "", "", "#{"},
        RuleCase{"typedAsItIs", "btnCSSSelektor", "ul li", " :hover", "ul li :hover{"},
        RuleCase{"placeholderTakesTheCaret",
                 "btnCSSSelektor",
                 "li",
                 ":nth-child(*)",
                 "li:nth-child(*){",
                 {1, 18}},
        RuleCase{"firstPlaceholderOnly",
                 "btnCSSTrieda",
                 "a",
                 ":not(*):lang(*)",
                 ".a:not(*):lang(*){",
                 {1, 12}},
        // A star in the selector is the universal selector, not a placeholder.
        RuleCase{"universalSelector", "btnCSSSelektor", "ul > *", ":hover", "ul > *:hover{"}),
    ParamName());

TEST_F(CssPageTest, ASelectorPickedFromTheListGoesIn)
{
    // A selector picked from the list goes in like a typed one.
    css->cmbCSSNovy->setCurrentIndex(css->cmbCSSNovy->findText("option"));
    // Index 1 is ":first-line" in the file's order.
    css->cmbCSSPseudo->setCurrentIndex(1);
    QTest::mouseClick(css->btnCSSTrieda, Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({".option:first-line{", "", "}"}));
}

TEST_F(CssPageTest, AClickedPropertyOffersItsValuesAndKeepsTheText)
{
    // The typed value survives property clicks; color offers no values, so the list empties but
    // the text stays.
    type(css->cmbCSSHodnoty, "typed");
    clickRow(css->lbxCSSVlastnosti, "text-align:");
    EXPECT_EQ(items(css->cmbCSSHodnoty), QStringList({"left", "right", "center"}));
    EXPECT_EQ(css->cmbCSSHodnoty->currentText(), "typed");
    clickRow(css->lbxCSSVlastnosti, "color:");
    EXPECT_EQ(css->cmbCSSHodnoty->count(), 0);
    EXPECT_EQ(css->cmbCSSHodnoty->currentText(), "typed");
    // Moving through the list with the keys alone offers nothing new; Space does.
    css->lbxCSSVlastnosti->setFocus();
    // Down moves the row without offering values; Space acts like a click.
    QTest::keyClick(css->lbxCSSVlastnosti, Qt::Key_Down);
    EXPECT_EQ(css->cmbCSSHodnoty->count(), 0);
    QTest::keyClick(css->lbxCSSVlastnosti, Qt::Key_Space);
    EXPECT_EQ(items(css->cmbCSSHodnoty), QStringList({"left", "right", "center"}));
}

struct DeclarationCase
{
    const char *name;
    QString property;
    QString value;
    QString line;
    int caretColumn;
};

class InsertDeclarationTest :
    public CssPageTest,
    public testing::WithParamInterface<DeclarationCase>
{};

TEST_P(InsertDeclarationTest, InsertsPropertyValueAndPlacesTheCaret)
{
    const DeclarationCase &c = GetParam();
    // The two blanks show that the declaration goes in at the caret; caret columns count them: "
    // text-align: center;" is 21 characters, so 22 is its end, while "  color: " and "  width: "
    // are 9, so 10 sits before the semicolon or the star.
    editor->insertAtCursor("  ");
    clickRow(css->lbxCSSVlastnosti, c.property);
    type(css->cmbCSSHodnoty, c.value);
    QTest::mouseClick(css->btnVlozitCSS, Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({"  " + c.line}));
    EXPECT_EQ(editor->caret(), (TextPosition{1, c.caretColumn}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, InsertDeclarationTest,
    testing::Values(DeclarationCase{"value", "text-align:", "center", "text-align: center;", 22},
                    DeclarationCase{"emptyValueCaretBeforeSemicolon", "color:", "", "color: ;", 10},
                    DeclarationCase{"starCaretBeforeStar", "width:", "*px", "width: *px;", 10}),
    ParamName());

TEST_F(CssPageTest, DoubleClickAndEnterInsertTheDeclaration)
{
    clickRow(css->lbxCSSVlastnosti, "width:");
    // Index 0 is the value "*px" for width, as the expected line shows.
    css->cmbCSSHodnoty->setCurrentIndex(0);
    doubleClickRow(css->lbxCSSVlastnosti, "width:");
    EXPECT_EQ(lines(), QStringList({"width: *px;"}));
    // Emptied before each insert so lines() holds only the new declaration.
    editor->loadBytes("");
    type(css->cmbCSSHodnoty, "auto");
    // The box, not its line edit, is what the window hands a typed key to.
    QTest::keyClick(css->cmbCSSHodnoty, Qt::Key_Return);
    EXPECT_EQ(lines(), QStringList({"width: auto;"}));
    editor->loadBytes("");
    // The keypad Enter on the line edit inserts as well.
    QTest::keyClick(css->cmbCSSHodnoty->lineEdit(), Qt::Key_Enter);
    EXPECT_EQ(lines(), QStringList({"width: auto;"}));
    editor->loadBytes("");
    css->lbxCSSVlastnosti->setFocus();
    // Return in the property list inserts the typed "auto" too.
    QTest::keyClick(css->lbxCSSVlastnosti, Qt::Key_Return);
    EXPECT_EQ(lines(), QStringList({"width: auto;"}));
}

TEST_F(CssPageTest, WithoutAPropertyNothingIsInserted)
{
    type(css->cmbCSSHodnoty, "red");
    QTest::mouseClick(css->btnVlozitCSS, Qt::LeftButton);
    // One empty line and no recorded edit: without a selected property the button does nothing.
    EXPECT_EQ(lines(), QStringList({""}));
    EXPECT_TRUE(host.edits.isEmpty());
}

TEST_F(CssPageTest, AVersionWithoutFileListsNothingAndTheRulesStillWork)
{
    // CSS 3 has no style file; the lists stay empty, no error is reported, and the rule buttons
    // still work.
    pickVersion(css->cmbCSSVerzie, "CSS 3");
    EXPECT_EQ(css->cmbCSSPseudo->count(), 0);
    EXPECT_EQ(css->lbxCSSVlastnosti->count(), 0);
    EXPECT_EQ(host.errors, 0);
    type(css->cmbCSSNovy, "nav");
    QTest::mouseClick(css->btnCSSSelektor, Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({"nav{", "", "}"}));
}

} // namespace
