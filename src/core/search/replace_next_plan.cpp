#include "core/search/replace_next_plan.h"

#include "core/search/box_text.h"

namespace korvane {

ReplaceNextPlan planReplaceNext(const SearchSession &session, const SearchPattern &pattern,
                                QStringView replacementBoxText, TextPosition caret,
                                SearchDirection direction)
{
    ReplaceNextPlan plan;
    plan.match = session.find(pattern, caret, direction);
    plan.insertText = editorTextFromBox(replacementBoxText);
    if (plan.match.found) {
        const TextPosition end = positionAfterText(plan.match.start, plan.insertText);
        // The next press searches from the caret: downwards after the inserted text, upwards
        // before it, so a replacement that holds the search text is never met again.
        const bool down = direction == SearchDirection::Down;
        plan.selectAnchor = down ? plan.match.start : end;
        plan.selectCaret = down ? end : plan.match.start;
    } else {
        plan.selectAnchor = plan.selectCaret = caret;
    }
    return plan;
}

} // namespace korvane
