#pragma once

#include <QString>
#include <QTemporaryDir>

namespace korvane::bench {

// The folder of the run's page files, removed at the end of the run.
QTemporaryDir &pageFolder();

// The page of about `bytes` bytes, written once per run: either as users keep them (indented
// with tabs, CR LF line ends) or minified onto a single line.
const QString &pageFile(qsizetype bytes, bool singleLine);

} // namespace korvane::bench
