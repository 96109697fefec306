// The go-to-line box: any entry gives a number or none, and a jump never leaves the document.
#include "core/search/go_to_line.h"

#include "fuzz_check.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const int lineCount = 1 + input.byte() * 256 + input.byte();
    const QString entry = QString::fromUtf8(input.rest());
    const std::optional<int> number = parseLineNumber(entry);
    if (number) {
        FUZZ_CHECK(QString::number(*number).toInt() == *number);
    }
    const GoToLineResult result = goToLine(entry, TextPosition{1, 7}, lineCount);
    FUZZ_CHECK(result.valid == number.has_value());
    FUZZ_CHECK(result.caret.line >= 1 && result.caret.line <= lineCount);
    FUZZ_CHECK(result.caret.column == 7);
    return 0;
}
