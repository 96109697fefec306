#pragma once

class QString;
class QWidget;

namespace korvane::testing_support {

// Types text into a widget with real key events; a line end is the Return key.
void typeText(QWidget *widget, const QString &text);

} // namespace korvane::testing_support
