#pragma once

#include <QIcon>

class QStyle;

namespace korvane {

// The tool-bar pictures, by index: new, open, save, save as, close, undo, redo, cut, copy, paste,
// find, settings. The desktop's icon theme first; where it has none, a picture of our own, so a
// button is never blank.
QIcon toolIcon(int picture, const QStyle *style);

} // namespace korvane
