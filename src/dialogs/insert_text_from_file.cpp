#include "dialogs/insert_text_from_file.h"

#include "core/markup/file_insert_text.h"
#include "platform/prompts.h"

namespace korvane {

void InsertTextFromFile(Prompts &prompts, const FileDialogSpec &dialog,
                        const std::function<void(const QString &)> &insert)
{
    const std::optional<QStringList> chosen = prompts.openFiles(dialog);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    insert(readFileInsertText(chosen->first()));
}

} // namespace korvane
