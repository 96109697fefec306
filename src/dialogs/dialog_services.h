#pragma once

#include "core/l10n/element_catalogue.h"
#include "core/l10n/interface_texts.h"

#include <QString>

#include <functional>

class QWidget;

namespace korvane {

class Prompts;

// What a secondary window is handed by the program that opens it, instead of the main window
// itself: where its questions go, how a handler's failure is reported, the interface texts in
// force and the widget that takes the focus when the window closes.
struct DialogServices
{
    Prompts *prompts = nullptr;
    // Runs one handler and reports whatever it throws; without one, the handler runs as it is.
    std::function<void(const std::function<void()> &)> guard;
    // The texts in force when asked: file-dialog titles and filters are read at each opening.
    std::function<const InterfaceTexts &()> texts;
    // Takes the focus after the window closes (the source editor).
    QWidget *focusAfterClose = nullptr;

    void run(const std::function<void()> &handler) const;
    const InterfaceTexts &currentTexts() const;
    // An element's text in `window`, empty when the catalogue has none.
    QString elementText(ElementWindow window, std::string_view component,
                        ElementTextKind kind = ElementTextKind::Caption) const;
};

// Sets the caption of every element of `window` that the catalogue names, from `texts`: buttons,
// labels, check boxes, tab pages and the window's title.
void applyDialogCaptions(QWidget *window, ElementWindow which, const InterfaceTexts &texts);

} // namespace korvane
