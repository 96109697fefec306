#pragma once

#include "dialogs/secondary_window.h"

namespace korvane {

// the insert dialog.
class TfmVkladat : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit TfmVkladat(QWidget *mainWindow)
        : SecondaryWindow(mainWindow, "fmVkladat")
    {}
};

} // namespace korvane
