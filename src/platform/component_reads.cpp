#include "platform/component_reads.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <cstdlib>

namespace korvane {

namespace {

using B = QsciScintillaBase;

// The layout of the component's text range, as the range messages take it.
struct TextRange
{
    long cpMin;
    long cpMax;
    char *text;
};

long lineStartOf(QsciScintillaBase &c, long position)
{
    return c.SendScintilla(B::SCI_POSITIONFROMLINE,
                           c.SendScintilla(B::SCI_LINEFROMPOSITION, position));
}

// The bytes a message makes the component walk or hand out, told before it runs.
qint64 bytesBefore(QsciScintillaBase &c, unsigned int message, unsigned long wParam, long lParam)
{
    switch (message) {
    case B::SCI_GETRANGEPOINTER:
        return lParam;
    case B::SCI_GETCHARACTERPOINTER:
        return c.SendScintilla(B::SCI_GETLENGTH);
    case B::SCI_GETTEXT:
        return qint64(wParam);
    case B::SCI_GETCHARAT:
    case B::SCI_GETSTYLEAT:
        return 1;
    case B::SCI_GETTEXTRANGE:
    case B::SCI_GETSTYLEDTEXT:
    case B::SCI_FINDTEXT: {
        const auto *range = reinterpret_cast<const TextRange *>(lParam);
        return range ? std::labs(range->cpMax - range->cpMin) : 0;
    }
    case B::SCI_COUNTCHARACTERS:
        return std::labs(lParam - long(wParam));
    case B::SCI_GETCOLUMN:
        // The column is counted from the line's start.
        return long(wParam) - lineStartOf(c, long(wParam));
    case B::SCI_GETLINE:
    case B::SCI_LINELENGTH:
        return c.SendScintilla(B::SCI_LINELENGTH, wParam);
    case B::SCI_SEARCHINTARGET:
        return std::labs(c.SendScintilla(B::SCI_GETTARGETEND) -
                         c.SendScintilla(B::SCI_GETTARGETSTART));
    default:
        return 0;
    }
}

// What only the answer tells: how far the component went to find it.
qint64 bytesAfter(QsciScintillaBase &c, unsigned int message, unsigned long wParam, long result)
{
    switch (message) {
    case B::SCI_FINDCOLUMN:
        return result - c.SendScintilla(B::SCI_POSITIONFROMLINE, wParam);
    case B::SCI_BRACEMATCH:
        // No partner: the search may have gone to either end.
        return result < 0 ? c.SendScintilla(B::SCI_GETLENGTH) : std::labs(result - long(wParam));
    default:
        return 0;
    }
}

bool asksAboutOneLine(unsigned int message)
{
    switch (message) {
    case B::SCI_POSITIONFROMLINE:
    case B::SCI_GETLINEENDPOSITION:
    case B::SCI_LINELENGTH:
    case B::SCI_GETLINE:
    case B::SCI_FINDCOLUMN:
    case B::SCI_MARGINSETTEXT:
    case B::SCI_MARGINGETTEXT:
    case B::SCI_GETLINEINDENTATION:
    case B::SCI_GETLINESTATE:
    case B::SCI_GETFOLDLEVEL:
        return true;
    default:
        return false;
    }
}

} // namespace

ComponentReads &componentReads()
{
    static ComponentReads reads;
    return reads;
}

long sendCounted(QsciScintillaBase &component, unsigned int message, unsigned long wParam,
                 long lParam)
{
    ComponentReads &reads = componentReads();
    if (!reads.counting) {
        return component.SendScintilla(message, wParam, lParam);
    }
    reads.bytes += bytesBefore(component, message, wParam, lParam);
    if (asksAboutOneLine(message)) {
        ++reads.lines;
    }
    const long result = component.SendScintilla(message, wParam, lParam);
    reads.bytes += bytesAfter(component, message, wParam, result);

    return result;
}

QByteArray readStyledText(QsciScintillaBase &component, long from, long to)
{
    // The component ends the cells with two zero bytes of its own.
    QByteArray cells(2 * std::max(0L, to - from) + 2, '\0');
    TextRange range{from, to, cells.data()};
    sendCounted(component, B::SCI_GETSTYLEDTEXT, 0, reinterpret_cast<long>(&range));
    cells.chop(2);
    return cells;
}

} // namespace korvane
