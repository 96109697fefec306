/*
 * Drives the editor's first margin in one of two ways. It is either the component's own number
 * margin or a right-justified text margin holding numbers for the visible lines only. Every setter
 * stores its value and calls apply(), which chooses the margin type, forgets the cached view and
 * calls updateWidth(true). updateWidth sizes the margin from the digits needed, then refreshTexts
 * rewrites texts only when the visible range, line count or digits moved. The editor's UI-update
 * signal feeds viewChanged, so scrolling and resizing refresh the texts without a call from
 * outside.
 */
#include "platform/line_number_gutter.h"

#include "core/settings/settings_model.h"
#include "platform/component_reads.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace korvane {

namespace {

// Room around the digits under automatic width, besides one spare digit.
constexpr int kPadding = 10;
// Index 0, the editor's first margin.
constexpr int kMargin = 0;

} // namespace

LineNumberGutter::LineNumberGutter(QsciScintilla &editor)
    : m_editor(editor)
{
    m_editor.setMarginType(kMargin, QsciScintilla::NumberMargin);
    m_editor.setMarginLineNumbers(kMargin, true);
    // Fires on scrolls, resizes and caret moves; refreshTexts returns at once when the view is
    // unchanged, so this stays cheap.
    connect(&m_editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { viewChanged(); });
    updateWidth(true);
}

long LineNumberGutter::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return sendCounted(m_editor, message, wParam, lParam);
}

void LineNumberGutter::textChanged()
{
    updateWidth(false);
}

void LineNumberGutter::refresh()
{
    updateWidth(true);
}

void LineNumberGutter::updateWidth(bool force)
{
    const int lines = m_editor.lines();
    // The highest number shown: 1000 lines counted from zero end at 999 and need 3 digits, counted
    // from 1 they end at 1000 and need 4.
    const int highest = m_settings.fromZero ? lines - 1 : lines;
    int digits = m_settings.digits;
    if (m_settings.autoSize) {
        // The setting is a floor: with 3 digits set and 12345 lines, 5 are used.
        digits = std::max(digits, int(QString::number(highest).size()));
    }
    // Re-measured only when the digit count changes, so an ordinary edit costs no width call
    // unless forced.
    if (force || digits != m_shownDigits) {
        m_shownDigits = digits;
        int width = 0;
        if (m_settings.visible) {
            width = m_settings.width;
            if (m_settings.autoSize && m_settings.numbers) {
                // One spare digit of nines measured in the line-number style: for 3 digits the
                // text "9999".
                const QByteArray widest(digits + 1, '9');
                const int needed =
                    int(send(QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_LINENUMBER,
                             reinterpret_cast<long>(widest.constData())));
                // The configured width stays the minimum; the padding is added only to the
                // measured width.
                width = std::max(width, needed + kPadding);
            }
        }
        m_editor.setMarginWidth(kMargin, width);
    }
    refreshTexts(force);
}

bool LineNumberGutter::numbersAsText() const
{
    return m_settings.visible && m_settings.numbers &&
           (m_settings.fromZero || m_settings.leadingZeros);
}

void LineNumberGutter::refreshTexts(bool force)
{
    if (!numbersAsText()) {
        return;
    }
    const int lines = m_editor.lines();
    const long firstVisible = send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    // Visible lines are display lines, which differ from document lines under folding or wrapping,
    // so both ends are mapped back to document lines.
    const int first = int(send(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, firstVisible));
    // One line more than fits, for the partly shown line at the bottom.
    const int last = std::min(
        lines - 1, int(send(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
                            firstVisible + send(QsciScintillaBase::SCI_LINESONSCREEN) + 1)));
    const TextsView view{first, last, lines, m_shownDigits};
    // Skips the rewrite when nothing the texts depend on moved; linesReplaced() sets m_textsStale
    // to force it.
    if (!force && !m_textsStale && view.firstLine == m_texts.firstLine &&
        view.lastLine == m_texts.lastLine && view.lineCount == m_texts.lineCount &&
        view.digits == m_texts.digits) {
        return;
    }
    m_texts = view;
    m_textsStale = false;
    const int offset = m_settings.fromZero ? 0 : 1;
    for (int line = first; line <= last; ++line) {
        QByteArray number = QByteArray::number(line + offset);
        if (m_settings.leadingZeros && number.size() < m_shownDigits) {
            number.prepend(QByteArray(m_shownDigits - number.size(), '0'));
        }
        send(QsciScintillaBase::SCI_MARGINSETTEXT, line,
             reinterpret_cast<long>(number.constData()));
        // Gives the text the line-number style so it looks like the component's own numbers.
        send(QsciScintillaBase::SCI_MARGINSETSTYLE, line, QsciScintillaBase::STYLE_LINENUMBER);
    }
}

void LineNumberGutter::apply()
{
    // The component's own numbers always count from 1 without padding; anything else, and a
    // gutter without numbers, is a right-justified text margin in the same style.
    const bool ownNumbers = m_settings.numbers && !numbersAsText();
    // Read from the editor, so the check compares against what is really set.
    const bool wasOwnNumbers = m_editor.marginType(kMargin) == QsciScintilla::NumberMargin;
    // Clears every margin text when the kind changes or numbers are off; with numbers off
    // refreshTexts writes nothing, so the margin stays empty.
    if (ownNumbers != wasOwnNumbers || !m_settings.numbers) {
        send(QsciScintillaBase::SCI_MARGINTEXTCLEARALL);
        m_editor.setMarginType(kMargin, ownNumbers ? QsciScintilla::NumberMargin
                                                   : QsciScintilla::TextMarginRightJustified);
    }
    // Forgets the last view so refreshTexts cannot skip the texts after a change of kind or
    // format.
    m_texts = {};
    updateWidth(true);
}

void LineNumberGutter::setSettings(Settings settings)
{
    // Negative widths become 0 and digits are clamped before anything is applied, matching the
    // single setters.
    settings.width = std::max(0, settings.width);
    settings.digits = kLineNumberDigitsRange.clamp(settings.digits);
    m_settings = settings;
    apply();
}

void LineNumberGutter::setVisible(bool visible)
{
    m_settings.visible = visible;
    apply();
}

void LineNumberGutter::setColor(const QColor &color)
{
    if (color.isValid()) {
        m_editor.setMarginsBackgroundColor(color);
    }
}

void LineNumberGutter::setNumbersVisible(bool visible)
{
    m_settings.numbers = visible;
    apply();
}

void LineNumberGutter::setWidth(int pixels)
{
    m_settings.width = std::max(0, pixels);
    apply();
}

void LineNumberGutter::setDigits(int digits)
{
    m_settings.digits = kLineNumberDigitsRange.clamp(digits);
    apply();
}

void LineNumberGutter::setAutoSize(bool autoSize)
{
    m_settings.autoSize = autoSize;
    apply();
}

void LineNumberGutter::setFromZero(bool fromZero)
{
    m_settings.fromZero = fromZero;
    apply();
}

void LineNumberGutter::setLeadingZeros(bool leadingZeros)
{
    m_settings.leadingZeros = leadingZeros;
    apply();
}

int LineNumberGutter::pixelWidth() const
{
    return m_editor.marginWidth(kMargin);
}

QColor LineNumberGutter::color() const
{
    const long bgr = send(QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_LINENUMBER);
    // The component returns colours as 0xBBGGRR, with red in the low byte.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

bool LineNumberGutter::drawsOwnNumbers() const
{
    return m_editor.marginType(kMargin) == QsciScintilla::NumberMargin;
}

QString LineNumberGutter::numberText(int line) const
{
    if (!m_settings.visible || !m_settings.numbers) {
        return {};
    }
    if (drawsOwnNumbers()) {
        // The own margin counts from 1, so the number is the argument itself.
        return QString::number(line);
    }
    // Margin texts are indexed from 0 while `line` counts from 1.
    const auto index = static_cast<unsigned long>(line - 1);
    const long length = m_editor.SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, index,
                                               static_cast<void *>(nullptr));
    // The first call, with a null buffer, returns only the length; the second fills a buffer of
    // that size.
    QByteArray text(int(length), '\0');
    m_editor.SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, index,
                           static_cast<void *>(text.data()));
    return QString::fromUtf8(text);
}

} // namespace korvane
