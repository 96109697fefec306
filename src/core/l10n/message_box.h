#pragma once

#include "core/l10n/messages.h"

#include <QList>
#include <QString>

namespace korvane {

enum class BoxKind { Warning, Error, Information, Confirmation, Plain };
// Closed: the box was closed without choosing any of its buttons.
enum class BoxResult { Yes, No, NoToAll, OK, Cancel, Closed };

struct BoxButton
{
    BoxResult result;
    QString caption;
    friend bool operator==(const BoxButton &, const BoxButton &) = default;
};

// One modal question or notice: caption, text, kind and the ordered buttons. Button captions are
// always the messages TlAno, TlNie, TlNiePreVsetko, TlOK and TlZrusit as they stand at the moment
// the box is built.
struct MessageBoxSpec
{
    QString caption;
    QString text;
    BoxKind kind = BoxKind::Plain;
    QList<BoxButton> buttons;
};

// The caption message of a button result.
Msg buttonMessage(BoxResult result);

MessageBoxSpec makeBox(const Messages &messages, Msg caption, const QString &text, BoxKind kind,
                       std::initializer_list<BoxResult> buttons);
inline MessageBoxSpec makeBox(const Messages &messages, Msg caption, Msg text, BoxKind kind,
                              std::initializer_list<BoxResult> buttons)
{
    return makeBox(messages, caption, messages.text(text), kind, buttons);
}

} // namespace korvane
