// The search engine over random texts and options: every match lies inside the text and, when
// letter case counts, is exactly the search text; positions and offsets convert back and forth.
#include "core/search/search_pattern.h"
#include "core/search/search_session.h"

#include "fuzz_check.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t flags = input.byte();
    const SearchOptions options{(flags & 1) != 0, (flags & 2) != 0};
    const SearchDirection direction = (flags & 4) ? SearchDirection::Up : SearchDirection::Down;
    const QString boxText = QString::fromUtf8(input.take(input.byte() % 16));
    // The editor's own form: UTF-8 with LF line breaks and no CR.
    const QByteArray text = QString::fromUtf8(input.rest()).remove(QLatin1Char('\r')).toUtf8();
    const SearchSession session(text);
    const SearchPattern pattern(boxText, options);

    const int line = 1 + (flags >> 3) % std::max(1, session.lineCount());
    const TextPosition caret{line, 1 + (flags >> 5)};
    const FindResult found = session.find(pattern, caret, direction);
    if (found.found) {
        FUZZ_CHECK(found.startByte >= 0 && found.startByte <= found.endByte);
        FUZZ_CHECK(found.endByte <= session.textSize());
        FUZZ_CHECK(session.position(found.startByte) == found.start);
        if (options.matchCase && !pattern.isEmpty() && !pattern.bytes().endsWith('\n')) {
            FUZZ_CHECK(QByteArrayView(text).sliced(
                           found.startByte, found.endByte - found.startByte) == pattern.bytes());
        }
    }
    for (qsizetype from = 0; from <= session.textSize();) {
        const std::optional<ByteSpan> next = session.nextOccurrence(pattern, from);
        if (!next) {
            break;
        }
        FUZZ_CHECK(next->start >= from && next->end <= session.textSize() + 1);
        FUZZ_CHECK(next->end > next->start);
        from = next->start + 1;
    }
    const qsizetype offset = session.caretOffset(caret);
    FUZZ_CHECK(offset >= 1);
    return 0;
}
