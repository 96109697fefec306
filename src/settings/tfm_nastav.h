#pragma once

#include "dialogs/secondary_window.h"

namespace korvane {

// the settings dialog.
class TfmNastav : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit TfmNastav(QWidget *mainWindow)
        : SecondaryWindow(mainWindow, "fmNastav")
    {}
};

} // namespace korvane
