#pragma once

#include <QByteArray>

namespace korvane {

// The longest line, in bytes of the editor form, that the editor is given. The editor measures a
// line as a whole whenever it shows or changes it, so a longer line (minified code, megabytes on
// one line) would freeze the window for seconds at each key.
inline constexpr qsizetype LongLineLimit = 10000;

// Breaks every line of `editorText` longer than `limit` bytes into lines of at most `limit`: after
// the last blank, ">", ";", "," or "}" in the final eighth of the allowed length, or else at the
// limit itself, never inside a UTF-8 sequence. Answers whether any line was broken; a text without
// such lines is left as it is, untouched and uncopied.
bool breakLongLines(QByteArray &editorText, qsizetype limit = LongLineLimit);

} // namespace korvane
