/*
 * Changes case one code point at a time over UTF-16 text while keeping the count of code units.
 * Both public functions pass a per-code-point mapping from QChar to the same walker, which decodes
 * surrogate pairs and keeps any character whose mapping would change its width.
 */
#include "core/text/case_mapping.h"

namespace korvane {

namespace {

template<class Map>
QString mapEach(QStringView text, Map map)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t mapped = map(QChar::surrogateToUcs4(c, text[i + 1]));
            if (QChar::requiresSurrogates(mapped)) {
                out.append(QChar::highSurrogate(mapped));
                out.append(QChar::lowSurrogate(mapped));
                ++i;
                continue;
            }
            // A mapping that leaves the supplementary planes would change the length: keep it.
            out.append(c);
            out.append(text[++i]);
            continue;
        }
        const char32_t mapped = map(c.unicode());
        // Likewise, a character of one unit whose mapping would need two is kept unchanged.
        out.append(QChar::requiresSurrogates(mapped) ? c : QChar(char16_t(mapped)));
    }
    return out;
}

} // namespace

QString toUpperKeepingLength(QStringView text)
{
    return mapEach(text, [](char32_t c) { return QChar::toUpper(c); });
}

QString toLowerKeepingLength(QStringView text)
{
    return mapEach(text, [](char32_t c) { return QChar::toLower(c); });
}

} // namespace korvane
