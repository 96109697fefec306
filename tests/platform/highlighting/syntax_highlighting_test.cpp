/*
 * Tests SyntaxHighlighting on a shown SourceEditor. It checks which lexer style each kind of HTML,
 * CSS, JavaScript and PHP token receives, and whether that style takes the colours and font of its
 * scheme attribute. It also covers how editor colours reach styles without colours of their own,
 * the strike-out and underline indicators, conversion between colour values and QColor, colours
 * found in a grabbed screenshot, and how much of a long page gets styled after a jump or scroll.
 * The Highlighted fixture owns the editor and reaches its component and highlighting by reference.
 * Its load() sets the text, applies the highlighter and schemes, styles the whole text, then
 * refreshes decorations; queries go straight to the component through SendScintilla.
 */
#include "core/text/css_tokens.h"
#include "platform/colors.h"
#include "platform/editor_component.h"
#include "platform/source_editor.h"
#include "platform/syntax_highlighting.h"

#include "support/param_name.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Readable colours in failure messages.
void PrintTo(const QColor &c, std::ostream *os)
{
    *os << c.name(QColor::HexArgb).toStdString();
}

using namespace korvane;
using B = QsciScintillaBase;

namespace {

// The component's colour long holds red in the low byte, green in the next and blue in the third;
// for example 0x3020FF gives red 255, green 32, blue 48.
QColor editorColor(long bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// An editor in view with a colouring on it.
class Highlighted
{
public:
    // The editor is sized and shown so the component has a real viewport to paint; several tests
    // depend on what is in view.
    Highlighted()
    {
        editor.resize(700, 400);
        editor.show();
    }

    // Text goes in before the highlighter is applied, and SCI_COLOURISE from 0 to -1 styles the
    // whole document, so style queries do not depend on what a paint happened to reach.
    void load(Highlighter h, const QByteArray &text, const ColorSchemes &schemes = {})
    {
        editor.loadBytes(text);
        highlighting.apply(h, schemes);
        component.SendScintilla(B::SCI_COLOURISE, 0, -1);
        // The style sheets of a page are coloured after the lexer, as the view is drawn.
        highlighting.refreshDecorations();
    }

    // Byte offset of the first occurrence; a missing snippet fails the test with the snippet in
    // the message and yields -1.
    long positionOf(const char *snippet) const
    {
        const qsizetype at = editor.bytes().indexOf(snippet);
        EXPECT_GE(at, 0) << snippet;
        return long(at);
    }
    int styleAt(long position) const
    {
        // The mask keeps the result in 0–255, the range in which sheet styles from kCss0 upward
        // are compared.
        return int(component.SendScintilla(B::SCI_GETSTYLEAT, position)) & 0xFF;
    }
    QColor fore(int style) const
    {
        return editorColor(component.SendScintilla(B::SCI_STYLEGETFORE, style));
    }
    QColor back(int style) const
    {
        return editorColor(component.SendScintilla(B::SCI_STYLEGETBACK, style));
    }
    long indicatorAt(int indicator, long position) const
    {
        // Zero where the indicator is not set, otherwise the value it was filled with.
        return component.SendScintilla(B::SCI_INDICATORVALUEAT, indicator, position);
    }

    SourceEditor editor;
    // Declared after editor, so these references are bound only once the editor has been
    // constructed.
    EditorComponent &component = editorComponent(editor);
    SyntaxHighlighting &highlighting = editorHighlighting(editor);
};

// ---- which style and look each kind of token gets ---------------------------------------------

struct TokenCase
{
    const char *name;
    Highlighter highlighter;
    QByteArray text;
    const char *snippet;
    int style;
    // The attribute whose built-in look the style must have.
    Highlighter scheme;
    TokenKind kind;
};

void PrintTo(const TokenCase &c, std::ostream *os)
{
    *os << c.name;
}

class TokenStyles : public testing::TestWithParam<TokenCase>
{};

TEST_P(TokenStyles, TakeTheirAttribute)
{
    const TokenCase &c = GetParam();
    Highlighted h;
    // Distinct editor colours are set first, so an attribute without a colour of its own must show
    // these exact values.
    h.highlighting.setEditorColors(QColor(10, 20, 30), QColor(250, 240, 230));
    h.load(c.highlighter, c.text);
    const int style = h.styleAt(h.positionOf(c.snippet));
    EXPECT_EQ(style, c.style);

    const ColorSchemes builtIn;
    const TokenAttribute &a = *builtIn.forLanguage(c.scheme)->attribute(c.kind);
    const QColor fore = colorFromValue(a.foreground);
    const QColor back = colorFromValue(a.background);
    // An invalid colour means the attribute has none, so the editor's colour is expected instead.
    EXPECT_EQ(h.fore(style), fore.isValid() ? fore : QColor(10, 20, 30));
    EXPECT_EQ(h.back(style), back.isValid() ? back : QColor(250, 240, 230));
    const QFont font = h.highlighting.styleFont(style);
    EXPECT_EQ(font.bold(), a.bold());
    EXPECT_EQ(font.italic(), a.italic());
    // Only bold and italic come from the attribute; the font family stays the editor's.
    EXPECT_EQ(font.family(), h.editor.font().family());
}

using H = Highlighter;
using K = TokenKind;
// The page puts a doctype, quoted and unquoted attribute values, an entity, an unknown tag, a
// comment, ASP and PHP blocks and a script with a line comment on a few lines.
const QByteArray kPage = "<!DOCTYPE html>\n<section class=\"x\" id=y>a &amp; b<br/>\n"
                         "<blink2>z</blink2><!-- note -->\n<% Response.Write(1) %>\n"
                         "<?php echo $v; ?>\n<script>let n = 'q'; // js\n</script>\n";
const QByteArray kCss = "a::before, p:hover { transition: none; grid-template-columns: 1fr; }\n"
                        "/* note */ #main { color: \"s\"; }\n";
const QByteArray kJs = "let n = `t${1}`; // line\nasync function f() { await g(); }\n"
                       "/** doc */ const s = 'q'; var r = 0x1F;\n";
const QByteArray kPhp = "<?php\n$x = strlen('a'); // line\nif (match) { echo \"$x\"; }\n?>\n"
                        "<b>bold</b><script>const k = 1;</script>\n";
const QByteArray kPhpWithoutTag = "<?php\necho $y; fn($z) => 2;\n";
const QByteArray kSheets = "<style type=\"text/css\">\n@import 'x.css';\nbody { color: red; }\n"
                           "/* c */ @media print { a { margin: <?php echo $w; ?> } }\n</style>\n"
                           "<p style=\"color: blue; font-size: 2px\" title=\"a: b\">x</p>\n"
                           "<P STYLE='top: 0'>y</P>\n";
constexpr int kCss0 = 128; // the first style of a page's style sheets

// Each case styles the first occurrence of its snippet, so snippets are picked to land on the
// intended token: "y>" for the unquoted value, "=\"x" for the equals sign, "a &amp;" for plain
// text.
INSTANTIATE_TEST_SUITE_P(
    Samples, TokenStyles,
    testing::Values(
        TokenCase{"htmlTag", H::Html, kPage, "section", 1, H::Html, K::ReservedWord},
        TokenCase{"htmlAttribute", H::Html, kPage, "class", 3, H::Html, K::Identifier},
        TokenCase{"htmlQuotedValue", H::Html, kPage, "\"x\"", 6, H::Html, K::Value},
        TokenCase{"htmlUnquotedValue", H::Html, kPage, "y>", 19, H::Html, K::Value},
        TokenCase{"htmlSymbol", H::Html, kPage, "=\"x", 8, H::Html, K::Symbol},
        TokenCase{"htmlEntity", H::Html, kPage, "&amp;", 10, H::Html, K::EscapeAmpersand},
        TokenCase{"htmlText", H::Html, kPage, "a &amp;", 0, H::Html, K::Text},
        TokenCase{"htmlUnknownTag", H::Html, kPage, "blink2", 2, H::Html, K::UnknownWord},
        TokenCase{"htmlComment", H::Html, kPage, "note", 9, H::Html, K::Comment},
        TokenCase{"htmlAsp", H::Html, kPage, "<%", 15, H::Html, K::Asp},
        TokenCase{"htmlAspBody", H::Html, kPage, "Response", 61, H::Html, K::Asp},
        TokenCase{"htmlPhpSectionIsAsp", H::Html, kPage, "echo", 121, H::Html, K::Asp},
        TokenCase{"htmlScriptKeyword", H::Html, kPage, "let", 47, H::JavaScript, K::ReservedWord},
        TokenCase{"htmlScriptString", H::Html, kPage, "'q'", 49, H::JavaScript, K::String},
        TokenCase{"htmlScriptComment", H::Html, kPage, "// js", 43, H::JavaScript, K::Comment},
        TokenCase{"cssPseudoElement", H::Css, kCss, "before", 18, H::Css, K::Identifier},
        TokenCase{"cssPseudoClass", H::Css, kCss, "hover", 3, H::Css, K::Identifier},
        TokenCase{"cssTag", H::Css, kCss, "p:", 1, H::Css, K::Identifier},
        TokenCase{"cssCss3Property", H::Css, kCss, "transition", 17, H::Css, K::Key},
        TokenCase{"cssGridProperty", H::Css, kCss, "grid-template", 17, H::Css, K::Key},
        TokenCase{"cssCss1Property", H::Css, kCss, "color", 6, H::Css, K::Key},
        TokenCase{"cssValue", H::Css, kCss, "1fr", 8, H::Css, K::Number},
        TokenCase{"cssOperator", H::Css, kCss, "{ tr", 5, H::Css, K::Symbol},
        TokenCase{"cssComment", H::Css, kCss, "/* note", 9, H::Css, K::Comment},
        TokenCase{"cssId", H::Css, kCss, "main {", 10, H::Css, K::Identifier},
        TokenCase{"cssString", H::Css, kCss, "\"s\"", 13, H::Css, K::String},
        TokenCase{"jsLet", H::JavaScript, kJs, "let", 5, H::JavaScript, K::ReservedWord},
        TokenCase{"jsAwait", H::JavaScript, kJs, "await", 5, H::JavaScript, K::ReservedWord},
        TokenCase{"jsTemplate", H::JavaScript, kJs, "`t", 20, H::JavaScript, K::String},
        TokenCase{"jsLineComment", H::JavaScript, kJs, "// line", 2, H::JavaScript, K::Comment},
        TokenCase{"jsDocComment", H::JavaScript, kJs, "/** doc", 3, H::JavaScript,
                  K::Documentation},
        TokenCase{"jsIdentifier", H::JavaScript, kJs, "g()", 11, H::JavaScript, K::Identifier},
        TokenCase{"jsNumber", H::JavaScript, kJs, "0x1F", 4, H::JavaScript, K::Number},
        TokenCase{"jsOperator", H::JavaScript, kJs, "= `", 10, H::JavaScript, K::Symbol},
        TokenCase{"phpVariable", H::Php, kPhp, "$x =", 123, H::Php, K::Variable},
        TokenCase{"phpFunction", H::Php, kPhp, "strlen", 118, H::Php, K::Identifier},
        TokenCase{"phpString", H::Php, kPhp, "'a'", 120, H::Php, K::String},
        TokenCase{"phpComment", H::Php, kPhp, "// line", 125, H::Php, K::Comment},
        TokenCase{"phpKeyword", H::Php, kPhp, "if", 121, H::Php, K::ReservedWord},
        TokenCase{"php8Keyword", H::Php, kPhp, "match", 121, H::Php, K::ReservedWord},
        TokenCase{"phpVariableInString", H::Php, kPhp, "$x\"", 126, H::Php, K::Variable},
        TokenCase{"phpOperator", H::Php, kPhp, "= strlen", 127, H::Php, K::Symbol},
        TokenCase{"phpOpeningTag", H::Php, kPhp, "<?php", 18, H::Php, K::ReservedWord},
        TokenCase{"phpClosingTag", H::Php, kPhp, "?>", 18, H::Php, K::ReservedWord},
        // A PHP page is HTML around its PHP sections, with its scripts and style sheets.
        TokenCase{"phpPageTag", H::Php, kPhp, "b>bold", 1, H::Html, K::ReservedWord},
        TokenCase{"phpPageText", H::Php, kPhp, "bold<", 0, H::Html, K::Text},
        TokenCase{"phpPageScript", H::Php, kPhp, "const k", 47, H::JavaScript, K::ReservedWord},
        TokenCase{"phpPageSheet", H::Php, kSheets, "color: red", kCss0 + 2, H::Css, K::Key},
        TokenCase{"phpPageStyleAttribute", H::Php, kSheets, "blue", kCss0 + 3, H::Css, K::Number},
        TokenCase{"phpInsideASheet", H::Php, kSheets, "$w", 123, H::Php, K::Variable},
        TokenCase{"phpWithoutClosingTag", H::Php, kPhpWithoutTag, "echo", 121, H::Php,
                  K::ReservedWord},
        TokenCase{"phpArrowFunction", H::Php, kPhpWithoutTag, "fn", 121, H::Php, K::ReservedWord},
        // The style sheets of a page, by the CSS scheme.
        TokenCase{"sheetSelector", H::Html, kSheets, "body", kCss0 + 1, H::Css, K::Identifier},
        TokenCase{"sheetProperty", H::Html, kSheets, "color: red", kCss0 + 2, H::Css, K::Key},
        TokenCase{"sheetValue", H::Html, kSheets, "red;", kCss0 + 3, H::Css, K::Number},
        TokenCase{"sheetComment", H::Html, kSheets, "/* c", kCss0 + 4, H::Css, K::Comment},
        TokenCase{"sheetString", H::Html, kSheets, "'x.css'", kCss0 + 5, H::Css, K::String},
        TokenCase{"sheetAtRule", H::Html, kSheets, "@media", kCss0 + 6, H::Css, K::Key},
        TokenCase{"sheetSymbol", H::Html, kSheets, "{ color", kCss0 + 7, H::Css, K::Symbol},
        TokenCase{"sheetNestedRule", H::Html, kSheets, "a { margin", kCss0 + 1, H::Css,
                  K::Identifier},
        TokenCase{"sheetNestedProperty", H::Html, kSheets, "margin", kCss0 + 2, H::Css, K::Key},
        TokenCase{"sheetEndTag", H::Html, kSheets, "style>\n<p", 1, H::Html, K::ReservedWord},
        TokenCase{"styleAttributeProperty", H::Html, kSheets, "font-size", kCss0 + 2, H::Css,
                  K::Key},
        TokenCase{"styleAttributeValue", H::Html, kSheets, "blue", kCss0 + 3, H::Css, K::Number},
        TokenCase{"styleAttributeQuote", H::Html, kSheets, "\"color", 6, H::Html, K::Value},
        TokenCase{"otherAttributeValue", H::Html, kSheets, "\"a: b\"", 6, H::Html, K::Value},
        TokenCase{"upperCaseStyleAttribute", H::Html, kSheets, "top", kCss0 + 2, H::Css, K::Key}),
    testing_support::ParamName{});

// ---- the editor's own look ----------------------------------------------------------------

TEST(SyntaxHighlighting, NoneShowsTheEditorsOwnColoursAndKeepsItsMargin)
{
    // Margin colours are set on the component directly, and the editor colours through the
    // highlighting. Switching through every highlighter, None twice included, must keep both.
    Highlighted h;
    h.component.setMarginsBackgroundColor(QColor(1, 2, 3));
    h.component.setMarginsForegroundColor(QColor(4, 5, 6));
    const QFont font = h.editor.font();
    h.highlighting.setEditorColors(QColor(200, 0, 0), QColor(0, 0, 90));
    for (const Highlighter which : {H::Html, H::None, H::Php, H::Css, H::None}) {
        h.load(which, kPage);
        // Only None leaves the component without a lexer.
        EXPECT_EQ(h.highlighting.lexer() == nullptr, which == H::None);
        EXPECT_EQ(h.fore(0), QColor(200, 0, 0)) << int(which);
        EXPECT_EQ(h.back(0), QColor(0, 0, 90)) << int(which);
        EXPECT_EQ(h.back(B::STYLE_LINENUMBER), QColor(1, 2, 3)) << int(which);
        EXPECT_EQ(h.fore(B::STYLE_LINENUMBER), QColor(4, 5, 6)) << int(which);
        // The buffer is zero-filled, so the family name written into it ends in a NUL and reads
        // back as a C string.
        QByteArray family(256, '\0');
        h.component.SendScintilla(B::SCI_STYLEGETFONT, 0ul, static_cast<void *>(family.data()));
        EXPECT_EQ(QString::fromUtf8(family.constData()), font.family()) << int(which);
    }
}

TEST(SyntaxHighlighting, TheCaretTakesTheTextColourSoADarkBackgroundKeepsItVisible)
{
    Highlighted h;
    for (const Highlighter which : {H::None, H::Php}) {
        h.load(which, kPage);
        // Colours are set after each load, so the caret colour has to follow a later change too,
        // with or without a lexer.
        h.highlighting.setEditorColors(QColor(240, 240, 240), QColor(0, 0, 0));
        EXPECT_EQ(editorColor(h.component.SendScintilla(B::SCI_GETCARETFORE)),
                  QColor(240, 240, 240))
            << int(which);
    }
}

TEST(SyntaxHighlighting, TheMatchedBracketsStandOutOnADarkPaper)
{
    Highlighted h;
    h.load(H::Html, kPage, ColorSchemes(SchemeSet::Dark));
    h.highlighting.setEditorColors(QColor(220, 220, 220), QColor(30, 30, 30));
    const QColor mark =
        editorColor(h.component.SendScintilla(B::SCI_STYLEGETBACK, B::STYLE_BRACELIGHT));
    // The brace highlight must stay darker than mid lightness on the dark paper, yet differ from
    // the paper itself.
    EXPECT_LT(mark.lightness(), 128) << "no bright box on a dark screen";
    EXPECT_NE(mark, QColor(30, 30, 30)) << "but a mark all the same";
}

TEST(SyntaxHighlighting, NewEditorColoursReachTheStylesWithoutAColourOfTheirOwn)
{
    Highlighted h;
    h.load(H::Html, kPage, ColorSchemes(SchemeSet::Classic));
    h.highlighting.setEditorColors(QColor(0, 100, 0), QColor(255, 255, 200));
    // In the Classic scheme the comment has no colour of its own, so it follows the editor colours
    // set after loading. The tag keeps its own foreground and only takes the new paper.
    const int comment = h.styleAt(h.positionOf("note"));
    EXPECT_EQ(h.fore(comment), QColor(0, 100, 0));
    EXPECT_EQ(h.back(comment), QColor(255, 255, 200));
    const int tag = h.styleAt(h.positionOf("section"));
    EXPECT_EQ(h.back(tag), QColor(255, 255, 200));
    EXPECT_EQ(h.fore(tag), QColor(0x80, 0x00, 0xFF));
}

// The editor's own setters are the colouring's: with a lexer in force the component would drop
// them, and the text would keep its old font and colours.
TEST(SyntaxHighlighting, TheEditorsFontAndColourSettersReachTheColouringInForce)
{
    Highlighted h;
    h.load(H::Html, kPage, ColorSchemes(SchemeSet::Classic));
    QFont font = h.editor.font();
    font.setPointSize(font.pointSize() + 5);
    // The font is set through SourceEditor with a lexer in force; its point size is then read back
    // from the comment's style.
    h.editor.setFont(font);
    h.editor.setColor(QColor(0, 100, 0));
    h.editor.setPaper(QColor(255, 255, 200));
    EXPECT_EQ(h.editor.font(), font);
    const int comment = h.styleAt(h.positionOf("note"));
    EXPECT_EQ(h.fore(comment), QColor(0, 100, 0));
    EXPECT_EQ(h.back(comment), QColor(255, 255, 200));
    EXPECT_EQ(h.component.SendScintilla(B::SCI_STYLEGETSIZE, comment), font.pointSize());
    // A token's own colour stays.
    EXPECT_EQ(h.fore(h.styleAt(h.positionOf("section"))), QColor(0x80, 0x00, 0xFF));

    // And the look stays when the colouring goes: the plain text is all in the first style.
    h.editor.setHighlighter(H::None, {});
    EXPECT_EQ(h.fore(0), QColor(0, 100, 0));
    EXPECT_EQ(h.back(0), QColor(255, 255, 200));
    EXPECT_EQ(h.component.SendScintilla(B::SCI_STYLEGETSIZE, 0ul), font.pointSize());
}

// Characters the lexers leave in their blank styles must not take the blanks' colour, which
// for scripts is the window background: they would vanish.
struct StrayCase
{
    const char *name;
    Highlighter highlighter;
    QByteArray text;
    const char *snippet;
};

void PrintTo(const StrayCase &c, std::ostream *os)
{
    *os << c.name;
}

class StrayCharacters : public testing::TestWithParam<StrayCase>
{};

TEST_P(StrayCharacters, StayVisible)
{
    const StrayCase &c = GetParam();
    Highlighted h;
    // The window's base colour is used as paper, the colour the blank styles carry for scripts.
    h.highlighting.setEditorColors(QColor(10, 20, 30),
                                   QApplication::palette().color(QPalette::Base));
    h.load(c.highlighter, c.text);
    const int style = h.styleAt(h.positionOf(c.snippet));
    EXPECT_EQ(h.fore(style), QColor(10, 20, 30)) << "style " << style;
    // Both conditions are needed: the foreground equal to the editor's text colour, and different
    // from the style's own background.
    EXPECT_NE(h.fore(style), h.back(style)) << "style " << style;
}

INSTANTIATE_TEST_SUITE_P(
    Samples, StrayCharacters,
    testing::Values(
        StrayCase{"jsPrivateField", H::JavaScript, "class A { #p = 1; }\n", "#p"},
        StrayCase{"jsBackslash", H::JavaScript, "let a\\u0062 = 1;\n", "\\u"},
        StrayCase{"pageScriptDollar", H::Html, "<script>\n$('#a').hide();\n</script>\n", "$("},
        StrayCase{"pageScriptDecorator", H::Html, "<script>\n@d class A {}\n</script>\n", "@d"},
        StrayCase{"pageScriptAccentedName", H::Html, "<script>\nvar caf\xc3\xa9 = 1;\n</script>\n",
                  "\xc3\xa9"},
        StrayCase{"phpPageScript", H::Php, "<?php ?>\n<script>\n$(f);\n</script>\n", "$(f"}),
    testing_support::ParamName{});

TEST(SyntaxHighlighting, AChangedSchemeIsShown)
{
    Highlighted h;
    ColorSchemes schemes;
    // Value gets red text, the window colour behind it, and bold, italic and underline together.
    TokenAttribute &value = *schemes.shlHTML.attribute(K::Value);
    value.foreground = colors::clRed;
    value.background = colors::clWindow;
    value.style = StyleBold | StyleItalic | StyleUnderline;
    h.load(H::Html, kPage, schemes);
    const int style = h.styleAt(h.positionOf("\"x\""));
    EXPECT_EQ(h.fore(style), QColor(255, 0, 0));
    // clWindow resolves to the palette's Base colour.
    EXPECT_EQ(h.back(style), QApplication::palette().color(QPalette::Base));
    const QFont font = h.highlighting.styleFont(style);
    EXPECT_TRUE(font.bold() && font.italic() && font.underline());
    // Underline is checked both in the font and in the component's own style flag.
    EXPECT_EQ(h.component.SendScintilla(B::SCI_STYLEGETUNDERLINE, style), 1);
}

TEST(SyntaxHighlighting, ColouringLeavesTheEditorsChangeTrackingAlone)
{
    Highlighted h;
    h.editor.loadBytes("<p>x</p>");
    // The modification event mask is taken before colouring, so any change to it by apply or
    // refreshDecorations shows up at the end.
    const long mask = h.component.SendScintilla(B::SCI_GETMODEVENTMASK);
    QSignalSpy changed(&h.editor, &SourceEditor::changed);
    ColorSchemes struck;
    struck.shlHTML.attribute(K::ReservedWord)->style = StyleStrikeOut;
    // Every highlighter is applied in turn with a strike-out scheme, so decorations are drawn and
    // removed too; none of it may count as a text change.
    for (const Highlighter which : {H::Html, H::Css, H::None, H::Php, H::JavaScript}) {
        h.highlighting.apply(which, struck);
        h.highlighting.refreshDecorations();
    }
    h.highlighting.apply(H::Html, struck);
    h.highlighting.refreshDecorations();
    QApplication::processEvents();
    EXPECT_EQ(h.component.SendScintilla(B::SCI_GETMODEVENTMASK), mask);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(h.editor.hasChanges());
    // Undo collection reads 0, i.e. off, after all the colouring.
    EXPECT_EQ(h.component.SendScintilla(B::SCI_GETUNDOCOLLECTION), 0);
}

// ---- strike-out and word underlines -----------------------------------------------------------

TEST(SyntaxHighlighting, StruckOutTokensAreCrossedInTheirColour)
{
    Highlighted h;
    ColorSchemes schemes;
    schemes.shlHTML.attribute(K::Comment)->style = StyleStrikeOut;
    // The comment is struck in its own colour, given as red 0x11, green 0x22, blue 0x33.
    schemes.shlHTML.attribute(K::Comment)->foreground = rgbColor(0x11, 0x22, 0x33);
    h.load(H::Html, kPage, schemes);
    h.highlighting.refreshDecorations();
    const int strike = h.highlighting.strikeIndicator();
    const long comment = h.positionOf("<!-- note -->");
    // Offset 6 falls inside "note", after the five characters "<!-- ". The value is
    // SC_INDICVALUEBIT plus the colour with red in the low byte, so 0x11, 0x22, 0x33 give
    // 0x332211.
    EXPECT_EQ(h.indicatorAt(strike, comment + 6), B::SC_INDICVALUEBIT | 0x332211);
    // The blank inside the comment is crossed too: the line runs through the whole comment.
    EXPECT_NE(h.indicatorAt(strike, comment + 4), 0);
    EXPECT_EQ(h.indicatorAt(strike, comment - 1), 0);
    EXPECT_EQ(h.indicatorAt(strike, h.positionOf("section")), 0);

    // Taking the strike-out away takes the line away.
    h.load(H::Html, kPage);
    h.highlighting.refreshDecorations();
    EXPECT_EQ(h.indicatorAt(strike, comment + 6), 0);
}

TEST(SyntaxHighlighting, PhpNamesAreUnderlinedWithoutTheBlanksBetweenThem)
{
    Highlighted h;
    h.load(H::Php, "<?php\n$a =  strlen  ($b) . trim($c);\n", ColorSchemes(SchemeSet::Classic));
    h.highlighting.refreshDecorations();
    const int underline = h.highlighting.underlineIndicator();
    const long name = h.positionOf("strlen");
    // The blank before "strlen" already has the function style 118. That is why the underline is
    // drawn as an indicator over each name rather than set on the style.
    EXPECT_EQ(h.styleAt(name - 1), 118);
    for (long p = name; p < name + 6; ++p) {
        EXPECT_NE(h.indicatorAt(underline, p), 0) << p;
    }
    // Both neighbours of the six-letter name are blanks and stay without underline; the variable
    // $b gets none either.
    EXPECT_EQ(h.indicatorAt(underline, name - 1), 0);
    EXPECT_EQ(h.indicatorAt(underline, name + 6), 0);
    EXPECT_NE(h.indicatorAt(underline, h.positionOf("trim")), 0);
    EXPECT_EQ(h.indicatorAt(underline, h.positionOf("$b")), 0);
    // The style itself is not underlined, or the blanks would be too.
    EXPECT_EQ(h.component.SendScintilla(B::SCI_STYLEGETUNDERLINE, 118), 0);
}

TEST(SyntaxHighlighting, DecorationsFollowTheViewNotTheDocument)
{
    Highlighted h;
    ColorSchemes schemes;
    schemes.shlJavaScript.attribute(K::Comment)->style = StyleStrikeOut;
    QByteArray text;
    for (int i = 0; i < 3000; ++i) {
        // Each line is 18 bytes, and its comment starts at offset 7, so lineComment's +8 lands on
        // the second slash.
        text += "x = 1; // comment\n";
    }
    h.load(H::JavaScript, text, schemes);
    h.highlighting.refreshDecorations();
    const int strike = h.highlighting.strikeIndicator();
    const auto lineComment = [&](int line) {
        return long(h.component.SendScintilla(B::SCI_POSITIONFROMLINE, line)) + 8;
    };
    EXPECT_NE(h.indicatorAt(strike, lineComment(0)), 0);
    EXPECT_EQ(h.indicatorAt(strike, lineComment(2500)), 0);

    h.component.setFirstVisibleLine(2490);
    QApplication::processEvents();
    h.highlighting.refreshDecorations();
    EXPECT_NE(h.indicatorAt(strike, lineComment(2500)), 0);
    EXPECT_EQ(h.indicatorAt(strike, lineComment(0)), 0);

    // An edit that turns the line into a comment is crossed once the line is coloured again.
    h.editor.setCaret({2495, 1});
    h.editor.insertAtCursor("// ");
    QApplication::processEvents();
    h.editor.viewport()->repaint();
    EXPECT_NE(h.indicatorAt(strike, lineComment(2494) - 8), 0);
}

// ---- colour values on screen --------------------------------------------------------------

struct PaletteCase
{
    const char *name;
    ColorValue value;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

void PrintTo(const PaletteCase &c, std::ostream *os)
{
    *os << c.name;
}

class ColorsFromPalette : public testing::TestWithParam<PaletteCase>
{};

TEST_P(ColorsFromPalette, TakeTheirRole)
{
    QPalette palette;
    // Every role of every group its own colour, so a wrong role cannot pass.
    int n = 1;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            palette.setColor(group, QPalette::ColorRole(role), QColor::fromRgb(QRgb(n++ * 997)));
        }
    }
    const PaletteCase &c = GetParam();
    // The expected colour is looked up from the same palette with the case's group and role.
    EXPECT_EQ(colorFromValue(c.value, palette), palette.color(c.group, c.role));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ColorsFromPalette,
    testing::Values(
        PaletteCase{"clWindow", colors::clWindow, QPalette::Active, QPalette::Base},
        PaletteCase{"clWindowText", colors::clWindowText, QPalette::Active, QPalette::Text},
        PaletteCase{"clBtnFace", colors::clBtnFace, QPalette::Active, QPalette::Button},
        PaletteCase{"clBtnText", colors::clBtnText, QPalette::Active, QPalette::ButtonText},
        PaletteCase{"clHighlight", colors::clHighlight, QPalette::Active, QPalette::Highlight},
        PaletteCase{"clHighlightText", colors::clHighlightText, QPalette::Active,
                    QPalette::HighlightedText},
        PaletteCase{"clGrayText", ColorValue(0x80000011u), QPalette::Disabled, QPalette::Text},
        PaletteCase{"clText", -7, QPalette::Active, QPalette::Text},
        PaletteCase{"unnamedBackground", -11, QPalette::Active, QPalette::Window},
        PaletteCase{"clNormalBase", -42, QPalette::Active, QPalette::Base},
        PaletteCase{"clDisabledText", -71, QPalette::Disabled, QPalette::Text},
        PaletteCase{"clActiveHighlightedText", -110, QPalette::Active, QPalette::HighlightedText}),
    testing_support::ParamName{});

TEST(Colors, RgbValuesAreRedInTheLowByteAndNoColourIsInvalid)
{
    // 0x000080FF has FF in the low byte, so red 255, green 128, blue 0; valueFromColor gives the
    // same value back.
    EXPECT_EQ(colorFromValue(0x000080FF), QColor(255, 128, 0));
    EXPECT_EQ(valueFromColor(QColor(255, 128, 0)), 0x000080FF);
    for (const ColorValue none : {colors::clNone, colors::clDefault, ColorValue(0x80000019u),
                                  ColorValue(0x80000053u), -15, -200, 0x01000000}) {
        // Every value in the list, the named ones and the numbers, must give an invalid colour.
        EXPECT_FALSE(colorFromValue(none).isValid()) << ColorToText(none).toStdString();
    }
    // An invalid colour converts to clNone.
    EXPECT_EQ(valueFromColor(QColor()), colors::clNone);
}

TEST(Colors, TheEditorFallsBackToTheWindowColoursWhereAValueHasNone)
{
    QPalette palette;
    palette.setColor(QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Base, QColor(250, 251, 252));
    // Each value without a colour falls back to the palette: Text for the text colour, Base for
    // the background.
    for (const ColorValue none : {colors::clNone, colors::clDefault, ColorValue(0x80000053u)}) {
        SCOPED_TRACE(ColorToText(none).toStdString());
        EXPECT_EQ(editorTextColor(none, palette), QColor(1, 2, 3));
        EXPECT_EQ(editorBackgroundColor(none, palette), QColor(250, 251, 252));
    }
    EXPECT_EQ(editorTextColor(colors::clRed, palette), QColor(Qt::red));
    // A real value is used as it is, and a system value such as clBtnFace resolves in the given
    // palette.
    EXPECT_EQ(editorBackgroundColor(colors::clBtnFace, palette), palette.color(QPalette::Button));
}

// ---- what the user sees ---------------------------------------------------------------------

struct ScreenCase
{
    const char *name;
    Highlighter highlighter;
    QByteArray text;
    // Colours that must be on screen.
    std::vector<QColor> shown;
};

void PrintTo(const ScreenCase &c, std::ostream *os)
{
    *os << c.name;
}

class Screenshot : public testing::TestWithParam<ScreenCase>
{};

bool showsColour(const QImage &image, const QColor &color)
{
    // Only an exact pixel match counts, so at least one pixel must be drawn in the colour itself,
    // not blended with its neighbours.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

TEST_P(Screenshot, ShowsTheSchemesColours)
{
    const ScreenCase &c = GetParam();
    Highlighted h;
    ColorSchemes schemes(SchemeSet::Classic);
    // Colours that stand out, so that they can be found among the pixels.
    schemes.shlCSS.attribute(K::Key)->foreground = rgbColor(200, 0, 0);
    schemes.shlJavaScript.attribute(K::ReservedWord)->foreground = rgbColor(0, 0, 200);
    schemes.shlPHP.attribute(K::Variable)->foreground = rgbColor(0, 150, 0);
    // The PHP comment gets italic and strike-out, so the shot also carries decorations.
    schemes.shlPHP.attribute(K::Comment)->style = StyleItalic | StyleStrikeOut;
    h.load(c.highlighter, c.text, schemes);
    QApplication::processEvents();
    h.highlighting.refreshDecorations();
    const QImage image = h.editor.grab().toImage();
    // Images are saved only when this variable is set and not empty, one file per case name.
    if (const QByteArray dir = qgetenv("KORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString(c.name) + ".png"));
    }
    for (const QColor &colour : c.shown) {
        EXPECT_TRUE(showsColour(image, colour)) << colour.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Screenshot,
    testing::Values(ScreenCase{"html",
                               H::Html,
                               kPage,
                               {QColor(0x80, 0x00, 0xFF), QColor(255, 255, 0), QColor(255, 0, 0)}},
                    ScreenCase{"css", H::Css, kCss, {QColor(200, 0, 0)}},
                    ScreenCase{"javascript", H::JavaScript, kJs, {QColor(0, 0, 200)}},
                    ScreenCase{"php", H::Php, kPhp, {QColor(0, 150, 0)}}),
    testing_support::ParamName{});

} // namespace

// ---- big pages: a jump colours what it shows, not everything above it ------------------------

// A long page of ordinary markup that ends in a comment and a tag.
QByteArray longPage(int lines)
{
    // A doctype and a first paragraph, then the rows, so the comment and the <b> tag come only at
    // the very end.
    QByteArray text = "<!DOCTYPE html>\n<p>start</p>\n";
    for (int i = 0; i < lines; ++i) {
        text += "<div class=\"row\"><a href=\"#x\">link</a> text &amp; more</div>\n";
    }
    return text + "<!-- last --><b>end</b>\n";
}

// Waits until the component has coloured up to `position`, running its idle work.
bool colouredUpTo(const Highlighted &h, long position)
{
    // SCI_GETENDSTYLED reports how far styling has got. Each round runs pending events so the
    // component's idle styling can move on, and the loop gives up after 100000 rounds.
    for (int round = 0; round < 100000; ++round) {
        if (h.component.SendScintilla(B::SCI_GETENDSTYLED) >= position) {
            return true;
        }
        QApplication::processEvents();
    }
    return false;
}

TEST(SyntaxHighlighting, AJumpToTheEndColoursOnlyWhatItShowsAtOnce)
{
    for (const bool struck : {false, true}) {
        SCOPED_TRACE(struck ? "with struck comments" : "without decorations");
        Highlighted h;
        ColorSchemes schemes;
        if (struck) {
            schemes.shlHTML.attribute(K::Comment)->style = StyleStrikeOut;
        }
        // The colouring put on a page already loaded, as opening a file does.
        h.editor.loadBytes(longPage(40000));
        // Applying after the load, then one paint, must leave styling short of a quarter of the
        // page.
        h.highlighting.apply(H::Html, schemes);
        h.editor.viewport()->repaint();
        EXPECT_LT(h.component.SendScintilla(B::SCI_GETENDSTYLED), long(h.editor.byteLength()) / 4);
        const long length = long(h.editor.byteLength());

        // Ctrl+End moves the caret to the last line, and the styled end must still be below a
        // quarter of the length.
        QTest::keyClick(&h.editor, Qt::Key_End, Qt::ControlModifier);
        h.editor.viewport()->repaint();
        EXPECT_EQ(h.editor.caret().line, h.editor.lineCount());
        // The key and its paint lexed a few screens' worth, not the page above the view.
        EXPECT_LT(h.component.SendScintilla(B::SCI_GETENDSTYLED), length / 4);

        // The colours (and their decorations) of the view come afterwards, and are right.
        const long end = h.positionOf("<b>end");
        // The tag just past "<b" must reach the tag style 1, and the comment the comment style 9,
        // once idle styling gets there.
        ASSERT_TRUE(colouredUpTo(h, end + 2));
        EXPECT_EQ(h.styleAt(end + 1), 1);
        EXPECT_EQ(h.styleAt(h.positionOf("last")), 9);
        h.editor.viewport()->repaint();
        // The strike indicator on the comment must be present exactly when comments are struck.
        EXPECT_EQ(h.indicatorAt(h.highlighting.strikeIndicator(), h.positionOf("last")) != 0,
                  struck);
    }
}

namespace {

// Draws the view as the window would, which colours what it shows.
void paint(Highlighted &h)
{
    // The repaint is synchronous; the processEvents after it runs work queued by the paint.
    h.component.viewport()->repaint();
    QApplication::processEvents();
}

} // namespace

TEST(SyntaxHighlighting, APagesStyleSheetStaysColouredThroughEditsAndScrolling)
{
    Highlighted h;
    QByteArray page = "<style>\n";
    for (int i = 0; i < 400; ++i) {
        // Each rule takes its own line, so line k holds rule k-1, and "p.n" plus the number is the
        // selector at column 0.
        page += "p.n" + QByteArray::number(i) + " { color: red; }\n";
    }
    page += "</style>\n<p style=\"top: 0\">x</p>\n";
    h.load(H::Html, page);
    const auto lineStart = [&h](long line) {
        return long(h.component.SendScintilla(B::SCI_POSITIONFROMLINE, line));
    };
    // Sheet styles are kCss0 plus the CssToken value.
    const int property = kCss0 + int(CssToken::Property);
    const int value = kCss0 + int(CssToken::Value);
    EXPECT_EQ(h.styleAt(h.positionOf("color")), property);

    // Typing inside the sheet: the edited line and the ones below stay a sheet.
    h.editor.replaceBytes(h.positionOf("red"), h.positionOf("red"), "dark");
    paint(h);
    EXPECT_EQ(h.styleAt(h.positionOf("darkred")), value);
    EXPECT_EQ(h.styleAt(lineStart(2) + 9), property) << "the line below";

    // In the middle of the sheet, far below its <style>.
    h.component.SendScintilla(B::SCI_SETFIRSTVISIBLELINE, 250);
    paint(h);
    EXPECT_EQ(h.styleAt(lineStart(260) + 9), property);
    EXPECT_EQ(h.styleAt(lineStart(260)), kCss0 + int(CssToken::Selector));

    // After the sheet the page is markup again, its style attributes sheets.
    h.component.SendScintilla(B::SCI_SETFIRSTVISIBLELINE, 395);
    paint(h);
    // "style>\n" is 7 bytes, so offset 7 is the '<' of "<p", back to the tag style.
    EXPECT_EQ(h.styleAt(h.positionOf("style>\n<p") + 7), 1) << "<p";
    EXPECT_EQ(h.styleAt(h.positionOf("top")), property);
    EXPECT_EQ(h.styleAt(h.positionOf(">x<") + 1), 0) << "text";

    // Taking the <style> away leaves plain text where the sheet was.
    h.component.SendScintilla(B::SCI_SETFIRSTVISIBLELINE, 0);
    // The 7 bytes of "<style>" at the start of the page become "<div>", so no sheet is opened.
    h.editor.replaceBytes(0, 7, "<div>");
    paint(h);
    EXPECT_EQ(h.styleAt(h.positionOf("color")), 0);
}

// What is known of the text above the view is kept from one paint to the next; scrolling down and
// up by a few lines at a time, and an edit above the view, must leave each line as a fresh look
// would colour it.
TEST(SyntaxHighlighting, ASheetBetweenMarkupIsColouredAtEveryScrollStep)
{
    Highlighted h;
    constexpr int kPart = 200;
    QByteArray page;
    for (int i = 0; i < kPart; ++i) {
        page += "<p>above " + QByteArray::number(i) + "</p>\n";
    }
    page += "<style>\n";
    for (int i = 0; i < kPart; ++i) {
        page += "p.n" + QByteArray::number(i) + " { color: red; }\n";
    }
    page += "</style>\n";
    for (int i = 0; i < kPart; ++i) {
        page += "<p>below " + QByteArray::number(i) + "</p>\n";
    }
    h.load(H::Html, page);
    const int selector = kCss0 + int(CssToken::Selector);
    const auto firstShown = [&h](long line) {
        h.component.SendScintilla(B::SCI_SETFIRSTVISIBLELINE, line);
        // The lexer's own styles again, so that each step shows what this paint coloured.
        h.component.recolor();
        paint(h);
        // A line of the view, a few below its top: the look back starts at the top.
        return long(h.component.SendScintilla(B::SCI_POSITIONFROMLINE, line + 3));
    };
    const auto expected = [](long line) {
        return line > kPart && line <= 2 * kPart ? kCss0 + int(CssToken::Selector) : 1;
    };
    // Downward in steps of 7 and upward in steps of 5, so the view's top falls at many different
    // distances from the sheet's edges.
    for (long line = 0; line < 3 * kPart - 10; line += 7) {
        EXPECT_EQ(h.styleAt(firstShown(line)), expected(line + 3)) << "down, line " << line + 3;
    }
    for (long line = 3 * kPart - 10; line >= 0; line -= 5) {
        EXPECT_EQ(h.styleAt(firstShown(line)), expected(line + 3)) << "up, line " << line + 3;
    }

    // In the sheet's middle, its <style> taken away above the view, and one put in higher up.
    EXPECT_EQ(h.styleAt(firstShown(kPart + 100)), selector);
    const long tag = h.positionOf("<style>");
    // With <style> gone above the view, the rule lines are plain text in style 0.
    h.editor.replaceBytes(tag, tag + 7, "<div>");
    EXPECT_EQ(h.styleAt(firstShown(kPart + 100)), 0) << "no sheet above";
    const long higher = h.positionOf("<p>above 150<");
    h.editor.replaceBytes(higher, higher, "<style>");
    EXPECT_EQ(h.styleAt(firstShown(kPart + 100)), selector) << "a sheet from higher up";
}
