#pragma once

#include "platform/source_printer.h"

namespace korvane {

class Prompts;
class SourceEditor;

// The three printing commands of the File menu over one printer that keeps its settings for the
// whole run. Printer errors are thrown as EPrinter for the error report.
class DocumentPrinting
{
public:
    // `paperSchemes` gives the light colours a page coloured for a dark screen prints in: the
    // user's own light set.
    DocumentPrinting(Prompts &prompts, SourcePrinter &printer,
                     SourcePrinter::PaperSchemes paperSchemes = {});

    // The printer-setup dialog; its choices stay with the printer.
    void PrinterSetup();
    // The print dialog, then the editor's whole text as one print job; cancelling prints nothing
    // and opens no job.
    void Print(SourceEditor &editor);
    // Aborts the print job in progress; without one it changes nothing.
    void StopPrinting();

private:
    Prompts &m_prompts;
    SourcePrinter &m_printer;
    SourcePrinter::PaperSchemes m_paperSchemes;
};

} // namespace korvane
