#pragma once

#include "core/settings/color_text.h"

#include <QColor>
#include <QPalette>

namespace korvane {

// The real colour of a settings colour value: RGB values as they are, system colours and palette
// roles through `palette` (the application's palette by default). clNone, clDefault and numbers
// that name no colour give an invalid QColor: the caller shows its own colour then.
QColor colorFromValue(ColorValue value, const QPalette &palette);
QColor colorFromValue(ColorValue value);

// The RGB value of a colour, as a colour dialog's choice is stored; an invalid colour is clNone.
ColorValue valueFromColor(const QColor &color);

} // namespace korvane
