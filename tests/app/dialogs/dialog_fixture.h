#pragma once

#include "core/errors/errors.h"
#include "platform/scripted_prompts.h"
#include "platform/source_editor.h"
#include "windows/window_services.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace korvane::testing_support {

// A stand-in main window with the source editor in it, scripted questions, and a guard that
// keeps the class names of the errors it caught, as the error report would show them.
class DialogFixture : public testing::Test
{
protected:
    DialogFixture()
    {
        main.resize(800, 600);
        editor = new SourceEditor(&main);
        editor->resize(800, 600);
    }

    WindowServices services()
    {
        WindowServices s;
        s.prompts = &prompts;
        s.guard = [this](const std::function<void()> &handler) {
            try {
                handler();
            } catch (const Exception &e) {
                reported.append(e.className());
            }
        };
        s.editor = editor;
        return s;
    }

    void insert(const QString &text) { editor->insertAtCursor(text); }

    QWidget main;
    SourceEditor *editor = nullptr;
    ScriptedPrompts prompts;
    QStringList reported;
    QTemporaryDir folder;
};

} // namespace korvane::testing_support
