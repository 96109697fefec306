/*
 * Drives the pages that insert names from an outline file: the chosen version's outline is read,
 * turned into a tree of items and into completion names, and inserting puts a node's text at the
 * caret. The base class takes the data kind, the object names of its three controls and a pointer
 * to the settings field for its version index, so the script and PHP pages differ only in those
 * values and in PhpPage's rule on which nodes may be inserted.
 */
#include "panels/outline_page.h"

#include "core/markup/completion_list.h"
#include "core/settings/settings_model.h"
#include "core/webdata/outline.h"
#include "core/webdata/outline_error.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane {

namespace {

QTreeWidgetItem *itemOf(const OutlineNode &node)
{
    // Built recursively, one call per node and one stack frame per level of depth.
    auto *item = new QTreeWidgetItem(QStringList{node.text});
    QList<QTreeWidgetItem *> children;
    children.reserve(qsizetype(node.children.size()));
    for (const OutlineNode &child : node.children) {
        children.append(itemOf(child));
    }
    item->addChildren(children);
    return item;
}

} // namespace

OutlinePage::OutlinePage(const WindowServices &services, QWidget *parent, WebDataKind kind,
                         const Controls &names, int SettingsModel::*versionField)
    : ToolPage(services, parent)
    , m_kind(kind)
    , m_versionField(versionField)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    m_versions = new QComboBox(this);
    m_versions->setObjectName(QLatin1String(names.versions));
    m_versions->addItems(webDataVersionNames(kind));
    m_versions->setCurrentText(defaultWebDataVersion(kind));

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QLatin1String(names.tree));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setSortingEnabled(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    onKeys(m_tree, EnterKeys, [this] { InsertName(); });

    m_insert = new QPushButton(this);
    m_insert->setObjectName(QLatin1String(names.insert));
    m_insert->setText(QStringLiteral("Vložiť"));

    column->addWidget(m_versions);
    column->addWidget(m_tree, 1);
    column->addWidget(m_insert);

    connect(m_versions, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { LoadVersion(); }); });
    connectGuarded(m_insert, [this] { InsertName(); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this] { guarded([this] { InsertName(); }); });
}

void OutlinePage::loadSettings(const SettingsModel &settings)
{
    // Reads whichever settings field this page was given through its member pointer.
    const int index = shownWebDataVersionIndex(m_kind, settings.*m_versionField);
    if (index != m_versions->currentIndex()) {
        m_versions->setCurrentIndex(index); // loads the outline
        return;
    }
    // When the index is already shown no currentIndexChanged fires, so the first call loads here;
    // m_loaded is set even when loading failed, so a failed version is not retried by a later
    // call.
    if (m_loaded.isEmpty()) {
        guarded([this] { LoadVersion(); });
    }
}

void OutlinePage::storeSettings(SettingsModel &settings) const
{
    settings.*m_versionField = m_versions->currentIndex();
}

std::pair<QWidget *, QWidget *> OutlinePage::focusControls() const
{
    return {m_versions, m_insert};
}

void OutlinePage::LoadVersion()
{
    const QString version = m_versions->currentText();
    // Set before loading so a failed attempt still counts as tried.
    m_loaded = version;
    Outline outline;
    try {
        LoadOutline(outline, programPath(QStringLiteral("web")), version);
    } catch (const EOutlineError &) {
        // The tree takes whatever the outline holds when the error is thrown, then the error is
        // rethrown.
        fill(outline);
        throw;
    }
    fill(outline);
}

void OutlinePage::fill(const Outline &outline)
{
    // The completion names are rebuilt from the same outline; the flag marks the PHP kind.
    m_names = outlineCompletionNames(outline, m_kind == WebDataKind::Php);
    QList<QTreeWidgetItem *> roots;
    roots.reserve(qsizetype(outline.roots().size()));
    for (const OutlineNode &node : outline.roots()) {
        roots.append(itemOf(node));
    }
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    m_tree->addTopLevelItems(roots);
    // Each load leaves the tree collapsed, so nothing below a heading can be inserted until the
    // heading is expanded.
    m_tree->collapseAll();
    m_tree->setUpdatesEnabled(true);
}

void OutlinePage::addCompletionReference(CompletionReference &reference) const
{
    (m_kind == WebDataKind::Php ? reference.phpNames : reference.scriptNames) = m_names;
}

int OutlinePage::depth(const QTreeWidgetItem *node)
{
    int d = 0;
    // Counts ancestors: a top-level node is 0, its child 1.
    for (const QTreeWidgetItem *p = node->parent(); p; p = p->parent()) {
        ++d;
    }
    return d;
}

bool OutlinePage::insertable(const QTreeWidgetItem *node) const
{
    // A null node, as when nothing is selected, and a heading at depth 0 are refused.
    if (!node || depth(node) < 1) {
        return false;
    }
    // A selected node whose ancestor was collapsed after selecting is hidden, so it is refused.
    for (const QTreeWidgetItem *p = node->parent(); p; p = p->parent()) {
        if (!p->isExpanded()) {
            return false;
        }
    }
    return true;
}

void OutlinePage::InsertName()
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    QTreeWidgetItem *node = selected.isEmpty() ? nullptr : selected.first();
    if (insertable(node)) {
        insertAtCursor(node->text(0));
    }
}

ScriptPage::ScriptPage(const WindowServices &services, QWidget *parent)
    : OutlinePage(services, parent, WebDataKind::Script,
                  {"cmbScriptyVerzie", "trvScripty", "btnVlozitZoScriptov"},
                  &SettingsModel::cmbScriptyVerzie)
{
    setObjectName(QStringLiteral("tbsScripty"));
}

PhpPage::PhpPage(const WindowServices &services, QWidget *parent)
    : OutlinePage(services, parent, WebDataKind::Php, {"cmbPHPVerzie", "trvPHP", "btnVlozitPHP"},
                  &SettingsModel::cmbPHPVerzie)
{
    setObjectName(QStringLiteral("tbsPHP"));
}

bool PhpPage::insertable(const QTreeWidgetItem *node) const
{
    if (!OutlinePage::insertable(node)) {
        return false;
    }
    // A depth-1 node under a heading named exactly "Functions" is a group; its children at depth 2
    // still pass.
    return !(depth(node) == 1 && node->parent()->text(0) == QLatin1String("Functions"));
}

} // namespace korvane
