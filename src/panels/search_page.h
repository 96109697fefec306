#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korvane {

// The search and replace page of the tool panel: the search and replacement boxes, the options
// and the buttons. It holds no rule; the main window reads the controls and runs the commands.
class SearchPage : public QWidget
{
    Q_OBJECT

public:
    explicit SearchPage(QWidget *parent = nullptr);

    QPlainTextEdit *snmHladanyText = nullptr;
    QPushButton *btnHladatDalej = nullptr;
    QCheckBox *cbHladatRozlisVelkost = nullptr;
    QCheckBox *cbHladatLenCeleSlova = nullptr;
    QRadioButton *rbHladatNadol = nullptr;
    QRadioButton *rbHladatNahor = nullptr;
    QPlainTextEdit *snmNovyText = nullptr;
    QPushButton *btnNahradit = nullptr;
    QPushButton *btnNahraditVsetko = nullptr;
    QPushButton *btnNahradVsetkoOdKurzora = nullptr;
    QCheckBox *cbPotvrditNahradenie = nullptr;

    // The lines of a box, as the box shows them.
    static QStringList lines(const QPlainTextEdit *box);
    bool downward() const;

Q_SIGNALS:
    // The mouse button went down on one of the direction options (before it is chosen).
    void directionPressed(bool downward);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace korvane
