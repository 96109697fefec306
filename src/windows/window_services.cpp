/*
 * Helpers over the services record: running handlers through the optional guard, wrapping the
 * editor's selection in markup, and reading interface texts with a built-in fallback.
 */
#include "windows/window_services.h"

#include "platform/source_editor.h"

#include <QDir>

namespace korvane {

void WindowServices::run(const std::function<void()> &handler) const
{
    // Without a guard, an exception from the handler reaches the caller.
    if (guard) {
        guard(handler);
    } else {
        handler();
    }
}

bool WindowServices::wrapSelectionIn(const std::optional<EnclosingMarkup> &markup) const
{
    // A null editor counts as having no selection.
    if (!markup || !editor || !editor->hasSelection()) {
        return false;
    }
    editor->wrapSelection(markup->before, markup->after);
    editor->setFocus();
    return true;
}

const InterfaceTexts &WindowServices::currentTexts() const
{
    // Built on first use and kept for the rest of the run, so the reference returned stays valid.
    static const InterfaceTexts builtIn = InterfaceTexts::builtIn();
    return texts ? texts() : builtIn;
}

QString WindowServices::elementText(ElementWindow window, std::string_view component,
                                    ElementTextKind kind) const
{
    // An element with no catalogue text yields an empty string.
    return currentTexts().elementText(window, component, kind).value_or(QString());
}

QWidget *WindowServices::editorWidget() const
{
    return editor;
}

QString WindowServices::programPath(const QString &relative) const
{
    return QDir(programFolder).filePath(relative);
}

} // namespace korvane
