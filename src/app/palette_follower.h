#pragma once

#include <QObject>

#include <functional>

namespace korvane {

// Calls `changed` once after each change of the application's palette while the program runs:
// the desktop turned dark or light, or its colours changed. The new palette is in force when it
// is called.
class PaletteFollower : public QObject
{
    Q_OBJECT

public:
    PaletteFollower(std::function<void()> changed, QObject *parent);
    ~PaletteFollower() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_changed;
};

} // namespace korvane
