#pragma once

#include "panels/tool_page.h"

#include <QColor>
#include <QImage>

class QComboBox;
class QFrame;
class QPushButton;

namespace korvane {

// The palette picture: drawn at its natural size from the top-left corner and cut at the edges of
// the 150 x 150 frame, white where it has no pixels. A mouse press of any button anywhere on it
// reports the point pressed.
class PalettePicture : public QWidget
{
    Q_OBJECT

public:
    explicit PalettePicture(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    // The colour of the picture's pixel at `point`, white outside the picture.
    QColor colourAt(QPoint point) const;

Q_SIGNALS:
    void pressed(QPoint point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};

// The colour page: a colour picked from the named colours or from the palette picture, shown on
// a swatch and inserted as "#RRGGBB". The named colours are the toolkit's 113 names, in its order;
// the system colours and colour roles among them give the colour they have in the program's
// palette, "clNone" the window colour and "clDefault" the window text colour.
class ColoursPage : public ToolPage
{
    Q_OBJECT

public:
    explicit ColoursPage(const WindowServices &services, QWidget *parent = nullptr);

    std::pair<QWidget *, QWidget *> focusControls() const override;

    // "#" and the red, green and blue parts of the current colour, two upper-case hex digits each.
    static QString colourText(const QColor &colour);
    // The colour a named entry of clxFarba gives.
    QColor namedColour(int index) const;

    QColor currentColour() const { return m_colour; }
    void setCurrentColour(const QColor &colour);
    void PickPaletteColour(QPoint point);
    // Asks for a picture and loads it as the palette; a file that is no picture raises
    // EInvalidGraphic and keeps the palette as it was.
    void LoadPalette();
    // Loads `path` as the palette picture; EInvalidGraphic when it cannot be read as one.
    void loadPaletteFile(const QString &path);
    void InsertColour();

    QComboBox *clxFarba = nullptr;
    QFrame *pnlFarby = nullptr;
    PalettePicture *imgFarby = nullptr;
    QPushButton *btnNacitatPaletu = nullptr;
    QFrame *clbFarba = nullptr;
    QPushButton *btnVlozitFarbu = nullptr;

private:
    QColor m_colour = Qt::black;
};

} // namespace korvane
