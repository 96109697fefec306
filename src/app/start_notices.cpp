/*
 * Shows one box listing file names under a message, then leaves the list empty.
 */
#include "app/start_notices.h"

#include "platform/prompts.h"

#include <utility>

namespace korvane {

void tellNamesOnce(Prompts &prompts, const Messages &messages, QStringList &names, Msg caption,
                   Msg text, BoxKind kind)
{
    if (names.isEmpty()) {
        return;
    }
    // The message comes first, then one name a line; std::exchange empties names.
    const QString shown =
        messages.text(text) + QLatin1Char('\n') + std::exchange(names, {}).join(QLatin1Char('\n'));
    prompts.messageBox(makeBox(messages, caption, shown, kind, {BoxResult::OK}));
}

} // namespace korvane
