/*
 * Moves the main window's geometry and show state between the widget and SettingsModel. Loading
 * sets the normal geometry first, brought onto the available screens, and then maximizes; storing
 * records the state and updates the geometry fields only while the window is normal.
 */
#include "app/window_values.h"

#include "core/settings/settings_model.h"
#include "core/settings/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace korvane {

void loadWindowPlacement(QWidget &window, const SettingsModel &s)
{
    // The normal placement first, so that un-maximizing returns to it.
    if (s.windowWidth > 0 && s.windowHeight > 0) {
        QList<QRect> screens;
        for (const QScreen *screen : QGuiApplication::screens()) {
            screens.append(screen->availableGeometry());
        }
        window.setGeometry(placementOnScreens(
            QRect(s.windowLeft, s.windowTop, s.windowWidth, s.windowHeight), screens));
    }
    if (s.windowState == WindowShowState::Maximized) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}

void storeWindowPlacement(const QWidget &window, SettingsModel &s)
{
    const Qt::WindowStates state = window.windowState();
    // Minimized is tested first, so a window that is both minimized and maximized is stored as
    // Minimized.
    s.windowState = state & Qt::WindowMinimized   ? WindowShowState::Minimized
                    : state & Qt::WindowMaximized ? WindowShowState::Maximized
                                                  : WindowShowState::Normal;
    if (s.windowState == WindowShowState::Normal) {
        // The inside's place, as setGeometry() takes it back: the window does not creep.
        const QRect inside = window.geometry();
        s.windowWidth = inside.width();
        s.windowHeight = inside.height();
        s.windowLeft = inside.x();
        s.windowTop = inside.y();
    }
}

} // namespace korvane
