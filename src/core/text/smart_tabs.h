#pragma once

#include <QStringView>

namespace korvane {

// Smart tabs: Tab and Backspace in leading blanks move between the word starts of a guide line,
// the nearest line above that holds something besides blanks. Columns count from 1 in display
// cells: a tab character in the guide reaches the next multiple of `tabWidth`. An empty guide (no
// such line) leaves only the tab stops, which fall every `tabWidth` columns from column 1.

// Where Tab takes the caret from `column`: the first word start of `guide` after it, and past the
// guide's last word start, the next tab stop.
int smartTabColumn(QStringView guide, int column, int tabWidth);

// Where Backspace in leading blanks takes the caret from `column`: back to the nearest of the
// places Tab stops at (the line start, the guide's word starts, then the tab stops after its last
// word start) that lies before `column`. Column 1 stays 1.
int smartTabDeleteColumn(QStringView guide, int column, int tabWidth);

// Whether the line holds nothing but blanks (spaces and tabs), or nothing at all.
bool isBlankLine(QStringView line);

} // namespace korvane
