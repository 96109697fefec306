#pragma once

#include "core/text/text_codec.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

namespace korvane {

struct KeptLines;

// The line end a file's lines are written with.
enum class LineEnd { Lf, CrLf, Cr };

QByteArrayView lineEndBytes(LineEnd lineEnd);

// How a document's text is written as a file: what the file held when it was read, so that a save
// changes only what the user changed, or the form chosen for new documents.
struct FileForm
{
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnd lineEnd = LineEnd::Lf;
    // Runs of eight blanks are written as tab characters (the editor holds blanks only).
    bool tabs = false;
    // The last line ends with a line end too.
    bool finalLineEnd = true;
    // Lines of the file as read that the rules above would not give back byte for byte (mixed line
    // ends, tabs after blanks, ...): written as they were for as long as they stay untouched.
    // Empty for the usual, regular file. Shared between copies of the form; never changed.
    std::shared_ptr<const KeptLines> kept;
};

// The same form without the lines kept from the file: after the user chose another encoding or
// line end for the whole document, what the file held no longer applies.
FileForm withoutKeptLines(FileForm form);

// Every file written with CR LF after every line and runs of eight blanks as tabs, whatever it
// held.
FileForm windowsForm(TextEncoding encoding);

// What the settings ask of files.
struct FormChoice
{
    LineEnd newLineEnd = LineEnd::Lf; // new documents, and files read without any line break
    bool newTabs = false;             // new documents write eight blanks as a tab
    bool windowsForm = false;         // every file in the Windows form, as older versions did
};

FileForm newDocumentForm(const FormChoice &choice);

// Names the user sees: "UTF-8", "UTF-16 LE BOM", "windows-1250"; "LF", "CR LF", "CR".
QString encodingLabel(TextEncoding encoding);
QString lineEndLabel(LineEnd lineEnd);
// The encoding and line ends together, as the status bar shows them: "UTF-8  LF".
QString formLabel(const FileForm &form);

} // namespace korvane
