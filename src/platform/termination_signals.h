#pragma once

#include <QObject>

class QSocketNotifier;

namespace korvane {

// SIGTERM and SIGHUP (the session ending, `kill`) turned into a Qt signal in the event loop:
// the handler only writes a byte to a pipe the loop watches, the one thing safe to do there.
// One object per process; while it lives, the two signals no longer end the process by themselves.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace korvane
