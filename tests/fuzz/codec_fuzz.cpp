// The text codec and the document file form: any bytes decode, a decoded text encodes back to the
// same bytes, in one piece or many, the editor form never holds a CR or a tab, and breaking its
// long lines loses nothing.
#include "core/text/document_file.h"
#include "core/text/long_lines.h"
#include "core/text/text_codec.h"

#include <QList>

#include "fuzz_check.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const DecodedText decoded = decodeText(bytes);
    FUZZ_CHECK(encodeText(decoded.text, decoded.encoding) == bytes);

    const DocumentFileText file = decodeDocumentFile(bytes);
    FUZZ_CHECK(!file.editorText.contains('\r'));
    FUZZ_CHECK(!file.editorText.contains('\t'));
    FUZZ_CHECK(file.holdsNul == bytes.contains('\0') || unitBytes(file.form.encoding) > 1);
    // Read in its own form, a file is written back byte for byte.
    const QByteArray written = encodeDocumentFile(file.editorText, file.form);
    FUZZ_CHECK(written == bytes);
    // A save writes pieces; wherever they are cut, they add up to the same file.
    const qsizetype pieceSize = 1 + qsizetype(size % 13);
    QByteArray pieces;
    encodeDocumentFileInPieces(
        file.editorText, file.form,
        [&pieces](QByteArrayView piece) {
            pieces.append(piece);
            return true;
        },
        pieceSize);
    FUZZ_CHECK(pieces == written);
    // Lines too long for the editor are only broken: no line stays too long, no byte is lost.
    QByteArray broken = file.editorText;
    const qsizetype limit = 4 + qsizetype(size % 29);
    if (breakLongLines(broken, limit)) {
        for (const QByteArray &line : broken.split('\n')) {
            FUZZ_CHECK(line.size() <= limit);
        }
        FUZZ_CHECK(broken.size() > file.editorText.size());
        FUZZ_CHECK(QByteArray(broken).replace('\n', "") ==
                   QByteArray(file.editorText).replace('\n', ""));
    } else {
        FUZZ_CHECK(broken == file.editorText);
    }
    // Written in the Windows form once, the file is in its settled form: reading and writing it
    // again changes nothing.
    const FileForm windows = windowsForm(file.form.encoding);
    const QByteArray settled = encodeDocumentFile(file.editorText, windows);
    const DocumentFileText again = decodeDocumentFile(settled, {LineEnd::Lf, false, true});
    if (again.form.encoding == file.form.encoding) {
        FUZZ_CHECK(encodeDocumentFile(again.editorText, again.form) == settled);
    }
    return 0;
}
