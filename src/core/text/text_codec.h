#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace korvane {

// How a file's bytes became text, so that the file can be written back the same way.
enum class TextEncoding {
    Utf8,         // valid UTF-8 without a byte-order mark (also pure ASCII); new files use it
    Utf8Bom,      // valid UTF-8 that began with a byte-order mark, kept on writing
    Utf16LE,      // UTF-16, little end first, after its byte-order mark, which is kept
    Utf16BE,      // UTF-16, big end first, after its byte-order mark, which is kept
    Utf16LENoBom, // UTF-16, little end first, without a byte-order mark
    Utf16BENoBom, // UTF-16, big end first, without a byte-order mark
    Utf32LE,      // UTF-32, little end first, after its byte-order mark, which is kept
    Utf32BE,      // UTF-32, big end first, after its byte-order mark, which is kept
    Windows1250,  // anything else: one character per byte through code page 1250
    Iso8859_2,    // one character per byte, Latin-2
    Iso8859_1,    // one character per byte, Latin-1
    Windows1252,  // one character per byte through code page 1252
};

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// One character per byte: the code pages, whose every byte maps to a character and back.
bool isSingleByte(TextEncoding encoding);
// The place of a code page among the four (0 windows-1250, 1 ISO-8859-2, 2 ISO-8859-1,
// 3 windows-1252); 0 for any other encoding.
int codePageIndex(TextEncoding encoding);
// Bytes per code unit: 1, 2 for UTF-16, 4 for UTF-32.
int unitBytes(TextEncoding encoding);
bool isBigEndian(TextEncoding encoding);
// The bytes of the byte-order mark the encoding writes first; empty for the others.
QByteArrayView byteOrderMark(TextEncoding encoding);

// Bytes to text at the file edge. A file that starts with a UTF-32 or UTF-16 byte-order mark and
// is well formed after it (whole units, valid characters) is read so; a file that is valid UTF-8
// is read as UTF-8; any other file is read through code page 1250 with every byte mapped, so that
// encoding the result back in the same encoding gives the same bytes (the five bytes the code page
// leaves undefined map to the C1 control characters of the same number).
DecodedText decodeText(QByteArrayView bytes);

// Text to bytes in the given encoding, with the byte-order mark the encoding keeps. In a code page,
// a character the page cannot hold is written as "?".
QByteArray encodeText(QStringView text, TextEncoding encoding);

// UTF-8 bytes as text, a U+FEFF at the start kept as the character it is (QString::fromUtf8 drops
// it); broken sequences become U+FFFD.
QString textOfUtf8(QByteArrayView utf8);

// The text after a UTF-32 or UTF-16 byte-order mark, when `bytes` start with one and the rest is
// well formed in that encoding; `encoding` then says which it is. UTF-32 is tried first, as its
// little-endian mark begins with UTF-16's.
std::optional<QString> decodeWithMark(QByteArrayView bytes, TextEncoding &encoding);

// UTF-16 without a byte-order mark, told by its zero bytes: at least BareUtf16MinUnits units, three
// in four of them characters below U+0100 with the zero byte on the same side, no zero byte on the
// other side and the whole well formed. A text without such a majority (or a few bytes only) is not
// recognised.
inline constexpr qsizetype BareUtf16MinUnits = 4;
std::optional<QString> decodeBareUtf16(QByteArrayView bytes, TextEncoding &encoding);

// The code units of a wide encoding (after any mark) as text; nothing when they are not whole
// units of well-formed text.
std::optional<QString> decodeUnits(QByteArrayView body, TextEncoding encoding);

// The single byte for one character in a code page, or -1 when the page has none.
int codePageByte(TextEncoding encoding, char16_t c);
char16_t codePageChar(TextEncoding encoding, unsigned char byte);
inline int windows1250Byte(char16_t c)
{
    return codePageByte(TextEncoding::Windows1250, c);
}
inline char16_t windows1250Char(unsigned char byte)
{
    return codePageChar(TextEncoding::Windows1250, byte);
}

} // namespace korvane
