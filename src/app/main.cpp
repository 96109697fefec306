#include "app/korvane_application.h"
#include "app/program_context.h"
#include "app/tf.h"
#include "dialogs/tfm_predlohy.h"
#include "dialogs/tfm_vkladat.h"
#include "platform/launcher.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"
#include "platform/system_info.h"
#include "settings/tfm_nastav.h"

#include <QDir>

int main(int argc, char *argv[])
{
    using namespace korvane;
    // Relative arguments name files in the folder the user started in; start-up then moves to
    // the program folder.
    const QString startFolder = QDir::currentPath();
    KorvaneApplication app(argc, argv);
    SourceEditor::installAccessibilityFactory();

    QtPrompts prompts;
    ProcessLauncher launcher;
    HostSystemInfo system;
    QStringList arguments = app.arguments().mid(1);
    if (!arguments.isEmpty()) {
        arguments[0] = resolveArgument(arguments[0], startFolder);
    }
    ProgramContext context{
        QCoreApplication::applicationDirPath(), arguments, &prompts, &launcher, &system,
        [] { QCoreApplication::exit(0); }};

    TF F(context);
    prompts.setParent(&F);
    app.setErrorHandler([&F] { F.errors().reportCurrent(); });
    TfmNastav fmNastav(&F);
    TfmPredlohy fmPredlohy(&F);
    TfmVkladat fmVkladat(&F);
    F.show();
    return app.exec();
}
