#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

class QAbstractButton;
class QListWidget;

namespace korvane {

class InterfaceTexts;
class Messages;
class Prompts;
class SourceEditor;
class SystemInfo;
struct SettingsModel;

// What a page of the tool panel is handed when it is made; all of it outlives the page.
//
// - editor: the one editor the documents are shown in. A page sees the text only through it (its
//   text, caret, selection, change signals and revision()); edits made through it reach the shown
//   document's history without the page doing anything.
// - insertAtCursor: the program's insert operation: replaces the selection (or inserts at the
//   caret) as one edit and gives the editor the focus. Pages put text into the document this way.
// - prompts: every modal question (message boxes, file dialogs, the input box).
// - messages: the program's messages in the language in force; read them when they are shown.
// - programFolder: the folder that holds lang/, web/, palettes/ ...; see ToolPage::programPath.
// - guard: runs a handler so that any error it throws ends in the program's error report. A page
//   connects its controls through ToolPage::connectGuarded, never directly.
// - texts: the interface texts in force (file-dialog titles and filters are read at each opening).
// - openDocument: opens a file as a document in a new tab, as the window's open command does.
// - system: the roots of the file systems, the working folder and the home folder.
struct ToolPageServices
{
    SourceEditor *editor = nullptr;
    std::function<void(const QString &)> insertAtCursor;
    Prompts *prompts = nullptr;
    const Messages *messages = nullptr;
    QString programFolder;
    std::function<void(const std::function<void()> &)> guard;
    std::function<const InterfaceTexts &()> texts;
    std::function<void(const QString &)> openDocument;
    const SystemInfo *system = nullptr;
};

// A page of the tool panel. A page owns its controls (named as the program names them, since the
// language files find them by name) and its handlers; it holds no rule that core could hold, and it
// knows nothing of the main window. The panel makes every page from its row of the page table
// (tool_pages.cpp), in the order of the tabs.
//
// What the panel asks of a page, all optional:
// - loadSettings / storeSettings: the page's own values of settings.ini. The settings owner asks
//   every page through these at load and at save, in the order of the tabs; nothing else copies
//   them.
// - applyMessages: the language was opened; put texts that come from messages into controls.
// - focusControls: the two controls that the page's menu command moves the focus between.
// - takeElementNames: the element names another page published through elementNamesLoaded.
//
// The editor itself reports a caret or selection a page moves, so the status bar follows
// without the page telling anyone.
class ToolPage : public QWidget
{
    Q_OBJECT

public:
    ToolPage(const ToolPageServices &services, QWidget *parent = nullptr);

    virtual void loadSettings(const SettingsModel &settings);
    virtual void storeSettings(SettingsModel &settings) const;
    virtual void applyMessages();
    // The first and the second control of the page's show command; both null when it has none.
    virtual std::pair<QWidget *, QWidget *> focusControls() const;
    // Another page of the panel loaded the tags of a markup version: the element names of its
    // tags, in the order it lists them (see elementNamesLoaded).
    virtual void takeElementNames(const QStringList &names);

Q_SIGNALS:
    // The page loaded tags; the panel hands their element names to every other page.
    void elementNamesLoaded(const QStringList &names);

protected:
    const ToolPageServices &services() const { return m_services; }
    SourceEditor &editor() const { return *m_services.editor; }
    Prompts &prompts() const { return *m_services.prompts; }
    const Messages &messages() const { return *m_services.messages; }
    void insertAtCursor(const QString &text) const;
    // Makes this page the one in front of its panel; whether the panel is shown does not change.
    void bringToFront();
    // A path relative to the program folder.
    QString programPath(const QString &relative) const;
    // Runs `handler` through the error guard.
    void guarded(const std::function<void()> &handler) const;
    // Runs `handler` through the error guard whenever the button is clicked.
    void connectGuarded(QAbstractButton *button, std::function<void()> handler);
    // Runs `handler` through the error guard when one of `keys` is pressed in `widget`; the key
    // goes no further (Enter in a list as a double-click does, for instance).
    void onKeys(QWidget *widget, QList<int> keys, std::function<void()> handler);
    static inline const QList<int> EnterKeys = {Qt::Key_Return, Qt::Key_Enter};
    // Selects the row under a list's cursor, as a click on it would.
    static void selectCurrentRow(QListWidget *list);

private:
    ToolPageServices m_services;
};

} // namespace korvane
