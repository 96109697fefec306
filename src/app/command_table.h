#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace korvane {

class ErrorReporter;

// The places a row can name as its `menu` besides the menus that other rows make.
namespace CommandPlace {
inline constexpr char MenuBar[] = "menuBar"; // a menu of the menu bar
inline constexpr char PopUp[] = "popUp";     // a pop-up menu, shown by code
inline constexpr char ToolBar[] = "toolBar"; // a button of the main tool bar
} // namespace CommandPlace

// One row of the command surface. A row with a handler is a command: an action named `name`,
// captioned from the menu catalogue, that joins `menu` and runs `handler` through the error
// guard when chosen or when `key` is pressed anywhere in the window. A row without a handler is
// a menu named `name`, placed in `menu` (a menu, CommandPlace::MenuBar or CommandPlace::PopUp),
// which later rows fill. Within one menu or the tool bar, a separator stands between rows of
// different groups; each starts in group 0, so a first row of another group has one before it.
// Tool bar buttons show the pictures in the order of their rows.
struct CommandRow
{
    const char *menu;
    const char *name;
    QKeySequence key = {};
    std::function<void()> handler = {};
    int group = 0;
};

// The actions and menus of the main window, made from rows and found by name.
class CommandTable : public QObject
{
    Q_OBJECT

public:
    CommandTable(QMainWindow *window, QToolBar *toolBar, const ErrorReporter &errors);

    // Adds the rows in order. A row naming a menu no earlier row made is a programming error.
    void add(const std::vector<CommandRow> &rows);
    // Adds one command; `menu` may be empty for a command that only has a key or a caller.
    QAction *addCommand(const QString &menu, const char *name, const QKeySequence &key,
                        std::function<void()> handler);

    // nullptr when there is no command or menu of that name.
    QAction *action(const QString &name) const { return m_actions.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    // Runs the named command as if it were chosen.
    void trigger(const QString &name) const;
    // Every key the commands answer to.
    QList<QKeySequence> keys() const;

private:
    void addMenu(const CommandRow &row);
    void separate(const QString &place, int group);

    QMainWindow *m_window;
    QToolBar *m_toolBar;
    const ErrorReporter &m_errors;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, int> m_groups; // the group of the last row in each place
    int m_pictures = 0;           // tool bar buttons made so far
};

} // namespace korvane
