#pragma once

#include "core/l10n/message_box.h"

namespace korvane {

class Prompts;

// The About box: four lines joined by single CR characters, no CR after the last: the product
// line, the word "Version" in the interface language with the version number, the project's
// address and the copyright line.
MessageBoxSpec aboutBox(const Messages &messages);

// Shows the About box; it has one button, OK.
void ShowAbout(Prompts &prompts, const Messages &messages);

} // namespace korvane
