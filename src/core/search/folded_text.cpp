/*
 * Builds a folded copy of UTF-8 text in one pass: eight pure-ASCII bytes at a time where it can,
 * otherwise byte by byte or character by character. After each character whose folded form has a
 * different byte length, it records a Shift holding both offsets. Shifts are appended as the scan
 * advances, so both of their offsets rise. toFolded and toOriginal binary-search them to convert
 * offsets. fold builds the object only for its text.
 */
#include "core/search/folded_text.h"

#include "core/search/case_folding.h"
#include "core/search/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

// Folds a single ASCII byte; built at compile time.
constexpr std::array<char, 128> kAsciiFold = asciiFolds();

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Lower-cases eight ASCII bytes at once. For a byte b below 0x80, b + 0x3F sets the high bit
// exactly when b >= 'A', b + 0x25 exactly when b > 'Z', and no sum carries into the next byte.
inline std::uint64_t foldAsciiWord(std::uint64_t word)
{
    // 'A' (0x41): 0x41 + 0x3F = 0x80 sets the high bit and 0x41 + 0x25 = 0x66 does not, so
    // capitals holds 0x80, and 0x80 >> 2 = 0x20 ORed in gives 'a'. '[' (0x5B) gives 0x80 in pastZ
    // and is left alone.
    const std::uint64_t atLeastA = word + kEveryByte * (0x80 - 'A');
    const std::uint64_t pastZ = word + kEveryByte * (0x80 - 'Z' - 1);
    const std::uint64_t capitals = atLeastA & ~pastZ & kHighBits;
    return word | (capitals >> 2);
}

} // namespace

FoldedText::FoldedText(QByteArrayView original)
{
    // Sized as the original; most characters fold to the same byte length, so this is usually the
    // final size.
    m_text.resize(original.size());
    const char *in = original.data();
    const char *const end = in + original.size();
    char *out = m_text.data();
    qsizetype written = 0;
    while (in < end) {
        if (end - in >= 8) {
            std::uint64_t word;
            std::memcpy(&word, in, 8);
            // Any byte with its high bit set sends the word to the per-character path below.
            if ((word & kHighBits) == 0) {
                word = foldAsciiWord(word);
                std::memcpy(out + written, &word, 8);
                written += 8;
                in += 8;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(*in);
        if (byte < 0x80) {
            out[written++] = kAsciiFold[byte];
            ++in;
            continue;
        }
        const utf8::Decoded d = utf8::decode(in, end);
        // A lone byte decoded as U+FFFD is copied unchanged, so the lengths stay equal and no
        // shift is recorded.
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
            // There must be room for this character plus the rest of the input at its present
            // length; otherwise grow, and refetch out, since resizing may move the data.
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
    // The last shift at or before the offset holds the difference that applies from there on. A
    // Kelvin sign (3 bytes) at offset 0 folds to "k", giving the shift {3, 1}, so original offset
    // 5 maps to folded 3.
    const auto after = std::upper_bound(m_shifts.begin(), m_shifts.end(), originalOffset,
                                        [](qsizetype x, const Shift &s) { return x < s.original; });
    // Before the first shift, both texts have the same byte offsets.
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
