#pragma once

#include "core/search/search_options.h"
#include "core/text/text_position.h"

#include <QString>

#include <random>

namespace korvane::model {

// Small random documents over alphabets full of traps (case pairs, multibyte letters, the Kelvin
// sign, line breaks, runs of blanks), with search texts that often occur in them, for comparing
// the engine with the literal model. Seeded, so a failure repeats.
class RandomDocuments
{
public:
    explicit RandomDocuments(unsigned seed)
        : m_random(seed)
    {}

    // A new round: the alphabet changes between a letter-rich and a blank-rich one.
    void nextRound() { m_alphabet = pick(2) == 0 ? QStringLiteral(" _a\n") : kLetters; }

    QString text(int maxLength)
    {
        const int length = pick(maxLength);
        QString t;
        for (int i = 0; i < length; ++i) {
            t += m_alphabet[pick(m_alphabet.size() - 1)];
        }
        return t;
    }

    // A box text (CR for line breaks): half the time a piece of `document`.
    QString searchText(const QString &document, int maxLength)
    {
        QString t = text(maxLength);
        if (!document.isEmpty() && pick(1) == 0) {
            const int from = pick(document.size() - 1);
            t = document.mid(from, 1 + pick(maxLength - 1));
        }
        return t.replace(u'\n', u'\r');
    }

    SearchOptions options() { return {pick(1) == 1, pick(1) == 1}; }
    SearchDirection direction() { return pick(1) ? SearchDirection::Down : SearchDirection::Up; }
    TextPosition caret(const QString &document)
    {
        const int lines = static_cast<int>(document.count(u'\n')) + 1;
        return {1 + pick(lines - 1), 1 + pick(8)};
    }

    int pick(int max) { return std::uniform_int_distribution<int>(0, max)(m_random); }

private:
    inline static const QString kLetters = QStringLiteral("aaAbč Č\u212Ak_\n");
    std::mt19937 m_random;
    QString m_alphabet = kLetters;
};

} // namespace korvane::model
