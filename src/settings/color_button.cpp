/*
 * Shows a ColorButton's colour as a framed swatch icon and, on a click, asks the injected chooser
 * for a new colour. The chooser's title comes from the button's accessible name, else from the
 * label whose buddy it is.
 */
#include "settings/color_button.h"

#include "platform/colors.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace korvane {

namespace {

constexpr int kSwatchWidth = 40;
constexpr int kSwatchHeight = 14;

} // namespace

QString withoutShortcutMark(QString caption)
{
    // Escaped ampersands are parked as \x01 so that removing the single marks spares them, then
    // they become one '&' again: "Save && &Exit" gives "Save & Exit".
    caption.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&')).trimmed();
}

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setIconSize(QSize(kSwatchWidth, kSwatchHeight));
    connect(this, &QPushButton::clicked, this, [this] { chooseColor(); });
    showColor();
}

void ColorButton::setColor(ColorValue color)
{
    // An unchanged colour neither redraws the swatch nor emits colorChanged().
    if (color == m_color) {
        return;
    }
    m_color = color;
    showColor();
    Q_EMIT colorChanged(color);
}

void ColorButton::chooseColor()
{
    if (!m_chooser) {
        return;
    }
    if (const std::optional<ColorValue> chosen = m_chooser(m_color, title())) {
        setColor(*chosen);
    }
}

QString ColorButton::title() const
{
    if (!accessibleName().isEmpty()) {
        return accessibleName();
    }
    for (const QLabel *label : window()->findChildren<QLabel *>()) {
        if (label->buddy() == this) {
            return withoutShortcutMark(label->text());
        }
    }
    return {};
}

void ColorButton::showColor()
{
    QPixmap swatch(kSwatchWidth, kSwatchHeight);
    const QColor shown = colorFromValue(m_color);
    // A value that colorFromValue cannot turn into a valid QColor fills with the palette's button
    // colour and is crossed by the diagonal below.
    swatch.fill(shown.isValid() ? shown : palette().color(QPalette::Button));
    QPainter p(&swatch);
    p.setPen(palette().color(QPalette::WindowText));
    if (!shown.isValid()) {
        // No colour of its own: the editor's colour shows through.
        p.drawLine(0, kSwatchHeight - 1, kSwatchWidth - 1, 0);
    }
    p.drawRect(0, 0, kSwatchWidth - 1, kSwatchHeight - 1);
    p.end();
    setIcon(QIcon(swatch));
    setToolTip(ColorToText(m_color));
}

} // namespace korvane
