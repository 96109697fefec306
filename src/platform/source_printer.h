#pragma once

#include "core/settings/color_scheme.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace korvane {

class SourceEditor;

// The program's printer and its print job. It prints an editor's whole text on as many pages as
// the text needs (long lines wrap), in the editor's fonts and colours, with the page number at
// the foot of every page. The printer keeps what the print and printer-setup dialogs chose for
// the whole run.
class SourcePrinter
{
public:
    SourcePrinter();
    ~SourcePrinter();
    SourcePrinter(const SourcePrinter &) = delete;
    SourcePrinter &operator=(const SourcePrinter &) = delete;

    // The printer the dialogs set up.
    QPrinter &printer();

    // The colours for paper, asked only when the editor's own are for a dark screen.
    using PaperSchemes = std::function<ColorSchemes()>;

    // Prints `editor`'s text as one job; an empty text gives one empty page. Paper is white: a
    // page coloured for a dark screen prints in black on white with `paperSchemes` (without
    // them, the built-in light schemes), and the screen keeps its colours. Throws EPrinter
    // when the printer cannot start the job, print a page or finish it.
    void print(SourceEditor &editor, const PaperSchemes &paperSchemes = {});

    // A job is open: true only while print() runs.
    bool isPrinting() const { return m_printing; }
    // Aborts the open job; without one it does nothing.
    void abort();

private:
    class Printer;
    std::unique_ptr<Printer> m_printer;
    bool m_printing = false;
};

} // namespace korvane
