#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <vector>

namespace korvane {

// The kinds of text in a style sheet, as a colouring tells them apart.
enum class CssToken : std::uint8_t {
    Blank,    // blanks, and whatever no other kind claims
    Selector, // what a rule applies to: tags, classes, ids, pseudo-classes
    Property, // the name of a declaration
    Value,    // what a declaration sets, up to ";" or "}"
    Comment,  // /* ... */
    String,   // "..." or '...'
    AtRule,   // @media, @import, ... and !important
    Symbol,   // { } : ; ,
};

// Where a piece of style sheet text starts: a whole sheet (the body of a <style> element) or a
// list of declarations (the value of a style attribute).
enum class CssStart : std::uint8_t { Sheet, Declarations };

// The kind of every byte of `text`, read from its start. Unclosed comments and strings run to
// the end; nested blocks (@media, @supports, ...) hold rules, other blocks declarations.
std::vector<CssToken> cssTokens(QByteArrayView text, CssStart start);

} // namespace korvane
