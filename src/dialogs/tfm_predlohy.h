#pragma once

#include "dialogs/secondary_window.h"

namespace korvane {

// the templates dialog.
class TfmPredlohy : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit TfmPredlohy(QWidget *mainWindow)
        : SecondaryWindow(mainWindow, "fmPredlohy")
    {}
};

} // namespace korvane
