#pragma once

#include <QDialog>

namespace korvane {

// A window that lives for the whole run beside the main window. It is shown without a modal
// loop: open() disables the main window, and closing or hiding this one, however it happens,
// enables the main window again; a minimise does not.
class SecondaryWindow : public QDialog
{
    Q_OBJECT

public:
    // `mainWindow` is the program's main window: disabled while this one is open.
    SecondaryWindow(QWidget *mainWindow, const char *name);

    void open() override;

protected:
    void hideEvent(QHideEvent *event) override;
    QWidget *mainWindow() const { return m_main; }

private:
    QWidget *m_main;
};

} // namespace korvane
