/*
 * Stands in for the real dialogs in tests. Each method first appends a Question recording its kind
 * and arguments to `asked`, then takes the next answer from that kind's queue. An empty queue
 * gives a default: a message box answers with its last button's result, or OK when it has no
 * buttons, and every other dialog cancels. boxes() reads back only the message boxes, in the order
 * asked.
 */
#include "platform/scripted_prompts.h"

namespace korvane {

QList<MessageBoxSpec> ScriptedPrompts::boxes() const
{
    QList<MessageBoxSpec> out;
    // Keeps the order of asking and skips every other kind of question.
    for (const Question &q : asked) {
        if (q.kind == Question::Box) {
            out.append(q.box);
        }
    }
    return out;
}

BoxResult ScriptedPrompts::messageBox(const MessageBoxSpec &box)
{
    // The braces fill Question's fields in declaration order. The question is recorded before any
    // answer is taken, so an unanswered one still shows in `asked`.
    asked.append({Question::Box, box, {}, {}, {}, {}, {}, {}, false});
    if (!boxAnswers.isEmpty()) {
        return boxAnswers.dequeue();
    }
    // With buttons Yes then No and no queued answer, this returns No's result.
    return box.buttons.isEmpty() ? BoxResult::OK : box.buttons.last().result;
}

std::optional<QStringList> ScriptedPrompts::openFiles(const FileDialogSpec &dialog)
{
    asked.append({Question::Open, {}, dialog, {}, {}, {}, {}, {}, false});
    // A queued nullopt also cancels, so a script can put a cancel between real answers.
    return openAnswers.isEmpty() ? std::nullopt : openAnswers.dequeue();
}

std::optional<QString> ScriptedPrompts::saveFile(const FileDialogSpec &dialog)
{
    asked.append({Question::Save, {}, dialog, {}, {}, {}, {}, {}, false});
    return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.dequeue();
}

std::optional<QString> ScriptedPrompts::inputText(const QString &caption, const QString &prompt,
                                                  const QString &initial)
{
    asked.append({Question::Input, {}, {}, caption, prompt, initial, {}, {}, false});
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

bool ScriptedPrompts::printerSetup(QPrinter &printer)
{
    asked.append({Question::PrinterSetup, {}, {}, {}, {}, {}, {}, {}, false});
    // When the queue is empty, the short-circuit returns false without touching `printer`;
    // otherwise the dequeued function sets up the printer and its result says whether the dialog
    // was confirmed.
    return !printerSetupAnswers.isEmpty() && printerSetupAnswers.dequeue()(printer);
}

bool ScriptedPrompts::printDialog(QPrinter &printer)
{
    asked.append({Question::Print, {}, {}, {}, {}, {}, {}, {}, false});
    return !printAnswers.isEmpty() && printAnswers.dequeue()(printer);
}

std::optional<QColor> ScriptedPrompts::chooseColor(const QColor &initial, const QString &title)
{
    // The title goes into `caption`, and the colour is set afterwards, past the braced fields.
    Question q{Question::Color, {}, {}, title, {}, {}, {}, {}, false};
    q.initialColor = initial;
    asked.append(q);
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

std::optional<QFont> ScriptedPrompts::chooseFont(const QFont &initial, const QString &title,
                                                 bool fixedPitchOnly)
{
    Question q{Question::Font, {}, {}, title, {}, {}, {}, {}, false};
    q.initialFont = initial;
    q.fixedPitchOnly = fixedPitchOnly;
    asked.append(q);
    return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.dequeue();
}

} // namespace korvane
