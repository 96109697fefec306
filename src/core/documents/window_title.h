#pragma once

#include <QString>

namespace korvane {

// The main window's title for the document in front: its tab caption ("*" first while changed),
// the folder of its file with the home folder written "~", and the program's name, joined by
// " — ". An untitled document has no folder part. So two windows, and their entries in the task
// bar, tell which document each shows.
QString windowTitleFor(const QString &caption, const QString &fileName, const QString &homeFolder);

// The folder of `fileName` as the title shows it: "~" for the home folder itself, "~/..." below it.
QString shownFolder(const QString &fileName, const QString &homeFolder);

inline constexpr char16_t ProgramTitle[] = u"Korvane";

} // namespace korvane
