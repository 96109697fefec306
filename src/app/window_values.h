#pragma once

class QWidget;

namespace korvane {

struct SettingsModel;

// The main window's place, size and show state, from the settings and back. Place and size are the
// window's inside without the frame, as stored; a stored place that would leave the window off
// every screen, or a size larger than the screen, comes back onto a screen.
void loadWindowPlacement(QWidget &window, const SettingsModel &s);
// A minimized or maximized window keeps the normal place last stored, so that it returns there.
void storeWindowPlacement(const QWidget &window, SettingsModel &s);

} // namespace korvane
