// The reference file readers: tag files, style files and outlines read any text; what a tag file
// lists it answers for, and an outline holds no more nodes than its text has lines.
#include "core/errors/errors.h"
#include "core/text/text_codec.h"
#include "core/webdata/outline.h"
#include "core/webdata/outline_error.h"
#include "core/webdata/style_file.h"
#include "core/webdata/tag_file.h"
#include "core/webdata/web_data_file.h"

#include "fuzz_check.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = decodeText(bytes).text;

    const TagFile tags(WebDataFile::parse(text));
    for (const QString &tag : tags.tags()) {
        for (const QString &key : tags.attributes(tag)) {
            const QString shown = TagFile::shownAttribute(key);
            FUZZ_CHECK(TagFile::attributeKey(shown) == key ||
                       key.contains(QStringLiteral("=\"\"")));
            tags.isPreTicked(tag, key);
        }
    }

    const StyleFile styles(WebDataFile::parse(text));
    for (const QString &property : styles.properties()) {
        styles.suggestedValues(property);
    }
    styles.pseudoClasses();

    Outline outline;
    try {
        outline.parse(text, QStringLiteral("fuzz.kvw"));
    } catch (const Exception &) {
    }
    FUZZ_CHECK(outline.nodeCount() <=
               text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) + 1);
    return 0;
}
