#pragma once

#include <QString>
#include <QWidget>

namespace korvane {

// A new widget carrying the name the language files give its caption under.
template<class W>
W *named(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace korvane
