#pragma once

#include "core/documents/history.h"
#include "core/text/file_form.h"
#include "core/text/file_stamp.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvane {

// Colouring choices, in the order of the highlighter list.
enum class Highlighter { None = 0, Html = 1, Css = 2, JavaScript = 3, Php = 4 };

// One open document. Its text is kept in the editor's own form: UTF-8 with LF line ends, no line
// end after the last line. While a document is shown, the editor holds the live text; the record's
// `text` is brought up to date when the editor lets go of it (see DocumentSet's owner).
struct Document
{
    QString fileName; // full path; empty for a document never saved
    bool hasFile = false;
    bool modified = false;
    QByteArray text;
    History history;
    Highlighter highlighter = Highlighter::Html;
    FileForm form; // how the file was read, for writing it back; new documents: the settings'
    // The encoding the user chose to read the file in; a reload reads it so again.
    std::optional<TextEncoding> readAs;
    FileStamp stamp; // the file as last read or written here: a change on disk shows against it
    quint64 id = 0;  // stays with the document while it is open (its recovery copy's name)
    // The file had lines too long for the editor, shown broken into shorter ones: the text is not
    // the file's, so the document is read-only and is never written.
    bool brokenLines = false;

    // The caret at the current history position.
    TextPosition caret() const { return history.caret(history.position()); }
};

// The document's text as lines each followed by CR LF.
QByteArray crlfText(const QByteArray &editorText);

// The text after the last "/" of a path: the name shown on a document's tab.
QString fileNamePart(const QString &path);

} // namespace korvane
