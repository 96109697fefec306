#pragma once

#include "core/settings/color_text.h"

#include <QPushButton>

#include <functional>
#include <optional>

namespace korvane {

// A caption as it reads, without its shortcut mark ("&&" stays one "&"), trimmed.
QString withoutShortcutMark(QString caption);

// A button that shows a colour of the settings and, when clicked, asks for another one. The
// colour is a settings colour value, so system colours and "no colour" keep what they are until
// the user picks an RGB colour.
class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    // Asks the user for a colour, starting at the given one, in a dialog titled with what the
    // colour is for; nullopt when cancelled.
    using Chooser = std::function<std::optional<ColorValue>(ColorValue, const QString &title)>;

    explicit ColorButton(QWidget *parent = nullptr);

    ColorValue color() const { return m_color; }
    // Emits colorChanged() only when the colour differs from the one shown.
    void setColor(ColorValue color);
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    // What a click does: asks through the chooser and takes the answer.
    void chooseColor();
    // What the colour is for: the button's accessible name, else the text of its label.
    QString title() const;

Q_SIGNALS:
    void colorChanged(ColorValue color);

private:
    void showColor();

    ColorValue m_color = colors::clNone;
    Chooser m_chooser;
};

} // namespace korvane
