#pragma once

#include "app/command_table.h"

#include <vector>

class QWidget;

namespace korvane {

class CommandTable;
class ProgramSettings;
class SourceEditor;
struct SettingsModel;

// The rows of the editing aids: the line commands of the Edit menu and the view's switches,
// zoom and full screen of the View menu. A switch that the settings keep writes its tick into
// the settings as it is chosen.
std::vector<CommandRow> editingAidCommandRows(QWidget &window, SourceEditor &editor,
                                              ProgramSettings &settings);

// Makes the switches checkable and adds the second keys every desktop editor has (the keypad's
// zoom keys, Ctrl+= beside Ctrl++); before the editor's own bindings of the keys are released.
void setUpEditingAidCommands(const CommandTable &commands);

// Ticks the switches as the settings have them.
void showEditingAidSwitches(const CommandTable &commands, const SettingsModel &settings);

} // namespace korvane
