#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace korvane {

// Text to put in at the caret and where the caret goes afterwards: `caretLeft` characters to the
// left of where the insertion leaves it, on the same line.
struct InsertedText
{
    QString text;
    int caretLeft = 0;
};

// Markup that goes around a selection: `before`, the selected text, then `after`.
struct EnclosingMarkup
{
    QString before;
    QString after;
};

// The element name of a tag entry of a tag file, as offered to style rules: the text before the
// first ">", cut before its first "/" and its first blank, without a leading "<". "<br />" gives
// "br", "<a></a>" "a"; an entry without ">" gives the empty name.
QString elementName(QStringView tagEntry);

// The markup of a tag entry with the given attributes (each in its listed form, put in after one
// blank) between its opening part (the entry up to its first ">", cut before a "/") and its closing
// part (from the first "/>", else from the first ">"). With `capitals` only the letters a to z are
// raised; otherwise every letter is lowered, so a tag file in capitals still gives lower case.
// The caret goes before the closing tag (right after the first ">") when there is one, else it
// stays after the text. An empty
// entry gives the attributes alone; an empty entry without attributes gives nothing.
InsertedText buildTag(QStringView tagEntry, const QStringList &attributes, bool capitals);

// A built tag cut where its caret goes, to be put around a selection; nullopt for a tag without a
// closing part (an empty element such as "<br>" or "<hr />"), which replaces a selection instead.
std::optional<EnclosingMarkup> enclosingParts(const InsertedText &tag);

// Markup in the case tags go in with: with `capitals` only the letters a to z are raised,
// otherwise every letter is lowered; the length never changes.
QString markupCase(QStringView text, bool capitals);

// The number of characters (code points) of a text, as the editor's columns count them.
int characterCount(QStringView text);

} // namespace korvane
