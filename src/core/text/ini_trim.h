#pragma once

#include <QStringView>

namespace korvane {

// Trims a line or a name the way the program's INI-style files have always been trimmed: blanks
// and control characters, everything up to and including the space, and nothing else (a no-break
// space is text).
QStringView trimIniBlanks(QStringView text);

} // namespace korvane
