#include "core/text/kept_lines.h"

#include "core/text/document_file.h"

#include <QHash>

#include <algorithm>

namespace korvane {

namespace {

size_t hashOf(QByteArrayView line)
{
    return qHash(line, size_t(0x9E3779B9));
}

// The lines of editor text, as views: an empty text is one empty line.
std::vector<QByteArrayView> linesOf(QByteArrayView text)
{
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype nl = text.indexOf('\n', start);
        lines.push_back(text.sliced(start, (nl < 0 ? text.size() : nl) - start));
        if (nl < 0) {
            return lines;
        }
        start = nl + 1;
    }
}

// The file's lines in their own bytes, cut where reading cut them: at CR LF, LF or a lone CR, as
// code units of the file's encoding.
class RawLines
{
public:
    RawLines(QByteArrayView body, TextEncoding encoding)
        : m_body(body)
        , m_unit(unitBytes(encoding))
        , m_big(isBigEndian(encoding))
    {}

    // The next line: its content and its line end.
    std::pair<QByteArrayView, QByteArrayView> next()
    {
        const qsizetype start = m_at;
        while (m_at < m_body.size() && !isBreak(m_at)) {
            m_at += m_unit;
        }
        const qsizetype contentEnd = m_at;
        if (m_at < m_body.size()) {
            const bool cr = unit(m_at) == '\r';
            m_at += m_unit;
            if (cr && m_at < m_body.size() && unit(m_at) == '\n') {
                m_at += m_unit;
            }
        }
        return {m_body.sliced(start, contentEnd - start),
                m_body.sliced(contentEnd, m_at - contentEnd)};
    }

private:
    char32_t unit(qsizetype at) const
    {
        char32_t u = 0;
        for (int i = 0; i < m_unit && at + i < m_body.size(); ++i) {
            const auto byte = char32_t(uchar(m_body[at + (m_big ? m_unit - 1 - i : i)]));
            u |= byte << (8 * i);
        }
        return u;
    }
    bool isBreak(qsizetype at) const
    {
        const char32_t u = unit(at);
        return u == '\n' || u == '\r';
    }

    QByteArrayView m_body;
    qsizetype m_at = 0;
    int m_unit;
    bool m_big;
};

// The line end the form's rule puts after a line.
QByteArrayView ruleEnd(const FileForm &form, bool last, bool soleEmpty, const QByteArray &formEnd)
{
    if (last && (!form.finalLineEnd || soleEmpty)) {
        return {};
    }
    return formEnd;
}

// The end of a kept line where it now stands: its own, or the form's where it had none and now
// needs one.
QByteArrayView keptEnd(const KeptLine &line, const FileForm &form, bool last,
                       const QByteArray &formEnd)
{
    if (last && !form.finalLineEnd) {
        return {};
    }
    return line.end.isEmpty() ? QByteArrayView(formEnd) : QByteArrayView(line.end);
}

} // namespace

std::shared_ptr<const KeptLines> keptLinesOf(QByteArrayView fileBytes, QByteArrayView editorText,
                                             const FileForm &form)
{
    auto kept = std::make_shared<KeptLines>();
    const QByteArrayView mark = byteOrderMark(form.encoding);
    RawLines raw(fileBytes.sliced(std::min(mark.size(), fileBytes.size())), form.encoding);
    const std::vector<QByteArrayView> lines = linesOf(editorText);
    kept->lineHashes.reserve(lines.size());
    const bool soleEmpty = editorText.isEmpty();
    const QByteArray formEnd = encodedLineEnd(form);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto [content, end] = raw.next();
        const bool last = i + 1 == lines.size();
        kept->lineHashes.push_back(hashOf(lines[i]));
        if (end != ruleEnd(form, last, soleEmpty, formEnd) ||
            content != encodeLineContent(lines[i], form)) {
            kept->lines.push_back(
                {qsizetype(i), lines[i].toByteArray(), content.toByteArray(), end.toByteArray()});
        }
    }
    return kept;
}

namespace {

// One line as it is written: its bytes, its line end, and whether they are the file's own.
struct WrittenLine
{
    QByteArrayView text; // the line in the editor
    QByteArray content;
    QByteArray end;
    bool byRule = true; // made by the form's rules, not kept from the file
    bool endByRule = true;
};

// Goes through the lines of `editorText` as they are written in `form`, in order; `take` answers
// false when the rest is not wanted.
void walkLines(QByteArrayView editorText, const FileForm &form,
               const std::function<bool(const WrittenLine &)> &take)
{
    const KeptLines &kept = *form.kept;
    const std::vector<QByteArrayView> lines = linesOf(editorText);
    const std::vector<size_t> &before = kept.lineHashes;
    const size_t n = lines.size();
    const size_t m = before.size();
    // Lines before the first change and after the last one are the file's lines still.
    size_t prefix = 0;
    while (prefix < std::min(n, m) && hashOf(lines[prefix]) == before[prefix]) {
        ++prefix;
    }
    size_t suffix = 0;
    while (suffix < std::min(n, m) - prefix &&
           hashOf(lines[n - 1 - suffix]) == before[m - 1 - suffix]) {
        ++suffix;
    }
    const QByteArray formEnd = encodedLineEnd(form);
    const bool soleEmpty = editorText.isEmpty();
    const QByteArray cr = encodedLineEnd({form.encoding, LineEnd::Cr, false, true, nullptr});
    const QByteArray lf = encodedLineEnd({form.encoding, LineEnd::Lf, false, true, nullptr});
    // A line is handed on once the next is known: a lone CR before a line that starts with LF
    // would read as one CR LF, so such an end is written as CR LF.
    WrittenLine pending;
    for (size_t j = 0; j < n; ++j) {
        const bool last = j + 1 == n;
        const KeptLine *line = nullptr;
        if (j < prefix || j >= n - suffix) {
            const auto index = qsizetype(j < prefix ? j : j + m - n);
            const auto found =
                std::lower_bound(kept.lines.begin(), kept.lines.end(), index,
                                 [](const KeptLine &k, qsizetype i) { return k.index < i; });
            if (found != kept.lines.end() && found->index == index && found->text == lines[j]) {
                line = &*found;
            }
        }
        const QByteArrayView rule = ruleEnd(form, last, soleEmpty, formEnd);
        WrittenLine next{lines[j], line ? line->content : encodeLineContent(lines[j], form),
                         (line ? keptEnd(*line, form, last, formEnd) : rule).toByteArray(), !line,
                         true};
        next.endByRule = next.byRule;
        if (j > 0) {
            const QByteArrayView start = next.content.isEmpty() ? next.end : next.content;
            if (pending.end == cr && start.startsWith(lf)) {
                pending.end.append(lf);
                pending.endByRule = false;
            }
            if (!take(pending)) {
                return;
            }
        }
        pending = std::move(next);
    }
    take(pending);
}

} // namespace

void encodeKeepingLines(QByteArrayView editorText, const FileForm &form,
                        const std::function<bool(QByteArrayView)> &write, qsizetype pieceBytes)
{
    QByteArray out = byteOrderMark(form.encoding).toByteArray();
    bool stopped = false;
    walkLines(editorText, form, [&](const WrittenLine &line) {
        out.append(line.content).append(line.end);
        if (out.size() >= pieceBytes) {
            stopped = !write(out);
            out.clear();
        }
        return !stopped;
    });
    if (!stopped && !out.isEmpty()) {
        write(out);
    }
}

std::shared_ptr<const KeptLines> keptLinesAfterSaving(QByteArrayView editorText,
                                                      const FileForm &form)
{
    if (!form.kept) {
        return nullptr;
    }
    auto kept = std::make_shared<KeptLines>();
    walkLines(editorText, form, [&kept](const WrittenLine &line) {
        const auto index = qsizetype(kept->lineHashes.size());
        kept->lineHashes.push_back(hashOf(line.text));
        if (!line.byRule || !line.endByRule) {
            kept->lines.push_back({index, line.text.toByteArray(), line.content, line.end});
        }
        return true;
    });
    return kept;
}

} // namespace korvane
