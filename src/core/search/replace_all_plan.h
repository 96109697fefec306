#pragma once

#include "core/search/search_session.h"

#include <QByteArray>
#include <QStringView>

namespace korvane {

// A whole replace-all worked out in one pass, to be applied as one edit (one undo step): the bytes
// [editStart, editEnd) of the old editor text become `editText`. Every search of the loop starts
// where the previous replacement left off, so text that was inserted is never searched again:
// downwards each search begins just after the inserted text, upwards just before it. The
// whole-word rule looks at the text as it stands at that moment, inserted text included.
struct ReplaceAllPlan
{
    // What the first search finds, before anything is replaced: the caller reports it when not
    // found, and selects it when the user declines to replace all.
    FindResult firstMatch;
    qsizetype replacements = 0; // 0: nothing found, nothing to change
    qsizetype editStart = 0;    // byte offsets into the old editor text
    qsizetype editEnd = 0;
    QByteArray editText;
    TextPosition editStartPosition; // the same range as carets in the old text
    TextPosition editEndPosition;
    // Where the caret goes in the new text, with nothing selected: just after the last inserted
    // text downwards, at the start of the last (topmost) inserted text upwards.
    TextPosition caret;

    // The whole new editor text.
    QByteArray applyTo(const QByteArray &oldEditorText) const;
};

// Replaces every occurrence from `caret` in `direction` with the replacement box text. Replacing
// in the whole document is a downward plan from line 1, column 1.
ReplaceAllPlan planReplaceAll(const SearchSession &session, const SearchPattern &pattern,
                              QStringView replacementBoxText, TextPosition caret,
                              SearchDirection direction);

} // namespace korvane
