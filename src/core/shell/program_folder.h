#pragma once

#include <QString>

namespace korvane {

// Where the program keeps its folders (settings/, lang/, web/, templates/, temp/ ...).
//
// A portable copy, an executable whose folder is writable and holds the data folders beside it
// (the build folder is one), uses that folder. An installed program, whose executable sits in a
// folder the user cannot write or without data beside it, uses a per-user folder under the data
// home (`<dataHome>/korvane`), seeded from the installed data (`<binary>/../share/korvane`): every
// file the user folder lacks is copied in, nothing there is overwritten, and the installed data is
// only ever read.
struct ProgramFolder
{
    QString path;
    bool portable = false;
    // The installed data the per-user folder was seeded from; empty for a portable copy or when
    // no installed data was found.
    QString installedData;
};

// `dataHome` is the user's data home (XDG_DATA_HOME, by default ~/.local/share). Copy failures
// are not fatal: the program runs on and reports the files it then cannot read or write.
ProgramFolder chooseProgramFolder(const QString &binaryFolder, const QString &dataHome);

// The installed data of an executable in `binaryFolder`.
QString installedDataFolder(const QString &binaryFolder);

} // namespace korvane
