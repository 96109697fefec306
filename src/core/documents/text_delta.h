#pragma once

#include <QByteArray>

#include <vector>

namespace korvane {

// One replacement in a text held as editor bytes: at byte offset `position`, the bytes `removed`
// were replaced by `inserted`.
struct TextEdit
{
    qsizetype position = 0;
    QByteArray removed;
    QByteArray inserted;
    friend bool operator==(const TextEdit &, const TextEdit &) = default;
};

// The edits that lead from one recorded state of a document to the next, in the order they were
// made. Applying them forward gives the newer text; reverting them, in reverse order, the older.
// Memory is the size of the edited bytes, not of the document.
class TextDelta
{
public:
    TextDelta() = default;

    void add(TextEdit edit);
    bool isEmpty() const { return m_edits.empty(); }
    const std::vector<TextEdit> &edits() const { return m_edits; }
    // True when applying the delta leaves every text as it was (typing a letter over the same
    // letter, for instance).
    bool isIdentity() const;
    qsizetype byteSize() const;

    void applyTo(QByteArray &text) const;
    void revertOn(QByteArray &text) const;
    // The edits that undo this delta, in the order they must be made.
    std::vector<TextEdit> reversed() const;

private:
    std::vector<TextEdit> m_edits;
};

} // namespace korvane
