#pragma once

#include "core/errors/errors.h"
#include "core/l10n/messages.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

namespace korvane {

class Prompts;

// The one place failures end up: turns an error into the error box and lets the program go on.
// Every command and event handler runs through run(), so no exception reaches Qt's event loop.
class ErrorReporter
{
public:
    ErrorReporter(Prompts &prompts, const Messages &messages)
        : m_prompts(prompts)
        , m_messages(messages)
    {}

    void report(const QString &className, const QString &message) const;
    // From now on errors are written to standard error instead of a box: the program is ending
    // on a signal and nobody may be there to answer.
    void writeToStandardError() { m_toStandardError = true; }
    void report(const Exception &error) const { report(error.className(), error.message()); }
    // Reports whatever is in flight; call from a catch block.
    void reportCurrent() const;

    template<class F>
    void run(F &&f) const
    {
        try {
            std::forward<F>(f)();
        } catch (...) {
            reportCurrent();
        }
    }

private:
    Prompts &m_prompts;
    const Messages &m_messages;
    bool m_toStandardError = false;
};

} // namespace korvane
