#pragma once

#include "platform/prompts.h"

#include <QList>
#include <QQueue>

#include <functional>
#include <variant>

namespace korvane {

// A stand-in for the real dialogs in tests: records every question in order and answers from
// queues. An empty queue answers a message box with its last button and cancels a dialog.
class ScriptedPrompts : public Prompts
{
public:
    struct Question
    {
        enum Kind { Box, Open, Save, Input, PrinterSetup, Print, Color, Font } kind;
        MessageBoxSpec box;    // for Box
        FileDialogSpec dialog; // for Open and Save
        QString caption;       // for Input; the title for Color and Font
        QString prompt;
        QString initial;
        QColor initialColor; // for Color
        QFont initialFont;   // for Font
        bool fixedPitchOnly = false;
    };

    QList<Question> asked;
    QQueue<BoxResult> boxAnswers;
    QQueue<std::optional<QStringList>> openAnswers;
    QQueue<std::optional<QString>> saveAnswers;
    QQueue<std::optional<QString>> inputAnswers;
    // Answers of the printer-setup and print dialogs: each sets up the printer as a user would and
    // says whether the dialog was confirmed. An empty queue cancels.
    QQueue<std::function<bool(QPrinter &)>> printerSetupAnswers;
    QQueue<std::function<bool(QPrinter &)>> printAnswers;
    // Answers of the colour and font dialogs; an empty queue cancels.
    QQueue<std::optional<QColor>> colorAnswers;
    QQueue<std::optional<QFont>> fontAnswers;

    // The message boxes asked so far.
    QList<MessageBoxSpec> boxes() const;

    BoxResult messageBox(const MessageBoxSpec &box) override;
    std::optional<QStringList> openFiles(const FileDialogSpec &dialog) override;
    std::optional<QString> saveFile(const FileDialogSpec &dialog) override;
    std::optional<QString> inputText(const QString &caption, const QString &prompt,
                                     const QString &initial) override;
    bool printerSetup(QPrinter &printer) override;
    bool printDialog(QPrinter &printer) override;
    std::optional<QColor> chooseColor(const QColor &initial, const QString &title) override;
    std::optional<QFont> chooseFont(const QFont &initial, const QString &title,
                                    bool fixedPitchOnly) override;
};

} // namespace korvane
