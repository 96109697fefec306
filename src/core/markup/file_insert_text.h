#pragma once

#include <QByteArrayView>
#include <QString>

namespace korvane {

// The text that puts a file's lines into a document at the caret, starting on a new line: one CR,
// then every line of `editorText` (the file as the open command reads it: UTF-8, lines joined by
// LF, tabs already widened) followed by CR LF, the last one included. An empty file has no lines
// and gives the CR alone.
QString fileInsertText(QByteArrayView editorText);

// Reads the file at `path` as the open command does (see loadDocumentFile for the errors) and
// gives the text above; `holdsNul`, when given, tells whether the file held NUL characters.
QString readFileInsertText(const QString &path, bool *holdsNul = nullptr);

} // namespace korvane
