/*
 * Base class of the tool panel's pages. Its virtual hooks do nothing by default, and its accessors
 * dereference the copy of WindowServices it keeps. Handlers passed to guarded, connectGuarded and
 * onKeys all run through the services' run function. onKeys attaches a KeyAction filter, parented
 * to the watched widget.
 */
#include "panels/tool_page.h"

#include "platform/source_editor.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QTabWidget>

namespace korvane {

namespace {

// Takes the given keys pressed in the widget it watches and runs an action instead.
class KeyAction : public QObject
{
public:
    // Parented to the watched widget, so the filter is deleted together with it.
    KeyAction(QWidget *watched, QList<int> keys, std::function<void()> action)
        : QObject(watched)
        , m_keys(std::move(keys))
        , m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    // Only key presses of the listed keys are consumed; their releases and all other keys pass on.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress ||
            !m_keys.contains(static_cast<QKeyEvent *>(event)->key())) {
            return false;
        }
        m_action();
        return true;
    }

private:
    QList<int> m_keys;
    std::function<void()> m_action;
};

} // namespace

ToolPage::ToolPage(const WindowServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{}

void ToolPage::loadSettings(const SettingsModel &) {}

void ToolPage::storeSettings(SettingsModel &) const {}

void ToolPage::applyMessages() {}

std::pair<QWidget *, QWidget *> ToolPage::focusControls() const
{
    return {nullptr, nullptr};
}

void ToolPage::takeElementNames(const QStringList &) {}

void ToolPage::addCompletionReference(CompletionReference &) const {}

// When the services supply their own insertAtCursor, it is used instead, and the editor is not
// focused here.
void ToolPage::insertAtCursor(const QString &text) const
{
    if (m_services.insertAtCursor) {
        m_services.insertAtCursor(text);
        return;
    }
    editor().insertAtCursor(text);
    editor().setFocus();
}

// The page sits inside the tab widget's inner stack, so the search walks up through the ancestors.
// It stops at the first tab widget that holds this page as one of its pages.
void ToolPage::bringToFront()
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *panel = qobject_cast<QTabWidget *>(w); panel && panel->indexOf(this) >= 0) {
            panel->setCurrentWidget(this);
            return;
        }
    }
}

QString ToolPage::programPath(const QString &relative) const
{
    return m_services.programPath(relative);
}

void ToolPage::guarded(const std::function<void()> &handler) const
{
    m_services.run(handler);
}

// The connection uses this page as its context, so it ends when the page is destroyed.
void ToolPage::connectGuarded(QAbstractButton *button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this,
            [this, h = std::move(handler)] { guarded(h); });
}

void ToolPage::selectCurrentRow(QListWidget *list)
{
    if (QListWidgetItem *current = list->currentItem()) {
        current->setSelected(true);
    }
}

void ToolPage::refillList(QListWidget *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
    // Setting the current row to -1 and clearing the selection leave no row current or selected.
    list->setCurrentRow(-1);
    list->clearSelection();
    // The view keeps the old list's scroll position through clear().
    list->scrollToTop();
}

void ToolPage::onKeys(QWidget *widget, QList<int> keys, std::function<void()> handler)
{
    new KeyAction(widget, std::move(keys), [this, h = std::move(handler)] { guarded(h); });
}

} // namespace korvane
