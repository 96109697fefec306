#include "core/text/document_file.h"

#include "core/errors/errors.h"
#include "core/text/declared_charset.h"
#include "core/text/file_bytes.h"
#include "core/text/kept_lines.h"
#include "core/text/long_lines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

namespace korvane {

namespace {

// An output buffer written through a raw pointer. Documents run to tens of megabytes, so bytes are
// never appended one QByteArray call at a time; growing goes through realloc, which the C library
// does without copying for blocks that large.
class ByteSink
{
public:
    explicit ByteSink(qsizetype capacity)
        : m_bytes(std::max<qsizetype>(capacity, 16), Qt::Uninitialized)
    {}

    char *room(qsizetype n)
    {
        if (m_bytes.size() - m_used < n) {
            m_bytes.resize(std::max(m_used + n, m_bytes.size() + m_bytes.size() / 2));
        }
        char *at = m_bytes.data() + m_used;
        m_used += n;
        return at;
    }
    void put(char c) { *room(1) = c; }
    void append(const void *data, qsizetype n)
    {
        // An empty view may have no data at all, which memcpy must not be given.
        if (n > 0) {
            std::memcpy(room(n), data, size_t(n));
        }
    }
    void fill(char c, qsizetype n) { std::memset(room(n), c, size_t(n)); }
    bool endsWith(char c) const { return m_used > 0 && m_bytes[m_used - 1] == c; }
    void drop(qsizetype n) { m_used -= n; }

    QByteArrayView view() const { return QByteArrayView(m_bytes.constData(), m_used); }
    void clear() { m_used = 0; }

    QByteArray take()
    {
        m_bytes.resize(m_used);
        if (m_bytes.capacity() - m_used > m_used / 8) {
            m_bytes.squeeze();
        }
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_used = 0;
};

// Length of the well-formed UTF-8 sequence at `p` (a byte of 0x80 or more), or 0 when the bytes
// there are not one: stray continuation bytes, overlong forms, surrogates, values past U+10FFFF
// and sequences cut short by the end of the file.
int utf8SequenceLength(const uchar *p, const uchar *end)
{
    const uchar lead = p[0];
    int length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (end - p < length || p[1] < low || p[1] > high) {
        return 0;
    }
    for (int i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The UTF-8 form of each byte from 0x80 up in a code page.
struct Utf8Char
{
    uchar length = 0;
    std::array<char, 3> bytes{};
};

using HighHalfUtf8 = std::array<Utf8Char, 128>;

HighHalfUtf8 highHalfUtf8Of(TextEncoding page)
{
    HighHalfUtf8 t{};
    for (int b = 0x80; b < 0x100; ++b) {
        const char16_t c = codePageChar(page, uchar(b));
        Utf8Char &u = t[size_t(b - 0x80)];
        if (c < 0x800) {
            u.length = 2;
            u.bytes = {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F)), 0};
        } else {
            u.length = 3;
            u.bytes = {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)),
                       char(0x80 | (c & 0x3F))};
        }
    }
    return t;
}

const HighHalfUtf8 &highHalfUtf8(TextEncoding page)
{
    static const std::array<HighHalfUtf8, 4> pages{
        highHalfUtf8Of(TextEncoding::Windows1250), highHalfUtf8Of(TextEncoding::Iso8859_2),
        highHalfUtf8Of(TextEncoding::Iso8859_1), highHalfUtf8Of(TextEncoding::Windows1252)};
    return pages[size_t(codePageIndex(page))];
}

// Bytes that cannot simply be copied through when decoding: tab, line breaks, and everything
// outside ASCII (checked as UTF-8, or mapped from the code page).
constexpr std::array<bool, 256> decodeStops()
{
    std::array<bool, 256> stops{};
    stops['\t'] = stops['\n'] = stops['\r'] = true;
    for (int b = 0x80; b < 0x100; ++b) {
        stops[size_t(b)] = true;
    }
    return stops;
}

// What a file's bytes showed of its form while they were read.
struct FormNotes
{
    std::optional<LineEnd> firstBreak;
    bool tab = false;
    bool finalBreak = false;
};

// The bytes as editor text, read as UTF-8 when `source` is UTF-8 (nothing when they are not),
// else through the code page `source`. Bytes that are not the `last` of the file keep a line feed
// at their end: only the file's own end has a final line break to drop.
template<class Sink>
std::optional<Sink> decodeInto(QByteArrayView bytes, TextEncoding source, FormNotes &notes,
                               bool last)
{
    static constexpr std::array<bool, 256> kStops = decodeStops();
    const bool utf8 = !isSingleByte(source);
    const auto &highHalf = highHalfUtf8(source);
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    // Tabs widen the text and line breaks narrow it; an eighth over the file's size covers the
    // usual indented page without growing.
    Sink out(bytes.size() + bytes.size() / 8 + 16);
    const auto lineBreak = [&out, &notes](LineEnd kind) {
        out.put('\n');
        if (!notes.firstBreak) {
            notes.firstBreak = kind;
        }
    };
    while (p < end) {
        const uchar *run = p;
        while (p < end && !kStops[*p]) {
            ++p;
        }
        out.append(run, p - run);
        if (p == end) {
            break;
        }
        const uchar c = *p;
        if (c == '\t') {
            out.fill(' ', TabBlanks);
            notes.tab = true;
            ++p;
        } else if (c == '\n') {
            lineBreak(LineEnd::Lf);
            ++p;
        } else if (c == '\r') {
            ++p;
            const bool pair = p < end && *p == '\n';
            lineBreak(pair ? LineEnd::CrLf : LineEnd::Cr);
            p += pair ? 1 : 0;
        } else if (utf8) {
            const int length = utf8SequenceLength(p, end);
            if (length == 0) {
                return std::nullopt;
            }
            out.append(p, length);
            p += length;
        } else {
            const Utf8Char &u = highHalf[c - 0x80];
            out.append(u.bytes.data(), u.length);
            ++p;
        }
    }
    // Every break became one LF and nothing else makes one, so a trailing LF is the file's final
    // line break, which ends the last line rather than starting another.
    notes.finalBreak = last && out.endsWith('\n');
    if (notes.finalBreak) {
        out.drop(1);
    }
    return out;
}

// Only the size of what a decoding makes, for a first reading that keeps no text.
class CountingSink
{
public:
    explicit CountingSink(qsizetype) {}
    void put(char c)
    {
        ++m_size;
        m_last = c;
    }
    void append(const void *data, qsizetype n)
    {
        if (n > 0) {
            m_size += n;
            m_last = static_cast<const char *>(data)[n - 1];
        }
    }
    void fill(char c, qsizetype n)
    {
        if (n > 0) {
            m_size += n;
            m_last = c;
        }
    }
    bool endsWith(char c) const { return m_size > 0 && m_last == c; }
    void drop(qsizetype n) { m_size -= n; }
    qsizetype size() const { return m_size; }

private:
    qsizetype m_size = 0;
    char m_last = 0;
};

std::optional<QByteArray> decodeAs(QByteArrayView bytes, TextEncoding source, FormNotes &notes,
                                   bool last = true)
{
    std::optional<ByteSink> out = decodeInto<ByteSink>(bytes, source, notes, last);
    return out ? std::optional<QByteArray>(out->take()) : std::nullopt;
}

// Writes a run of `count` blanks the way files hold them: a tab for every full TabBlanks.
void putBlanks(ByteSink &out, qsizetype count)
{
    out.fill('\t', count / TabBlanks);
    out.fill(' ', count % TabBlanks);
}

// The code page byte for the UTF-8 sequence at `p`; sets `length` to the bytes it used. A sequence
// that is broken or names a character the page lacks gives "?".
char toCodePage(TextEncoding page, const uchar *p, const uchar *end, int &length)
{
    length = utf8SequenceLength(p, end);
    if (length == 0) {
        length = 1;
        return '?';
    }
    if (length > 3) {
        return '?';
    }
    char32_t c = length == 2 ? (p[0] & 0x1F) : (p[0] & 0x0F);
    for (int i = 1; i < length; ++i) {
        c = (c << 6) | (p[i] & 0x3F);
    }
    const int b = codePageByte(page, char16_t(c));
    return b > 0 ? char(b) : '?';
}

bool sameBytes(QByteArrayView fileBytes, QByteArrayView editorText, const FileForm &form);

} // namespace

namespace {

// The file's own form, from what its bytes showed.
FileForm formOf(TextEncoding encoding, const FormNotes &notes, bool empty, const FormChoice &choice)
{
    if (choice.windowsForm) {
        return windowsForm(encoding);
    }
    // A file without a line end anywhere ends with none; an empty one gets the usual form.
    return {encoding, notes.firstBreak.value_or(choice.newLineEnd), notes.tab,
            notes.finalBreak || empty, nullptr};
}

DocumentFileText finish(QByteArrayView fileBytes, QByteArray editorText, TextEncoding encoding,
                        const FormNotes &notes, const FormChoice &choice)
{
    const bool empty = editorText.isEmpty() && !notes.finalBreak;
    DocumentFileText file{std::move(editorText), formOf(encoding, notes, empty, choice), false};
    // Every encoding read here keeps a NUL a NUL, so the editor text tells.
    file.holdsNul = file.editorText.contains('\0');
    if (!choice.windowsForm && !sameBytes(fileBytes, file.editorText, file.form)) {
        file.form.kept = keptLinesOf(fileBytes, file.editorText, file.form);
    }
    return file;
}

std::optional<DocumentFileText> decodeWide(QByteArrayView fileBytes, const QString &text,
                                           TextEncoding encoding, const FormChoice &choice)
{
    // Well-formed UTF-16 and UTF-32 are well-formed UTF-8 once converted, so the UTF-8 pass takes
    // them.
    FormNotes notes;
    std::optional<QByteArray> editor = decodeAs(text.toUtf8(), TextEncoding::Utf8, notes);
    return finish(fileBytes, std::move(*editor), encoding, notes, choice);
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

std::optional<DocumentFileText> decodeUtf8(QByteArrayView fileBytes, const FormChoice &choice)
{
    const QByteArrayView mark = byteOrderMark(TextEncoding::Utf8Bom);
    const bool bom = fileBytes.startsWith(mark);
    FormNotes notes;
    std::optional<QByteArray> text =
        decodeAs(bom ? fileBytes.sliced(mark.size()) : fileBytes, TextEncoding::Utf8, notes);
    if (!text) {
        return std::nullopt;
    }
    return finish(fileBytes, std::move(*text), bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8,
                  notes, choice);
}

DocumentFileText decodeCodePage(QByteArrayView fileBytes, TextEncoding page,
                                const FormChoice &choice)
{
    FormNotes notes;
    std::optional<QByteArray> text = decodeAs(fileBytes, page, notes);
    return finish(fileBytes, std::move(*text), page, notes, choice);
}

} // namespace

DocumentFileText decodeDocumentFile(QByteArrayView fileBytes, const FormChoice &choice)
{
    TextEncoding wide = TextEncoding::Utf16LE;
    if (std::optional<QString> text = decodeWithMark(fileBytes, wide)) {
        return *decodeWide(fileBytes, *text, wide, choice);
    }
    if (std::optional<QString> text = decodeBareUtf16(fileBytes, wide)) {
        return *decodeWide(fileBytes, *text, wide, choice);
    }
    const std::optional<TextEncoding> declared = declaredCodePage(fileBytes);
    if (std::optional<DocumentFileText> utf8 = decodeUtf8(fileBytes, choice)) {
        // Plain ASCII is the same text in the declared page, and further letters belong in it.
        if (declared && utf8->form.encoding == TextEncoding::Utf8 && isAscii(fileBytes)) {
            utf8->form.encoding = *declared;
        }
        return std::move(*utf8);
    }
    // Not UTF-8 after all: start over through the code page. A mark that looked like a UTF-8 BOM
    // is then just three more characters of the text.
    return decodeCodePage(fileBytes, declared.value_or(TextEncoding::Windows1250), choice);
}

std::optional<DocumentFileText>
decodeDocumentFileAs(QByteArrayView fileBytes, TextEncoding encoding, const FormChoice &choice)
{
    if (isSingleByte(encoding)) {
        return decodeCodePage(fileBytes, encoding, choice);
    }
    if (unitBytes(encoding) == 1) {
        return decodeUtf8(fileBytes, choice);
    }
    // The mark or the zero bytes tell the order; without either, little end first.
    TextEncoding wide = encoding;
    std::optional<QString> text = decodeWithMark(fileBytes, wide);
    if (text && unitBytes(wide) != unitBytes(encoding)) {
        text.reset();
    }
    if (!text) {
        text = decodeBareUtf16(fileBytes, wide);
    }
    if (!text && unitBytes(encoding) == 2) {
        wide = TextEncoding::Utf16LENoBom;
        text = decodeUnits(fileBytes, wide);
    }
    if (!text || unitBytes(wide) != unitBytes(encoding)) {
        return std::nullopt;
    }
    return decodeWide(fileBytes, *text, wide, choice);
}

namespace {

// Encodes the lines of `editorText` by the tab rule and code page of `form` into `out`, each line
// end the form's, without the line end after the last line.
void encodeLines(ByteSink &out, QByteArrayView editorText, const FileForm &form)
{
    const bool codePage = isSingleByte(form.encoding);
    const QByteArrayView lineEnd = lineEndBytes(form.lineEnd);
    std::array<bool, 256> stops{};
    stops['\n'] = true;
    stops[' '] = form.tabs;
    if (codePage) {
        std::fill(stops.begin() + 0x80, stops.end(), true);
    }
    const uchar *p = reinterpret_cast<const uchar *>(editorText.data());
    const uchar *const end = p + editorText.size();
    while (p < end) {
        const uchar *run = p;
        while (p < end && !stops[*p]) {
            ++p;
        }
        out.append(run, p - run);
        if (p == end) {
            break;
        }
        if (*p == ' ') {
            const uchar *blanks = p;
            while (p < end && *p == ' ') {
                ++p;
            }
            putBlanks(out, p - blanks);
        } else if (*p == '\n') {
            out.append(lineEnd.data(), lineEnd.size());
            ++p;
        } else {
            int length = 0;
            out.put(toCodePage(form.encoding, p, end, length));
            p += length;
        }
    }
}

// UTF-8 bytes made by encodeLines in a wide encoding, without its byte-order mark.
QByteArray widened(QByteArrayView utf8, TextEncoding encoding)
{
    QByteArray wide = encodeText(textOfUtf8(utf8), encoding);
    wide.remove(0, byteOrderMark(encoding).size());
    return wide;
}

// Where a piece of about `size` bytes from `start` may end: after an ASCII byte that is not a
// blank, so that no run of blanks and no UTF-8 sequence is split and both sides encode as the
// whole would.
qsizetype pieceEnd(QByteArrayView text, qsizetype start, qsizetype size)
{
    qsizetype cut = std::min(text.size(), start + std::max<qsizetype>(size, 1));
    while (cut < text.size()) {
        const auto before = static_cast<uchar>(text[cut - 1]);
        if (before < 0x80 && before != ' ') {
            break;
        }
        ++cut;
    }
    return cut;
}

} // namespace

QByteArray encodeLineContent(QByteArrayView line, const FileForm &form)
{
    ByteSink out(line.size() + 16);
    encodeLines(out, line, form);
    return unitBytes(form.encoding) == 1 ? out.take() : widened(out.view(), form.encoding);
}

QByteArray encodedLineEnd(const FileForm &form)
{
    const QByteArrayView end = lineEndBytes(form.lineEnd);
    return unitBytes(form.encoding) == 1 ? end.toByteArray() : widened(end, form.encoding);
}

void encodeDocumentFileInPieces(QByteArrayView editorText, const FileForm &form,
                                const std::function<bool(QByteArrayView)> &write,
                                qsizetype pieceBytes)
{
    if (form.kept) {
        encodeKeepingLines(editorText, form, write, pieceBytes);
        return;
    }
    const TextEncoding encoding = form.encoding;
    const bool wide = unitBytes(encoding) > 1;
    // Blank runs and the code page only shrink the text; each line grows by its line end.
    const qsizetype room = std::min(editorText.size(), pieceBytes);
    ByteSink out(room + room / 8 + 16);
    if (!wide) {
        const QByteArrayView mark = byteOrderMark(encoding);
        out.append(mark.data(), mark.size());
    }
    const QByteArrayView lineEnd = lineEndBytes(form.lineEnd);
    qsizetype start = 0;
    bool first = true;
    do {
        const qsizetype end = pieceEnd(editorText, start, pieceBytes);
        encodeLines(out, editorText.sliced(start, end - start), form);
        if (end == editorText.size() && !editorText.isEmpty() && form.finalLineEnd) {
            out.append(lineEnd.data(), lineEnd.size()); // the last line ends too
        }
        QByteArrayView piece = out.view();
        QByteArray wideBytes;
        if (wide) {
            // The tab rule and line ends are the same in every encoding; UTF-16 and UTF-32 are
            // only the last step, the byte-order mark once at the start.
            wideBytes = encodeText(textOfUtf8(piece), encoding);
            piece = QByteArrayView(wideBytes).sliced(first ? 0 : byteOrderMark(encoding).size());
        }
        if (!piece.isEmpty() && !write(piece)) {
            return;
        }
        out.clear();
        first = false;
        start = end;
    } while (start < editorText.size());
}

namespace {

// Whether the form, as noted, writes the text back as exactly these bytes; compared piece by
// piece, without a copy of the whole.
bool sameBytes(QByteArrayView fileBytes, QByteArrayView editorText, const FileForm &form)
{
    qsizetype at = 0;
    bool same = true;
    encodeDocumentFileInPieces(editorText, form, [&](QByteArrayView piece) {
        same = at + piece.size() <= fileBytes.size() && fileBytes.sliced(at, piece.size()) == piece;
        at += piece.size();
        return same;
    });
    return same && at == fileBytes.size();
}

} // namespace

QByteArray encodeDocumentFile(QByteArrayView editorText, const FileForm &form)
{
    QByteArray all;
    encodeDocumentFileInPieces(
        editorText, form,
        [&all](QByteArrayView piece) {
            all.append(piece);
            return true;
        },
        std::numeric_limits<qsizetype>::max());
    return all;
}

void saveDocumentFile(const QString &path, QByteArrayView editorText, const FileForm &form)
{
    try {
        writeFileSafely(path, [&](const std::function<bool(QByteArrayView)> &write) {
            encodeDocumentFileInPieces(editorText, form, write);
        });
    } catch (const EFCreateError &e) {
        throw EInOutError(e.message());
    }
}

namespace {

// Hands the file's bytes on in pieces of about `pieceBytes` that end before a line break, so
// that no break, no character and no run of blanks is split between two; the last piece ends
// where the file does. False when a stretch of more than a piece holds no line break and is
// longer than the editor shows a line whole.
bool forEachLinePiece(const QString &path, qsizetype pieceBytes,
                      const std::function<bool(QByteArrayView piece, bool first, bool last)> &take)
{
    QByteArray pending;
    bool first = true;
    bool lines = true;
    bool stopped = false;
    readFileInPieces(path, MaxDocumentBytes, pieceBytes, [&](QByteArrayView bytes) {
        pending.append(bytes);
        qsizetype cut = std::max(pending.lastIndexOf('\n'), pending.lastIndexOf('\r'));
        if (cut > 0 && pending[cut] == '\n' && pending[cut - 1] == '\r') {
            --cut;
        }
        if (cut <= 0) {
            // A line of the most the editor shows whole may still end in the next piece.
            lines = pending.size() <= pieceBytes + LongLineLimit + 2;
            return lines;
        }
        stopped = !take(QByteArrayView(pending).first(cut), first, false);
        first = false;
        pending.remove(0, cut);
        return !stopped;
    });
    if (lines && !stopped) {
        take(pending, first, true);
    }
    return lines;
}

// What a first reading of a file in pieces found out for the second.
struct StreamPlan
{
    TextEncoding encoding = TextEncoding::Utf8;
    FormNotes notes;
    qsizetype textBytes = 0;
};

bool hasWideMark(QByteArrayView bytes)
{
    for (const TextEncoding e : {TextEncoding::Utf32LE, TextEncoding::Utf32BE,
                                 TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        if (bytes.startsWith(byteOrderMark(e))) {
            return true;
        }
    }
    return false;
}

// Whether a line of `text` is longer than the editor shows whole.
bool holdsLongLine(QByteArrayView text)
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype nl = text.indexOf('\n', start);
        if ((nl < 0 ? text.size() : nl) - start > LongLineLimit) {
            return true;
        }
        if (nl < 0) {
            return false;
        }
        start = nl + 1;
    }
}

enum class Planned { Fits, NotUtf8, Whole };

// One reading in pieces through `source` (UTF-8, or a code page), without keeping the text. A
// piece ends before a line break, so no line runs on into the next.
Planned planPass(const QString &path, qsizetype pieceBytes, bool utf8, StreamPlan &plan)
{
    const QByteArrayView mark = byteOrderMark(TextEncoding::Utf8Bom);
    std::optional<TextEncoding> declared;
    Planned outcome = Planned::Fits;
    bool ascii = true;
    plan = {};
    const bool lines =
        forEachLinePiece(path, pieceBytes, [&](QByteArrayView piece, bool first, bool last) {
            if (first) {
                if (hasWideMark(piece)) {
                    outcome = Planned::Whole;
                    return false;
                }
                declared =
                    declaredCodePage(piece.first(std::min(piece.size(), CharsetDeclarationReach)));
                const bool bom = utf8 && piece.startsWith(mark);
                plan.encoding = utf8 ? (bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8)
                                     : declared.value_or(TextEncoding::Windows1250);
                piece = bom ? piece.sliced(mark.size()) : piece;
            }
            ascii = ascii && isAscii(piece);
            FormNotes notes;
            const std::optional<CountingSink> text = decodeInto<CountingSink>(
                piece, utf8 ? TextEncoding::Utf8 : plan.encoding, notes, last);
            if (!text) {
                outcome = Planned::NotUtf8;
                return false;
            }
            // Every encoding read here keeps a NUL a NUL.
            if (piece.contains('\0')) {
                outcome = Planned::Whole;
                return false;
            }
            plan.notes.firstBreak =
                plan.notes.firstBreak ? plan.notes.firstBreak : notes.firstBreak;
            plan.notes.tab = plan.notes.tab || notes.tab;
            plan.notes.finalBreak = notes.finalBreak;
            plan.textBytes += text->size();
            return true;
        });
    if (!lines || plan.textBytes > MaxEditorTextBytes) {
        return Planned::Whole;
    }
    // Plain ASCII is the same text in the page it declares, as a whole read takes it.
    if (outcome == Planned::Fits && utf8 && declared && plan.encoding == TextEncoding::Utf8 &&
        ascii) {
        plan.encoding = *declared;
    }
    return outcome;
}

// Reads the file once without keeping its text: the encoding decodeDocumentFile would choose,
// the form's notes and the text's size. Nothing when the file must be read whole: a wide
// encoding, a NUL (it may be UTF-16 without a mark), a line too long for the editor.
std::optional<StreamPlan> planStream(const QString &path, qsizetype pieceBytes)
{
    StreamPlan plan;
    Planned outcome = planPass(path, pieceBytes, true, plan);
    if (outcome == Planned::NotUtf8) {
        outcome = planPass(path, pieceBytes, false, plan);
    }
    return outcome == Planned::Fits ? std::optional<StreamPlan>(plan) : std::nullopt;
}

} // namespace

std::optional<FileForm> streamDocumentFile(const QString &path, const FormChoice &choice,
                                           const std::function<void(qsizetype)> &begin,
                                           const std::function<bool(QByteArray)> &take,
                                           qsizetype pieceBytes)
{
    const std::optional<StreamPlan> plan = planStream(path, pieceBytes);
    if (!plan) {
        return std::nullopt;
    }
    const bool empty = plan->textBytes == 0 && !plan->notes.finalBreak;
    const FileForm form = formOf(plan->encoding, plan->notes, empty, choice);
    const bool utf8 = !isSingleByte(plan->encoding);
    const QByteArrayView mark = byteOrderMark(TextEncoding::Utf8Bom);
    begin(plan->textBytes);
    bool same = true;
    forEachLinePiece(path, pieceBytes, [&](QByteArrayView piece, bool first, bool last) {
        FormNotes notes;
        std::optional<QByteArray> text = decodeAs(
            first && plan->encoding == TextEncoding::Utf8Bom ? piece.sliced(mark.size()) : piece,
            utf8 ? TextEncoding::Utf8 : plan->encoding, notes, last);
        if (!text || holdsLongLine(*text)) {
            same = false; // the file changed since it was first read, or needs its lines broken
            return false;
        }
        if (!choice.windowsForm && last && !first && text->isEmpty()) {
            // Only the final line break is left: the line end written after the last line.
            same = piece == (form.finalLineEnd ? encodedLineEnd(form) : QByteArray());
        } else if (!choice.windowsForm) {
            // Written back, the piece must give the file's bytes, or lines of its own must be
            // kept, which only a whole read finds.
            FileForm pieceForm = form;
            pieceForm.finalLineEnd = last && form.finalLineEnd;
            if (!first && pieceForm.encoding == TextEncoding::Utf8Bom) {
                pieceForm.encoding = TextEncoding::Utf8;
            }
            same = sameBytes(piece, *text, pieceForm);
        }
        return same && take(std::move(*text));
    });
    return same ? std::optional<FileForm>(form) : std::nullopt;
}

DocumentFileText loadDocumentFile(const QString &path, const FormChoice &choice,
                                  std::optional<TextEncoding> encoding)
{
    const QByteArray bytes = readFileBytes(path, MaxDocumentBytes);
    std::optional<DocumentFileText> read = encoding ? decodeDocumentFileAs(bytes, *encoding, choice)
                                                    : decodeDocumentFile(bytes, choice);
    if (!read) {
        throw EFOpenError(QStringLiteral("Cannot read file \"%1\" as %2: its bytes are not text "
                                         "in that encoding")
                              .arg(path, encodingLabel(*encoding)));
    }
    DocumentFileText file = std::move(*read);
    if (file.editorText.size() > MaxEditorTextBytes) {
        throw EFOpenError(
            QStringLiteral("Cannot open file \"%1\": with its tabs widened the text holds %2 MiB; "
                           "at most %3 MiB can be opened")
                .arg(path)
                .arg(file.editorText.size() >> 20)
                .arg(MaxEditorTextBytes >> 20));
    }
    return file;
}

} // namespace korvane
