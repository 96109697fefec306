#pragma once

#include <QtGlobal>

#include <bit>
#include <cstdint>
#include <cstring>

namespace korvane::utf8 {

// Small helpers over UTF-8 bytes for the search code. The editor text is valid UTF-8; a malformed
// byte is taken as one character of its own, so nothing here reads past the end it is given.

inline bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

struct Decoded
{
    char32_t character = 0;
    int length = 0; // bytes taken; 0 only at the end of the input
};

inline Decoded decode(const char *p, const char *end)
{
    if (p >= end) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80) {
        return {lead, 1};
    }
    int length = 0;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return {0xFFFD, 1};
    }
    if (end - p < length) {
        return {0xFFFD, 1};
    }
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(p[i])) {
            return {0xFFFD, 1};
        }
        c = (c << 6) | (static_cast<unsigned char>(p[i]) & 0x3F);
    }
    return {c, length};
}

// The character that ends just before `p`, looking no further back than `begin`.
inline Decoded decodeBefore(const char *begin, const char *p)
{
    if (p <= begin) {
        return {};
    }
    const char *q = p - 1;
    while (q > begin && p - q < 4 && isContinuation(*q)) {
        --q;
    }
    const Decoded d = decode(q, p);
    if (q + d.length == p) {
        return d;
    }
    return {0xFFFD, 1};
}

// Writes `c` and returns the number of bytes written (1 to 4).
inline int encode(char32_t c, char *out)
{
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

// Characters in [begin, end): every byte that does not continue a sequence starts one. Eight
// bytes at a time, since the search index counts whole documents this way.
inline qsizetype countCharacters(const char *begin, const char *end)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    qsizetype n = 0;
    const char *p = begin;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        // A continuation byte has its top bit set and the next one clear.
        const std::uint64_t continuations = word & ~(word << 1) & kHighBits;
        n += 8 - std::popcount(continuations);
    }
    for (; p < end; ++p) {
        n += isContinuation(*p) ? 0 : 1;
    }
    return n;
}

// The offset reached from `from` after `count` characters, stopping at `limit`.
inline const char *skipCharacters(const char *from, qsizetype count, const char *limit)
{
    const char *p = from;
    while (count > 0 && p < limit) {
        ++p;
        while (p < limit && isContinuation(*p)) {
            ++p;
        }
        --count;
    }
    return p;
}

} // namespace korvane::utf8
