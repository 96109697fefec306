#include "dialogs/secondary_window.h"

#include <QHideEvent>

namespace korvane {

SecondaryWindow::SecondaryWindow(QWidget *mainWindow, const char *name)
    : QDialog(mainWindow)
    , m_main(mainWindow)
{
    setObjectName(QLatin1String(name));
}

void SecondaryWindow::open()
{
    m_main->setEnabled(false);
    // Disabling a window disables the windows it owns as well; this one must stay usable.
    setEnabled(true);
    show();
}

void SecondaryWindow::hideEvent(QHideEvent *event)
{
    // A minimise hides the window too (spontaneously), but the dialog is still open: only a hide
    // of our own, a close, gives the main window back.
    if (!event->spontaneous()) {
        m_main->setEnabled(true);
    }
    QDialog::hideEvent(event);
}

} // namespace korvane
