#pragma once

#include "app/command_table.h"

#include <vector>

namespace korvane {

class CommandTable;
class DocumentFiles;
class DocumentTabs;

// The rows of the file form's submenus: reopen in an encoding ("mnZnovuOtvoritSKodovanim"), save
// in an encoding ("mnUlozitSKodovanim") and the line ends ("mnKonceRiadkov"). The submenus
// themselves are rows of the File menu, where they stand.
std::vector<CommandRow> fileFormCommandRows(DocumentFiles &files);

// Their captions: the encodings' and line ends' names, the same in every language.
void captionFileFormCommands(const CommandTable &commands);

// The line ends' items, one of them ticked: the line end the document in front is written with
// (none for one the menu does not offer), following every document shown and every change of its
// form.
void followFileForm(CommandTable &commands, DocumentFiles &files, DocumentTabs &documents);

} // namespace korvane
