#include "core/text/document_file.h"

#include "core/errors/errors.h"
#include "core/text/file_bytes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

namespace korvane {

namespace {

constexpr QByteArrayView kBom("\xEF\xBB\xBF", 3);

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
    void append(const void *data, qsizetype n) { std::memcpy(room(n), data, size_t(n)); }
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

// The UTF-8 form of each byte from 0x80 up in code page 1250.
struct Utf8Char
{
    uchar length = 0;
    std::array<char, 3> bytes{};
};

const std::array<Utf8Char, 128> &highHalfUtf8()
{
    static const std::array<Utf8Char, 128> table = [] {
        std::array<Utf8Char, 128> t{};
        for (int b = 0x80; b < 0x100; ++b) {
            const char16_t c = windows1250Char(uchar(b));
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
    }();
    return table;
}

// Code page 1250 byte for each character the page holds above 0x7F; 0 for the others. Every such
// character lies below U+2200, so a flat table answers in one step.
constexpr char16_t kReverseLimit = 0x2200;

const std::array<uchar, kReverseLimit> &reverseHighHalf()
{
    static const std::array<uchar, kReverseLimit> table = [] {
        std::array<uchar, kReverseLimit> t{};
        for (int b = 0x80; b < 0x100; ++b) {
            t[windows1250Char(uchar(b))] = uchar(b);
        }
        return t;
    }();
    return table;
}

enum class Source { Utf8, CodePage1250 };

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

std::optional<QByteArray> decodeAs(QByteArrayView bytes, Source source)
{
    static constexpr std::array<bool, 256> kStops = decodeStops();
    const auto &highHalf = highHalfUtf8();
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    // Tabs widen the text and line breaks narrow it; an eighth over the file's size covers the
    // usual indented page without growing.
    ByteSink out(bytes.size() + bytes.size() / 8 + 16);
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
            ++p;
        } else if (c == '\n') {
            out.put('\n');
            ++p;
        } else if (c == '\r') {
            out.put('\n');
            ++p;
            if (p < end && *p == '\n') {
                ++p;
            }
        } else if (source == Source::Utf8) {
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
    if (out.endsWith('\n')) {
        out.drop(1);
    }
    return out.take();
}

// Writes a run of `count` blanks the way files hold them: a tab for every full TabBlanks.
void putBlanks(ByteSink &out, qsizetype count)
{
    out.fill('\t', count / TabBlanks);
    out.fill(' ', count % TabBlanks);
}

// The code page byte for the UTF-8 sequence at `p`; sets `length` to the bytes it used. A sequence
// that is broken or names a character the page lacks gives "?".
char toCodePage1250(const uchar *p, const uchar *end, int &length)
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
    const uchar b = c < kReverseLimit ? reverseHighHalf()[c] : 0;
    return b != 0 ? char(b) : '?';
}

} // namespace

namespace {

DocumentFileText decodeBytes(QByteArrayView fileBytes)
{
    TextEncoding utf16 = TextEncoding::Utf16LE;
    if (const std::optional<QString> text = decodeUtf16WithMark(fileBytes, utf16)) {
        // Well-formed UTF-16 is well-formed UTF-8 once converted, so the UTF-8 pass takes it.
        return {std::move(*decodeAs(text->toUtf8(), Source::Utf8)), utf16};
    }
    const bool bom = fileBytes.startsWith(kBom);
    if (auto text = decodeAs(bom ? fileBytes.sliced(kBom.size()) : fileBytes, Source::Utf8)) {
        return {std::move(*text), bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8};
    }
    // Not UTF-8 after all: start over through the code page. A mark that looked like a UTF-8 BOM
    // is then just three more characters of the text.
    return {std::move(*decodeAs(fileBytes, Source::CodePage1250)), TextEncoding::Windows1250};
}

bool isUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

} // namespace

DocumentFileText decodeDocumentFile(QByteArrayView fileBytes)
{
    DocumentFileText file = decodeBytes(fileBytes);
    // Every encoding read here keeps a NUL a NUL, so the editor text tells.
    file.holdsNul = file.editorText.contains('\0');
    return file;
}

namespace {

// Encodes the lines of `editorText` after the tab rule into `out`, each line end as CR LF, without
// the line end after the last line.
void encodeLines(ByteSink &out, QByteArrayView editorText, bool codePage)
{
    std::array<bool, 256> stops{};
    stops[' '] = stops['\n'] = true;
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
            out.append("\r\n", 2);
            ++p;
        } else {
            int length = 0;
            out.put(toCodePage1250(p, end, length));
            p += length;
        }
    }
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

void encodeDocumentFileInPieces(QByteArrayView editorText, TextEncoding encoding,
                                const std::function<bool(QByteArrayView)> &write,
                                qsizetype pieceBytes)
{
    const bool utf16 = isUtf16(encoding);
    const bool codePage = encoding == TextEncoding::Windows1250;
    // Blank runs and the code page only shrink the text; each line grows by the CR.
    const qsizetype room = std::min(editorText.size(), pieceBytes);
    ByteSink out(room + room / 16 + 16);
    if (encoding == TextEncoding::Utf8Bom) {
        out.append(kBom.data(), kBom.size());
    }
    qsizetype start = 0;
    bool first = true;
    do {
        const qsizetype end = pieceEnd(editorText, start, pieceBytes);
        encodeLines(out, editorText.sliced(start, end - start), codePage);
        if (end == editorText.size() && !editorText.isEmpty()) {
            out.append("\r\n", 2); // the last line ends too
        }
        QByteArrayView piece = out.view();
        QByteArray wide;
        if (utf16) {
            // The tab rule and line ends are the same in every encoding; UTF-16 is only the last
            // step, its byte-order mark once at the start.
            wide = encodeText(textOfUtf8(piece), encoding);
            piece = QByteArrayView(wide).sliced(first ? 0 : 2);
        }
        if (!piece.isEmpty() && !write(piece)) {
            return;
        }
        out.clear();
        first = false;
        start = end;
    } while (start < editorText.size());
}

QByteArray encodeDocumentFile(QByteArrayView editorText, TextEncoding encoding)
{
    QByteArray all;
    encodeDocumentFileInPieces(
        editorText, encoding,
        [&all](QByteArrayView piece) {
            all.append(piece);
            return true;
        },
        std::numeric_limits<qsizetype>::max());
    return all;
}

void saveDocumentFile(const QString &path, QByteArrayView editorText, TextEncoding encoding)
{
    try {
        writeFileSafely(path, [&](const std::function<bool(QByteArrayView)> &write) {
            encodeDocumentFileInPieces(editorText, encoding, write);
        });
    } catch (const EFCreateError &e) {
        throw EInOutError(e.message());
    }
}

DocumentFileText loadDocumentFile(const QString &path)
{
    DocumentFileText file = decodeDocumentFile(readFileBytes(path, MaxDocumentBytes));
    if (file.editorText.size() > MaxDocumentBytes) {
        throw EFOpenError(
            QStringLiteral("Cannot open file \"%1\": with its tabs widened the text holds %2 MiB; "
                           "at most %3 MiB can be opened")
                .arg(path)
                .arg(file.editorText.size() >> 20)
                .arg(MaxDocumentBytes >> 20));
    }
    return file;
}

} // namespace korvane
