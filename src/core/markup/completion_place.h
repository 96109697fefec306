#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace korvane {

enum class Highlighter;

// What completion offers at a place of the text.
enum class CompletionKind {
    None,      // nothing: text between tags, a comment, a string, a closing tag, a value of markup
    Tag,       // the name of a tag being opened, right after its "<"
    Attribute, // an attribute's name inside an opening tag
    Property,  // a property's name in a declaration block or a style attribute
    Value,     // a value after a property's ":"
    Script,    // a name in JavaScript
    Php,       // a name in PHP
};

// The place the caret stands at, as completion sees it. Texts are the editor's UTF-8 bytes.
struct CompletionPlace
{
    CompletionKind kind = CompletionKind::None;
    // What was typed of the name before the caret; an accepted item replaces it. In scripts it
    // takes in the joined parts before it ("Array.fr", "$list->app", "PDO::ATTR").
    QByteArray word{};
    // The name characters that go on after the caret, replaced as well: only when a tag's name is
    // edited in a tag written already.
    qsizetype wordAfter = 0;
    // Attribute: the element whose tag the caret stands in, as written.
    QByteArray element{};
    // Value: the property whose value is typed, as written before its ":".
    QByteArray property{};
    // Tag: the rest of the tag follows the caret ("<di| class="x">"), so only a name is wanted.
    // Attribute: an "=" follows, so only the name. Property: its ":" follows.
    bool written = false;
};

// The place at the end of `before` (the text up to the caret; a window of it will do, what lies
// further back only decides whether the caret stands in a script, style or PHP block or in a
// comment), in a document coloured as `file`; `after` is the text after the caret (its first line
// is all that is read). A style sheet, a <style> element and a style="..." attribute offer
// properties and values; a script file, a <script> element and PHP blocks offer names; markup
// offers tags and attributes. Plain text offers nothing.
CompletionPlace completionPlaceAt(Highlighter file, QByteArrayView before, QByteArrayView after);

// The length of the run of name characters (ASCII letters, digits, "_" and "$") that ends
// `before`; typing checks it to open completion by itself once a name has two characters.
qsizetype nameRunBefore(QByteArrayView before);

} // namespace korvane
