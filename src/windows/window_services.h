#pragma once

#include "core/l10n/element_catalogue.h"
#include "core/l10n/interface_texts.h"
#include "core/markup/tag_markup.h"

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

class QWidget;

namespace korvane {

class Messages;
class Prompts;
class SourceEditor;
class SystemInfo;

// What the windows below the main one (the tool pages and the dialogs) are handed instead of the
// main window itself. The main window builds it once and gives the same to every one of them; all
// it points to outlives them.
//
// - editor: the one editor the documents are shown in. A page sees the text only through it (its
//   text, caret, selection, change signals and revision()); edits made through it reach the shown
//   document's history without the window doing anything. A dialog gives it the focus when it
//   closes.
// - insertAtCursor: the program's insert operation: replaces the selection (or inserts at the
//   caret) as one edit and gives the editor the focus. Windows put text into the document this
//   way.
// - openDocument: opens a file as a document in a new tab, as the window's open command does.
// - prompts: every modal question (message boxes, file dialogs, the input box).
// - messages: the program's messages in the language in force; read them when they are shown.
// - system: the roots of the file systems, the working folder and the home folder.
// - programFolder: the folder that holds lang/, web/, palettes/, templates/ ...
// - guard: runs a handler so that any error it throws ends in the program's error report; without
//   one, the handler runs as it is.
// - texts: the interface texts in force when asked (file-dialog titles and filters are read at
//   each opening); without it, the built-in texts.
struct WindowServices
{
    SourceEditor *editor = nullptr;
    std::function<void(const QString &)> insertAtCursor;
    std::function<void(const QString &)> openDocument;
    Prompts *prompts = nullptr;
    const Messages *messages = nullptr;
    const SystemInfo *system = nullptr;
    QString programFolder;
    std::function<void(const std::function<void()> &)> guard;
    std::function<const InterfaceTexts &()> texts;

    void run(const std::function<void()> &handler) const;
    // With text selected in the editor and markup that can hold it, puts the markup around the
    // selection and returns true. Otherwise changes nothing and returns false: the caller inserts
    // its markup in place of the selection, as for an empty element.
    bool wrapSelectionIn(const std::optional<EnclosingMarkup> &markup) const;
    const InterfaceTexts &currentTexts() const;
    // An element's text in `window`, empty when the catalogue has none.
    QString elementText(ElementWindow window, std::string_view component,
                        ElementTextKind kind = ElementTextKind::Caption) const;
    // The editor as the widget that takes the focus back; null when there is none.
    QWidget *editorWidget() const;
    // A path relative to the program folder.
    QString programPath(const QString &relative) const;
};

} // namespace korvane
