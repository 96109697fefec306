#pragma once

namespace korvane {

// A caret or selection end as the user sees it: line and column both counted from 1. The column
// may lie beyond the end of its line.
struct TextPosition
{
    int line = 1;
    int column = 1;
    friend bool operator==(const TextPosition &, const TextPosition &) = default;
};

} // namespace korvane
