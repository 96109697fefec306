#pragma once

#include "core/l10n/message_box.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <optional>

class QFileDialog;
class QPrinter;
class QWidget;

namespace korvane {

// A file dialog's title, file-type list ("description|pattern|..."), starting folder and name.
struct FileDialogSpec
{
    QString title;
    QString filter;
    QString folder;
    QString fileName;
    QString defaultSuffix; // added to a typed name without an extension; empty for none
};

// Every modal question the program asks. The program's windows never open a message box or a file
// dialog themselves; they ask through this interface, which tests replace with ScriptedPrompts.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // Shows the box and returns the result of the pressed button, or Closed when the box was
    // closed without one (Escape or the close box, in a box of several buttons).
    virtual BoxResult messageBox(const MessageBoxSpec &box) = 0;
    // Paths chosen in an open dialog; nullopt when cancelled.
    virtual std::optional<QStringList> openFiles(const FileDialogSpec &dialog) = 0;
    // The path chosen in a save dialog; nullopt when cancelled.
    virtual std::optional<QString> saveFile(const FileDialogSpec &dialog) = 0;
    // A one-line input box; nullopt when cancelled.
    virtual std::optional<QString> inputText(const QString &caption, const QString &prompt,
                                             const QString &initial) = 0;
    // The printer-setup dialog; what the user sets stays in `printer`. False when cancelled.
    virtual bool printerSetup(QPrinter &printer) = 0;
    // The print dialog (printer, pages, copies, or a PDF file); false when cancelled.
    virtual bool printDialog(QPrinter &printer) = 0;
    // A colour dialog starting at `initial`; nullopt when cancelled.
    virtual std::optional<QColor> chooseColor(const QColor &initial, const QString &title) = 0;
    // A font dialog starting at `initial`, offering fixed-pitch fonts only when asked; nullopt
    // when cancelled. An empty `title` keeps the toolkit's own, in the interface language.
    virtual std::optional<QFont> chooseFont(const QFont &initial, const QString &title,
                                            bool fixedPitchOnly) = 0;
};

// Converts "description|pattern;pattern|..." into the filter list of a Qt file dialog.
QStringList qtFileFilters(const QString &filter);

// The first file type of `filter` ("description|pattern;pattern|...") whose patterns match
// `fileName`, letter case ignored, counted from 0; -1 when none does. "*.*" matches every name.
int fileTypeFor(const QString &filter, const QString &fileName);
// The extension of the file type `index` of `filter`: that of its first pattern when it is a
// plain "*.ext", else none.
QString fileTypeSuffix(const QString &filter, int index);

// The name an open dialog takes for `typed` in `folder`: a name without a dot that names no file
// while name.suffix exists becomes name.suffix; anything else stays as typed.
QString completedFileName(const QString &folder, const QString &typed, const QString &suffix);

// Sets up a Qt file dialog from `spec` (filters shown once, the typed name's completion).
void setUpFileDialog(QFileDialog &dialog, const FileDialogSpec &spec);

// The real dialogs, parented to a window.
class QtPrompts : public Prompts
{
public:
    explicit QtPrompts(QWidget *parent = nullptr)
        : m_parent(parent)
    {}
    void setParent(QWidget *parent) { m_parent = parent; }
    // The program's own texts for the OK and Cancel buttons of stock dialogs (the input box, the
    // file dialogs' Cancel), read when a dialog is shown; without them the toolkit's own.
    void setMessages(const Messages *messages) { m_messages = messages; }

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

private:
    // The button text of a message, or the empty text when there are no messages.
    QString buttonText(Msg message) const;

    QWidget *m_parent;
    const Messages *m_messages = nullptr;
};

} // namespace korvane
