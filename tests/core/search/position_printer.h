#pragma once

#include "core/text/text_position.h"

#include <ostream>

namespace korvane {

// Lets a failing expectation show a caret as (line, column).
inline void PrintTo(const TextPosition &p, std::ostream *os)
{
    *os << "(" << p.line << ", " << p.column << ")";
}

} // namespace korvane
