#include "app/palette_follower.h"

#include <QCoreApplication>
#include <QEvent>

namespace korvane {

PaletteFollower::PaletteFollower(std::function<void()> changed, QObject *parent)
    : QObject(parent)
    , m_changed(std::move(changed))
{
    // The application itself is told once per change; every widget hears of it too, but a
    // window's own palette changes (the window colour the settings give it) are not the desktop's.
    QCoreApplication::instance()->installEventFilter(this);
}

PaletteFollower::~PaletteFollower()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaletteFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange) {
        m_changed();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace korvane
