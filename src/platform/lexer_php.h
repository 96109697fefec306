#pragma once

#include "platform/lexer_html.h"

namespace korvane {

// A PHP file: PHP from its first character, whether or not it opens with "<?php"; after "?>" the
// text is HTML with its embedded scripts, as in a page.
class LexerPhp : public LexerHtml
{
public:
    explicit LexerPhp(QObject *parent = nullptr);

    const char *lexer() const override;
    const char *language() const override;
};

} // namespace korvane
