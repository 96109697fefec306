#pragma once

#include "core/markup/tag_markup.h"

#include <QString>
#include <QStringView>

namespace korvane {

// The frame of a style rule: prefix ("", "." or "#"), selector and pseudo-class exactly as given,
// "{", an empty line and "}", lines broken by CR. Nothing is put between the parts and nothing is
// checked: empty texts give the prefix and the braces alone. The caret belongs one line up from
// where the insertion leaves it, on the empty middle line.
QString buildRule(QStringView prefix, QStringView selector, QStringView pseudo);

// A "*" in the pseudo-class (":nth-child(*)", ":not(*)") marks the part to type, as in values;
// the caret then goes before the first one instead. Gives the characters from that "*" to the end
// of the rule's first line, or 0 without one. A "*" of the selector is the universal selector.
int ruleCaretFromLineEnd(QStringView pseudo);

// One declaration: the property as the style file spells it (with its colon), one blank, the value
// and ";". The caret goes before the first "*" (the style files' mark for the part to type) when
// there is one; otherwise, with an empty value, between the blank and ";"; otherwise it stays after
// the text.
InsertedText buildDeclaration(QStringView property, QStringView value);

} // namespace korvane
