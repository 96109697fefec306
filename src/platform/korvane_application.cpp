/*
 * Catches any exception that escapes event dispatch, calls the error handler when one is set, and
 * reports the event as handled so the program keeps running.
 */
#include "platform/korvane_application.h"

namespace korvane {

KorvaneApplication::KorvaneApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Korvane"));
}

bool KorvaneApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (m_errorHandler) {
            m_errorHandler();
        }
        return true;
    }
}

} // namespace korvane
