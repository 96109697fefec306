#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace korvane::testing_support {

TF &Program::create()
{
    ProgramContext context{folder.path(), arguments, &prompts, &launcher, &system,
                           [this] { ++eventLoopEnds; }, unopened};
    window = std::make_unique<TF>(context);
    return *window;
}

TF &Program::createAndShow()
{
    create();
    window->show();
    return *window;
}

void Program::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot write " << p.toStdString();
    }
}

void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(widget, Qt::Key_Return);
        } else {
            QTest::keyClicks(widget, QString(c));
        }
    }
}

} // namespace korvane::testing_support
