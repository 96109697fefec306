#pragma once

#include "core/text/text_codec.h"

#include <QByteArrayView>

#include <optional>

namespace korvane {

// How far into a file a charset declaration is looked for: a page declares it in its head.
inline constexpr qsizetype CharsetDeclarationReach = 1024;

// The one-byte code page a page declares near its start, in `<meta charset=...>`, in
// `<meta http-equiv="Content-Type" content="...; charset=...">` or in `<?xml ... encoding="...">`:
// windows-1250, ISO-8859-2, ISO-8859-1 and windows-1252 under their usual names. Nothing for any
// other name (UTF-8 included) or when the page declares none.
std::optional<TextEncoding> declaredCodePage(QByteArrayView bytes);

} // namespace korvane
