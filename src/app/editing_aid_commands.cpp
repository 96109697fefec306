/*
 * Builds the command rows for the editor's line commands, the view switches, zoom and full screen,
 * then sets up the actions the command table made from those rows and ticks them. Each row's
 * handler captures the editor by pointer, and the switch handlers also capture the settings by
 * reference, so both must outlive the actions. kSwitches is read by all three functions: the row
 * builder, the setup that makes switches checkable, and the ticking from the settings. Adding one
 * entry there therefore covers the row, its checkability and its tick. Every name looked up in the
 * setup and ticking functions must already have an action in the table.
 */
#include "app/editing_aid_commands.h"

#include "core/settings/program_settings.h"
#include "platform/editor_settings.h"
#include "platform/source_editor.h"

#include <QAction>
#include <QWidget>

namespace korvane {

namespace {

// A switch of the View menu kept in the settings, and what it does to the editor.
struct ViewSwitch
{
    // The menu and the group number are copied unchanged into the row, as its first and last
    // fields.
    const char *menu;
    int group;
    const char *name;
    // A pointer to the bool member of the settings model that keeps the switch, and the editor
    // setter that applies it. The switch's handler flips the first and passes the new value to the
    // second.
    bool SettingsModel::*field;
    void (SourceEditor::*apply)(bool);
};
// The two Edit-menu entries are switches kept in the settings too, so they are listed here and not
// among the plain rows below.
constexpr ViewSwitch kSwitches[] = {
    {"mnZobrazit", 2, "mnZalamovatRiadky", &SettingsModel::cbZalamovatRiadky,
     &SourceEditor::setWordWrap},
    {"mnZobrazit", 2, "mnZobrazitMedzery", &SettingsModel::cbZobrazitMedzery,
     &SourceEditor::setBlanksShown},
    {"mnZobrazit", 2, "mnZobrazitKonceRiadkov", &SettingsModel::cbZobrazitKonceRiadkov,
     &SourceEditor::setLineEndsShown},
    {"mnZobrazit", 2, "mnOkrajSkladania", &SettingsModel::cbOkrajSkladania,
     &SourceEditor::setFoldMarginShown},
    {"mnUpravy", 5, "mnUzatvaratTagy", &SettingsModel::cbUzatvaratTagy,
     &SourceEditor::setTagsClosed},
    {"mnUpravy", 5, "mnDoplnatPriPisani", &SettingsModel::cbDoplnatPriPisani,
     &SourceEditor::setCompletionAutomatic},
};

void toggleFullScreen(QWidget &window)
{
    // XOR flips only the full-screen bit and keeps the other state bits. For example, a maximized
    // window goes full screen, and toggling again returns it to maximized.
    window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
}

} // namespace

std::vector<CommandRow> editingAidCommandRows(QWidget &window, SourceEditor &editor,
                                              ProgramSettings &settings)
{
    // A raw pointer is captured by every handler below, so the editor must outlive the actions
    // built from these rows.
    SourceEditor *kod = &editor;
    std::vector<CommandRow> rows = {
        {"mnUpravy", "mnDuplikovatRiadok", Qt::CTRL | Qt::Key_D, [kod] { kod->duplicateLines(); },
         4},
        {"mnUpravy", "mnPresunutRiadokHore", Qt::ALT | Qt::Key_Up, [kod] { kod->moveLinesUp(); },
         4},
        {"mnUpravy", "mnPresunutRiadokDole", Qt::ALT | Qt::Key_Down,
         [kod] { kod->moveLinesDown(); }, 4},
        {"mnUpravy", "mnZmazatRiadok", Qt::CTRL | Qt::SHIFT | Qt::Key_L,
         [kod] { kod->deleteLines(); }, 4},
        {"mnUpravy", "mnSpojitRiadky", Qt::CTRL | Qt::Key_J, [kod] { kod->joinLines(); }, 4},
        {"mnUpravy", "mnPrepnutKomentar", Qt::CTRL | Qt::Key_Slash, [kod] { kod->toggleComment(); },
         5},
        {"mnUpravy", "mnIstNaParovyTag", Qt::CTRL | Qt::SHIFT | Qt::Key_M,
         [kod] { kod->goToMatchingTag(); }, 5},
        {"mnUpravy", "mnOznacitElement", Qt::CTRL | Qt::SHIFT | Qt::Key_E,
         [kod] { kod->selectElement(); }, 5},
        {"mnUpravy", "mnDoplnit", Qt::CTRL | Qt::Key_Space, [kod] { kod->showCompletion(); }, 5},
    };
    // Switches get no key of their own (the empty third field). `s` is captured by value, because
    // the loop variable ends with each pass.
    for (const ViewSwitch &s : kSwitches) {
        rows.push_back({s.menu,
                        s.name,
                        {},
                        [kod, &settings, s] {
                            // A reference into settings.model(), so the flip is written into the
                            // kept settings and not into a copy.
                            bool &on = settings.model().*s.field;
                            on = !on;
                            (kod->*s.apply)(on);
                        },
                        s.group});
    }
    rows.push_back(
        {"mnZobrazit", "mnPriblizit", Qt::CTRL | Qt::Key_Plus, [kod] { kod->zoomIn(); }, 3});
    rows.push_back(
        {"mnZobrazit", "mnOddialit", Qt::CTRL | Qt::Key_Minus, [kod] { kod->zoomOut(); }, 3});
    rows.push_back(
        {"mnZobrazit", "mnPovodnaVelkost", Qt::CTRL | Qt::Key_0, [kod] { kod->resetZoom(); }, 3});
    rows.push_back(
        {"mnZobrazit", "mnCelaObrazovka", Qt::Key_F11, [w = &window] { toggleFullScreen(*w); }, 4});
    return rows;
}

void setUpEditingAidCommands(const CommandTable &commands)
{
    for (const ViewSwitch &s : kSwitches) {
        // Only the switches and full screen are made checkable; the line commands and zoom stay
        // plain actions.
        commands.action(QLatin1String(s.name))->setCheckable(true);
    }
    // Full screen is checkable, but showEditingAidSwitches never ticks it, because its state is
    // not kept in the settings.
    commands.action(QStringLiteral("mnCelaObrazovka"))->setCheckable(true);
    const auto alsoKeys = [&commands](const char *command, QList<QKeySequence> more) {
        QAction *a = commands.action(QLatin1String(command));
        // Appends rather than replaces, so the key given in the row stays first and is the one
        // menus show.
        a->setShortcuts(a->shortcuts() + more);
    };
    alsoKeys("mnPriblizit",
             {QKeySequence(Qt::CTRL | Qt::Key_Equal),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
              QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    alsoKeys("mnOddialit",
             {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    alsoKeys("mnPovodnaVelkost",
             {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0),
              QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Slash)});
}

void showEditingAidSwitches(const CommandTable &commands, const SettingsModel &settings)
{
    // Sets only the tick from the stored value; the editor setter in the switch's handler is not
    // called here.
    for (const ViewSwitch &s : kSwitches) {
        commands.action(QLatin1String(s.name))->setChecked(settings.*s.field);
    }
}

} // namespace korvane
