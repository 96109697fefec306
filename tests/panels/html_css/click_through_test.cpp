// The pages as a user meets them: every step is a mouse click on the widget drawn. The ctest
// "panels_html_css_under_xvfb" runs these under a virtual X display as well.
#include "markup_pages_fixture.h"
#include "support/display_waits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

class ClickThrough : public MarkupPages
{
protected:
    // Opens the drop-down with a click on its arrow and clicks the entry in its list.
    void pickWithMouse(QComboBox *box, const QString &entry)
    {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.subControls = QStyle::SC_All;
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxArrow, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
        QAbstractItemView *popup = box->view();
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, kDisplayWaitMs));
        // The list takes no release within a double-click time of opening (it would be the
        // release of the press that opened it), so a click sooner would pick nothing.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const int index = box->findText(entry);
        ASSERT_GE(index, 0);
        const QModelIndex item = popup->model()->index(index, 0);
        popup->scrollTo(item);
        const QPoint middle = popup->visualRect(item).center();
        // A popup takes a release only after the mouse moved into it.
        QTest::mouseMove(popup->viewport(), middle);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, middle);
        ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }, kDisplayWaitMs));
        EXPECT_EQ(box->currentText(), entry);
    }
    void typeWithMouse(QComboBox *box, const QString &text)
    {
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }
};

TEST_F(ClickThrough, VersionTagTickAndDoubleClick)
{
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window, kDisplayWaitMs));
    writeWebFile("HTML 5",
                 "[<section></section>]\nid\xC3\xB7=\nhidden=\n[<img />]\nsrc\xC3\xB7=\xC3\x97\n");
    pickWithMouse(html->cmbHTMLVerzie, "HTML 5");
    ASSERT_EQ(texts(html->lbxHTMLTagy), QStringList({"<img />", "<section></section>"}));
    clickRow(html->lbxHTMLTagy, "<section></section>");
    clickTick(html->cbxHTMLAtributy, "hidden");
    doubleClickRow(html->lbxHTMLTagy, "<section></section>");
    EXPECT_EQ(lines(), QStringList({"<section hidden></section>"}));
    EXPECT_EQ(editor->caret(), (TextPosition{1, 17}));
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_TRUE(webFile("HTML 5").contains("hidden=\xC3\x97"));
    EXPECT_EQ(items(css->cmbCSSNovy), QStringList({"img", "section"}));
    EXPECT_EQ(host.errors, 0);
}

TEST_F(ClickThrough, RuleAndDeclaration)
{
    host.panel->setCurrentWidget(css);
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window, kDisplayWaitMs));
    pickWithMouse(css->cmbCSSVerzie, "CSS 1");
    pickWithMouse(css->cmbCSSNovy, "p");
    pickWithMouse(css->cmbCSSPseudo, ":first-line");
    QTest::mouseClick(css->btnCSSSelektor, Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({"p:first-line{", "", "}"}));
    EXPECT_EQ(editor->caret(), (TextPosition{2, 2}));

    clickRow(css->lbxCSSVlastnosti, "width:");
    pickWithMouse(css->cmbCSSHodnoty, "*px");
    QTest::mouseClick(css->btnVlozitCSS, Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({"p:first-line{", " width: *px;", "}"}));
    EXPECT_EQ(editor->caret(), (TextPosition{2, 9}));

    typeWithMouse(css->cmbCSSNovy, "menu");
    editor->setCaret({3, 2});
    QTest::mouseClick(css->btnCSSIdentifikator, Qt::LeftButton);
    EXPECT_EQ(lines().mid(2), QStringList({"}#menu:first-line{", "", "}"}));
    EXPECT_EQ(editor->caret(), (TextPosition{4, 2}));
    EXPECT_EQ(host.errors, 0);
}

} // namespace

namespace {

// The names of the controls that Tab visits from `first` on, `count` of them.
QStringList tabWalk(QWidget *first, int count)
{
    QStringList names;
    first->setFocus();
    for (int i = 0; i < count; ++i) {
        QWidget *focused = QApplication::focusWidget();
        // An editable box's line edit stands for the box.
        if (focused && focused->objectName().isEmpty() && focused->parentWidget()) {
            focused = focused->parentWidget();
        }
        names << (focused ? focused->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return names;
}

TEST_F(ClickThrough, TabReachesEveryControlInOrder)
{
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window, kDisplayWaitMs));
    EXPECT_EQ(tabWalk(html->cmbHTMLVerzie, 5),
              QStringList({"cmbHTMLVerzie", "lbxHTMLTagy", "cbxHTMLAtributy", "cbHTMLVelkePismena",
                           "btnVlozitTagAtr"}));
    host.panel->setCurrentWidget(css);
    EXPECT_EQ(
        tabWalk(css->cmbCSSVerzie, 9),
        QStringList({"cmbCSSVerzie", "cmbCSSNovy", "cmbCSSPseudo", "btnCSSSelektor", "btnCSSTrieda",
                     "btnCSSIdentifikator", "lbxCSSVlastnosti", "cmbCSSHodnoty", "btnVlozitCSS"}));
}

} // namespace
