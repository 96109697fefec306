/*
 * Centres a secondary window over its owner, and gives the owner back the front of the screen and
 * the focus when such a window closes. Both functions only move, raise or focus the widgets they
 * are given.
 */
#include "dialogs/dialog_placement.h"

#include <QScreen>
#include <QWidget>

namespace korvane {

void centreOver(QWidget *dialog, const QWidget *owner)
{
    QRect area;
    // A visible owner's frame is the area to centre on; otherwise the work area of the dialog's
    // own screen is used; with neither, the dialog stays where it is.
    if (owner && owner->isVisible()) {
        area = owner->frameGeometry();
    } else if (const QScreen *screen = dialog->screen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    // The frame geometry includes the title bar and borders, so the whole window is centred, and
    // move() takes that same outer top-left corner.
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(area.center());
    dialog->move(frame.topLeft());
}

void bringToFront(QWidget *owner, QWidget *focus)
{
    if (!owner) {
        return;
    }
    if (owner->isMinimized()) {
        // Only the minimized bit is cleared, so a window that was maximized before it was
        // minimized comes back maximized.
        owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
    }
    owner->raise();
    owner->activateWindow();
    if (focus) {
        focus->setFocus();
    }
}

} // namespace korvane
