/*
 * Simulates typing into a widget one character at a time, so the widget receives a separate key
 * event for each character.
 */
#include "support/typing.h"

#include <QString>
#include <QTest>

namespace korvane::testing_support {

void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // A newline is sent as the Return key rather than typed as a character.
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(widget, Qt::Key_Return);
        } else {
            QTest::keyClicks(widget, QString(c));
        }
    }
}

} // namespace korvane::testing_support
