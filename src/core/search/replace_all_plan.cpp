#include "core/search/replace_all_plan.h"

#include "core/search/box_text.h"
#include "core/search/case_folding.h"
#include "core/search/utf8.h"

#include <algorithm>
#include <vector>

namespace korvane {

namespace {

bool startsWithLetter(QByteArrayView text)
{
    return isLetter(utf8::decode(text.begin(), text.end()).character);
}

bool endsWithLetter(QByteArrayView text)
{
    return isLetter(utf8::decodeBefore(text.begin(), text.end()).character);
}

void finish(const SearchSession &session, ReplaceAllPlan &plan)
{
    plan.editStartPosition = session.position(plan.editStart);
    plan.editEndPosition = session.position(plan.editEnd);
}

// Downwards each search resumes just after the text inserted last. Only a candidate starting
// right there has a left neighbour that is not old text: the end of that insertion, or, when the
// replacement is empty, whatever stood before the removed match.
ReplaceAllPlan planDown(const SearchSession &session, const SearchPattern &pattern,
                        const QByteArray &replacement, qsizetype from)
{
    const QByteArrayView old = session.text();
    const bool wholeWords = pattern.options().wholeWords;
    const bool replacementEndsWithLetter = endsWithLetter(replacement);
    ReplaceAllPlan plan;
    qsizetype resume = -1;
    bool letterBeforeResume = false;
    qsizetype previousEnd = 0;
    for (auto hit = session.nextOccurrence(pattern, from); hit;
         hit = session.nextOccurrence(pattern, hit->end)) {
        bool letterBeforeHit = false;
        if (wholeWords) {
            letterBeforeHit =
                hit->start == resume ? letterBeforeResume : session.letterBefore(hit->start);
            if (letterBeforeHit || session.letterAt(hit->end)) {
                continue;
            }
        }
        if (plan.replacements == 0) {
            plan.editStart = hit->start;
            // Enough for a replacement no longer than the text it replaces; longer ones grow it.
            plan.editText.reserve(session.textSize() - hit->start);
        } else {
            plan.editText.append(old.sliced(previousEnd, hit->start - previousEnd));
        }
        plan.editText.append(replacement);
        ++plan.replacements;
        previousEnd = std::min(hit->end, session.textSize());
        resume = hit->end;
        letterBeforeResume = replacement.isEmpty() ? letterBeforeHit : replacementEndsWithLetter;
    }
    if (plan.replacements == 0) {
        return plan;
    }
    plan.editEnd = previousEnd;
    finish(session, plan);
    plan.caret = positionAfterText(plan.editStartPosition, plan.editText);
    return plan;
}

// Upwards each search resumes at the start of the text inserted last, so the inserted text is
// never searched again. Only a candidate ending right there has a right neighbour that is not old
// text: the start of that insertion, or, when the replacement is empty, whatever followed the
// removed match.
ReplaceAllPlan planUp(const SearchSession &session, const SearchPattern &pattern,
                      const QByteArray &replacement, qsizetype limit)
{
    const QByteArrayView old = session.text();
    const bool wholeWords = pattern.options().wholeWords;
    const bool replacementStartsWithLetter = startsWithLetter(replacement);
    std::vector<ByteSpan> hits; // nearest to the caret first
    qsizetype resume = -1;
    bool letterAtResume = false;
    for (auto hit = session.previousOccurrence(pattern, limit); hit;
         hit = session.previousOccurrence(pattern, hit->start)) {
        bool letterAfterHit = false;
        if (wholeWords) {
            letterAfterHit = hit->end == resume ? letterAtResume : session.letterAt(hit->end);
            if (letterAfterHit || session.letterBefore(hit->start)) {
                continue;
            }
        }
        hits.push_back(*hit);
        resume = hit->start;
        letterAtResume = replacement.isEmpty() ? letterAfterHit : replacementStartsWithLetter;
    }
    ReplaceAllPlan plan;
    if (hits.empty()) {
        return plan;
    }
    plan.replacements = static_cast<qsizetype>(hits.size());
    plan.editStart = hits.back().start;
    plan.editEnd = hits.front().end;
    qsizetype size = plan.editEnd - plan.editStart;
    for (const ByteSpan &hit : hits) {
        size += replacement.size() - (hit.end - hit.start);
    }
    plan.editText.reserve(size);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        plan.editText.append(replacement);
        const auto next = it + 1;
        if (next != hits.rend()) {
            plan.editText.append(old.sliced(it->end, next->start - it->end));
        }
    }
    finish(session, plan);
    plan.caret = plan.editStartPosition;
    return plan;
}

} // namespace

QByteArray ReplaceAllPlan::applyTo(const QByteArray &oldEditorText) const
{
    if (replacements == 0) {
        return oldEditorText;
    }
    QByteArray text;
    text.reserve(oldEditorText.size() - (editEnd - editStart) + editText.size());
    text.append(QByteArrayView(oldEditorText).first(editStart));
    text.append(editText);
    text.append(QByteArrayView(oldEditorText).sliced(editEnd));
    return text;
}

ReplaceAllPlan planReplaceAll(const SearchSession &session, const SearchPattern &pattern,
                              QStringView replacementBoxText, TextPosition caret,
                              SearchDirection direction)
{
    const FindResult first = session.find(pattern, caret, direction);
    ReplaceAllPlan plan;
    if (first.found) {
        const QByteArray replacement = editorTextFromBox(replacementBoxText);
        const qsizetype at = session.byteOffset(caret);
        plan = direction == SearchDirection::Down ? planDown(session, pattern, replacement, at)
                                                  : planUp(session, pattern, replacement, at);
    }
    plan.firstMatch = first;
    return plan;
}

} // namespace korvane
