#pragma once

#include "core/text/text_codec.h"

#include <QByteArrayView>
#include <QString>

namespace korvane {

// The characters of `editorText` (UTF-8, the editor's form) that a file written in `encoding`
// cannot hold, each once, in the order they first appear, at most `limit` of them. Empty when
// the whole text fits, which UTF-8 always does. One pass; characters below 128 cost one compare.
QString charactersOutsideEncoding(QByteArrayView editorText, TextEncoding encoding, int limit = 16);

} // namespace korvane
