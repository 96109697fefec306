// Colour texts: any text either reads as a colour or raises the conversion error, and the text
// written for a colour reads back as that colour.
#include "core/errors/errors.h"
#include "core/settings/color_text.h"

#include "fuzz_check.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const ColorValue color = TextToColor(text);
        FUZZ_CHECK(TextToColor(ColorToText(color)) == color);
    } catch (const EConvertError &) {
    }
    if (size >= 4) {
        ColorValue color{};
        std::memcpy(&color, data, sizeof color);
        FUZZ_CHECK(TextToColor(ColorToText(color)) == color);
    }
    return 0;
}
