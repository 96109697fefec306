#pragma once

#include "windows/window_services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

class QAbstractButton;
class QListWidget;

namespace korvane {

class Prompts;
class SourceEditor;
struct CompletionReference;
struct SettingsModel;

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
// - addCompletionReference: what the page has loaded that the editor's completion offers.
//
// The editor itself reports a caret or selection a page moves, so the status bar follows
// without the page telling anyone.
class ToolPage : public QWidget
{
    Q_OBJECT

public:
    ToolPage(const WindowServices &services, QWidget *parent = nullptr);

    virtual void loadSettings(const SettingsModel &settings);
    virtual void storeSettings(SettingsModel &settings) const;
    virtual void applyMessages();
    // The first and the second control of the page's show command; both null when it has none.
    virtual std::pair<QWidget *, QWidget *> focusControls() const;
    // Another page of the panel loaded the tags of a markup version: the element names of its
    // tags, in the order it lists them (see elementNamesLoaded).
    virtual void takeElementNames(const QStringList &names);
    // Puts what the page has loaded for its chosen version into `reference`, as it stands now.
    virtual void addCompletionReference(CompletionReference &reference) const;

Q_SIGNALS:
    // The page loaded tags; the panel hands their element names to every other page.
    void elementNamesLoaded(const QStringList &names);

protected:
    const WindowServices &services() const { return m_services; }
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
    // Fills a list anew with `items`: nothing selected, its first entry in view.
    static void refillList(QListWidget *list, const QStringList &items);

private:
    WindowServices m_services;
};

} // namespace korvane
