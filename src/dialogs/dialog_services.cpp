/*
 * Lets a secondary window run its handlers, read the interface texts in force and label its
 * widgets without holding the main window. When its callbacks are unset, DialogServices runs
 * handlers directly and uses the built-in texts. applyDialogCaptions walks the element catalogue
 * and writes each caption meant for one window onto the widget that has the same object name.
 */
#include "dialogs/dialog_services.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace korvane {

void DialogServices::run(const std::function<void()> &handler) const
{
    // With a guard, whatever the handler throws goes to it; without one, an exception leaves run()
    // unhandled.
    if (guard) {
        guard(handler);
    } else {
        handler();
    }
}

const InterfaceTexts &DialogServices::currentTexts() const
{
    // Built once, on the first call, and kept for the whole run, so the returned reference stays
    // valid after the call.
    static const InterfaceTexts builtIn = InterfaceTexts::builtIn();
    return texts ? texts() : builtIn;
}

QString DialogServices::elementText(ElementWindow window, std::string_view component,
                                    ElementTextKind kind) const
{
    // A component with no entry gives an empty string, which callers can pass straight to a
    // widget.
    return currentTexts().elementText(window, component, kind).value_or(QString());
}

void applyDialogCaptions(QWidget *window, ElementWindow which, const InterfaceTexts &texts)
{
    for (const ElementEntry &entry : elementCatalogue()) {
        // Only caption entries for `which` count; titles, filters and other windows' entries are
        // passed over.
        if (entry.target.window != which || entry.target.kind != ElementTextKind::Caption) {
            continue;
        }
        const QString name = QString::fromUtf8(entry.target.component.data(),
                                               qsizetype(entry.target.component.size()));
        // A missing text becomes empty, so a caption set earlier is cleared rather than kept.
        const QString text = texts.elementText(which, entry.target.component,
                                               ElementTextKind::Caption)
                                 .value_or(QString());
        // The window's own name is checked first, because findChild searches only below the window
        // and would never find the window itself.
        if (window->objectName() == name) {
            window->setWindowTitle(text);
            continue;
        }
        // findChild searches every descendant by object name; when nothing matches, element is
        // null and no branch below does anything.
        QWidget *element = window->findChild<QWidget *>(name);
        // Check boxes and radio buttons derive from QAbstractButton, so they take their caption
        // here.
        if (auto *button = qobject_cast<QAbstractButton *>(element)) {
            button->setText(text);
        } else if (auto *label = qobject_cast<QLabel *>(element)) {
            label->setText(text);
        } else if (auto *group = qobject_cast<QGroupBox *>(element)) {
            group->setTitle(text);
        } else if (element) {
            // A tab page's direct parent is the tab widget's internal stack, so the ancestors are
            // walked up to a QTabWidget; indexOf confirms the element is one of its pages and not
            // just a widget inside a page.
            for (QWidget *p = element->parentWidget(); p; p = p->parentWidget()) {
                if (auto *pages = qobject_cast<QTabWidget *>(p); pages && pages->indexOf(element) >= 0) {
                    pages->setTabText(pages->indexOf(element), text);
                    break;
                }
            }
        }
    }
}

} // namespace korvane
