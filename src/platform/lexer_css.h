#pragma once

#include <Qsci/qscilexercss.h>

namespace korvane {

// The CSS lexer with the properties, pseudo-classes and pseudo-elements of CSS 3 and later, so
// `display: grid` or `::before` are known words.
class LexerCss : public QsciLexerCSS
{
public:
    explicit LexerCss(QObject *parent = nullptr);

    const char *keywords(int set) const override;
};

} // namespace korvane
