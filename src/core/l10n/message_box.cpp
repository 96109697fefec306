/*
 * Builds the description of a modal box from the messages as they currently stand. `makeBox` takes
 * the caption message's text and, for each requested result in the given order, the button caption
 * chosen by `buttonMessage`.
 */
#include "core/l10n/message_box.h"

namespace korvane {

Msg buttonMessage(BoxResult result)
{
    switch (result) {
    case BoxResult::Yes:
        return Msg::TlAno;
    case BoxResult::No:
        return Msg::TlNie;
    case BoxResult::NoToAll:
        return Msg::TlNiePreVsetko;
    case BoxResult::OK:
        return Msg::TlOK;
    case BoxResult::Cancel:
        return Msg::TlZrusit;
    case BoxResult::Closed:
        // `Closed` has no button of its own and falls through to the OK caption.
        break;
    }
    return Msg::TlOK;
}

MessageBoxSpec makeBox(const Messages &messages, Msg caption, const QString &text, BoxKind kind,
                       std::initializer_list<BoxResult> buttons)
{
    MessageBoxSpec box{messages.text(caption), text, kind, {}};
    for (BoxResult r : buttons) {
        box.buttons.append({r, messages.text(buttonMessage(r))});
    }
    return box;
}

} // namespace korvane
