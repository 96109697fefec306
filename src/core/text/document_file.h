#pragma once

#include "core/text/text_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace korvane {

// The blanks that stand for one tab character: files hold tabs, the editor never does. The width
// is fixed for every editor a document file passes through.
inline constexpr int TabBlanks = 8;

// A document file turned into the editor's own text form: UTF-8 bytes, lines separated by one LF,
// no line end after the last line, no tab and no CR anywhere. `encoding` says how the file's bytes
// were read, so that saving writes them back the same way.
struct DocumentFileText
{
    QByteArray editorText;
    TextEncoding encoding = TextEncoding::Utf8;
    // The file holds NUL characters: most likely not text at all, and a save may change it.
    bool holdsNul = false;
};

// File bytes to editor text, in one pass: lines end at CR LF, LF or a lone CR (a break at the very
// end starts no further line), every tab becomes TabBlanks blanks. UTF-16 after its byte-order mark
// is converted; valid UTF-8 (with or without a byte-order mark, which is remembered and dropped) is
// kept as it is; anything else is read through code page 1250 with every byte mapped, so that no
// byte is ever lost. Never throws.
DocumentFileText decodeDocumentFile(QByteArrayView fileBytes);

// Editor text to file bytes, in one pass: in each line every run of TabBlanks blanks, taken left to
// right without overlapping, becomes one tab, and every line, the last one included, ends with
// CR LF. An empty text has no lines. The bytes are written in `encoding` (a byte-order mark put
// back for Utf8Bom and both UTF-16 orders); in code page 1250 a character the page cannot hold is
// written as "?".
QByteArray encodeDocumentFile(QByteArrayView editorText, TextEncoding encoding);

// The same bytes handed to `write` in pieces of about `pieceBytes` as they are made, so that no
// copy of the whole file is held; `write` answers false when the rest is not wanted.
void encodeDocumentFileInPieces(QByteArrayView editorText, TextEncoding encoding,
                                const std::function<bool(QByteArrayView)> &write,
                                qsizetype pieceBytes = qsizetype(1) << 20);

// Reads the document file at `path` (see readFileBytes for the errors) and decodes it. A file of
// more than MaxDocumentBytes, or one whose text grows past that once its tabs are widened, is
// refused with EFOpenError.
DocumentFileText loadDocumentFile(const QString &path);

// Encodes `editorText` piece by piece into the file at `path` (see writeFileSafely for the
// guarantee that a failure keeps the old file whole). Every failure,
// whether the file could not be made or not be written, raises EInOutError: to the user a page
// that cannot be saved is one kind of error.
void saveDocumentFile(const QString &path, QByteArrayView editorText, TextEncoding encoding);

} // namespace korvane
