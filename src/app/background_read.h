#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>

class QStatusBar;

namespace korvane {

// A file read on a worker thread while the window goes on answering: painting, moving, resizing
// and its Cancel. Once the read has taken `progressDelayMs`, a busy bar with a Cancel button shows
// in the status bar given (or in a small window of its own when there is none). Meanwhile every
// other key, click and close of the program is held off, so that nothing acts on the documents
// while one is being read.
//
// Errors: what `read` raises is raised again by run() on the calling thread. A cancelled read is
// left to finish on its thread and its result is dropped.
class BackgroundRead
{
public:
    using Work = std::function<void()>;

    BackgroundRead(QStatusBar *host, int progressDelayMs);
    // Runs `work` on a worker thread and waits for it in a local event loop; false when the user
    // cancelled (`work` may still be running then, and must own what it touches).
    bool run(Work work);

private:
    QStatusBar *m_host;
    int m_delayMs;
};

} // namespace korvane
