#pragma once

#include "core/settings/color_scheme.h"
#include "core/settings/color_text.h"

#include <QColor>
#include <QPalette>

namespace korvane {

// The real colour of a settings colour value: RGB values as they are, system colours and palette
// roles through `palette` (the application's palette by default). clNone, clDefault and numbers
// that name no colour give an invalid QColor: the caller shows its own colour then.
QColor colorFromValue(ColorValue value, const QPalette &palette);
QColor colorFromValue(ColorValue value);

// The colours of the editor's text and of its background. A value with no colour of its own
// (clDefault, clNone, a number that names no colour) falls back to the window text colour and the
// window colour, so the text never vanishes into an unset background.
QColor editorTextColor(ColorValue value, const QPalette &palette);
QColor editorTextColor(ColorValue value);
QColor editorBackgroundColor(ColorValue value, const QPalette &palette);
QColor editorBackgroundColor(ColorValue value);

// Whether a colour is darker than mid-grey: a background light text is read on.
bool isDarkColor(const QColor &color);
// Whether a palette draws dark text fields (its base colour is dark).
bool isDarkPalette(const QPalette &palette);

// The palette that the system colours of an editor coloured by `set` stand for: the desktop's,
// unless the set is made for the other kind of background (light colours on a dark desktop, or
// dark ones on a light desktop); then a plain palette of that kind.
QPalette paletteForSchemeSet(SchemeSet set, const QPalette &desktop);

// The RGB value of a colour, as a colour dialog's choice is stored; an invalid colour is clNone.
ColorValue valueFromColor(const QColor &color);

} // namespace korvane
