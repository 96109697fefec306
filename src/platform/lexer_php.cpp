/*
 * Reuses the HTML lexer, word lists included, under the language name PHP.
 */
#include "platform/lexer_php.h"

namespace korvane {

LexerPhp::LexerPhp(QObject *parent)
    : LexerHtml(parent)
{}

const char *LexerPhp::language() const
{
    return "PHP";
}

} // namespace korvane
