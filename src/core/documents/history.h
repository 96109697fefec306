#pragma once

#include "core/documents/text_delta.h"
#include "core/text/text_position.h"

#include <QtGlobal>

#include <deque>
#include <vector>

namespace korvane {

// A document's undo history: up to 1025 states (slots 0 to 1024) and the caret last shown at each
// position. position() is h, the number of states behind the current one: the current text is
// state h - 1, or the empty text when h is 0.
//
// A state is kept as the delta from the state before it, so memory follows the size of the edits,
// not document size times edits. The caller holds the current text and applies the deltas this
// class hands out.
//
// Recording after an undo discards the states above the new one. Recording into a full history
// drops the oldest state; from then on undo stops at the oldest state still kept.
//
// The history also knows which state was last written to the file (markSaved()), so that undo and
// redo can tell whether they lead away from the saved text or back to it. A saved state that is
// discarded or dropped can never be reached again.
class History
{
public:
    static constexpr int SlotCount = 1025;

    int position() const { return m_position; }
    // Counts every move of the current state (a record, an undo, a redo): while it stays the same,
    // so does the text.
    quint64 version() const { return m_version; }
    int stateCount() const { return int(m_deltas.size()); }

    // Undo needs a state to return to: the empty text of a document without a file, or the file's
    // own text as the oldest state of a document that has one.
    bool canUndo(bool hasFileName) const;
    bool canRedo() const { return m_position < stateCount(); }

    // Stores the state reached by `delta` at slot h and moves h past it.
    void record(TextDelta delta);
    // Stores a state whose way from the previous one is not kept (a text read from a file).
    void recordBase() { record(TextDelta{}); }

    // Moves h back by one and returns the delta to revert on the current text. Only when
    // canUndo(...) is true.
    const TextDelta &stepBack();
    // Moves h forward by one and returns the delta to apply; nullptr (and h unchanged) when slot h
    // holds no state.
    const TextDelta *stepForward();

    // The current state is the one last written to the file.
    void markSaved() { m_savedPosition = m_position; }
    // Whether the current state is the saved one: false once an edit, undo or redo has led away
    // from it, true again when undo or redo comes back to it.
    bool atSavedState() const { return m_savedPosition == m_position; }

    TextPosition caret(int slot) const;
    void setCaret(int slot, TextPosition caret);

    qsizetype byteSize() const;

private:
    std::deque<TextDelta> m_deltas;
    // One per position 0 to SlotCount; grows on demand, missing slots read as line 1, column 1.
    std::vector<TextPosition> m_carets;
    int m_position = 0;
    quint64 m_version = 0;
    int m_floor = 0;          // the lowest position undo may reach after old states were dropped
    int m_savedPosition = -1; // the position of the saved state; -1 when there is none
};

} // namespace korvane
