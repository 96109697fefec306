/*
 * Turns an error's class name and system description into the text and box that report it.
 * errorReportText looks the class up in a fixed table of exact names, and errorReportBox wraps
 * that text, a CR and the description in the single error box.
 */
#include "core/l10n/error_report.h"

#include <array>
#include <utility>

namespace korvane {

namespace {

// Matching is by exact name, so a class absent here gets the class-name form even when it derives
// from a listed one.
constexpr std::array<std::pair<const char *, Msg>, 13> kKnownClasses{{
    {"EAccessViolation", Msg::ChybaPristupu},
    {"EExternal", Msg::ExternaChyba},
    {"EFCreateError", Msg::NemoznoVytvoritSubor},
    {"EFOpenError", Msg::NemoznoOtvoritSubor},
    {"EHeapMemoryError", Msg::ChybaPamate},
    {"EInOutError", Msg::VstupnoVystupnaChyba},
    {"EInvalidGraphic", Msg::GrafickaChyba},
    {"EInvalidOperation", Msg::NespravnaOperacia},
    {"EOSError", Msg::ChybaOS},
    {"EPrinter", Msg::ChybaTlace},
    {"ERangeError", Msg::Pretecenie},
    {"EWin32Error", Msg::ChybaWin32},
    {"Exception", Msg::ZavaznaChyba},
}};

} // namespace

QString errorReportText(const QString &className, const QString &message, const Messages &messages)
{
    for (const auto &[name, msg] : kKnownClasses) {
        if (className == QLatin1String(name)) {
            return messages.text(msg);
        }
    }
    // For an unlisted class, e.g. "EFoo" with message "bad", this gives "EFoo(bad)".
    return className + QLatin1Char('(') + message + QLatin1Char(')');
}

MessageBoxSpec errorReportBox(const QString &className, const QString &message,
                              const Messages &messages)
{
    // The description follows after a CR even when the first line already holds it, so "EFoo" with
    // "bad" shows "EFoo(bad)\rbad".
    const QString text =
        errorReportText(className, message, messages) + QLatin1Char('\r') + message;
    return makeBox(messages, Msg::Chyba, text, BoxKind::Error, {BoxResult::OK});
}

} // namespace korvane
