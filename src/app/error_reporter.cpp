/*
 * Turns an error into the text of the error box and shows it, or prints it to standard error once
 * writeToStandardError has switched the reporter over. reportCurrent first maps the exception in
 * flight onto the program's own error kinds.
 */
#include "app/error_reporter.h"

#include "core/l10n/error_report.h"
#include "platform/prompts.h"

#include <cstdio>

namespace korvane {

void ErrorReporter::report(const QString &className, const QString &message) const
{
    const MessageBoxSpec box = errorReportBox(className, message, m_messages);
    if (m_toStandardError) {
        std::fprintf(stderr, "korvane: %s\n", qPrintable(box.text));
        // Flushed at once so the line is not lost if the process ends right after the report.
        std::fflush(stderr);
        return;
    }
    m_prompts.messageBox(box);
}

void ErrorReporter::reportCurrent() const
{
    try {
        // Rethrows the exception being handled. The handlers are ordered most specific first, so
        // the std::exception handler only catches what the two before it did not.
        throw;
    } catch (const Exception &e) {
        report(e);
    } catch (const std::bad_alloc &e) {
        report(EOutOfMemory(QString::fromLatin1(e.what())));
    } catch (const std::out_of_range &e) {
        report(ERangeError(QString::fromLocal8Bit(e.what())));
    } catch (const std::exception &e) {
        report(Exception(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        report(Exception(QStringLiteral("Unknown error")));
    }
}

} // namespace korvane
