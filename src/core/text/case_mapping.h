#pragma once

#include <QString>

namespace korvane {

// Upper and lower case character by character (one code point to one code point), so a text
// keeps its length: "čaj" becomes "ČAJ", and "ß" stays "ß" in upper case.
QString toUpperKeepingLength(QStringView text);
QString toLowerKeepingLength(QStringView text);

} // namespace korvane
