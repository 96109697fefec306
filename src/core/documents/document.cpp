#include "core/documents/document.h"

namespace korvane {

QByteArray crlfText(const QByteArray &editorText)
{
    // Every line, the last one included, ends with CR LF; an empty text has no lines at all.
    if (editorText.isEmpty()) {
        return {};
    }
    QByteArray out;
    out.reserve(editorText.size() + editorText.count('\n') + 2);
    qsizetype start = 0;
    for (;;) {
        const qsizetype nl = editorText.indexOf('\n', start);
        const qsizetype end = nl < 0 ? editorText.size() : nl;
        out.append(editorText.constData() + start, end - start);
        out.append("\r\n", 2);
        if (nl < 0) {
            break;
        }
        start = nl + 1;
    }
    return out;
}

QString fileNamePart(const QString &path)
{
    // Only "/" separates folders here; "\" and ":" are ordinary letters of a Linux file name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace korvane
