#pragma once

#include <QString>

#include <functional>

namespace korvane {

class Messages;
class Prompts;
struct FileDialogSpec;

// Asks for a file with the open dialog `dialog` and puts its text into the document with
// `insert`, starting on a new line (see fileInsertText). Only the first of several chosen files
// counts; a cancelled dialog inserts nothing, and a file that cannot be read throws before
// anything is inserted. A file holding NUL characters (most likely not text) goes in only when
// the user answers Yes to the question about it.
void InsertTextFromFile(Prompts &prompts, const Messages &messages, const FileDialogSpec &dialog,
                        const std::function<void(const QString &)> &insert);

} // namespace korvane
