#pragma once

#include "core/l10n/message_box.h"
#include "core/l10n/messages.h"

#include <QStringList>

namespace korvane {

class Prompts;

// A start-up notice naming files, one a line, shown once: the list is emptied. Nothing is shown
// when it is empty.
void tellNamesOnce(Prompts &prompts, const Messages &messages, QStringList &names, Msg caption,
                   Msg text, BoxKind kind);

} // namespace korvane
