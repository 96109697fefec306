#include "platform/source_printer.h"

#include "core/errors/errors.h"
#include "platform/colors.h"
#include "platform/editor_component.h"
#include "platform/source_editor.h"
#include "platform/syntax_highlighting.h"

#include <Qsci/qsciprinter.h>

#include <QPainter>

#include <optional>

namespace korvane {

namespace {

QString printerError(const QPrinter &printer, const char *step)
{
    const QString name =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return QStringLiteral("The printer \"%1\" could not %2.").arg(name, QLatin1String(step));
}

// The right-edge guide is a help for the screen; the component would draw it across the paper.
class EdgeHiddenForPrinting
{
public:
    explicit EdgeHiddenForPrinting(QsciScintilla &component)
        : m_component(component)
        , m_mode(component.edgeMode())
    {
        m_component.setEdgeMode(QsciScintilla::EdgeNone);
    }
    ~EdgeHiddenForPrinting() { m_component.setEdgeMode(m_mode); }
    EdgeHiddenForPrinting(const EdgeHiddenForPrinting &) = delete;
    EdgeHiddenForPrinting &operator=(const EdgeHiddenForPrinting &) = delete;

private:
    QsciScintilla &m_component;
    QsciScintilla::EdgeMode m_mode;
};

// Paper is white: while a page drawn for a dark screen prints, it takes the light colours, and
// gets its own back afterwards, whatever happens.
class LightForPaper
{
public:
    // `light`: the schemes for paper, nullopt when the screen's colours are light already.
    LightForPaper(SyntaxHighlighting &colouring, const std::optional<ColorSchemes> &light)
        : m_colouring(colouring)
        , m_schemes(colouring.schemes())
        , m_text(colouring.editorTextColor())
        , m_paper(colouring.editorPaper())
        , m_dark(light.has_value())
    {
        if (m_dark) {
            m_colouring.setEditorColors(Qt::black, Qt::white);
            m_colouring.apply(m_colouring.highlighter(), *light);
        }
    }

    static bool darkScreen(const SyntaxHighlighting &colouring)
    {
        return isDarkColor(colouring.editorPaper());
    }
    ~LightForPaper()
    {
        if (m_dark) {
            m_colouring.setEditorColors(m_text, m_paper);
            m_colouring.apply(m_colouring.highlighter(), m_schemes);
        }
    }
    LightForPaper(const LightForPaper &) = delete;
    LightForPaper &operator=(const LightForPaper &) = delete;

private:
    SyntaxHighlighting &m_colouring;
    ColorSchemes m_schemes;
    QColor m_text;
    QColor m_paper;
    bool m_dark;
};

} // namespace

// Reserves a line at the foot of every page for its number.
class SourcePrinter::Printer : public QsciPrinter
{
public:
    Printer()
        : QsciPrinter(QPrinter::HighResolution)
    {}

    void formatPage(QPainter &painter, bool drawing, QRect &area, int pagenr) override
    {
        const QFontMetrics metrics(footFont(), painter.device());
        const int footHeight = metrics.height() * 2;
        const QRect foot(area.left(), area.bottom() - footHeight + 1, area.width(), footHeight);
        area.setBottom(foot.top() - 1);
        if (drawing) {
            painter.save();
            painter.setFont(footFont());
            painter.setPen(Qt::black);
            painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom, QString::number(pagenr));
            painter.restore();
        }
        ++m_pages;
    }

    int pages() const { return m_pages; }
    void resetPages() { m_pages = 0; }

private:
    static QFont footFont()
    {
        QFont font;
        font.setPointSize(9);
        return font;
    }

    int m_pages = 0;
};

SourcePrinter::SourcePrinter()
    : m_printer(std::make_unique<Printer>())
{}

SourcePrinter::~SourcePrinter() = default;

QPrinter &SourcePrinter::printer()
{
    return *m_printer;
}

void SourcePrinter::print(SourceEditor &editor, const PaperSchemes &paperSchemes)
{
    m_printer->resetPages();
    // Asked before the job opens, so a scheme file that cannot be read opens none.
    std::optional<ColorSchemes> light;
    if (LightForPaper::darkScreen(editorHighlighting(editor))) {
        light = paperSchemes ? paperSchemes() : ColorSchemes(SchemeSet::Light);
    }
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        throw EPrinter(printerError(*m_printer, "start the print job"));
    }
    m_printing = true;
    bool printed = editor.byteLength() == 0;
    if (!printed) {
        const EdgeHiddenForPrinting noEdge(editorComponent(editor));
        const LightForPaper forPaper(editorHighlighting(editor), light);
        printed = m_printer->printRange(&editorComponent(editor), painter) != 0;
    }
    if (printed && m_printer->pages() == 0) {
        // Nothing to lay out: the job still gives its one page, numbered like any other.
        QRect area(0, 0, m_printer->width(), m_printer->height());
        m_printer->formatPage(painter, true, area, 1);
    }
    m_printing = false;
    const bool aborted = m_printer->printerState() == QPrinter::Aborted;
    if (!painter.end() && !aborted) {
        printed = false;
    }
    if (!printed || m_printer->printerState() == QPrinter::Error) {
        throw EPrinter(printerError(*m_printer, "print the document"));
    }
}

void SourcePrinter::abort()
{
    if (m_printing) {
        m_printer->abort();
    }
}

} // namespace korvane
