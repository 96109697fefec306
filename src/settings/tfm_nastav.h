#pragma once

#include <QDialog>

namespace korvane {

class TF;

// A secondary window that lives for the whole run. It is shown without a modal loop: the command
// that opens it disables the main window, and closing it enables the main window again.
class TfmNastav : public QDialog
{
    Q_OBJECT

public:
    explicit TfmNastav(TF *mainWindow);

    // Disables the main window and shows this one.
    void open();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    TF *m_main;
};

} // namespace korvane
