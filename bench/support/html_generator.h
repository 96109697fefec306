#pragma once

#include <QByteArray>

namespace korvane::bench {

// A hand-written-looking HTML page of about `bytes` bytes in editor form (UTF-8, LF line ends,
// blanks for indentation): nested sections, paragraphs with links and entities, tables, inline
// scripts and styles. The same size always gives the same text.
QByteArray generateHtml(qsizetype bytes);

} // namespace korvane::bench
