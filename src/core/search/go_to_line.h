#pragma once

#include "core/text/text_position.h"

#include <QStringView>

#include <optional>

namespace korvane {

// The number typed into the go-to-line box: blanks and tabs before it are skipped, then an
// optional "+" or "-", then decimal digits and nothing else. The value must fit in a signed
// 32-bit integer. Anything else (empty, letters, a fraction, a trailing blank) is no number.
std::optional<int> parseLineNumber(QStringView entry);

// Where go-to-line puts the caret. An entry that is no number leaves the caret where it is and
// asks for the warning; otherwise the caret moves to that line, kept between the first and the
// last line, with its column unchanged (even beyond the end of a shorter line).
struct GoToLineResult
{
    bool valid = false;
    TextPosition caret;
};

GoToLineResult goToLine(QStringView entry, TextPosition caret, int lineCount);

} // namespace korvane
