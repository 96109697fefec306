/*
 * Copies the texts of a loaded language onto live Qt objects, matching each catalogue entry to an
 * object by its object name. applyInterfaceTexts drives it: first the menu captions under the
 * whole main window, then the main window's own catalogue entries, then each of three dialogs
 * found by name with their entries. applyElementTexts keeps only the catalogue entries of the
 * window asked for and finds each target with findElement. findElement passes over matches inside
 * a dialog, so dialog pages sharing a name with main-window pages are left alone. Each text then
 * goes to its element as a caption, hint, list entry or column title. The catalogue position is
 * the index into InterfaceTexts, for element and menu texts alike.
 */
#include "windows/interface_text_applier.h"

#include "core/l10n/menu_catalogue.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace korvane {

namespace {

// Passes the length explicitly, so the view need not end in a null character; the bytes are read
// as UTF-8.
QString name(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Whether `element` lies inside one of the dialogs the main window holds, which carry element
// names of their own (the settings dialog has pages "tbsSubory" and "tbsFarby" as the tool panel
// has).
bool insideDialog(const QObject *element, const QWidget *window)
{
    // The walk stops before `window` itself, so when `window` is one of the dialogs its own
    // children do not count as inside a dialog; an element whose chain never reaches `window` is
    // checked up to the top.
    for (const QObject *o = element->parent(); o && o != window; o = o->parent()) {
        for (ElementWindow dialog :
             {ElementWindow::Templates, ElementWindow::Insert, ElementWindow::Settings}) {
            // For example, a "tbsFarby" under the settings dialog matches here when the main
            // window is being filled, and findElement passes it over.
            if (o->objectName() == name(windowName(dialog))) {
                return true;
            }
        }
    }
    return false;
}

QObject *findElement(QWidget *window, const QString &component)
{
    // The window itself can be a target, e.g. for its own caption.
    if (window->objectName() == component) {
        return window;
    }
    // findChildren searches every level below the window; the first match outside a dialog wins
    // and any later object of the same name gets nothing.
    for (QObject *found : window->findChildren<QObject *>(component)) {
        if (!insideDialog(found, window)) {
            return found;
        }
    }
    return nullptr;
}

void setCaption(QObject *element, const QString &text)
{
    // The specific types are tried before the plain QWidget branch; a QObject that is none of
    // these gets no caption at all.
    if (auto *button = qobject_cast<QAbstractButton *>(element)) {
        button->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(element)) {
        label->setText(text);
    } else if (auto *group = qobject_cast<QGroupBox *>(element)) {
        group->setTitle(text);
    } else if (auto *action = qobject_cast<QAction *>(element)) {
        action->setText(text);
    } else if (auto *widget = qobject_cast<QWidget *>(element)) {
        // A tab sheet carries its caption on the page control that holds it.
        for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
            // A page's direct parent is the tab widget's internal stack, so the walk goes up until
            // some QTabWidget lists the widget as a page.
            if (auto *pages = qobject_cast<QTabWidget *>(p)) {
                const int index = pages->indexOf(widget);
                if (index >= 0) {
                    pages->setTabText(index, text);
                    return;
                }
            }
        }
        // A widget that is neither a tab page nor a top-level window keeps its text.
        if (widget->isWindow()) {
            widget->setWindowTitle(text);
        }
    }
}

void setListEntry(QObject *element, int index, const QString &text)
{
    if (auto *tabs = qobject_cast<QTabBar *>(element)) {
        // An index past the current entries is dropped, so a shorter list keeps its texts instead
        // of growing.
        if (index < tabs->count()) {
            tabs->setTabText(index, text);
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(element)) {
        if (index < combo->count()) {
            combo->setItemText(index, text);
        }
    }
}

} // namespace

void applyElementTexts(QWidget *window, ElementWindow which, const InterfaceTexts &texts)
{
    // Position i in this catalogue is the key for texts.elementText(i) further down.
    const auto &catalogue = elementCatalogue();
    for (int i = 0; i < int(catalogue.size()); ++i) {
        const ElementTarget &target = catalogue[size_t(i)].target;
        if (target.window != which) {
            continue;
        }
        // Looked up on every call, so an element created after an earlier application gets its
        // text the next time.
        QObject *element = findElement(window, name(target.component));
        if (!element) {
            continue;
        }
        const QString &text = texts.elementText(i);
        switch (target.kind) {
        case ElementTextKind::Caption:
            setCaption(element, text);
            break;
        case ElementTextKind::Hint:
            if (auto *action = qobject_cast<QAction *>(element)) {
                action->setToolTip(text);
                // A picture-only tool bar button has no text: its hint is what a screen reader
                // names it by.
                for (QObject *shown : action->associatedObjects()) {
                    // associatedObjects can hold menus as well as tool bar buttons; only buttons
                    // get the accessible name, and only while the action shows no caption.
                    if (auto *button = qobject_cast<QAbstractButton *>(shown);
                        button && action->text().isEmpty()) {
                        button->setAccessibleName(text);
                    }
                }
            } else if (auto *widget = qobject_cast<QWidget *>(element)) {
                widget->setToolTip(text);
            }
            break;
        case ElementTextKind::ListEntry:
            setListEntry(element, target.index, text);
            break;
        case ElementTextKind::ColumnTitle:
            if (auto *tree = qobject_cast<QTreeWidget *>(element)) {
                // The column is target.index of the header item.
                tree->headerItem()->setText(target.index, text);
            }
            break;
        // No element carries these; they are read when a file dialog opens, so nothing is set
        // here.
        case ElementTextKind::Title:
        case ElementTextKind::Filter:
            break;
        }
    }
    // Whatever is made of these texts (the accessible names of controls named by their labels)
    // is made again.
    QEvent changed(QEvent::LanguageChange);
    // sendEvent delivers at once, so the handlers have run before this returns.
    QCoreApplication::sendEvent(window, &changed);
}

void applyMenuTexts(QObject *root, const InterfaceTexts &texts)
{
    const auto &menu = menuCatalogue();
    for (int i = 0; i < int(menu.size()); ++i) {
        // The catalogue key is the object name; every action of that name under root gets the
        // caption, duplicates included.
        const QString component = name(menu[size_t(i)].key);
        for (QAction *a : root->findChildren<QAction *>(component)) {
            a->setText(texts.menuCaption(i));
        }
    }
}

void applyInterfaceTexts(QWidget *mainWindow, const InterfaceTexts &texts)
{
    // Menus are searched under the whole main window, dialogs included.
    applyMenuTexts(mainWindow, texts);
    applyElementTexts(mainWindow, ElementWindow::Main, texts);
    // A dialog not yet created is not found and is skipped; it gets its texts on the next call.
    constexpr std::pair<ElementWindow, const char *> kDialogs[] = {
        {ElementWindow::Templates, "fmPredlohy"},
        {ElementWindow::Insert, "fmVkladat"},
        {ElementWindow::Settings, "fmNastav"},
    };
    for (const auto &[which, name] : kDialogs) {
        // findChild searches all levels and takes the first widget of that name.
        if (auto *dialog = mainWindow->findChild<QWidget *>(QLatin1String(name))) {
            applyElementTexts(dialog, which, texts);
        }
    }
}

} // namespace korvane
