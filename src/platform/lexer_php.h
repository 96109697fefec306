#pragma once

#include "platform/lexer_html.h"

namespace korvane {

// A PHP page: HTML with its scripts and style sheets, and PHP between "<?php" (or "<?") and "?>";
// a file of PHP alone opens with "<?php" and so is PHP throughout.
class LexerPhp : public LexerHtml
{
public:
    explicit LexerPhp(QObject *parent = nullptr);

    const char *language() const override;
};

} // namespace korvane
