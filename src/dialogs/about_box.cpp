/*
 * The About box is built from four lines, the second being the Msg::Verzia text, a space and
 * kProgramVersion. The lines are passed to makeBox with Msg::OPrograme and a lone OK button, and
 * ShowAbout hands that spec to Prompts.
 */
#include "dialogs/about_box.h"

#include "core/shell/version.h"
#include "platform/prompts.h"

namespace korvane {

namespace {

constexpr char16_t kProductLine[] = u"Korvane - NON-WYSIWYG Web Editor";
constexpr char16_t kAddress[] = u"https://korvane.example.org/";
constexpr char16_t kCopyright[] = u"Copyright \u00A9 2026 the Korvane developers";

} // namespace

MessageBoxSpec aboutBox(const Messages &messages)
{
    const QStringList lines{
        QString::fromUtf16(kProductLine),
        messages.text(Msg::Verzia) + QLatin1Char(' ') + QLatin1String(kProgramVersion),
        QString::fromUtf16(kAddress),
        QString::fromUtf16(kCopyright),
    };
    // Joining with '\r' puts a CR only between lines, never after the last.
    return makeBox(messages, Msg::OPrograme, lines.join(QLatin1Char('\r')), BoxKind::Information,
                   {BoxResult::OK});
}

void ShowAbout(Prompts &prompts, const Messages &messages)
{
    prompts.messageBox(aboutBox(messages));
}

} // namespace korvane
