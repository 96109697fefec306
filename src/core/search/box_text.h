#pragma once

#include "core/text/text_position.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace korvane {

// The text of a multi-line input box (the search and replacement boxes): its lines joined with
// one CR between consecutive lines, nothing before the first or after the last. No lines, or one
// empty line, give the empty text; a second and last empty line gives the first line and a CR.
QString boxText(const QStringList &lines);

// A box text in the editor's form: UTF-8, each CR a line feed. This is what a replacement inserts.
QByteArray editorTextFromBox(QStringView boxText);

// Where the caret stands after `inserted` (editor form) is typed in at `start`.
TextPosition positionAfterText(TextPosition start, QByteArrayView inserted);

} // namespace korvane
