#pragma once

#include "core/markup/completion_list.h"
#include "panels/tool_page.h"
#include "panels/tool_pages.h"

#include <QTabWidget>

#include <span>

namespace korvane {

struct SettingsModel;

// The tool panel beside the editor: one tab per row of the page table, each page made by its
// row's factory with the same services (a row without one gets an empty page). The panel owns
// which page is in front and passes the settings, the language, the caret moves of its pages and
// the element names one page publishes for the others on, so the window knows no page but through
// it and no page knows another.
class ToolPanel : public QTabWidget
{
    Q_OBJECT

public:
    explicit ToolPanel(const WindowServices &services, QWidget *parent = nullptr);
    ToolPanel(const WindowServices &services, std::span<const ToolPageRow> rows,
              QWidget *parent = nullptr);

    ToolPage *page(int index) const;
    // The page with that object name, or null.
    ToolPage *page(QStringView name) const;
    // The first page of that class, or null.
    template<class Page>
    Page *page() const
    {
        for (int i = 0; i < count(); ++i) {
            if (auto *p = qobject_cast<Page *>(widget(i))) {
                return p;
            }
        }
        return nullptr;
    }

    // The page in front and every page's own values, pages in the order of the tabs.
    void loadSettings(const SettingsModel &settings);
    void storeSettings(SettingsModel &settings) const;
    // The language was opened: every page puts its message texts in.
    void applyMessages();
    // What the pages have loaded for the versions chosen on them now, for the editor's
    // completion; the files stay the pages' own.
    CompletionReference completionReference() const;
    // Brings `page` to the front and moves the focus: to `second` when `first` has it, else to
    // `first`. So repeating it moves the focus back and forth between the two.
    void showPage(QWidget *page, QWidget *first, QWidget *second);
    // The same with the page's own two controls.
    void showPage(ToolPage *page);

    // Never narrower than the pages can be used at. Only a hint, so that a splitter can still
    // fold the panel away to nothing.
    QSize minimumSizeHint() const override;
};

} // namespace korvane
