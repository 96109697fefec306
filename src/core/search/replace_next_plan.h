#pragma once

#include "core/search/search_session.h"

#include <QByteArray>
#include <QStringView>

namespace korvane {

// One press of "replace": the next match from the caret, to be confirmed, and what replacing it
// does. When `match.found` is false nothing was found (the caller reports it). When the user
// declines, the caller selects the match as `match.anchor`/`match.caret` and stops; otherwise it
// replaces the match's text with `insertText` as one edit and selects the inserted text from
// `selectAnchor` to `selectCaret`, so that the next press goes on past it: downwards the caret
// ends after the inserted text, upwards before it.
struct ReplaceNextPlan
{
    FindResult match;
    QByteArray insertText; // the replacement in the editor's form
    TextPosition selectAnchor;
    TextPosition selectCaret;
};

ReplaceNextPlan planReplaceNext(const SearchSession &session, const SearchPattern &pattern,
                                QStringView replacementBoxText, TextPosition caret,
                                SearchDirection direction);

} // namespace korvane
