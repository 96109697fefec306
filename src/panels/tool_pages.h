#pragma once

#include <span>

class QWidget;

namespace korvane {

class ToolPage;
struct WindowServices;

// One row of the tool panel: a page, its tab caption and how it is made.
struct ToolPageRow
{
    const char *name; // the page's object name, such as "tbsHladat"
    // The tab's designed caption, UTF-8; a language file may give another under the element
    // catalogue's entry for the page.
    const char *caption;
    // Makes the page; null for a page not built yet, which the panel shows empty.
    ToolPage *(*make)(const WindowServices &services, QWidget *parent);
};

template<class Page>
ToolPage *makeToolPage(const WindowServices &services, QWidget *parent)
{
    return new Page(services, parent);
}

// The pages of the tool panel, in the order of its tabs.
std::span<const ToolPageRow> toolPageRows();

} // namespace korvane
