#pragma once

#include "core/documents/document.h"

#include <QString>
#include <QStringList>

namespace korvane {

// The extension lists that choose a colouring from a file name: extensions without the dot,
// separated by ";", one list per language.
struct ExtensionFilters
{
    QString html = QStringLiteral("htm;html");
    QString css = QStringLiteral("css");
    QString javaScript = QStringLiteral("js;jsp");
    QString php = QStringLiteral("php;php3;php4;phtml");

    // The list of a language; None has none.
    const QString *forLanguage(Highlighter language) const;
    QString *forLanguage(Highlighter language);

    friend bool operator==(const ExtensionFilters &, const ExtensionFilters &) = default;
};

// The colouring for a document named `fileName` (a full path, or empty for a document without a
// file): the extension after the last "." of the name part, lowered, enclosed in ";" and looked
// for in each list, itself lowered and enclosed in ";", in the order HTML, CSS, JavaScript, PHP;
// the last list that holds it wins. Entries are not trimmed, so "htm; html" does not list "html".
// A name without a dot looks for ";;". No match gives None; an empty name gives Html.
Highlighter ChooseHighlighterByExtension(const QString &fileName, const ExtensionFilters &filters);

// The five entries of the colouring list; the index of an entry is its Highlighter value:
// `noHighlighting` (the interface text), then "HTML", "CSS", "JavaScript", "PHP", which are the
// same in every language.
QStringList highlighterItemTexts(const QString &noHighlighting);

} // namespace korvane
