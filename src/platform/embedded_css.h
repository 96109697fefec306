#pragma once

class QsciScintilla;

namespace korvane {

// Colours the style sheets of a page that the component's HTML lexer leaves plain: the body of
// every <style> element and the value of every style attribute. It restyles, after the lexer, the
// range in view (plus what it needs above it to know where a sheet starts), so its work follows
// the size of the view; the lexer keeps its own styles everywhere else. A view that holds more than
// a few hundred kilobytes (a minified page on one line) is left as the lexer styled it.
//
// The lexer reads back the style of the character before the place it resumes from, which is
// always a line end; line ends keep the lexer's styles, so it never meets one of these.
class EmbeddedCss
{
public:
    // The style of the first kind of CssToken; the others follow in their order.
    static constexpr int kFirstStyle = 128;

    explicit EmbeddedCss(QsciScintilla *editor);

    // Restyles the sheets in [start, end); the lexer has styled at least that far.
    void restyle(long start, long end);
    // The text changes from `position` on, or the lexer's styles may change anywhere.
    void textChanging(long position);
    void stylesChanging() { m_lookBack = {}; }

private:
    // The last <style> or </style> tag before `before`, as found from `searchedFrom` on.
    struct LookBack
    {
        long before = -1; // -1: nothing known
        long searchedFrom = 0;
        long tag = -1; // -1: none
        bool opening = false;
    };

    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    // Where the sheet in force at `start` begins: the "<" of its <style>, or `start` itself.
    long sheetBeginning(long start);
    // The last sheet tag in [from, to), or one with a tag of -1.
    LookBack lastSheetTag(long from, long to) const;
    void restyleBlocks(long scan, long start, long limit);
    void restyleAttributes(long start, long limit);
    void write(long from, long to, const char *text, bool sheet);

    QsciScintilla *m_editor;
    // Kept from one restyle to the next: a key or a scroll by a few lines then looks back over
    // what changed, not over the whole look-back once more.
    LookBack m_lookBack;
};

} // namespace korvane
