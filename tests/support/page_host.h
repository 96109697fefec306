#pragma once

#include "core/l10n/messages.h"
#include "panels/tool_panel.h"
#include "platform/scripted_prompts.h"
#include "platform/source_editor.h"

#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <span>

namespace korvane::testing_support {

// A window holding only an editor and a tool panel made from the given page rows, with scripted
// prompts, the English messages and a temporary program folder: what a tool page is handed in
// the program, without the main window. Errors from guarded handlers are counted.
struct PageHost
{
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    Messages messages;
    int errors = 0;
    // The edits the editor reported, each as the documents would record it: one undo step each.
    QList<TextDelta> edits;
    QWidget window;
    SourceEditor *editor = nullptr;
    ToolPanel *panel = nullptr;

    explicit PageHost(std::span<const ToolPageRow> rows)
    {
        for (const MessageEntry &e : messageTable()) {
            messages.setText(e.id, QString::fromUtf8(e.english.data(), qsizetype(e.english.size())));
        }
        auto *row = new QHBoxLayout(&window);
        editor = new SourceEditor(&window);
        row->addWidget(editor, 1);
        QObject::connect(editor, &SourceEditor::changed, &window,
                         [this] { edits.append(editor->takeChanges()); });
        ToolPageServices services;
        services.editor = editor;
        services.prompts = &prompts;
        services.messages = &messages;
        services.programFolder = folder.path();
        services.guard = [this](const std::function<void()> &handler) {
            try {
                handler();
            } catch (...) {
                ++errors;
            }
        };
        panel = new ToolPanel(services, rows, &window);
        // As wide as in the program: a click in a control's middle lands on its caption.
        panel->setFixedWidth(168);
        row->addWidget(panel);
        window.resize(700, 500);
        window.show();
    }
};

} // namespace korvane::testing_support
