/*
 * Runs a job on the global thread pool while a nested event loop on the calling thread keeps the
 * window painting. An application-wide filter drops input outside the busy bar, and a timer shows
 * that bar after the delay. The worker stores any exception in shared state and posts a queued
 * call that ends the loop with 0, while the bar's Cancel ends it with 1. The callback is cleared
 * after the loop, so a late worker finds nothing to call.
 */
#include "app/background_read.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace korvane {

namespace {

// What the worker leaves for the waiting thread; shared, since a cancelled wait ends first.
struct Outcome
{
    std::exception_ptr error;
    std::function<void()> finished; // set and cleared on the waiting thread only
};

// Holds off the user's input everywhere but in the bar while a read runs.
class InputHold : public QObject
{
public:
    explicit InputHold(QWidget *allowed)
        : m_allowed(allowed)
    {
        qApp->installEventFilter(this);
    }
    ~InputHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window hands its input on to the widget it is for, which is judged then.
        if (watched->isWindowType()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            // Returning true swallows the event, so only targets inside the bar's widget tree get
            // it.
            return !isAllowed(watched);
        case QEvent::Close:
            if (!isAllowed(watched)) {
                // Ignoring the close and consuming it keeps that window or dialog open.
                event->ignore();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool isAllowed(QObject *watched) const
    {
        // Walks up the parent chain. Once the bar is destroyed the QPointer is null and nothing
        // matches.
        for (QObject *o = watched; o; o = o->parent()) {
            if (o == m_allowed) {
                return true;
            }
        }
        return false;
    }

    QPointer<QWidget> m_allowed;
};

// The busy bar and its Cancel.
std::unique_ptr<QWidget> makeBar(QStatusBar *host, QEventLoop &loop)
{
    auto bar = std::make_unique<QWidget>();
    bar->setObjectName(QStringLiteral("pnlCitanie"));
    auto *layout = new QHBoxLayout(bar.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto *busy = new QProgressBar(bar.get());
    // An empty range makes the bar an indeterminate busy indicator.
    busy->setRange(0, 0);
    busy->setMaximumWidth(160);
    auto *cancel =
        new QPushButton(QCoreApplication::translate("QPlatformTheme", "Cancel"), bar.get());
    cancel->setObjectName(QStringLiteral("btnZrusitCitanie"));
    // Exit code 1 marks a cancel, which run() reads from exec().
    QObject::connect(cancel, &QPushButton::clicked, &loop, [&loop] { loop.exit(1); });
    layout->addWidget(busy);
    layout->addWidget(cancel);
    // Without a status bar the widget stays parentless and shows as a window of its own.
    if (host) {
        host->addPermanentWidget(bar.get());
    }
    bar->hide();
    return bar;
}

} // namespace

BackgroundRead::BackgroundRead(QStatusBar *host, int progressDelayMs)
    : m_host(host)
    , m_delayMs(progressDelayMs)
{}

bool BackgroundRead::run(Work work)
{
    auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    outcome->finished = [&loop] { loop.exit(0); };
    const std::unique_ptr<QWidget> bar = makeBar(m_host, loop);
    const InputHold hold(bar.get());
    // The bar is the timer's context, so when a read ends before the delay the bar is destroyed
    // and the show never runs.
    QTimer::singleShot(m_delayMs, bar.get(), [&bar] { bar->show(); });

    QThreadPool::globalInstance()->start([outcome, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            outcome->error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [outcome] {
                // This is empty after a cancel, when the loop it would exit is gone.
                if (outcome->finished) {
                    outcome->finished();
                }
            },
            Qt::QueuedConnection);
    });
    const bool done = loop.exec() == 0;
    outcome->finished = nullptr;
    if (done && outcome->error) {
        std::rethrow_exception(outcome->error);
    }
    return done;
}

} // namespace korvane
