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

// The tool panel beside the editor, in pixels: its width at a first start (two rows of tabs fit
// in it), the narrowest it may be made, and the room the editor keeps beside it.
inline constexpr int kToolPanelDefaultWidth = 250;
inline constexpr int kToolPanelMinimumWidth = 150;
inline constexpr int kEditorMinimumWidth = 200;

// A stored panel width brought into what a screen `screenWidth` wide can show: no narrower than
// the minimum, and no wider than leaves the editor its room (0: a screen not known, no upper
// bound). So a width of 0, a negative one or one wider than the screen never hides the panel or
// the editor.
int toolPanelWidthOnScreen(int stored, int screenWidth);

} // namespace korvane
