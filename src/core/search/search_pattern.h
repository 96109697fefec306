#pragma once

#include "core/search/search_options.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace korvane {

// A search text made ready for matching: a box text (lines joined by CR) in the editor's byte
// form, where each CR is a line feed, lower-cased when the search ignores case. It is compiled
// once per command and used for every match that command looks at.
class SearchPattern
{
public:
    SearchPattern(QStringView boxText, SearchOptions options);

    // An empty search text finds nothing.
    bool isEmpty() const { return m_bytes.isEmpty(); }
    SearchOptions options() const { return m_options; }
    // What is compared, byte for byte, with the searched text (folded too when ignoring case).
    QByteArrayView bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    SearchOptions m_options;
};

} // namespace korvane
