#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace korvane {

// A UTF-8 text with every character replaced by its folded (lower-case) form, for case-blind
// search. The folded text holds the same characters one for one, so a match found in it is a match
// in the original; only a few characters change their byte length when folded (the Kelvin sign
// becomes "k"), and the class records where, so that byte offsets convert exactly both ways.
// Offsets given to the converters must lie on character boundaries. Holds its own copy.
class FoldedText
{
public:
    explicit FoldedText(QByteArrayView original);

    QByteArrayView text() const { return m_text; }
    qsizetype toFolded(qsizetype originalOffset) const;
    qsizetype toOriginal(qsizetype foldedOffset) const;

    // The folded form of a short text, such as a search text.
    static QByteArray fold(QByteArrayView original);

private:
    // Both offsets just after a character whose folded form has another byte length.
    struct Shift
    {
        qsizetype original;
        qsizetype folded;
    };

    QByteArray m_text;
    std::vector<Shift> m_shifts;
};

} // namespace korvane
