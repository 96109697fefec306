#pragma once

#include "app/command_table.h"

#include <vector>

namespace korvane {

class CommandTable;
class DocumentFiles;

// The rows of the file form's submenus: reopen in an encoding ("mnZnovuOtvoritSKodovanim"), save
// in an encoding ("mnUlozitSKodovanim") and the line ends ("mnKonceRiadkov"). The submenus
// themselves are rows of the File menu, where they stand.
std::vector<CommandRow> fileFormCommandRows(DocumentFiles &files);

// Their captions: the encodings' and line ends' names, the same in every language.
void captionFileFormCommands(const CommandTable &commands);

} // namespace korvane
