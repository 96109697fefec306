#include "core/settings/window_placement.h"

#include <algorithm>
#include <limits>

namespace korvane {

namespace {

// The part of the frame's top that must lie on a screen: as high as a title bar, and wide enough
// to take hold of with the mouse.
constexpr int kTitleBarHeight = 24;
constexpr int kGrabWidth = 64;

bool titleBarShown(const QRect &placement, const QList<QRect> &screens)
{
    const QRect titleBar(placement.left(), placement.top(), placement.width(), kTitleBarHeight);
    const int needed = std::min(kGrabWidth, placement.width());
    return std::any_of(screens.begin(), screens.end(), [&](const QRect &s) {
        const QRect shown = s.intersected(titleBar);
        return shown.width() >= needed && shown.height() >= kTitleBarHeight / 2;
    });
}

// Squared distance from a point to a rectangle (0 inside it).
qint64 distance(const QPoint &p, const QRect &r)
{
    const qint64 dx =
        p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const qint64 dy =
        p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return dx * dx + dy * dy;
}

} // namespace

QRect placementOnScreens(const QRect &placement, const QList<QRect> &screens)
{
    if (screens.isEmpty()) {
        return placement;
    }
    // The screen the title bar's middle is on or nearest to.
    const QPoint anchor(placement.left() + placement.width() / 2,
                        placement.top() + kTitleBarHeight / 2);
    const QRect *screen = &screens.first();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect &s : screens) {
        const qint64 d = distance(anchor, s);
        if (d < best) {
            best = d;
            screen = &s;
        }
    }
    QRect result = placement;
    result.setWidth(std::min(placement.width(), screen->width()));
    result.setHeight(std::min(placement.height(), screen->height()));
    if (result.size() != placement.size() || !titleBarShown(result, screens)) {
        result.moveLeft(
            std::clamp(result.left(), screen->left(), screen->right() + 1 - result.width()));
        result.moveTop(
            std::clamp(result.top(), screen->top(), screen->bottom() + 1 - result.height()));
    }
    return result;
}

int toolPanelWidthOnScreen(int stored, int screenWidth)
{
    const int widest = screenWidth > 0
                           ? std::max(kToolPanelMinimumWidth, screenWidth - kEditorMinimumWidth)
                           : std::numeric_limits<int>::max();
    return std::clamp(stored, kToolPanelMinimumWidth, widest);
}

} // namespace korvane
