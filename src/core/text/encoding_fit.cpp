/*
 * Finds the characters of UTF-8 editor text that a single-byte code page cannot hold, decoding
 * only non-ASCII sequences and collecting each misfit once until `limit` are found; any other
 * encoding, or a limit of zero or below, gives an empty result.
 */
#include "core/text/encoding_fit.h"

#include "core/search/utf8.h"

namespace korvane {

QString charactersOutsideEncoding(QByteArrayView editorText, TextEncoding encoding, int limit)
{
    QString misfits;
    if (!isSingleByte(encoding) || limit <= 0) {
        return misfits;
    }
    int found = 0;
    const char *p = editorText.data();
    const char *const end = p + editorText.size();
    while (p < end) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            ++p; // the code page holds every ASCII character
            continue;
        }
        const utf8::Decoded d = utf8::decode(p, end);
        p += d.length;
        // A character above U+FFFF never fits, because codePageByte takes only one UTF-16 unit; a
        // negative byte means the page lacks it.
        const bool fits =
            d.character <= 0xFFFF && codePageByte(encoding, char16_t(d.character)) >= 0;
        if (fits) {
            continue;
        }
        const QString character = QString::fromUcs4(&d.character, 1);
        if (!misfits.contains(character)) {
            misfits += character;
            if (++found == limit) {
                break;
            }
        }
    }
    return misfits;
}

} // namespace korvane
