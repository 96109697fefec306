#include "panels/search_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

template<class W>
W *named(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QPlainTextEdit *box(QWidget *parent, const char *name)
{
    auto *b = named<QPlainTextEdit>(parent, name);
    b->setLineWrapMode(QPlainTextEdit::NoWrap);
    b->setTabChangesFocus(true);
    b->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    b->setFixedHeight(64);
    return b;
}

} // namespace

SearchPage::SearchPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsHladat"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    snmHladanyText = box(this, "snmHladanyText");
    btnHladatDalej = named<QPushButton>(this, "btnHladatDalej");
    cbHladatRozlisVelkost = named<QCheckBox>(this, "cbHladatRozlisVelkost");
    cbHladatLenCeleSlova = named<QCheckBox>(this, "cbHladatLenCeleSlova");
    rbHladatNadol = named<QRadioButton>(this, "rbHladatNadol");
    rbHladatNahor = named<QRadioButton>(this, "rbHladatNahor");
    rbHladatNadol->setChecked(true);
    snmNovyText = box(this, "snmNovyText");
    btnNahradit = named<QPushButton>(this, "btnNahradit");
    btnNahraditVsetko = named<QPushButton>(this, "btnNahraditVsetko");
    btnNahradVsetkoOdKurzora = named<QPushButton>(this, "btnNahradVsetkoOdKurzora");
    cbPotvrditNahradenie = named<QCheckBox>(this, "cbPotvrditNahradenie");
    cbPotvrditNahradenie->setChecked(true);

    for (QWidget *w : std::initializer_list<QWidget *>{
             snmHladanyText, btnHladatDalej, cbHladatRozlisVelkost, cbHladatLenCeleSlova,
             rbHladatNadol, rbHladatNahor, snmNovyText, btnNahradit, btnNahraditVsetko,
             btnNahradVsetkoOdKurzora, cbPotvrditNahradenie}) {
        column->addWidget(w);
    }
    column->addStretch(1);

    rbHladatNadol->installEventFilter(this);
    rbHladatNahor->installEventFilter(this);
}

QStringList SearchPage::lines(const QPlainTextEdit *box)
{
    const QString text = box->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool SearchPage::downward() const
{
    return rbHladatNadol->isChecked();
}

bool SearchPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == rbHladatNadol || watched == rbHladatNahor)) {
        Q_EMIT directionPressed(watched == rbHladatNadol);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace korvane
