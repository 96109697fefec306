#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace korvane {

// The closing tags typing puts in by itself. Texts are the editor's UTF-8 bytes; `before` is
// the text up to the caret (a window of it will do: what lies further back than the window only
// decides whether the caret stands in a script, style or PHP block), `after` the text after it.

// The letters that may start an element or attribute name, and those that may follow.
inline bool isMarkupNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isMarkupNameChar(char c)
{
    return isMarkupNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_' ||
           c == '.';
}

// An element that never has a closing tag in any HTML version (br, img, meta, ...); any case.
bool isVoidElement(QByteArrayView name);

// What the caret at the end of `before` stands in: markup, a <script> or <style> element's
// content or a PHP block (where markup is not markup). Inside code, `codeStart` (when given)
// receives the offset in `before` where the code begins: after the element's opening tag, or
// after the "<?" of the PHP block (its "php" or "=" included in the code).
enum class EmbeddedCode { None, Script, Style, Php };
EmbeddedCode embeddedCodeAt(QByteArrayView before, qsizetype *codeStart = nullptr);
inline bool insideEmbeddedCode(QByteArrayView before)
{
    return embeddedCodeAt(before) != EmbeddedCode::None;
}

// The closing tag for an opening tag whose ">" ends `before`, e.g. "</div>" after `<div
// class="x">`; empty for a void element, a self-closed tag, a comment, a declaration or PHP, a
// caret inside script, style or PHP, and when `after` starts (after blanks) with that closing tag
// already.
QByteArray closingTagFor(QByteArrayView before, QByteArrayView after);

// The name of the innermost element still open at the end of `before`, as it was written; empty
// when every element before is closed.
QByteArray innermostOpenElement(QByteArrayView before);

} // namespace korvane
