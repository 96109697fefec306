#pragma once

#include "core/settings/color_scheme.h"

#include <QColor>
#include <QFont>
#include <QObject>

#include <array>
#include <memory>

class QsciLexer;
class QsciScintilla;

namespace korvane {

class EmbeddedCss;

// Colours an editor by one of the four colouring schemes, or not at all. Every token attribute
// of a scheme is bound to the lexer styles that show that kind of token; every style is drawn in
// the editor's own font, and a colour of clNone (or one that names no colour) shows the editor's
// own text or background colour.
//
// Struck-out tokens, and underlined tokens of the styles that also hold the blanks between words,
// are drawn with indicators on the lines in view, refreshed as the view scrolls or the text
// changes; the work follows the size of the view, not of the document.
//
// Lives as a child of the component and owns its lexers through it; the SourceEditor that holds
// the component is its one user. While a lexer is set the component ignores its own font and
// colour setters, so the editor's font and colours go through setEditorFont() and
// setEditorColors(), which reach the lexer's styles.
class SyntaxHighlighting : public QObject
{
    Q_OBJECT

public:
    // Takes the editor's current font and colours as its own.
    explicit SyntaxHighlighting(QsciScintilla *editor);
    ~SyntaxHighlighting() override;

    void setEditorFont(const QFont &font);
    void setEditorColors(const QColor &text, const QColor &paper);
    const QFont &editorFont() const { return m_font; }
    const QColor &editorTextColor() const { return m_text; }
    const QColor &editorPaper() const { return m_paper; }

    // Puts a colouring on the editor: None removes the lexer; the others set the language's lexer
    // and colour it by `schemes` (a PHP file also uses the HTML and JavaScript schemes for its HTML
    // parts, a page the JavaScript scheme for its scripts).
    void apply(Highlighter highlighter, const ColorSchemes &schemes);
    Highlighter highlighter() const { return m_highlighter; }
    const ColorSchemes &schemes() const { return m_schemes; }
    // The lexer in use, or nullptr.
    QsciLexer *lexer() const;
    // The font a style is drawn in, bold and italic included (the component keeps bold in a
    // form it cannot give back).
    QFont styleFont(int style) const;

    // Colours the style sheets of a page in view, and redraws the strike-out and word underlines
    // of the lines in view.
    void refreshDecorations();
    // The text changes from `position` on (told before the change).
    void textChanging(long position);
    int strikeIndicator() const { return m_strikeIndicator; }
    int underlineIndicator() const { return m_underlineIndicator; }

private:
    struct Decoration
    {
        bool strike = false;
        bool underline = false;
        bool wordsOnly = false; // the style also holds the blanks between the words
        int color = 0;          // 0xBBGGRR
    };

    struct ViewRange
    {
        long start;
        long end;
    };

    // The lines in view, as far as they are coloured.
    ViewRange colouredView();
    QsciLexer *lexerFor(Highlighter highlighter);
    void colourLexer(QsciLexer *lexer, Highlighter highlighter, const ColorSchemes &schemes);
    void removeLexer();
    void reapply();
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;

    QsciScintilla *m_editor;
    std::array<QsciLexer *, 5> m_lexers{};
    Highlighter m_highlighter = Highlighter::None;
    bool m_applied = false; // the styles show m_highlighter, m_schemes and the editor's look
    ColorSchemes m_schemes;
    QFont m_font;
    QColor m_text;
    QColor m_paper;
    std::array<Decoration, 256> m_decorations{};
    bool m_anyDecoration = false;
    bool m_decorated = false;
    bool m_refreshing = false;
    // The view was not all coloured at the last refresh; where colouring had got to then.
    bool m_viewShortOfColour = false;
    long m_colouredAtRefresh = 0;
    int m_strikeIndicator = -1;
    int m_underlineIndicator = -1;
    std::unique_ptr<EmbeddedCss> m_embeddedCss;
};

} // namespace korvane
