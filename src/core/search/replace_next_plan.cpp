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
        plan.selectAnchor = plan.match.start;
        plan.selectCaret = positionAfterText(plan.match.start, plan.insertText);
    } else {
        plan.selectAnchor = plan.selectCaret = caret;
    }
    return plan;
}

} // namespace korvane
