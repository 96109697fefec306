#pragma once

#include <QApplication>

#include <functional>

namespace korvane {

// The application object. Its event dispatch is the last guard: an exception that escapes any
// handler is handed to the error report instead of ending the program.
class KorvaneApplication : public QApplication
{
public:
    KorvaneApplication(int &argc, char **argv);

    // Called from inside a catch block with the error in flight.
    void setErrorHandler(std::function<void()> handler) { m_errorHandler = std::move(handler); }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::function<void()> m_errorHandler;
};

} // namespace korvane
