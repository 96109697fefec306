/*
 * Builds the tool panel's tabs from a table of page rows and passes calls on to the pages. The
 * constructor makes one page per row, either with the row's factory or as a plain ToolPage. It
 * names each page, adds it as a tab under the row's caption, and wires the page's element-names
 * signal so the names reach every other page. Settings, messages and completion data go to the
 * pages in tab order, and the front tab's index is stored beside the pages' own values. showPage
 * changes the front page and moves the focus between two controls.
 */
#include "panels/tool_panel.h"

#include "core/settings/settings_model.h"
#include "core/settings/window_placement.h"
#include "panels/row_tab_bar.h"

#include <QApplication>

#include <algorithm>

namespace korvane {

// Delegates to the table constructor with the program's own page rows.
ToolPanel::ToolPanel(const WindowServices &services, QWidget *parent)
    : ToolPanel(services, toolPageRows(), parent)
{}

ToolPanel::ToolPanel(const WindowServices &services, std::span<const ToolPageRow> rows,
                     QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("pgcNastroje"));
    // However narrow the panel is made, every page keeps its tab in view.
    setTabBar(new RowTabBar(this));
    for (const ToolPageRow &row : rows) {
        // A row with an empty make still yields a tab holding a plain ToolPage, so tab indices
        // keep matching the rows.
        ToolPage *p = row.make ? row.make(services, this) : new ToolPage(services, this);
        // page(QStringView) searches by this object name and returns the first match, so with
        // duplicate row names only the earlier tab can be found by name.
        p->setObjectName(QLatin1String(row.name));
        addTab(p, QString::fromUtf8(row.caption));
        // The style page offers the element names of the markup page's tags.
        connect(p, &ToolPage::elementNamesLoaded, this, [this, p](const QStringList &names) {
            // The tabs are counted when the signal fires, so the names reach every page present
            // then, and the sender skips itself through the captured p.
            for (int j = 0; j < count(); ++j) {
                if (page(j) != p) {
                    page(j)->takeElementNames(names);
                }
            }
        });
    }
}

ToolPage *ToolPanel::page(int index) const
{
    // qobject_cast gives null for a widget that is not a ToolPage, and widget gives null for an
    // index out of range.
    return qobject_cast<ToolPage *>(widget(index));
}

ToolPage *ToolPanel::page(QStringView name) const
{
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->objectName() == name) {
            return page(i);
        }
    }
    return nullptr;
}

void ToolPanel::loadSettings(const SettingsModel &settings)
{
    // A stored index that does not fit the current tabs is ignored and the current tab stays. For
    // example, a stored 5 with 3 tabs changes nothing.
    if (settings.pgcNastroje >= 0 && settings.pgcNastroje < count()) {
        setCurrentIndex(settings.pgcNastroje);
    }
    for (int i = 0; i < count(); ++i) {
        page(i)->loadSettings(settings);
    }
}

void ToolPanel::storeSettings(SettingsModel &settings) const
{
    settings.pgcNastroje = currentIndex();
    for (int i = 0; i < count(); ++i) {
        page(i)->storeSettings(settings);
    }
}

CompletionReference ToolPanel::completionReference() const
{
    CompletionReference reference;
    for (int i = 0; i < count(); ++i) {
        page(i)->addCompletionReference(reference);
    }
    return reference;
}

void ToolPanel::applyMessages()
{
    for (int i = 0; i < count(); ++i) {
        page(i)->applyMessages();
    }
}

void ToolPanel::showPage(QWidget *shown, QWidget *first, QWidget *second)
{
    // The focus as it was before: hiding the page in front hands its focus to the page shown.
    QWidget *focused = QApplication::focusWidget();
    setCurrentWidget(shown);
    (focused == first ? second : first)->setFocus();
}

void ToolPanel::showPage(ToolPage *shown)
{
    // When either control is null, the page is only brought to the front and the focus is left
    // where it was.
    const auto [first, second] = shown->focusControls();
    if (first && second) {
        showPage(shown, first, second);
    } else {
        setCurrentWidget(shown);
    }
}

QSize ToolPanel::minimumSizeHint() const
{
    QSize size = QTabWidget::minimumSizeHint();
    // If the tab widget's own hint is narrower than kToolPanelMinimumWidth, the width is raised to
    // it; the measured height is kept.
    size.setWidth(std::max(size.width(), kToolPanelMinimumWidth));
    return size;
}

} // namespace korvane
