#pragma once

#include "core/errors/errors.h"
#include "core/l10n/message_box.h"

namespace korvane {

// The readable first line for an error: the message of its exact class, or, for a class without
// one, the class name with the system's description in parentheses. Subclasses of a known class
// do not inherit its text.
QString errorReportText(const QString &className, const QString &message, const Messages &messages);

// The one box that reports an error: caption Chyba, kind error, one OK button, and the readable
// line, a CR, and the system's description.
MessageBoxSpec errorReportBox(const QString &className, const QString &message,
                              const Messages &messages);
inline MessageBoxSpec errorReportBox(const Exception &error, const Messages &messages)
{
    return errorReportBox(error.className(), error.message(), messages);
}

} // namespace korvane
