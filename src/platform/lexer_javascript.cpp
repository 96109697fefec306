/*
 * Puts the shared ECMAScript keyword list in set 1 and leaves every other set to the base
 * JavaScript lexer.
 */
#include "platform/lexer_javascript.h"

#include "platform/lexer_html.h"

namespace korvane {

LexerJavaScript::LexerJavaScript(QObject *parent)
    : QsciLexerJavaScript(parent)
{}

const char *LexerJavaScript::keywords(int set) const
{
    return set == 1 ? ecmaScriptKeywords() : QsciLexerJavaScript::keywords(set);
}

} // namespace korvane
