/*
 * Records edits in order and replays them on a byte array. Each position refers to the text as it
 * stands after the edits before it.
 */
#include "core/documents/text_delta.h"

namespace korvane {

void TextDelta::add(TextEdit edit)
{
    if (edit.removed.isEmpty() && edit.inserted.isEmpty()) {
        return;
    }
    // A deletion followed by an insertion at the same place is one replacement.
    if (!m_edits.empty()) {
        TextEdit &last = m_edits.back();
        // Deleting "ab" at 3 and then inserting "xy" at 3 give one edit {3, "ab", "xy"}.
        if (last.inserted.isEmpty() && edit.removed.isEmpty() && last.position == edit.position) {
            last.inserted = std::move(edit.inserted);
            return;
        }
    }
    m_edits.push_back(std::move(edit));
}

bool TextDelta::isIdentity() const
{
    for (const TextEdit &e : m_edits) {
        if (e.removed != e.inserted) {
            return false;
        }
    }
    return true;
}

qsizetype TextDelta::byteSize() const
{
    qsizetype n = 0;
    for (const TextEdit &e : m_edits) {
        // Each edit also counts its own struct size, so many tiny edits do not count as nearly
        // free.
        n += e.removed.size() + e.inserted.size() + qsizetype(sizeof(TextEdit));
    }
    return n;
}

void TextDelta::applyTo(QByteArray &text) const
{
    for (const TextEdit &e : m_edits) {
        text.replace(e.position, e.removed.size(), e.inserted);
    }
}

void TextDelta::revertOn(QByteArray &text) const
{
    for (const TextEdit &e : reversed()) {
        text.replace(e.position, e.removed.size(), e.inserted);
    }
}

std::vector<TextEdit> TextDelta::reversed() const
{
    std::vector<TextEdit> out;
    out.reserve(m_edits.size());
    for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it) {
        // Each edit swaps removed and inserted, and the last one made comes first, so revertOn()
        // can apply them forward.
        out.push_back({it->position, it->inserted, it->removed});
    }
    return out;
}

} // namespace korvane
