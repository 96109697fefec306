/*
 * Implements the colour page: a named-colour box, a palette picture inside a white 150 x 150
 * frame, a swatch of the current colour, and buttons that load a palette and insert the colour.
 * m_colour is the one current colour. Choosing a name and pressing on the picture both go through
 * setCurrentColour, which repaints the swatch and its tooltip, and InsertColour writes that colour
 * as colourText. A palette pick also looks for a named colour with the same RGB value, so the name
 * box follows the pick. Loading a palette replaces only the picture, and a failed load throws
 * before changing it.
 */
#include "panels/colours_page.h"

#include "core/errors/errors.h"
#include "core/settings/color_text.h"
#include "platform/colors.h"
#include "platform/prompts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int kPaletteSize = 150;

// A 14 x 14 icon filled with the colour. The one-pixel rectangle from 0 to 13 lands on the
// outermost pixels and outlines the icon in black.
QIcon swatch(const QColor &colour)
{
    QPixmap picture(14, 14);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 13, 13);
    return QIcon(picture);
}

void showColour(QFrame *frame, const QColor &colour)
{
    // The swatch is coloured through a style sheet built from the colour's name, and its tooltip
    // shows the upper-case text that InsertColour would insert.
    frame->setStyleSheet(
        QStringLiteral("QFrame { background: %1; border: 1px solid black; }").arg(colour.name()));
    frame->setToolTip(ColoursPage::colourText(colour));
}

} // namespace

PalettePicture::PalettePicture(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kPaletteSize, kPaletteSize);
    setCursor(Qt::UpArrowCursor);
}

void PalettePicture::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

QColor PalettePicture::colourAt(QPoint point) const
{
    // White for no picture, for a point beyond the picture, and for a point beyond the widget. A
    // picture larger than 150 x 150 is never read past the widget's edge.
    if (m_picture.isNull() || !m_picture.rect().contains(point) || !rect().contains(point)) {
        return Qt::white;
    }
    // Converted to RGB so that it compares directly with the named colours in PickPaletteColour.
    return QColor(m_picture.pixel(point)).toRgb();
}

void PalettePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The white fill shows wherever a smaller picture leaves the widget uncovered.
    painter.fillRect(rect(), Qt::white);
    if (!m_picture.isNull()) {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
}

void PalettePicture::mousePressEvent(QMouseEvent *event)
{
    // No button is checked, so any mouse button picks a colour.
    Q_EMIT pressed(event->position().toPoint());
}

ColoursPage::ColoursPage(const WindowServices &services, QWidget *parent)
    : ToolPage(services, parent)
{
    setObjectName(QStringLiteral("tbsFarby"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    clxFarba = new QComboBox(this);
    clxFarba->setObjectName(QStringLiteral("clxFarba"));
    clxFarba->setMaxVisibleItems(16);
    // The item index equals the index into colorIdentifiers, which is how namedColour(index) finds
    // an entry's colour.
    for (int i = 0; i < int(colorIdentifiers().size()); ++i) {
        clxFarba->addItem(swatch(namedColour(i)),
                          QString::fromLatin1(colorIdentifiers()[size_t(i)].name));
    }
    // The box starts with no name shown, while the current colour starts as black.
    clxFarba->setCurrentIndex(-1);

    pnlFarby = new QFrame(this);
    pnlFarby->setObjectName(QStringLiteral("pnlFarby"));
    pnlFarby->setFixedSize(kPaletteSize, kPaletteSize);
    pnlFarby->setAutoFillBackground(true);
    QPalette white = pnlFarby->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnlFarby->setPalette(white);
    // The picture is a child of the white frame, placed at its top-left corner and given the same
    // fixed size.
    imgFarby = new PalettePicture(pnlFarby);
    imgFarby->setObjectName(QStringLiteral("imgFarby"));

    btnNacitatPaletu = new QPushButton(QStringLiteral("Načítať paletu..."), this);
    btnNacitatPaletu->setObjectName(QStringLiteral("btnNacitatPaletu"));
    clbFarba = new QFrame(this);
    clbFarba->setObjectName(QStringLiteral("clbFarba"));
    clbFarba->setFixedHeight(24);
    btnVlozitFarbu = new QPushButton(QStringLiteral("Vložiť farbu"), this);
    btnVlozitFarbu->setObjectName(QStringLiteral("btnVlozitFarbu"));
    showColour(clbFarba, m_colour);

    column->addWidget(clxFarba);
    column->addWidget(pnlFarby, 0, Qt::AlignHCenter);
    column->addWidget(btnNacitatPaletu);
    column->addWidget(clbFarba);
    column->addWidget(btnVlozitFarbu);
    column->addStretch(1);

    // activated fires only on a user's choice, not on the setCurrentIndex call in
    // PickPaletteColour, so a palette pick does not feed back into a named-colour choice.
    connect(clxFarba, &QComboBox::activated, this, [this](int index) {
        guarded([this, index] { setCurrentColour(namedColour(index)); });
    });
    connect(imgFarby, &PalettePicture::pressed, this,
            [this](QPoint point) { guarded([this, point] { PickPaletteColour(point); }); });
    connectGuarded(btnNacitatPaletu, [this] { LoadPalette(); });
    connectGuarded(btnVlozitFarbu, [this] { InsertColour(); });

    // The default palette beside the program; without it the page starts with the white frame.
    const QString defaultPalette = programPath(QStringLiteral("palettes/default.jpg"));
    // Run through the guard, so an unreadable default palette is reported there instead of
    // escaping the constructor.
    if (QFileInfo(defaultPalette).isFile()) {
        guarded([this, defaultPalette] { loadPaletteFile(defaultPalette); });
    }
}

std::pair<QWidget *, QWidget *> ColoursPage::focusControls() const
{
    return {btnNacitatPaletu, btnVlozitFarbu};
}

QString ColoursPage::colourText(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    // The field width 2 and '0' fill pad each part, and toUpper raises the hex letters; for
    // example red 255, green 0, blue 16 gives "#FF0010".
    return QStringLiteral("#%1%2%3")
        .arg(rgb.red(), 2, 16, QLatin1Char('0'))
        .arg(rgb.green(), 2, 16, QLatin1Char('0'))
        .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor ColoursPage::namedColour(int index) const
{
    // An index out of range, including -1, returns the current colour unchanged.
    if (index < 0 || index >= int(colorIdentifiers().size())) {
        return m_colour;
    }
    const ColorValue value = colorIdentifiers()[size_t(index)].value;
    if (value == colors::clNone) {
        return editorBackgroundColor(value, palette());
    }
    if (value == colors::clDefault) {
        return editorTextColor(value, palette());
    }
    const QColor colour = colorFromValue(value, palette());
    // A value with no valid colour falls back to black.
    return colour.isValid() ? colour : QColor(Qt::black);
}

void ColoursPage::setCurrentColour(const QColor &colour)
{
    // Stored as RGB so the rgb() comparisons against the named colours are like for like.
    m_colour = colour.toRgb();
    showColour(clbFarba, m_colour);
}

void ColoursPage::PickPaletteColour(QPoint point)
{
    setCurrentColour(imgFarby->colourAt(point));
    // The name box shows the picked colour's name, or none: never the name of an older pick.
    int named = -1;
    // The first named colour with the same RGB value wins, and the loop stops as soon as one is
    // found.
    for (int i = 0; i < clxFarba->count() && named < 0; ++i) {
        if (namedColour(i).rgb() == m_colour.rgb()) {
            named = i;
        }
    }
    clxFarba->setCurrentIndex(named);
}

void ColoursPage::LoadPalette()
{
    // The texts in force, the catalogue's own where a language file lacks them.
    FileDialogSpec dialog;
    dialog.title =
        services().elementText(ElementWindow::Main, "dlgNacitatPaletu", ElementTextKind::Title);
    dialog.filter =
        services().elementText(ElementWindow::Main, "dlgNacitatPaletu", ElementTextKind::Filter);
    dialog.folder = programPath(QStringLiteral("palettes"));
    const std::optional<QStringList> chosen = prompts().openFiles(dialog);
    // A cancelled or empty choice leaves the palette as it is; of several chosen files only the
    // first is loaded.
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    loadPaletteFile(chosen->first());
}

void ColoursPage::loadPaletteFile(const QString &path)
{
    QImageReader reader(path);
    // Orientation metadata is ignored, so the pixels are used as stored and a pressed point maps
    // to the stored pixel.
    reader.setAutoTransform(false);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        throw EInvalidGraphic(QStringLiteral("%1: %2").arg(path, reader.errorString()));
    }
    imgFarby->setPicture(picture);
}

void ColoursPage::InsertColour()
{
    // The current colour is inserted even if none was ever picked, which gives "#000000" for the
    // starting black.
    insertAtCursor(colourText(m_colour));
}

} // namespace korvane
