#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// A property that must hold for every input: when it does not, the fuzzer is stopped as for a
// crash, so the input is kept and reported.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace korvane::fuzz {

// Takes small choices off the front of the input, leaving the rest as the text.
class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_bytes(reinterpret_cast<const char *>(data), qsizetype(size))
    {}

    uint8_t byte()
    {
        if (m_bytes.isEmpty()) {
            return 0;
        }
        const uint8_t b = uint8_t(m_bytes.front());
        m_bytes = m_bytes.sliced(1);
        return b;
    }
    // Up to `n` bytes.
    QByteArrayView take(qsizetype n)
    {
        n = std::min(n, m_bytes.size());
        const QByteArrayView part = m_bytes.first(n);
        m_bytes = m_bytes.sliced(n);
        return part;
    }
    QByteArrayView rest() const { return m_bytes; }

private:
    QByteArrayView m_bytes;
};

} // namespace korvane::fuzz
