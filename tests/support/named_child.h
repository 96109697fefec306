#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace korvane::testing_support {

// The child of `parent` with that object name and type; a name the window lacks fails the test
// with the name instead of crashing on a null pointer.
template<class W>
W &child(const QObject &parent, const char *name)
{
    W *found = parent.findChild<W *>(QLatin1String(name));
    if (!found) {
        throw std::logic_error(std::string("no control named ") + name);
    }
    return *found;
}

} // namespace korvane::testing_support
