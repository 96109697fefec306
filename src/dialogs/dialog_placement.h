#pragma once

class QWidget;

namespace korvane {

// Places `dialog` over the centre of `owner` (over the screen's centre without an owner).
void centreOver(QWidget *dialog, const QWidget *owner);

// What closing a secondary window does for its owner: shows it in front, restored if it was
// minimized, and gives the focus to `focus`.
void bringToFront(QWidget *owner, QWidget *focus);

} // namespace korvane
