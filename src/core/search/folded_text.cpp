#include "core/search/folded_text.h"

#include "core/search/case_folding.h"
#include "core/search/utf8.h"

#include <algorithm>
#include <array>

namespace korvane {

namespace {

constexpr std::array<char, 128> asciiFolds()
{
    std::array<char, 128> table{};
    for (int i = 0; i < 128; ++i) {
        table[i] = static_cast<char>(i >= 'A' && i <= 'Z' ? i + ('a' - 'A') : i);
    }
    return table;
}

constexpr std::array<char, 128> kAsciiFold = asciiFolds();

} // namespace

FoldedText::FoldedText(QByteArrayView original)
{
    m_text.resize(original.size());
    const char *in = original.data();
    const char *const end = in + original.size();
    char *out = m_text.data();
    qsizetype written = 0;
    while (in < end) {
        const auto byte = static_cast<unsigned char>(*in);
        if (byte < 0x80) {
            out[written++] = kAsciiFold[byte];
            ++in;
            continue;
        }
        const utf8::Decoded d = utf8::decode(in, end);
        if (d.character == 0xFFFD && d.length == 1) {
            out[written++] = *in++; // a malformed byte stays as it is
            continue;
        }
        char buffer[4];
        const int length = utf8::encode(foldCharacter(d.character), buffer);
        if (length != d.length) {
            // Only a handful of characters do this; grow the buffer when the folded text outgrows
            // it.
            const qsizetype room = m_text.size() - written;
            if (room < length + (end - in - d.length)) {
                m_text.resize(m_text.size() + 4 + (end - in));
                out = m_text.data();
            }
        }
        std::copy(buffer, buffer + length, out + written);
        written += length;
        in += d.length;
        if (length != d.length) {
            m_shifts.push_back({in - original.data(), written});
        }
    }
    m_text.resize(written);
}

qsizetype FoldedText::toFolded(qsizetype originalOffset) const
{
    const auto after = std::upper_bound(m_shifts.begin(), m_shifts.end(), originalOffset,
                                        [](qsizetype x, const Shift &s) { return x < s.original; });
    if (after == m_shifts.begin()) {
        return originalOffset;
    }
    const Shift &s = *(after - 1);
    return originalOffset + (s.folded - s.original);
}

qsizetype FoldedText::toOriginal(qsizetype foldedOffset) const
{
    const auto after = std::upper_bound(m_shifts.begin(), m_shifts.end(), foldedOffset,
                                        [](qsizetype x, const Shift &s) { return x < s.folded; });
    if (after == m_shifts.begin()) {
        return foldedOffset;
    }
    const Shift &s = *(after - 1);
    return foldedOffset + (s.original - s.folded);
}

QByteArray FoldedText::fold(QByteArrayView original)
{
    return FoldedText(original).m_text;
}

} // namespace korvane
