/*
 * Builds the main window's menus, tool bar buttons and actions from rows, and keeps each by object
 * name so that later code can find, trigger or list them. add() walks the rows in order: rows with
 * a handler become actions through addCommand(), rows without one become menus through addMenu().
 * separate() remembers, for each place, the group of its last row and adds separators. A menu must
 * exist before any row names it as its place.
 */
#include "app/command_table.h"

#include "app/error_reporter.h"
#include "app/tool_icons.h"
#include "core/l10n/menu_catalogue.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace korvane {

CommandTable::CommandTable(QMainWindow *window, QToolBar *toolBar, const ErrorReporter &errors)
    : QObject(window)
    , m_window(window)
    , m_toolBar(toolBar)
    , m_errors(errors)
{}

void CommandTable::add(const std::vector<CommandRow> &rows)
{
    for (const CommandRow &row : rows) {
        if (row.handler) {
            separate(QLatin1String(row.menu), row.group);
            addCommand(QLatin1String(row.menu), row.name, row.key, row.handler);
        } else {
            addMenu(row);
        }
    }
}

void CommandTable::separate(const QString &place, int group)
{
    // operator[] starts an unseen place at 0: a first row of group 0 gets no separator, a first
    // row of group 2 gets one.
    int &last = m_groups[place];
    if (last == group) {
        return;
    }
    last = group;
    if (place == QLatin1String(CommandPlace::ToolBar)) {
        m_toolBar->addSeparator();
    } else if (QMenu *m = menu(place)) {
        m->addSeparator();
    }
}

void CommandTable::addMenu(const CommandRow &row)
{
    const QString name = QLatin1String(row.name);
    const QString caption = builtInMenuCaption(row.name);
    QMenu *m = nullptr;
    if (qstrcmp(row.menu, CommandPlace::MenuBar) == 0) {
        m = m_window->menuBar()->addMenu(caption);
    } else if (qstrcmp(row.menu, CommandPlace::PopUp) == 0) {
        // Owned by the window and attached to no bar, so only code shows it.
        m = new QMenu(m_window);
    } else {
        QMenu *parent = menu(QLatin1String(row.menu));
        if (!parent) {
            qFatal("Command table: menu %s is named before it is made", row.menu);
        }
        separate(QLatin1String(row.menu), row.group);
        m = parent->addMenu(caption);
    }
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m_menus.insert(name, m);
    // The menu's own action is listed too, so action(name) finds it and keys() includes its
    // shortcuts.
    m_actions.insert(name, m->menuAction());
}

QAction *CommandTable::addCommand(const QString &place, const char *name, const QKeySequence &key,
                                  std::function<void()> handler)
{
    const bool button = place == QLatin1String(CommandPlace::ToolBar);
    auto *a = new QAction(m_window);
    a->setObjectName(QLatin1String(name));
    if (button) {
        // Each button takes the next picture in row order; buttons get no caption and their key is
        // not set.
        a->setIcon(toolIcon(m_pictures++, m_window->style()));
        m_toolBar->addAction(a);
    } else {
        a->setText(builtInMenuCaption(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        if (QMenu *m = menu(place)) {
            m->addAction(a);
        } else if (!place.isEmpty()) {
            qFatal("Command table: menu %s is named before it is made", qPrintable(place));
        }
        // Added to the window so the key works even when the action is in no menu (empty place).
        m_window->addAction(a);
    }
    connect(a, &QAction::triggered, this, [this, run = std::move(handler)] { m_errors.run(run); });
    // QHash::insert replaces an earlier entry of the same name, so lookups then find the later
    // action.
    m_actions.insert(a->objectName(), a);
    return a;
}

void CommandTable::trigger(const QString &name) const
{
    // An unknown name does nothing.
    if (QAction *a = action(name)) {
        a->trigger();
    }
}

QList<QKeySequence> CommandTable::keys() const
{
    QList<QKeySequence> all;
    for (const QAction *a : m_actions) {
        all.append(a->shortcuts());
    }
    return all;
}

} // namespace korvane
