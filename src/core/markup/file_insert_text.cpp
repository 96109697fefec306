/*
 * Turns a file, read as the open command reads it, into text that starts a new line and ends every
 * line with CR LF.
 */
#include "core/markup/file_insert_text.h"

#include "core/text/document_file.h"

namespace korvane {

QString fileInsertText(QByteArrayView editorText)
{
    QString out(1, u'\r');
    if (editorText.isEmpty()) {
        return out;
    }
    QString text = QString::fromUtf8(editorText);
    // "a\nb" becomes "\ra\r\nb\r\n"; the reserve counts the leading CR and the closing CR LF.
    text.replace(u'\n', QLatin1String("\r\n"));
    out.reserve(text.size() + 3);
    return out + text + QLatin1String("\r\n");
}

QString readFileInsertText(const QString &path, bool *holdsNul)
{
    const DocumentFileText file = loadDocumentFile(path);
    if (holdsNul) {
        *holdsNul = file.holdsNul;
    }
    return fileInsertText(file.editorText);
}

} // namespace korvane
