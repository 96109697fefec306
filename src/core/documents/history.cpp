#include "core/documents/history.h"

#include <algorithm>

namespace korvane {

bool History::canUndo(bool hasFileName) const
{
    return m_position > std::max(hasFileName ? 1 : 0, m_floor);
}

void History::record(TextDelta delta)
{
    m_deltas.resize(size_t(m_position));
    if (m_savedPosition > m_position) {
        m_savedPosition = -1; // the saved state was among those just discarded
    }
    if (m_position == SlotCount) {
        m_deltas.pop_front();
        if (!m_carets.empty()) {
            m_carets.erase(m_carets.begin());
        }
        --m_position;
        m_floor = 1;
        // Positions moved down by one; a saved state below the floor is gone.
        m_savedPosition = m_savedPosition > m_floor ? m_savedPosition - 1 : -1;
    }
    m_deltas.push_back(std::move(delta));
    ++m_position;
    ++m_version;
}

const TextDelta &History::stepBack()
{
    --m_position;
    ++m_version;
    return m_deltas[size_t(m_position)];
}

const TextDelta *History::stepForward()
{
    if (!canRedo()) {
        return nullptr;
    }
    ++m_version;
    return &m_deltas[size_t(m_position++)];
}

TextPosition History::caret(int slot) const
{
    return slot >= 0 && slot < int(m_carets.size()) ? m_carets[size_t(slot)] : TextPosition{};
}

void History::setCaret(int slot, TextPosition caret)
{
    // Positions run from 0 to SlotCount: a full history stands at SlotCount, and its newest
    // state's caret is kept there.
    if (slot < 0 || slot > SlotCount) {
        return;
    }
    if (slot >= int(m_carets.size())) {
        m_carets.resize(size_t(slot) + 1);
    }
    m_carets[size_t(slot)] = caret;
}

qsizetype History::byteSize() const
{
    qsizetype n = qsizetype(m_carets.capacity() * sizeof(TextPosition));
    for (const TextDelta &d : m_deltas) {
        n += d.byteSize();
    }
    return n;
}

} // namespace korvane
