#pragma once

#include <Qsci/qscilexerhtml.h>

namespace korvane {

// The HTML lexer with word lists of today: HTML 5 elements and attributes besides the older ones
// (so <section> is a known tag), ECMAScript 2023 keywords for embedded scripts, PHP 8 keywords for
// PHP sections.
class LexerHtml : public QsciLexerHTML
{
public:
    explicit LexerHtml(QObject *parent = nullptr);

    const char *keywords(int set) const override;
};

// Words shared with the other lexers.
const char *ecmaScriptKeywords();
const char *phpKeywords();

} // namespace korvane
