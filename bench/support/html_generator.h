#pragma once

#include <QByteArray>
#include <QString>

namespace korvane::bench {

// A hand-written-looking HTML page of about `bytes` bytes in editor form (UTF-8, LF line ends,
// blanks for indentation): nested sections, paragraphs with links and entities, tables, inline
// scripts and styles. The same size always gives the same text.
QByteArray generateHtml(qsizetype bytes);

// Writes a page of about `bytes` bytes to `path` as users keep their files (CR LF line ends,
// indented with tabs or with blanks), piece by piece, so that a page of a gigabyte needs no
// gigabyte of memory to be made. False when the file cannot be written.
bool writeHtmlFile(const QString &path, qint64 bytes, bool tabs = true);

} // namespace korvane::bench
