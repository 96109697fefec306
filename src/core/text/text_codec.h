#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace korvane {

// How a file's bytes became text, so that the file can be written back the same way.
enum class TextEncoding {
    Utf8,        // valid UTF-8 without a byte-order mark (also pure ASCII); new files use it
    Utf8Bom,     // valid UTF-8 that began with a byte-order mark, kept on writing
    Utf16LE,     // UTF-16, little end first, after its byte-order mark, which is kept
    Utf16BE,     // UTF-16, big end first, after its byte-order mark, which is kept
    Windows1250, // anything else: one character per byte through code page 1250
};

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Bytes to text at the file edge. A file that starts with a UTF-16 byte-order mark and is well
// formed UTF-16 after it (whole units, every surrogate paired) is read as UTF-16; a file that is
// valid UTF-8 is read as UTF-8; any other file is read through code page 1250 with every byte
// mapped, so that encoding the result back in the same encoding gives the same bytes (the five
// bytes the code page leaves undefined map to the C1 control characters of the same number).
DecodedText decodeText(QByteArrayView bytes);

// Text to bytes in the given encoding, with the byte-order mark the encoding keeps. In code page
// 1250, a character the page cannot hold is written as "?".
QByteArray encodeText(QStringView text, TextEncoding encoding);

// UTF-8 bytes as text, a U+FEFF at the start kept as the character it is (QString::fromUtf8 drops
// it); broken sequences become U+FFFD.
QString textOfUtf8(QByteArrayView utf8);

// The text after a UTF-16 byte-order mark, when `bytes` start with one and the rest is well formed
// UTF-16; `encoding` then says which of the two orders it is.
std::optional<QString> decodeUtf16WithMark(QByteArrayView bytes, TextEncoding &encoding);

// The single byte for one character in code page 1250, or -1 when the page has none.
int windows1250Byte(char16_t c);
char16_t windows1250Char(unsigned char byte);

} // namespace korvane
