#pragma once

#include "core/l10n/messages.h"
#include "panels/tool_panel.h"
#include "platform/scripted_prompts.h"
#include "platform/source_editor.h"
#include "platform/system_info.h"

#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>

namespace korvane::testing_support {

// A window holding only an editor and a tool panel made from the given page rows, with scripted
// prompts, the English messages and a temporary program folder: what a tool page is handed in
// the program, without the main window. Errors from guarded handlers are counted, and the files
// the pages open as documents are recorded. `prepare` runs before the pages are made (files in the
// program folder, the fake system's roots).
struct PageHost
{
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    Messages messages;
    FakeSystemInfo system;
    QStringList opened;
    int errors = 0;
    // The edits the editor reported, each as the documents would record it: one undo step each.
    QList<TextDelta> edits;
    // The carets the editor reported as moved, in order: what the status bar showed.
    QList<TextPosition> reportedCarets;
    QWidget window;
    SourceEditor *editor = nullptr;
    ToolPanel *panel = nullptr;

    explicit PageHost(std::span<const ToolPageRow> rows,
                      const std::function<void(PageHost &)> &prepare = {})
    {
        if (prepare) {
            prepare(*this);
        }
        for (const MessageEntry &e : messageTable()) {
            messages.setText(e.id,
                             QString::fromUtf8(e.english.data(), qsizetype(e.english.size())));
        }
        auto *row = new QHBoxLayout(&window);
        editor = new SourceEditor(&window);
        row->addWidget(editor, 1);
        QObject::connect(editor, &SourceEditor::changed, &window,
                         [this] { edits.append(editor->takeChanges()); });
        QObject::connect(editor, &SourceEditor::caretMoved, &window,
                         [this] { reportedCarets.append(editor->caret()); });
        WindowServices services;
        services.editor = editor;
        services.prompts = &prompts;
        services.messages = &messages;
        services.programFolder = folder.path();
        services.system = &system;
        services.openDocument = [this](const QString &path) { opened.append(path); };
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

// A double click as the system delivers it: a press and release, then the second press (an item
// view takes a double click only on the item the press went to).
inline void doubleClickAt(QWidget *widget, QPoint point)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
}

} // namespace korvane::testing_support
