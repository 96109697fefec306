#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace korvane {

// The comment of a language: a block between two marks, or a mark that comments out the rest of
// a line.
enum class CommentKind { Html, Css, Line };

// `lines` (whole lines in the editor's form, LF between them) commented out, or uncommented when
// they are a comment of that kind already: every line with text behind "//" for a line comment,
// the text between the marks for a block. Blank lines are left as they are; the marks go after
// the indent, so the text keeps its shape.
QByteArray toggledComment(QByteArrayView lines, CommentKind kind);

} // namespace korvane
