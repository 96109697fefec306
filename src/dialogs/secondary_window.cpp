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
    m_main->setEnabled(true);
    QDialog::hideEvent(event);
}

} // namespace korvane
