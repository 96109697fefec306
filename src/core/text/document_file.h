#pragma once

#include "core/text/file_form.h"
#include "core/text/text_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace korvane {

// The blanks that stand for one tab character: files may hold tabs, the editor never does. The
// width is fixed for every editor a document file passes through.
inline constexpr int TabBlanks = 8;

// A document file turned into the editor's own text form: UTF-8 bytes, lines separated by one LF,
// no line end after the last line, no tab and no CR anywhere. `form` says how the file's bytes
// were read, so that saving writes them back the same way.
struct DocumentFileText
{
    QByteArray editorText;
    FileForm form;
    // The file holds NUL characters: most likely not text at all.
    bool holdsNul = false;
};

// File bytes to editor text, in one pass: lines end at CR LF, LF or a lone CR (a break at the very
// end starts no further line), every tab becomes TabBlanks blanks. UTF-32 and UTF-16 after their
// byte-order marks, and UTF-16 without one that its zero bytes tell, are converted; valid UTF-8
// (with or without a byte-order mark, which is remembered and dropped) is kept as it is; anything
// else is read in the code page the page declares near its start, or else code page 1250, with
// every byte mapped, so that no byte is ever lost. A pure ASCII page that declares a code page is
// written in it. The form noted is the file's own (the line end of its first line break, tabs or
// not, a final line break or not, and any lines those rules would not give back), or the Windows
// form when `choice` asks for it. Never throws.
DocumentFileText decodeDocumentFile(QByteArrayView fileBytes, const FormChoice &choice = {});

// The same, read in the encoding the user chose (for UTF-16, the byte-order mark or the zero
// bytes pick the order, little end first when neither tells). Nothing when the bytes are not text
// in that encoding (broken UTF-8, a lone surrogate, a part of a unit at the end).
std::optional<DocumentFileText> decodeDocumentFileAs(QByteArrayView fileBytes,
                                                     TextEncoding encoding,
                                                     const FormChoice &choice = {});

// Editor text to file bytes in `form`, in one pass. Each line is followed by the form's line end,
// the last one only when the form has a final line end; an empty text is an empty file (with the
// byte-order mark of its encoding). With `form.tabs`, in each line every run of TabBlanks blanks,
// taken left to right without overlapping, becomes one tab. Lines the form keeps from the file are
// written as the file held them, as long as they are unchanged. In a code page a character the
// page cannot hold is written as "?".
QByteArray encodeDocumentFile(QByteArrayView editorText, const FileForm &form);

// The same bytes handed to `write` in pieces of about `pieceBytes` as they are made, so that no
// copy of the whole file is held; `write` answers false when the rest is not wanted.
void encodeDocumentFileInPieces(QByteArrayView editorText, const FileForm &form,
                                const std::function<bool(QByteArrayView)> &write,
                                qsizetype pieceBytes = qsizetype(1) << 20);

// The bytes of one line of editor text in `form`'s encoding and tab rule, without a line end and
// without a byte-order mark.
QByteArray encodeLineContent(QByteArrayView line, const FileForm &form);
// The form's line end in its encoding.
QByteArray encodedLineEnd(const FileForm &form);

// Reads the document file at `path` (see readFileBytes for the errors) and decodes it, in
// `encoding` when one is given. A file of more than MaxDocumentBytes, or one whose text grows past
// MaxEditorTextBytes once its tabs are widened, is refused with EFOpenError, and so is a file that
// is not text in the encoding given.
DocumentFileText loadDocumentFile(const QString &path, const FormChoice &choice = {},
                                  std::optional<TextEncoding> encoding = std::nullopt);

// Reads the document file at `path` as loadDocumentFile does, but hands its text to `take` in
// pieces of about `pieceBytes` as they are made, so that no copy of the whole file or of its text
// is held: `begin` is told the text's size first, `take` false stops. Nothing when the file must
// be read whole instead (nothing was given to `take` then, or what was is to be dropped): a wide
// encoding, NUL characters, lines too long for the editor, lines its form would write otherwise,
// or a file changed while it was read. The errors are loadDocumentFile's.
std::optional<FileForm> streamDocumentFile(const QString &path, const FormChoice &choice,
                                           const std::function<void(qsizetype bytes)> &begin,
                                           const std::function<bool(QByteArray piece)> &take,
                                           qsizetype pieceBytes = qsizetype(2) << 20);

// Encodes `editorText` piece by piece into the file at `path` (see writeFileSafely for the
// guarantee that a failure keeps the old file whole). Every failure,
// whether the file could not be made or not be written, raises EInOutError: to the user a page
// that cannot be saved is one kind of error.
void saveDocumentFile(const QString &path, QByteArrayView editorText, const FileForm &form);

} // namespace korvane
