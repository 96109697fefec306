#pragma once

#include "app/tf.h"
#include "platform/launcher.h"
#include "platform/scripted_prompts.h"
#include "platform/system_info.h"
#include "support/typing.h"

#include <QTemporaryDir>

#include <memory>

namespace korvane::testing_support {

// A main window in a fresh temporary program folder, with scripted dialogs and fake services.
// Construct the fakes first, adjust them, then call create(). The folder holds small outlines for
// the script and PHP pages' first versions, which a real program folder ships.
struct Program
{
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    FakeLauncher launcher;
    FakeSystemInfo system;
    QStringList arguments;
    QStringList unopened;  // names the command line could not open
    QStringList newBeside; // shipped files with a newer version put beside them
    QString toolkitTranslations = ToolkitTranslation::defaultFolder();
    int eventLoopEnds = 0;
    std::unique_ptr<TF> window;

    TF &create();
    TF &createAndShow();
    QString path(const QString &relative) const { return folder.filePath(relative); }
    void writeFile(const QString &relative, const QByteArray &bytes) const;
    // Before create(): settings that write every file in the Windows form (CR LF after every
    // line, eight blanks as a tab), as the program always did before files kept their own form.
    void chooseWindowsForm() const;
};

// The bytes of the file at `path`, or "<missing>" when it cannot be read.
QByteArray fileBytes(const QString &path);

} // namespace korvane::testing_support
