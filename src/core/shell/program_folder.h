#pragma once

#include <QString>
#include <QStringList>

namespace korvane {

// Where the program keeps its folders (settings/, lang/, web/, templates/, temp/ ...).
//
// A portable copy, an executable in a writable folder that also holds `settings/` or `web/` (the
// build folder is one), uses that folder; a copy that lost some of its data folders is still a
// portable copy and simply misses those files. An installed program (any other executable) uses a
// per-user folder, by default `<dataHome>/korvane`, filled from the installed data
// (`<binary>/../share/korvane`, or the data folders beside a read-only copy) and kept up to date
// with it (shipped_files.h); the installed data is only ever read.
//
// The per-user folder never overlaps the installed data: installed with the prefix `~/.local`,
// the data lies in `~/.local/share/korvane`, the very folder the data home names, so the user's
// files go to `<dataHome>/korvane-user` instead (and to `<home>/.korvane` should that overlap too).
struct ProgramFolder
{
    QString path;
    bool portable = false;
    // The installed data the per-user folder is filled from; empty for a portable copy or when no
    // installed data was found.
    QString installedData;
    // The first choice of per-user folder when it overlapped the installed data (path is then
    // another folder); empty otherwise.
    QString avoided;
};

// What the choice depends on: the executable's folder, the user's data home (XDG_DATA_HOME, by
// default ~/.local/share) and home folder.
struct ProgramFolderPlaces
{
    QString binaryFolder;
    QString dataHome;
    QString home;
};

// The folder the program would use, decided without changing anything on disk (--help names it).
ProgramFolder locateProgramFolder(const ProgramFolderPlaces &places);

// What preparing the folder did that the user should hear of.
struct PreparedFolder
{
    // Shipped files the user changed and that have a newer shipped version put beside them as
    // "<name>.new", relative to the folder.
    QStringList newBeside;
};

// Makes the folder, its private folders `recovery/` and `temp/` (readable by the owner only) and,
// for an installed program, brings the shipped files up to date. When the per-user folder had to
// move away from the installed data, the settings and recovery copies that earlier runs wrote into
// the installed data move along, so nothing the user had is left behind. Failures are not fatal:
// the program runs on and reports the files it then cannot read or write.
PreparedFolder prepareProgramFolder(const ProgramFolder &folder);

// The installed data of an executable in `binaryFolder`.
QString installedDataFolder(const QString &binaryFolder);

// The folders of shipped data, relative to the program folder.
const QStringList &shippedDataFolders();

} // namespace korvane
