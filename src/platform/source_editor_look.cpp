/*
 * Exposes the editor's look and key handling by passing each request to the wrapped component, the
 * line-number gutter or the syntax-highlighting object. Font, text and paper colours live in the
 * highlighting object, so changing one re-colours the lexer's styles along with the plain editor;
 * selection, edge and spacing settings go straight to the component. The key methods work on the
 * component's standard command set, matching only the first key of a sequence against each
 * command's primary and alternate key.
 */
#include "platform/source_editor.h"

#include "platform/editor_component.h"
#include "platform/line_number_gutter.h"
#include "platform/syntax_highlighting.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <algorithm>

// The editor's look, its colouring, read-only state and key bindings.

namespace korvane {

void SourceEditor::setReadOnly(bool readOnly)
{
    m_component->setReadOnly(readOnly);
}

bool SourceEditor::isReadOnly() const
{
    return m_component->isReadOnly();
}

QWidget *SourceEditor::viewport() const
{
    return m_component->viewport();
}

QPoint SourceEditor::pointAt(TextPosition position) const
{
    // positionOf gives the byte position and how many virtual spaces past the line end the
    // position lies; those count as widths of a space in the default style, so 3 virtual spaces at
    // 8 pixels each move x by 24.
    int virtualSpace = 0;
    const qsizetype pos = positionOf(position, &virtualSpace);
    const long cell = send(QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_DEFAULT,
                           reinterpret_cast<long>(" "));
    return {int(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos)) + virtualSpace * int(cell),
            int(send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos))};
}

int SourceEditor::gutterPixelWidth() const
{
    return m_gutter->pixelWidth();
}

void SourceEditor::setFont(const QFont &font)
{
    m_highlighting->setEditorFont(font);
}

QFont SourceEditor::font() const
{
    return m_highlighting->editorFont();
}

// Only the text colour changes; the current paper is passed back unchanged, and setPaper mirrors
// this for the paper.
void SourceEditor::setColor(const QColor &text)
{
    m_highlighting->setEditorColors(text, m_highlighting->editorPaper());
}

QColor SourceEditor::color() const
{
    return m_highlighting->editorTextColor();
}

void SourceEditor::setPaper(const QColor &paper)
{
    m_highlighting->setEditorColors(m_highlighting->editorTextColor(), paper);
}

QColor SourceEditor::paper() const
{
    return m_highlighting->editorPaper();
}

void SourceEditor::setSelectionColors(const QColor &text, const QColor &background)
{
    m_component->setSelectionForegroundColor(text);
    m_component->setSelectionBackgroundColor(background);
}

void SourceEditor::setHighlighter(Highlighter highlighter, const ColorSchemes &schemes)
{
    m_highlighting->apply(highlighter, schemes);
    // A new lexer starts with its own properties.
    applyFolding();
}

Highlighter SourceEditor::highlighter() const
{
    return m_highlighting->highlighter();
}

void SourceEditor::setRightEdgeColumn(int column)
{
    // Zero or a negative column turns the guide off, which rightEdgeColumn then reports as 0.
    if (column <= 0) {
        m_component->setEdgeMode(QsciScintilla::EdgeNone);
        return;
    }
    m_component->setEdgeColumn(column);
    m_component->setEdgeMode(QsciScintilla::EdgeLine);
}

int SourceEditor::rightEdgeColumn() const
{
    return m_component->edgeMode() == QsciScintilla::EdgeNone ? 0 : m_component->edgeColumn();
}

void SourceEditor::setRightEdgeColor(const QColor &color)
{
    // An invalid colour leaves the current guide colour as it is.
    if (color.isValid()) {
        m_component->setEdgeColor(color);
    }
}

QColor SourceEditor::rightEdgeColor() const
{
    return m_component->edgeColor();
}

void SourceEditor::setExtraLineSpacing(int pixels)
{
    // Negative input counts as no extra spacing. The odd pixel goes above: 5 pixels give ascent 3
    // and descent 2, which extraLineSpacing adds back to 5.
    const int spacing = std::max(0, pixels);
    // The text stays centred in the taller line.
    m_component->setExtraAscent(spacing - spacing / 2);
    m_component->setExtraDescent(spacing / 2);
}

int SourceEditor::extraLineSpacing() const
{
    return m_component->extraAscent() + m_component->extraDescent();
}

void SourceEditor::setScrollBarsShown(bool shown)
{
    // Both scroll bars are shown or hidden together.
    send(QsciScintillaBase::SCI_SETHSCROLLBAR, shown ? 1 : 0);
    send(QsciScintillaBase::SCI_SETVSCROLLBAR, shown ? 1 : 0);
}

void SourceEditor::releaseKeys(const QList<QKeySequence> &keys)
{
    // A matching primary or alternate key is set to 0, unbinding it from that command; commands
    // bound to other keys keep them.
    for (QsciCommand *c : m_component->standardCommands()->commands()) {
        for (const QKeySequence &k : keys) {
            // An empty sequence has no first key to compare.
            if (k.isEmpty()) {
                continue;
            }
            const int combined = k[0].toCombined();
            if (c->key() == combined) {
                c->setKey(0);
            }
            if (c->alternateKey() == combined) {
                c->setAlternateKey(0);
            }
        }
    }
}

bool SourceEditor::bindsKey(const QKeySequence &key) const
{
    if (key.isEmpty()) {
        return false;
    }
    // As in releaseKeys, only the first key of the sequence counts, and either binding of any
    // standard command matches.
    const int combined = key[0].toCombined();
    const QList<QsciCommand *> commands = m_component->standardCommands()->commands();
    return std::any_of(commands.begin(), commands.end(), [combined](const QsciCommand *c) {
        return c->key() == combined || c->alternateKey() == combined;
    });
}

} // namespace korvane
