#pragma once

#include <QColor>
#include <QObject>

class QsciScintilla;

namespace korvane {

// The band left of an editor's text that holds the line numbers (the editor's first margin).
// Widths are in pixels, digits count the places of a line number. With automatic width the gutter
// is at least width() wide and grows so that the digits fit, and the digits grow with the highest
// line number; without it the gutter keeps width() and numbers may be cut. Numbering from 0 or
// with leading zeros goes through per-line margin texts kept only for the visible lines, so no
// setting costs in proportion to the document on a key or a caret move.
//
// The editor tells the gutter when its text changed (textChanged, linesReplaced); the gutter
// follows scrolling and resizing itself.
class LineNumberGutter : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        bool visible = true;
        bool numbers = true;
        int width = 50; // negative counts as 0
        int digits = 3; // brought into the range of the digits setting
        bool autoSize = true;
        bool fromZero = false;
        bool leadingZeros = false;
    };

    // Takes the editor's first margin as a number margin; the editor outlives the gutter.
    explicit LineNumberGutter(QsciScintilla &editor);

    // Every setting at once, the margin laid out once.
    void setSettings(Settings settings);
    void setVisible(bool visible);
    bool isVisible() const { return m_settings.visible; }
    // An invalid colour keeps the current one.
    void setColor(const QColor &color);
    QColor color() const; // as the component draws it
    void setNumbersVisible(bool visible);
    bool numbersVisible() const { return m_settings.numbers; }
    void setWidth(int pixels); // negative counts as 0
    int width() const { return m_settings.width; }
    void setDigits(int digits); // brought into the range of the digits setting
    int digits() const { return m_settings.digits; }
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_settings.autoSize; }
    void setFromZero(bool fromZero);
    bool fromZero() const { return m_settings.fromZero; }
    void setLeadingZeros(bool leadingZeros);
    bool leadingZeros() const { return m_settings.leadingZeros; }
    // The width the gutter has now, in pixels (0 when hidden).
    int pixelWidth() const;
    // Whether the component draws its own numbers (from 1, unpadded) rather than our texts.
    bool drawsOwnNumbers() const;
    // The number shown beside `line` (from 1) as the component holds it: its own number or the
    // text made for the line; empty without numbers, or for a line not yet in view.
    QString numberText(int line) const;

    // After an edit: the width follows the line count, the visible numbers the lines.
    void textChanged();
    // Lines were removed or replaced, possibly without the line count changing: every visible
    // number is made again at the next textChanged() or view change.
    void linesReplaced() { m_textsStale = true; }
    // Sizes the gutter again, as after a change of the editor's font.
    void refresh();
    // Gives the visible lines their numbers when the view or the line count changed.
    void viewChanged() { refreshTexts(false); }

private:
    // Sets the width from the settings and the line count, then the visible numbers; with
    // `force` even when the digits needed did not change.
    void updateWidth(bool force);
    // Chooses the kind of margin for the settings and sizes it again.
    void apply();
    // Whether numbers are drawn as margin texts instead of the component's own numbers.
    bool numbersAsText() const;
    void refreshTexts(bool force);
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;

    // What the number texts were last made for; a change of any means the visible texts are stale.
    struct TextsView
    {
        int firstLine = -1;
        int lastLine = -1;
        int lineCount = -1;
        int digits = -1;
    };

    QsciScintilla &m_editor;
    Settings m_settings;
    int m_shownDigits = 0;
    TextsView m_texts;
    bool m_textsStale = false;
};

} // namespace korvane
