#pragma once

#include "core/markup/completion_place.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvane {

class Outline;
class StyleFile;
class TagFile;

// The reference data completion offers from: what the tool pages have loaded for the versions
// chosen on them, at the moment completion opens. The files are the pages' own and are only read.
struct CompletionReference
{
    const TagFile *tags = nullptr; // the markup version's tags and attributes
    bool capitals = false;         // tags and attributes go in in capitals
    const StyleFile *styles = nullptr;
    QStringList scriptNames{}; // see outlineCompletionNames
    QStringList phpNames{};
};

// One entry of the completion list.
struct CompletionItem
{
    QString shown{};         // as listed; every entry of a list is shown once
    QString text{};          // what replaces the typed word
    qsizetype caret = 0;     // where the caret goes in `text` (UTF-16 index)
    bool valuesNext = false; // a property: its values are offered once it is in
};

struct CompletionList
{
    // In the order listed. Only entries that begin with the typed word (letter case aside).
    QList<CompletionItem> items{};
    // The bytes before the caret that the chosen item replaces: the typed word, or for a joined
    // name in a script the last parts of it that names begin with ("fr" of "arr.fr").
    qsizetype replaced = 0;
    // The bytes after the caret it replaces as well (see CompletionPlace::wordAfter).
    qsizetype replacedAfter = 0;
};

// What completion lists at `place`:
// - a tag: the element names of the tag file's tags, in listing order; choosing one puts in the
//   whole tag as the HTML page does ("<div>|</div>", "<br />"), or only its name when the tag is
//   written already;
// - an attribute: the attributes of the element's tag, as the HTML page lists them; one that
//   takes a value goes in as `name=""` with the caret between the quotes, one that takes none
//   (`selected`) as its name; when an "=" follows, only the name;
// - a property: the style file's properties in listing order, put in with ": " (their values are
//   offered next), or without it when a ":" follows;
// - a value: the property's suggested values in the file's order;
// - a script or PHP name: the outline's names.
// A "*" in a property or value marks the part to type: it is left out and the caret goes there.
// A name ending in "()" leaves the caret between the brackets. With `capitals` tags and
// attributes are listed and put in in capitals (the letters a to z), otherwise in lower case.
CompletionList completionList(const CompletionPlace &place, const CompletionReference &reference);

// The names of an outline that its page inserts: every node below the top level, except in a PHP
// outline the groups right under a top-level "Functions" node. Each name once, in listing order.
QStringList outlineCompletionNames(const Outline &outline, bool php);

} // namespace korvane
