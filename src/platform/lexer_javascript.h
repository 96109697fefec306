#pragma once

#include <Qsci/qscilexerjavascript.h>

namespace korvane {

// The JavaScript lexer with the keywords of ECMAScript 2023 (let, const, async, await, of, ...).
class LexerJavaScript : public QsciLexerJavaScript
{
public:
    explicit LexerJavaScript(QObject *parent = nullptr);

    const char *keywords(int set) const override;
};

} // namespace korvane
