/*
 * Splits an INI-style text into lines and sorts each line into a kind, for a store to read.
 * IniLineReader::next scans from the saved position to the next CR or LF and takes one line end
 * after it. It then records the line's number, offset, raw text and line end, trims the line and
 * hands it to classify, which fills only the views that kind carries. IniLine::unquotedValue and
 * iniValueAsRead both go through one unquoting helper, so both take quotes off the same way.
 */
#include "core/ini/ini_line_reader.h"

#include "core/text/ini_trim.h"

namespace korvane {

namespace {

void classify(IniLine &line)
{
    // Every view is cleared first because callers reuse one IniLine across calls; without this a
    // blank or section line would keep the previous entry's key and value.
    const QStringView text = line.text;
    line.name = {};
    line.key = {};
    line.value = {};
    if (text.isEmpty()) {
        line.kind = IniLineKind::Blank;
    } else if (text.front() == u';') {
        line.kind = IniLineKind::Comment;
    } else if (text.size() >= 2 && text.front() == u'[' && text.back() == u']') {
        line.kind = IniLineKind::Section;
        line.name = text.sliced(1, text.size() - 2);
    } else if (const qsizetype equals = text.indexOf(u'='); equals >= 0) {
        line.kind = IniLineKind::Entry;
        line.key = trimIniBlanks(text.first(equals));
        line.value = trimIniBlanks(text.sliced(equals + 1));
    } else {
        line.kind = IniLineKind::Other;
    }
}

} // namespace

namespace {

QStringView unquoted(QStringView value)
{
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') {
        return value.sliced(1, value.size() - 2);
    }
    return value;
}

} // namespace

QStringView IniLine::unquotedValue() const
{
    return unquoted(value);
}

QString iniValueAsRead(QStringView written)
{
    return unquoted(trimIniBlanks(written)).toString();
}

bool IniLineReader::next(IniLine &line)
{
    const qsizetype size = m_text.size();
    if (m_position >= size) {
        return false;
    }
    const qsizetype start = m_position;
    // Line ends are control characters: most characters pass on a single comparison.
    const QChar *const data = m_text.data();
    qsizetype end = start;
    for (; end < size; ++end) {
        const char16_t c = data[end].unicode();
        if (c <= u'\r' && (c == u'\r' || c == u'\n')) {
            break;
        }
    }
    qsizetype after = end;
    // A CR directly followed by LF is consumed as one line end ("a\r\nb" gives two lines, not
    // three); a lone CR or lone LF is consumed on its own.
    if (after < size && m_text[after] == u'\r') {
        ++after;
    }
    if (after < size && m_text[after] == u'\n') {
        ++after;
    }
    m_position = after;

    line.number = ++m_number;
    line.offset = start;
    line.raw = m_text.sliced(start, end - start);
    line.lineEnd = m_text.sliced(end, after - end);
    line.text = trimIniBlanks(line.raw);
    classify(line);
    return true;
}

} // namespace korvane
