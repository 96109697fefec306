/*
 * Converts between the CR-joined text of the search boxes and the editor's LF form, and works out
 * the caret after an insertion.
 */
#include "core/search/box_text.h"

#include "core/search/utf8.h"

namespace korvane {

QString boxText(const QStringList &lines)
{
    return lines.join(QChar(u'\r'));
}

QByteArray editorTextFromBox(QStringView boxText)
{
    QByteArray bytes = boxText.toUtf8();
    bytes.replace('\r', '\n');
    return bytes;
}

TextPosition positionAfterText(TextPosition start, QByteArrayView inserted)
{
    const char *begin = inserted.data();
    const char *end = begin + inserted.size();
    const qsizetype lastBreak = inserted.lastIndexOf('\n');
    if (lastBreak < 0) {
        return {start.line, start.column + static_cast<int>(utf8::countCharacters(begin, end))};
    }
    const auto breaks = static_cast<int>(inserted.count('\n'));
    return {start.line + breaks,
            1 + static_cast<int>(utf8::countCharacters(begin + lastBreak + 1, end))};
}

} // namespace korvane
