/*
 * Supplies the tool-bar icons by picture index 0 to 11. toolIcon() asks the desktop's icon theme
 * for the name at that index and hands it a fallback: the style's standard icon for pictures 0 to
 * 6, or a 24-by-24 line drawing from drawn() for the other pictures and wherever the style's icon
 * is null.
 */
#include "app/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <array>

namespace korvane {

namespace {

constexpr std::array<const char *, 12> kThemeNames{
    "document-new",   "document-open", "document-save", "document-save-as",
    "document-close", "edit-undo",     "edit-redo",     "edit-cut",
    "edit-copy",      "edit-paste",    "edit-find",     "preferences-system",
};

// Simple line drawings for the pictures the style has none of.
QIcon drawn(int picture)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // One grey pen, 1.6 pixels wide, serves every drawing; only the lens handle widens it to 3.
    p.setPen(QPen(QColor(60, 60, 70), 1.6));
    switch (picture) {
    case 7: // cut: two rings and crossed blades
        p.drawEllipse(QRectF(4, 14, 6, 6));
        p.drawEllipse(QRectF(14, 14, 6, 6));
        p.drawLine(QPointF(9, 15), QPointF(17, 3));
        p.drawLine(QPointF(15, 15), QPointF(7, 3));
        break;
    case 8: // copy: two sheets
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 3, 11, 13));
        p.drawRect(QRectF(9, 8, 11, 13));
        break;
    case 9: // paste: a board with a sheet
        p.setBrush(QColor(210, 180, 120));
        p.drawRect(QRectF(4, 4, 14, 17));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 9, 11, 12));
        p.drawRect(QRectF(8, 2, 6, 4));
        break;
    case 10: // find: a lens
        p.drawEllipse(QRectF(3, 3, 12, 12));
        p.setPen(QPen(QColor(60, 60, 70), 3));
        p.drawLine(QPointF(14, 14), QPointF(21, 21));
        break;
    case 11: // settings: a wheel
        // Eight spokes 45 degrees apart, each from radius 5 to 10 around the centre (12, 12); save
        // and restore undo each rotation, so the next spoke turns from zero again.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(12, 12);
            p.rotate(i * 45.0);
            p.drawLine(QPointF(0, 5), QPointF(0, 10));
            p.restore();
        }
        p.drawEllipse(QRectF(6, 6, 12, 12));
        break;
    default: // a sheet
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 3, 14, 18));
        break;
    }
    return QIcon(pixmap);
}

QIcon styleIcon(int picture, const QStyle *style)
{
    switch (picture) {
    case 0:
        return style->standardIcon(QStyle::SP_FileIcon);
    case 1:
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    case 2:
    // Save as shares the save button's picture; only its theme name differs.
    case 3:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    case 4:
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    case 5:
        return style->standardIcon(QStyle::SP_ArrowBack);
    case 6:
        return style->standardIcon(QStyle::SP_ArrowForward);
    default:
        return drawn(picture);
    }
}

} // namespace

QIcon toolIcon(int picture, const QStyle *style)
{
    QIcon fallback = styleIcon(picture, style);
    // A style may give a null icon for a standard pixmap; the drawn picture then stands in.
    if (fallback.isNull()) {
        fallback = drawn(picture);
    }
    // at() throws std::out_of_range for a picture outside 0 to 11.
    return QIcon::fromTheme(QLatin1String(kThemeNames.at(size_t(picture))), fallback);
}

} // namespace korvane
