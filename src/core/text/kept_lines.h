#pragma once

#include "core/text/file_form.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <memory>
#include <vector>

namespace korvane {

// A line of a file that its form's rules would not write back as it was.
struct KeptLine
{
    qsizetype index = 0; // the line's place in the file as read, from 0
    QByteArray text;     // the line as the editor holds it
    QByteArray content;  // the file's bytes of the line, without its line end
    QByteArray end;      // the file's line end after it; empty after a last line without one
};

// What a file held that its form alone does not give back. The hash of every line as read places
// the lines that are still there after an edit: those before the first changed line and after the
// last one.
struct KeptLines
{
    std::vector<size_t> lineHashes;
    std::vector<KeptLine> lines; // in the order of `index`
};

// The lines of `fileBytes`, read as `editorText` in `form`, that the form would write otherwise.
std::shared_ptr<const KeptLines> keptLinesOf(QByteArrayView fileBytes, QByteArrayView editorText,
                                             const FileForm &form);

// Writes `editorText` in `form` as encodeDocumentFileInPieces does, each unchanged kept line as the
// file held it.
void encodeKeepingLines(QByteArrayView editorText, const FileForm &form,
                        const std::function<bool(QByteArrayView)> &write, qsizetype pieceBytes);

// What a file written from `editorText` in `form` holds that the form alone does not give back:
// the kept lines of the next save, so that each save keeps what the last one wrote.
std::shared_ptr<const KeptLines> keptLinesAfterSaving(QByteArrayView editorText,
                                                      const FileForm &form);

} // namespace korvane
