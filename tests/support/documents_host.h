#pragma once

#include "app/document_files.h"
#include "app/document_recovery.h"
#include "app/document_tabs.h"
#include "app/error_reporter.h"
#include "core/l10n/interface_language.h"
#include "core/l10n/interface_texts.h"
#include "core/l10n/messages.h"
#include "platform/scripted_prompts.h"
#include "platform/source_editor.h"
#include "windows/interface_text_applier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace korvane::testing_support {

// The documents, their files and their recovery copies without the main window: an editor and
// the three owners wired to each other as the window wires them, scripted prompts, the default
// language's messages and interface texts, and a temporary program folder (its recovery/ and
// settings/recent.ini as the program's). An error an operation raises ends in the error box when
// the operation runs through guarded(), as a command's does. The accessors are named as the main
// window's, so a test reads the same against either.
class DocumentsHost
{
public:
    // A fresh folder; `reuse` starts over the folder of an earlier host, as the next run would.
    explicit DocumentsHost(std::shared_ptr<QTemporaryDir> reuse = {})
        : m_folder(reuse ? std::move(reuse) : std::make_shared<QTemporaryDir>())
    {
        // The program's default language, as its first show opens it: all English here.
        m_texts = InterfaceLanguage::open(m_folder->path(),
                                          QString::fromUtf16(DefaultLanguageFileName), m_messages)
                      .texts;
        auto *column = new QVBoxLayout(&m_window);
        m_editor = new SourceEditor(&m_window);
        m_documents =
            std::make_unique<DocumentTabs>(m_editor, &m_window, m_messages, prompts, m_errors);
        column->addWidget(m_documents->strip());
        column->addWidget(m_editor, 1);
        m_files = std::make_unique<DocumentFiles>(*m_documents, prompts, m_messages, m_texts);
        m_documents->createFirst();
        applyElementTexts(&m_window, ElementWindow::Main, m_texts); // the first tab's caption
        QDir(m_folder->path()).mkpath(QStringLiteral("settings"));
        guarded([this] { m_files->openRecentList(path(QStringLiteral("settings/recent.ini"))); });
        m_recovery =
            std::make_unique<DocumentRecovery>(path(QStringLiteral("recovery")), *m_documents,
                                               *m_files, prompts, m_messages, m_errors);
        m_window.resize(700, 500);
        m_window.show();
    }

    DocumentTabs &documents() const { return *m_documents; }
    // Every file in the Windows form (CR LF after every line, eight blanks as a tab), as the
    // program always wrote them before files kept their own form.
    void chooseWindowsForm() const { m_documents->setFormChoice({LineEnd::Lf, false, true}); }
    DocumentFiles &files() const { return *m_files; }
    DocumentRecovery &recovery() const { return *m_recovery; }
    SourceEditor *editor() const { return m_editor; }
    const Messages &messages() const { return m_messages; }
    // A widget of the documents' strip or the editor, by object name.
    template<class T>
    T findChild(const QString &name) const
    {
        return m_window.findChild<T>(name);
    }
    // The program's insert operation: one edit at the caret, the editor focused.
    void InsertAtCursor(const QString &text) const
    {
        m_editor->insertAtCursor(text);
        m_editor->setFocus();
    }
    template<class F>
    void guarded(F &&f) const
    {
        m_errors.run(std::forward<F>(f));
    }

    const std::shared_ptr<QTemporaryDir> &folder() const { return m_folder; }
    QString path(const QString &relative) const { return m_folder->filePath(relative); }
    void writeFile(const QString &relative, const QByteArray &bytes) const
    {
        const QString p = path(relative);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            ADD_FAILURE() << "cannot write " << p.toStdString();
        }
    }

    ScriptedPrompts prompts;

private:
    std::shared_ptr<QTemporaryDir> m_folder;
    Messages m_messages;
    InterfaceTexts m_texts = InterfaceTexts::builtIn();
    ErrorReporter m_errors{prompts, m_messages};
    QWidget m_window;
    SourceEditor *m_editor = nullptr;
    std::unique_ptr<DocumentTabs> m_documents;
    std::unique_ptr<DocumentFiles> m_files;
    std::unique_ptr<DocumentRecovery> m_recovery;
};

} // namespace korvane::testing_support
