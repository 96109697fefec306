#include "app/program_context.h"
#include "app/tf.h"
#include "core/shell/command_line.h"
#include "core/shell/program_folder.h"
#include "core/shell/version.h"
#include "platform/korvane_application.h"
#include "platform/launcher.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"
#include "platform/system_info.h"
#include "platform/termination_signals.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

korvane::ProgramFolderPlaces programFolderPlaces()
{
    return {QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QDir::homePath()};
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace korvane;
    // The command line is ours: read before the toolkit can take a file name for one of its
    // options. Relative names are files in the folder the user started in; start-up then moves
    // to the program folder.
    const std::vector<QByteArray> rawArguments(argv + std::min(argc, 1), argv + argc);
    const CommandLine line = parseCommandLine(rawArguments, QDir::currentPath());
    if (line.action == CommandLine::Action::ShowHelp) {
        int coreArgc = std::min(argc, 1);
        const QCoreApplication core(coreArgc, argv); // knows where the executable lies
        const QString name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
        std::fputs(qPrintable(commandLineHelp(name, locateProgramFolder(programFolderPlaces()))),
                   stdout);
        return 0;
    }
    if (line.action == CommandLine::Action::ShowVersion) {
        std::printf("Korvane %s\n", kProgramVersion);
        return 0;
    }
    int toolkitArgc = std::min(argc, 1);
    KorvaneApplication app(toolkitArgc, argv);
    QIcon icon;
    // Every size the build put into the program's resources.
    for (const QString &picture : QDir(QStringLiteral(":/icons")).entryList(QDir::Files)) {
        icon.addFile(QStringLiteral(":/icons/") + picture);
    }
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("korvane"));
    SourceEditor::installAccessibilityFactory();

    QtPrompts prompts;
    ProcessLauncher launcher;
    HostSystemInfo system;
    const ProgramFolder folder = locateProgramFolder(programFolderPlaces());
    const PreparedFolder prepared = prepareProgramFolder(folder);
    ProgramContext context{folder.path,
                           line.files,
                           &prompts,
                           &launcher,
                           &system,
                           [] { QCoreApplication::exit(0); },
                           line.missing + line.undecodable,
                           prepared.newBeside};

    TF F(context);
    prompts.setParent(&F);
    prompts.setMessages(&F.messages());
    app.setErrorHandler([&F] { F.errors().reportCurrent(); });
    // Ended by the session or `kill`: as closing the window without questions, the changed
    // documents kept in their recovery copies. The process ends here and now, whatever box or
    // dialog is showing: what follows a box in the code that opened it must not run any more.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &F, [&F] {
        F.guarded([&F] { F.EndOnSignal(); });
        std::fflush(nullptr);
        std::_Exit(0);
    });
    F.show();
    return app.exec();
}
