#include "core/text/text_codec.h"

#include <QStringDecoder>

#include <array>

namespace korvane {

namespace {

constexpr std::array<char16_t, 128> kHighHalf{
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

constexpr QByteArrayView kBom("\xEF\xBB\xBF", 3);
constexpr QByteArrayView kUtf16LEMark("\xFF\xFE", 2);
constexpr QByteArrayView kUtf16BEMark("\xFE\xFF", 2);

QByteArray utf16Bytes(QStringView text, bool bigEndian)
{
    QByteArray out(2 + text.size() * 2, Qt::Uninitialized);
    char *p = out.data();
    const auto put = [&p, bigEndian](char16_t u) {
        const char high = char(u >> 8);
        const char low = char(u & 0xFF);
        *p++ = bigEndian ? high : low;
        *p++ = bigEndian ? low : high;
    };
    put(0xFEFF);
    for (const QChar c : text) {
        put(c.unicode());
    }
    return out;
}

} // namespace

QString textOfUtf8(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

std::optional<QString> decodeUtf16WithMark(QByteArrayView bytes, TextEncoding &encoding)
{
    const bool little = bytes.startsWith(kUtf16LEMark);
    if ((!little && !bytes.startsWith(kUtf16BEMark)) || bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    const qsizetype units = bytes.size() / 2 - 1;
    QString text(units, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const uchar *in = reinterpret_cast<const uchar *>(bytes.data()) + 2;
    for (qsizetype i = 0; i < units; ++i, in += 2) {
        out[i] = little ? char16_t(in[0] | (in[1] << 8)) : char16_t((in[0] << 8) | in[1]);
    }
    // A lone surrogate would not survive the trip through the editor's UTF-8; such a file is
    // read byte for byte instead.
    for (qsizetype i = 0; i < units; ++i) {
        if (QChar::isHighSurrogate(out[i]) && i + 1 < units && QChar::isLowSurrogate(out[i + 1])) {
            ++i;
        } else if (QChar::isSurrogate(out[i])) {
            return std::nullopt;
        }
    }
    encoding = little ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
    return text;
}

char16_t windows1250Char(unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : kHighHalf[byte - 0x80];
}

int windows1250Byte(char16_t c)
{
    if (c < 0x80) {
        return c;
    }
    for (size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == c) {
            return int(0x80 + i);
        }
    }
    return -1;
}

DecodedText decodeText(QByteArrayView bytes)
{
    TextEncoding utf16 = TextEncoding::Utf16LE;
    if (std::optional<QString> text = decodeUtf16WithMark(bytes, utf16)) {
        return {std::move(*text), utf16};
    }
    const bool bom = bytes.startsWith(kBom);
    const QByteArrayView body = bom ? bytes.sliced(kBom.size()) : bytes;
    // A mark left after the one taken off is a character of the text (U+FEFF) and stays.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) {
        return {std::move(text), bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8};
    }
    text.resize(bytes.size());
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out[i] = windows1250Char(static_cast<unsigned char>(bytes[i]));
    }
    return {std::move(text), TextEncoding::Windows1250};
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return kBom.toByteArray() + text.toUtf8();
    case TextEncoding::Utf16LE:
        return utf16Bytes(text, false);
    case TextEncoding::Utf16BE:
        return utf16Bytes(text, true);
    case TextEncoding::Windows1250:
        break;
    }
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = windows1250Byte(text[i].unicode());
        out[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

} // namespace korvane
