#include "platform/syntax_highlighting.h"

#include "platform/colors.h"
#include "platform/component_reads.h"
#include "platform/embedded_css.h"
#include "platform/lexer_css.h"
#include "platform/lexer_html.h"
#include "platform/lexer_javascript.h"
#include "platform/lexer_php.h"

#include "core/text/css_tokens.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace korvane {

namespace {

using K = TokenKind;
using H = Highlighter;

// Which attribute of which scheme colours a lexer style.
struct StyleBinding
{
    int style;
    H scheme;
    K kind;
    bool wordsOnly = false; // the style holds blanks too: no underline or strike-out on them
};

struct StyleRange
{
    int first;
    int last;
    K kind;
};

void bindRange(std::vector<StyleBinding> &out, H scheme, std::initializer_list<StyleRange> ranges)
{
    for (const StyleRange &r : ranges) {
        for (int s = r.first; s <= r.last; ++s) {
            out.push_back({s, scheme, r.kind});
        }
    }
}

// Markup of a page, with its client-side scripts coloured by the JavaScript scheme. Server-side
// sections are the HTML scheme's "Asp", except PHP in a PHP file (bound by the caller).
void bindMarkup(std::vector<StyleBinding> &out)
{
    out.push_back({0, H::Html, K::Text, true});
    bindRange(out, H::Html,
              {
                  {1, 1, K::ReservedWord},      // known tag
                  {2, 2, K::UnknownWord},       // unknown tag
                  {3, 4, K::Identifier},        // attribute, unknown attribute
                  {5, 7, K::Value},             // number, quoted values
                  {8, 8, K::Symbol},            // "=" and the rest inside a tag
                  {9, 9, K::Comment},           //
                  {10, 10, K::EscapeAmpersand}, // entity
                  {11, 11, K::Identifier},      // the slash of "/>"
                  {12, 14, K::ReservedWord},    // XML declaration, script tag
                  {15, 16, K::Asp},             // ASP delimiters
                  {17, 17, K::Text},            // CDATA
                  {19, 19, K::Value},           // unquoted value
                  {20, 20, K::Comment},         // ASP X-code comment
                  {21, 23, K::ReservedWord},    // <!DOCTYPE ...>
                  {24, 25, K::Value},           //
                  {26, 26, K::UnknownWord},     //
                  {27, 28, K::EscapeAmpersand}, //
                  {29, 30, K::Comment},         //
                  {31, 31, K::ReservedWord},    //
                  {55, 67, K::Asp},             // ASP JavaScript
                  {80, 87, K::Asp},             // ASP VBScript
                  {105, 117, K::Asp},           // ASP Python
              });
    out.push_back({40, H::JavaScript, K::Space, true});
    out.push_back({41, H::JavaScript, K::Space, true});
    out.push_back({70, H::JavaScript, K::Space, true});
    out.push_back({71, H::JavaScript, K::Space, true});
    out.push_back({90, H::JavaScript, K::Space, true});
    out.push_back({91, H::JavaScript, K::Space, true});
    bindRange(out, H::JavaScript,
              {
                  {42, 43, K::Comment},      {44, 44, K::Documentation},
                  {45, 45, K::Number},       {46, 46, K::Identifier},
                  {47, 47, K::ReservedWord}, {48, 49, K::String},
                  {50, 50, K::Symbol},       {51, 51, K::InvalidSymbol},
                  {52, 52, K::String}, // regular expression
                  {72, 72, K::Comment},      {73, 73, K::Number},
                  {74, 74, K::ReservedWord}, {75, 75, K::String},
                  {76, 76, K::Identifier},   {77, 77, K::InvalidSymbol},
                  {92, 92, K::Comment},      {93, 93, K::Number},
                  {94, 95, K::String},       {96, 96, K::ReservedWord},
                  {97, 98, K::String},       {99, 100, K::Identifier},
                  {101, 101, K::Symbol},     {102, 102, K::Identifier},
              });
}

// The style sheets of a page, which the page's own lexer leaves plain, by the CSS scheme.
void bindEmbeddedCss(std::vector<StyleBinding> &out)
{
    const auto style = [](CssToken t) { return EmbeddedCss::kFirstStyle + int(t); };
    out.push_back({style(CssToken::Blank), H::Css, K::Space, true});
    out.push_back({style(CssToken::Selector), H::Css, K::Identifier});
    out.push_back({style(CssToken::Property), H::Css, K::Key});
    out.push_back({style(CssToken::Value), H::Css, K::Number});
    out.push_back({style(CssToken::Comment), H::Css, K::Comment});
    out.push_back({style(CssToken::String), H::Css, K::String});
    out.push_back({style(CssToken::AtRule), H::Css, K::Key});
    out.push_back({style(CssToken::Symbol), H::Css, K::Symbol});
}

std::vector<StyleBinding> bindingsFor(H highlighter)
{
    std::vector<StyleBinding> out;
    if (highlighter == H::Html || highlighter == H::Php) {
        bindEmbeddedCss(out);
    }
    switch (highlighter) {
    case H::Html:
        bindMarkup(out);
        bindRange(out, H::Html, {{18, 18, K::Asp}, {118, 127, K::Asp}});
        break;
    case H::Php:
        bindMarkup(out);
        out.push_back({118, H::Php, K::Identifier, true}); // names, and the blanks between
        bindRange(out, H::Php,
                  {
                      {18, 18, K::ReservedWord}, // <?php ?>
                      {119, 120, K::String},
                      {121, 121, K::ReservedWord},
                      {122, 122, K::Number},
                      {123, 123, K::Variable},
                      {124, 125, K::Comment},
                      {126, 126, K::Variable}, // inside a "string"
                      {127, 127, K::Symbol},
                  });
        break;
    case H::Css:
        out.push_back({0, H::Css, K::Space, true});
        bindRange(out, H::Css,
                  {
                      {1, 4, K::Identifier},   // selectors: tag, class, pseudo-classes
                      {5, 5, K::Symbol},       // { } : ; ( ) ,
                      {6, 7, K::Key},          // properties
                      {8, 8, K::Number},       // values
                      {9, 9, K::Comment},      //
                      {10, 10, K::Identifier}, // #id
                      {11, 12, K::Key},        // !important, @-rules
                      {13, 14, K::String},     //
                      {15, 15, K::Key},        //
                      {16, 16, K::Identifier}, // [attribute]
                      {17, 17, K::Key},        //
                      {18, 18, K::Identifier}, // ::pseudo-element
                      {19, 19, K::Key},        //
                      {20, 21, K::Identifier}, //
                      {22, 22, K::Key},        // @media
                      {23, 23, K::Identifier}, // variable
                  });
        break;
    case H::JavaScript:
        for (const int inactive : {0, 64}) {
            out.push_back({inactive, H::JavaScript, K::Space, true});
            for (const StyleRange &r : std::initializer_list<StyleRange>{
                     {1, 2, K::Comment},         {3, 3, K::Documentation},
                     {4, 4, K::Number},          {5, 5, K::ReservedWord},
                     {6, 7, K::String},          {8, 8, K::Identifier},
                     {9, 9, K::Comment}, // a "#!" line
                     {10, 10, K::Symbol},        {11, 11, K::Identifier},
                     {12, 12, K::InvalidSymbol}, // unclosed string
                     {13, 14, K::String},        // regular expression
                     {15, 15, K::Documentation}, {16, 16, K::Identifier},
                     {17, 18, K::Documentation}, {19, 19, K::Identifier},
                     {20, 22, K::String}, // template literal
                     {23, 24, K::Documentation}, {25, 25, K::Number},
                     {26, 26, K::Comment},       {27, 27, K::String},
                 }) {
                for (int s = r.first; s <= r.last; ++s) {
                    out.push_back({inactive + s, H::JavaScript, r.kind});
                }
            }
        }
        break;
    case H::None:
        break;
    }
    return out;
}

int bgr(const QColor &c)
{
    return c.red() | c.green() << 8 | c.blue() << 16;
}

// The editor's own margin, brace and guide styles, which taking the lexer away resets.
struct PredefinedStyles
{
    static constexpr int kFirst = 33; // line numbers
    static constexpr int kLast = 39;
    struct Style
    {
        long fore, back, size, bold, italic;
        QByteArray font;
    };
    std::array<Style, kLast - kFirst + 1> styles;

    static PredefinedStyles save(const QsciScintilla *e)
    {
        PredefinedStyles p;
        for (int s = kFirst; s <= kLast; ++s) {
            Style &st = p.styles[s - kFirst];
            st.fore = e->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, s);
            st.back = e->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, s);
            st.size = e->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, s);
            st.bold = e->SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT, s);
            st.italic = e->SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, s);
            st.font = QByteArray(256, '\0');
            e->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(s),
                             static_cast<void *>(st.font.data()));
            st.font.truncate(qstrlen(st.font.constData()));
        }
        return p;
    }

    void restore(QsciScintilla *e) const
    {
        for (int s = kFirst; s <= kLast; ++s) {
            const Style &st = styles[s - kFirst];
            const auto u = static_cast<unsigned long>(s);
            e->SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, u, st.fore);
            e->SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, u, st.back);
            e->SendScintilla(QsciScintillaBase::SCI_STYLESETSIZEFRACTIONAL, u, st.size);
            e->SendScintilla(QsciScintillaBase::SCI_STYLESETWEIGHT, u, st.bold);
            e->SendScintilla(QsciScintillaBase::SCI_STYLESETITALIC, u, st.italic);
            e->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, u, st.font.constData());
        }
    }
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

SyntaxHighlighting::SyntaxHighlighting(QsciScintilla *editor)
    : QObject(editor)
    , m_editor(editor)
    , m_font(editor->font())
    , m_text(editor->color())
    , m_paper(editor->paper())
    , m_embeddedCss(std::make_unique<EmbeddedCss>(editor))
{
    m_strikeIndicator = m_editor->indicatorDefine(QsciScintilla::StrikeIndicator);
    m_underlineIndicator = m_editor->indicatorDefine(QsciScintilla::PlainIndicator);
    for (const int indicator : {m_strikeIndicator, m_underlineIndicator}) {
        // Each filled range carries its own colour, the colour of its token.
        send(QsciScintillaBase::SCI_INDICSETFLAGS, indicator,
             QsciScintillaBase::SC_INDICFLAG_VALUEBEFORE);
    }
    connect(m_editor, &QsciScintillaBase::SCN_UPDATEUI, this,
            [this](int) { refreshDecorations(); });
    // The view's colours come in idle time after a jump; its decorations follow them.
    connect(m_editor, &QsciScintillaBase::SCN_PAINTED, this, [this] {
        if (m_viewShortOfColour &&
            send(QsciScintillaBase::SCI_GETENDSTYLED) > m_colouredAtRefresh) {
            refreshDecorations();
        }
    });
}

SyntaxHighlighting::~SyntaxHighlighting() = default;

long SyntaxHighlighting::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return sendCounted(*m_editor, message, wParam, lParam);
}

QsciLexer *SyntaxHighlighting::lexer() const
{
    return m_editor->lexer();
}

QFont SyntaxHighlighting::styleFont(int style) const
{
    const QsciLexer *current = m_editor->lexer();
    return current ? current->font(style) : m_font;
}

void SyntaxHighlighting::setEditorFont(const QFont &font)
{
    m_font = font;
    m_applied = false;
    reapply();
}

void SyntaxHighlighting::setEditorColors(const QColor &text, const QColor &paper)
{
    m_text = text;
    m_paper = paper;
    // The caret is drawn in one plain colour, black unless told otherwise; on a dark background
    // it would vanish. The text colour is readable on the paper by the user's own choice.
    m_editor->setCaretForegroundColor(text);
    // The brackets matched at the caret are marked by a background a quarter of the way from
    // the paper to the text, which stands out on a dark paper as on a light one (the
    // component's own is white).
    const auto mix = [](int p, int t) { return (3 * p + t) / 4; };
    const QColor mark(mix(paper.red(), text.red()), mix(paper.green(), text.green()),
                      mix(paper.blue(), text.blue()));
    send(QsciScintillaBase::SCI_STYLESETBACK, QsciScintillaBase::STYLE_BRACELIGHT, bgr(mark));
    send(QsciScintillaBase::SCI_STYLESETFORE, QsciScintillaBase::STYLE_BRACELIGHT, bgr(text));
    m_applied = false;
    reapply();
}

void SyntaxHighlighting::reapply()
{
    apply(m_highlighter, m_schemes);
}

QsciLexer *SyntaxHighlighting::lexerFor(Highlighter highlighter)
{
    QsciLexer *&lexer = m_lexers[std::size_t(highlighter)];
    if (!lexer) {
        switch (highlighter) {
        case H::Html:
            lexer = new LexerHtml(m_editor);
            break;
        case H::Css:
            lexer = new LexerCss(m_editor);
            break;
        case H::JavaScript:
            lexer = new LexerJavaScript(m_editor);
            break;
        case H::Php:
            lexer = new LexerPhp(m_editor);
            break;
        case H::None:
            break;
        }
    }
    return lexer;
}

void SyntaxHighlighting::apply(Highlighter highlighter, const ColorSchemes &schemes)
{
    // A document shown in the colouring already in force changes no style, and setting every
    // style again repaints the view once per style.
    if (m_applied && highlighter == m_highlighter && schemes == m_schemes) {
        refreshDecorations();
        return;
    }
    m_applied = true;
    m_embeddedCss->stylesChanging();
    m_highlighter = highlighter;
    m_schemes = schemes;
    m_decorations = {};
    m_anyDecoration = false;
    QsciLexer *lexer = lexerFor(highlighter);
    if (!lexer) {
        removeLexer();
    } else {
        colourLexer(lexer, highlighter, schemes);
        if (m_editor->lexer() != lexer) {
            const PredefinedStyles own = PredefinedStyles::save(m_editor);
            m_editor->setLexer(lexer);
            own.restore(m_editor);
            // Setting a lexer resets the styles beyond its own, those of embedded sheets.
            colourLexer(lexer, highlighter, schemes);
        }
        if (highlighter == H::JavaScript) {
            // `template ${literals}` are strings.
            m_editor->SendScintilla(QsciScintillaBase::SCI_SETPROPERTY,
                                    "lexer.cpp.backquoted.strings", "1");
        }
    }
    refreshDecorations();
}

void SyntaxHighlighting::removeLexer()
{
    const PredefinedStyles own = PredefinedStyles::save(m_editor);
    if (m_editor->lexer()) {
        m_editor->setLexer(nullptr);
    }
    m_editor->setFont(m_font);
    m_editor->setColor(m_text);
    m_editor->setPaper(m_paper);
    own.restore(m_editor);
}

void SyntaxHighlighting::colourLexer(QsciLexer *lexer, Highlighter highlighter,
                                     const ColorSchemes &schemes)
{
    lexer->setDefaultFont(m_font);
    lexer->setDefaultColor(m_text);
    lexer->setDefaultPaper(m_paper);
    lexer->setFont(m_font, -1);
    lexer->setColor(m_text, -1);
    lexer->setPaper(m_paper, -1);
    for (const StyleBinding &b : bindingsFor(highlighter)) {
        const ColorScheme *scheme = schemes.forLanguage(b.scheme);
        const TokenAttribute *attribute = scheme ? scheme->attribute(b.kind) : nullptr;
        if (!attribute) {
            continue;
        }
        QColor fore = colorFromValue(attribute->foreground);
        QColor back = colorFromValue(attribute->background);
        fore = fore.isValid() ? fore : m_text;
        back = back.isValid() ? back : m_paper;
        if (b.kind == K::Space) {
            // The blank styles also take the odd character no other style claims: "#", "@" and
            // "\" in a script, a "$" or an accented letter in a page's script. Blanks have no
            // ink, so the blanks' colour would only ever show on those characters, and the
            // built-in one is the window's own background: draw them in the text colour.
            fore = m_text;
        }
        QFont font = m_font;
        font.setBold(attribute->bold());
        font.setItalic(attribute->italic());
        font.setUnderline(attribute->underline() && !b.wordsOnly);
        lexer->setFont(font, b.style);
        lexer->setColor(fore, b.style);
        lexer->setPaper(back, b.style);

        Decoration &d = m_decorations[std::size_t(b.style)];
        d.strike = attribute->strikeOut();
        d.underline = attribute->underline() && b.wordsOnly;
        d.wordsOnly = b.wordsOnly;
        d.color = bgr(fore);
        m_anyDecoration = m_anyDecoration || d.strike || d.underline;
    }
}

SyntaxHighlighting::ViewRange SyntaxHighlighting::colouredView()
{
    using B = QsciScintillaBase;
    const long firstVisible = send(B::SCI_GETFIRSTVISIBLELINE);
    const long firstLine = send(B::SCI_DOCLINEFROMVISIBLE, firstVisible);
    const long lastLine =
        send(B::SCI_DOCLINEFROMVISIBLE, firstVisible + send(B::SCI_LINESONSCREEN) + 1);
    const long start = send(B::SCI_POSITIONFROMLINE, firstLine);
    const long viewEnd = send(B::SCI_GETLINEENDPOSITION, lastLine);
    // Only what is coloured already: colouring the view here would colour everything above it
    // first, all at once. The rest is done when its colours have come.
    const long coloured = send(B::SCI_GETENDSTYLED);
    m_viewShortOfColour = coloured < viewEnd;
    m_colouredAtRefresh = coloured;
    return {start, std::max(start, std::min(viewEnd, coloured))};
}

void SyntaxHighlighting::textChanging(long position)
{
    m_embeddedCss->textChanging(position);
}

void SyntaxHighlighting::refreshDecorations()
{
    const bool sheets = m_highlighter == H::Html || m_highlighter == H::Php;
    if (m_refreshing || (!m_anyDecoration && !m_decorated && !sheets)) {
        return;
    }
    m_refreshing = true;
    using B = QsciScintillaBase;
    const long length = send(B::SCI_GETLENGTH);
    if (sheets && length > 0) {
        const ViewRange view = colouredView();
        m_embeddedCss->restyle(view.start, view.end);
    }
    if (!m_anyDecoration && !m_decorated) {
        m_refreshing = false;
        return;
    }
    for (const int indicator : {m_strikeIndicator, m_underlineIndicator}) {
        send(B::SCI_SETINDICATORCURRENT, indicator);
        send(B::SCI_INDICATORCLEARRANGE, 0, length);
    }
    m_decorated = false;
    if (!m_anyDecoration || length == 0) {
        m_refreshing = false;
        return;
    }

    const auto [start, end] = colouredView();

    const QByteArray cells = readStyledText(*m_editor, start, end);
    const char *cell = cells.constData();

    const auto fill = [this](int indicator, int color, long from, long to) {
        if (to > from) {
            send(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
            send(QsciScintillaBase::SCI_SETINDICATORVALUE,
                 QsciScintillaBase::SC_INDICVALUEBIT | color);
            send(QsciScintillaBase::SCI_INDICATORFILLRANGE, from, to - from);
            m_decorated = true;
        }
    };
    long i = 0;
    const long count = end - start;
    while (i < count) {
        const int style = static_cast<unsigned char>(cell[2 * i + 1]);
        long j = i + 1;
        while (j < count && static_cast<unsigned char>(cell[2 * j + 1]) == style) {
            ++j;
        }
        const Decoration &d = m_decorations[std::size_t(style)];
        if (d.strike || d.underline) {
            long k = i;
            while (k < j) {
                long wordEnd = k + 1;
                if (d.wordsOnly) {
                    while (k < j && isBlank(cell[2 * k])) {
                        ++k;
                    }
                    wordEnd = k;
                    while (wordEnd < j && !isBlank(cell[2 * wordEnd])) {
                        ++wordEnd;
                    }
                } else {
                    wordEnd = j;
                }
                if (d.strike) {
                    fill(m_strikeIndicator, d.color, start + k, start + wordEnd);
                }
                if (d.underline) {
                    fill(m_underlineIndicator, d.color, start + k, start + wordEnd);
                }
                k = wordEnd;
            }
        }
        i = j;
    }
    m_refreshing = false;
}

} // namespace korvane
