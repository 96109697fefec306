#include "platform/scripted_prompts.h"

namespace korvane {

QList<MessageBoxSpec> ScriptedPrompts::boxes() const
{
    QList<MessageBoxSpec> out;
    for (const Question &q : asked) {
        if (q.kind == Question::Box) {
            out.append(q.box);
        }
    }
    return out;
}

BoxResult ScriptedPrompts::messageBox(const MessageBoxSpec &box)
{
    asked.append({Question::Box, box, {}, {}, {}, {}});
    if (!boxAnswers.isEmpty()) {
        return boxAnswers.dequeue();
    }
    return box.buttons.isEmpty() ? BoxResult::OK : box.buttons.last().result;
}

std::optional<QStringList> ScriptedPrompts::openFiles(const FileDialogSpec &dialog)
{
    asked.append({Question::Open, {}, dialog, {}, {}, {}});
    return openAnswers.isEmpty() ? std::nullopt : openAnswers.dequeue();
}

std::optional<QString> ScriptedPrompts::saveFile(const FileDialogSpec &dialog)
{
    asked.append({Question::Save, {}, dialog, {}, {}, {}});
    return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.dequeue();
}

std::optional<QString> ScriptedPrompts::inputText(const QString &caption, const QString &prompt,
                                                  const QString &initial)
{
    asked.append({Question::Input, {}, {}, caption, prompt, initial});
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

bool ScriptedPrompts::printerSetup(QPrinter &printer)
{
    asked.append({Question::PrinterSetup, {}, {}, {}, {}, {}});
    return !printerSetupAnswers.isEmpty() && printerSetupAnswers.dequeue()(printer);
}

bool ScriptedPrompts::printDialog(QPrinter &printer)
{
    asked.append({Question::Print, {}, {}, {}, {}, {}});
    return !printAnswers.isEmpty() && printAnswers.dequeue()(printer);
}

} // namespace korvane
