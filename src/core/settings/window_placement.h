#pragma once

#include <QList>
#include <QRect>

namespace korvane {

// A stored window place: the frame's top-left corner and the size of the window's inside, in the
// desktop's pixels, as the settings keep them.
//
// Brought back onto the screens (their available areas): a size larger than the screen it goes to
// shrinks to that screen, and a place whose title bar would show on no screen moves onto the
// screen nearest to it. A title bar counts as shown when a strip of it wide enough to grab lies
// on one screen. With no screens known the placement stays as it is.
QRect placementOnScreens(const QRect &placement, const QList<QRect> &screens);

} // namespace korvane
