/*
 * Builds a test Program's main window from its folder and fakes, and writes files into that
 * folder. create() first writes stub outlines for the script and PHP pages where the test has not
 * written its own, then passes the fakes, arguments and a counting callback to TF in a
 * ProgramContext. chooseWindowsForm writes settings that must exist before create(). fileBytes
 * reads a file or yields "<missing>".
 */
#include "support/test_support.h"

#include "core/webdata/web_data_versions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace korvane::testing_support {

TF &Program::create()
{
    // The outlines the script and PHP pages load at the first show, unless the test wrote its own:
    // a program folder without them reports each missing one.
    for (const WebDataKind kind : {WebDataKind::Script, WebDataKind::Php}) {
        const QString outline = webDataFilePath(QStringLiteral("web"), defaultWebDataVersion(kind));
        // The outline path is relative, so path() resolves it inside the program folder before
        // checking; writeFile also creates the missing parent folders.
        if (!QFileInfo::exists(path(outline))) {
            writeFile(outline, "Group\n name\n");
        }
    }
    // Each call of the lambda increments eventLoopEnds, which a test can count.
    ProgramContext context{folder.path(), arguments, &prompts,
                           &launcher,     &system,   [this] { ++eventLoopEnds; },
                           unopened,      newBeside};
    context.toolkitTranslations = toolkitTranslations;
    // Assigning a new window destroys any window made by an earlier create().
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

void Program::chooseWindowsForm() const
{
    writeFile(QStringLiteral("settings/settings.ini"), "[Ostatne]\r\nKonceRiadkov=2\r\n");
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An absent or unreadable file yields "<missing>", so a comparison fails with a readable value
    // rather than with empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace korvane::testing_support
