/*
 * Carries out the File menu's printer commands by handing the one shared printer to the prompts'
 * dialogs and to SourcePrinter. The object holds references to the prompts and the printer, so
 * both must outlive it.
 */
#include "dialogs/document_printing.h"

#include "platform/prompts.h"
#include "platform/source_printer.h"

namespace korvane {

DocumentPrinting::DocumentPrinting(Prompts &prompts, SourcePrinter &printer,
                                   SourcePrinter::PaperSchemes paperSchemes)
    : m_prompts(prompts)
    , m_printer(printer)
    , m_paperSchemes(std::move(paperSchemes))
{}

void DocumentPrinting::PrinterSetup()
{
    m_prompts.printerSetup(m_printer.printer());
}

void DocumentPrinting::Print(SourceEditor &editor)
{
    // A rejected print dialog returns before print() is called, so no job is started.
    if (!m_prompts.printDialog(m_printer.printer())) {
        return;
    }
    m_printer.print(editor, m_paperSchemes);
}

void DocumentPrinting::StopPrinting()
{
    m_printer.abort();
}

} // namespace korvane
