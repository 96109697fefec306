/*
 * Inserts a file's text in this order: the open dialog, reading the file, an optional warning
 * about NUL characters, then the caller's insert callback.
 */
#include "dialogs/insert_text_from_file.h"

#include "core/l10n/message_box.h"
#include "core/l10n/messages.h"
#include "core/markup/file_insert_text.h"
#include "platform/prompts.h"

namespace korvane {

void InsertTextFromFile(Prompts &prompts, const Messages &messages, const FileDialogSpec &dialog,
                        const std::function<void(const QString &)> &insert)
{
    const std::optional<QStringList> chosen = prompts.openFiles(dialog);
    // A cancelled dialog (no value) and an empty choice both leave the document untouched.
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    const QString &path = chosen->first();
    bool holdsNul = false;
    // The file is read before anything is asked, so a read failure throws before any question
    // appears.
    const QString text = readFileInsertText(path, &holdsNul);
    // The && means the box is shown only when the file holds NUL characters; any answer but Yes,
    // including closing the box, ends the command without inserting.
    if (holdsNul && prompts.messageBox(makeBox(
                        messages, Msg::Varovanie,
                        messages.text(Msg::NulovyZnakVlozit) + QLatin1Char('\n') + path,
                        BoxKind::Warning, {BoxResult::Yes, BoxResult::No})) != BoxResult::Yes) {
        return;
    }
    insert(text);
}

} // namespace korvane
