#pragma once

#include "core/settings/settings_model.h"

#include <QFont>

namespace korvane {

class SourceEditor;

// The editor font the settings describe at `dpi` dots per inch: "default" (and "courier") is the
// system's fixed-pitch font, size 0 the designed 14 pixels.
QFont editorFont(const WorkingFont &font, int dpi);

// Puts the settings' font, text and background colours and selection colours on an editor,
// and so on the colouring that draws it. This is all the settings dialog's preview shows.
void applyEditorLook(SourceEditor &editor, const SettingsModel &settings);

// Makes `editor` a still sample of the settings' look: read-only, no gutter, no scroll bars, and
// out of the keyboard's way.
void makeSampleEditor(SourceEditor &editor);

// Puts everything the settings drive on an editor: the look above, `colouring` by the settings'
// schemes, then the gutter (measured in the new font), the right edge and the line spacing.
void applyEditorSettings(SourceEditor &editor, const SettingsModel &settings,
                         Highlighter colouring);

} // namespace korvane
