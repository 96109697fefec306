/*
 * Converts between file bytes and text for UTF-8 with or without a mark, UTF-16 and UTF-32 in
 * either byte order, and four single-byte code pages. Each code page is a table of 128 characters
 * for bytes 0x80 to 0xFF, reached through codePageIndex. A matching reverse table, built once,
 * turns characters back into bytes. decodeText tries a wide encoding after a byte-order mark, then
 * UTF-8, and finally reads every byte through windows-1250. encodeText follows the same encodings
 * in the other direction.
 */
#include "core/text/text_codec.h"

#include <QStringDecoder>

#include <array>

namespace korvane {

namespace {

using HighHalf = std::array<char16_t, 128>;

// The characters of bytes 0x80 to 0xFF. A byte a page leaves undefined maps to the C1 control
// character of the same number, so that every byte reads and writes back as itself.
constexpr HighHalf kWindows1250{
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr HighHalf kWindows1252{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

constexpr HighHalf kIso8859_2{
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087, 0x0088, 0x0089, 0x008A, 0x008B,
    0x008C, 0x008D, 0x008E, 0x008F, 0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F, 0x00A0, 0x0104, 0x02D8, 0x0141,
    0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165,
    0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Built at compile time as the identity: byte 0x80 + i gives U+0080 + i, so byte 0xE9 gives
// U+00E9.
constexpr HighHalf kIso8859_1 = [] {
    HighHalf t{};
    for (size_t i = 0; i < t.size(); ++i) {
        t[i] = char16_t(0x80 + i);
    }
    return t;
}();

// The order of kPages must match codePageIndex. Any encoding that is not a code page gets index 0,
// the windows-1250 table.
const HighHalf &highHalf(TextEncoding encoding)
{
    static constexpr std::array<const HighHalf *, 4> kPages{&kWindows1250, &kIso8859_2, &kIso8859_1,
                                                            &kWindows1252};
    return *kPages[size_t(codePageIndex(encoding))];
}

// Every character the four pages hold above 0x7F lies below U+2200, so a flat table answers.
constexpr char16_t kReverseLimit = 0x2200;
using Reverse = std::array<uchar, kReverseLimit>;

// A zero slot means the page has no byte for that character. Every stored byte is at least 0x80,
// so zero is never a real answer. Slots below 0x80 stay zero, but codePageByte answers those
// before it looks here.
Reverse reverseOf(const HighHalf &half)
{
    Reverse t{};
    for (size_t i = 0; i < half.size(); ++i) {
        t[half[i]] = uchar(0x80 + i);
    }
    return t;
}

const Reverse &reverse(TextEncoding encoding)
{
    // The four reverse tables of 0x2200 bytes each are built on the first call only, through a
    // function-local static, in the same order as kPages.
    static const std::array<Reverse, 4> pages{reverseOf(kWindows1250), reverseOf(kIso8859_2),
                                              reverseOf(kIso8859_1), reverseOf(kWindows1252)};
    return pages[size_t(codePageIndex(encoding))];
}

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF", 3);
constexpr QByteArrayView kUtf16LEMark("\xFF\xFE", 2);
constexpr QByteArrayView kUtf16BEMark("\xFE\xFF", 2);
constexpr QByteArrayView kUtf32LEMark("\xFF\xFE\0\0", 4);
constexpr QByteArrayView kUtf32BEMark("\0\0\xFE\xFF", 4);

// Puts together a unit of `size` bytes; `big` reads them from the far end. For bytes 12 34,
// little-endian gives 0x3412 and big-endian gives 0x1234.
char32_t unitAt(const uchar *p, int size, bool big)
{
    char32_t u = 0;
    for (int i = 0; i < size; ++i) {
        u |= char32_t(p[big ? size - 1 - i : i]) << (8 * i);
    }
    return u;
}

// Does the reverse of unitAt and moves `p` past the bytes it wrote.
void putUnit(char *&p, char32_t u, int size, bool big)
{
    for (int i = 0; i < size; ++i) {
        *p++ = char((u >> (8 * (big ? size - 1 - i : i))) & 0xFF);
    }
}

QByteArray wideBytes(QStringView text, TextEncoding encoding)
{
    const int size = unitBytes(encoding);
    const bool big = isBigEndian(encoding);
    const QByteArrayView mark = byteOrderMark(encoding);
    // The size assumes at most one unit per QChar, which is never too small.
    QByteArray out(mark.size() + text.size() * size, Qt::Uninitialized);
    std::copy(mark.begin(), mark.end(), out.data());
    char *p = out.data() + mark.size();
    // In UTF-16 every QChar, including each surrogate half, becomes exactly one unit, so the
    // buffer is filled exactly and needs no truncation.
    if (size == 2) {
        for (const QChar c : text) {
            putUnit(p, c.unicode(), 2, big);
        }
        return out;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // In UTF-32 a paired surrogate becomes one 4-byte unit. A lone surrogate is written as its
        // own value.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        putUnit(p, c, 4, big);
    }
    // Each pair joined above writes 4 bytes fewer than were reserved, so the unused tail is cut
    // off here.
    out.truncate(p - out.constData());
    return out;
}

// How many of the units, read in one order, are characters below U+0100 (the zero byte on the
// far side), and whether any has a zero byte on the near side (no text in that order then).
struct UnitCensus
{
    qsizetype narrow = 0;
    bool zeroLow = false;
};

// A trailing odd byte is ignored. For "A" stored as 41 00, reading little-endian gives 0x0041:
// narrow, with a non-zero low byte. Reading big-endian gives 0x4100, whose low byte is zero.
UnitCensus census(QByteArrayView bytes, bool big)
{
    UnitCensus c;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unitAt(p + i, 2, big);
        c.zeroLow = c.zeroLow || (u & 0xFF) == 0;
        c.narrow += u < 0x100 ? 1 : 0;
    }
    return c;
}

} // namespace

int codePageIndex(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Iso8859_2:
        return 1;
    case TextEncoding::Iso8859_1:
        return 2;
    case TextEncoding::Windows1252:
        return 3;
    default:
        return 0;
    }
}

bool isSingleByte(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1250:
    case TextEncoding::Iso8859_2:
    case TextEncoding::Iso8859_1:
    case TextEncoding::Windows1252:
        return true;
    default:
        return false;
    }
}

int unitBytes(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
    case TextEncoding::Utf16LENoBom:
    case TextEncoding::Utf16BENoBom:
        return 2;
    case TextEncoding::Utf32LE:
    case TextEncoding::Utf32BE:
        return 4;
    default:
        return 1;
    }
}

bool isBigEndian(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16BE || encoding == TextEncoding::Utf16BENoBom ||
           encoding == TextEncoding::Utf32BE;
}

QByteArrayView byteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return kUtf8Mark;
    case TextEncoding::Utf16LE:
        return kUtf16LEMark;
    case TextEncoding::Utf16BE:
        return kUtf16BEMark;
    case TextEncoding::Utf32LE:
        return kUtf32LEMark;
    case TextEncoding::Utf32BE:
        return kUtf32BEMark;
    default:
        return {};
    }
}

// ConvertInitialBom keeps a leading mark as the character U+FEFF. Stateless makes each decode call
// stand alone.
QString textOfUtf8(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

std::optional<QString> decodeUnits(QByteArrayView body, TextEncoding encoding)
{
    const int size = unitBytes(encoding);
    const bool big = isBigEndian(encoding);
    // Single-byte encodings are not handled here, and a body cut in the middle of a unit is
    // rejected as a whole.
    if (size == 1 || body.size() % size != 0) {
        return std::nullopt;
    }
    const uchar *in = reinterpret_cast<const uchar *>(body.data());
    const qsizetype units = body.size() / size;
    QString text;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const char32_t u = unitAt(in + i * size, size, big);
        if (size == 4) {
            // A lone surrogate or a value past U+10FFFF would not survive the editor's UTF-8.
            if (u > 0x10FFFF || QChar::isSurrogate(u)) {
                return std::nullopt;
            }
            // A value above U+FFFF becomes two QChars.
            text.append(QStringView(QChar::fromUcs4(u)));
            continue;
        }
        // Only the UTF-16 path reaches this point, so the next unit is read 2 bytes further on. A
        // high surrogate followed by a low one is kept as a pair; any other surrogate rejects the
        // whole text.
        if (QChar::isHighSurrogate(u) && i + 1 < units &&
            QChar::isLowSurrogate(unitAt(in + (i + 1) * 2, 2, big))) {
            text.append(QChar(char16_t(u)));
            text.append(QChar(char16_t(unitAt(in + (i + 1) * 2, 2, big))));
            ++i;
        } else if (QChar::isSurrogate(u)) {
            return std::nullopt;
        } else {
            text.append(QChar(char16_t(u)));
        }
    }
    return text;
}

// The marks are tried in this order. If the body after a UTF-32LE mark is not well formed, the
// same bytes are tried again as UTF-16LE, whose mark is a prefix of it. `encoding` is written only
// when decoding succeeds.
std::optional<QString> decodeWithMark(QByteArrayView bytes, TextEncoding &encoding)
{
    for (const TextEncoding e : {TextEncoding::Utf32LE, TextEncoding::Utf32BE,
                                 TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const QByteArrayView mark = byteOrderMark(e);
        if (!bytes.startsWith(mark)) {
            continue;
        }
        if (std::optional<QString> text = decodeUnits(bytes.sliced(mark.size()), e)) {
            encoding = e;
            return text;
        }
    }
    return std::nullopt;
}

std::optional<QString> decodeBareUtf16(QByteArrayView bytes, TextEncoding &encoding)
{
    const qsizetype units = bytes.size() / 2;
    // The bytes need at least four whole units, an even size and at least one zero byte.
    if (units < BareUtf16MinUnits || bytes.size() % 2 != 0 || !bytes.contains('\0')) {
        return std::nullopt;
    }
    // Little-endian is tried first. A byte order is skipped if any unit has a zero near-side byte,
    // or if fewer than three in four units are narrow. For example, 8 units need at least 6 narrow
    // ones.
    for (const bool big : {false, true}) {
        const UnitCensus c = census(bytes, big);
        if (c.zeroLow || c.narrow * 4 < units * 3) {
            continue;
        }
        const TextEncoding e = big ? TextEncoding::Utf16BENoBom : TextEncoding::Utf16LENoBom;
        if (std::optional<QString> text = decodeUnits(bytes, e)) {
            encoding = e;
            return text;
        }
    }
    return std::nullopt;
}

char16_t codePageChar(TextEncoding encoding, unsigned char byte)
{
    // Below 0x80 every page matches ASCII.
    return byte < 0x80 ? char16_t(byte) : highHalf(encoding)[byte - 0x80];
}

int codePageByte(TextEncoding encoding, char16_t c)
{
    if (c < 0x80) {
        return c;
    }
    // A character at or above kReverseLimit has no byte, and neither does a zero slot in the
    // reverse table. Both give -1.
    const uchar b = c < kReverseLimit ? reverse(encoding)[c] : 0;
    return b != 0 ? b : -1;
}

DecodedText decodeText(QByteArrayView bytes)
{
    // `wide` is used only after decodeWithMark has succeeded and set it.
    TextEncoding wide = TextEncoding::Utf16LE;
    if (std::optional<QString> text = decodeWithMark(bytes, wide)) {
        return {std::move(*text), wide};
    }
    const bool bom = bytes.startsWith(kUtf8Mark);
    const QByteArrayView body = bom ? bytes.sliced(kUtf8Mark.size()) : bytes;
    // A mark left after the one taken off is a character of the text (U+FEFF) and stays.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) {
        return {std::move(text), bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8};
    }
    // The fallback maps the whole input, including any leading UTF-8 mark bytes, with one QChar
    // per byte. Every byte has a character, so writing the text back in windows-1250 gives the
    // same bytes.
    text.resize(bytes.size());
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out[i] = windows1250Char(static_cast<unsigned char>(bytes[i]));
    }
    return {std::move(text), TextEncoding::Windows1250};
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8) {
        return text.toUtf8();
    }
    if (encoding == TextEncoding::Utf8Bom) {
        // The mark is written again in front of the UTF-8 bytes.
        return kUtf8Mark.toByteArray() + text.toUtf8();
    }
    if (!isSingleByte(encoding)) {
        return wideBytes(text, encoding);
    }
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = codePageByte(encoding, text[i].unicode());
        out[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

} // namespace korvane
