#pragma once

#include "core/webdata/web_data_versions.h"
#include "panels/tool_page.h"

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvane {

class Outline;

// A page that inserts names from a reference outline: a version drop-down, the outline of that
// version as a tree (unsorted, collapsed after every load) and an insert button. Top-level nodes
// are group headings and never inserted; a node is inserted only while it is shown (all its
// ancestors expanded). The script page and the PHP page are the two kinds.
class OutlinePage : public ToolPage
{
    Q_OBJECT

public:
    struct Controls
    {
        const char *versions; // the version drop-down
        const char *tree;
        const char *insert; // the insert button
    };

    OutlinePage(const WindowServices &services, QWidget *parent, WebDataKind kind,
                const Controls &names, int SettingsModel::*versionField);

    // The chosen version; the outline is loaded when it differs from the loaded one.
    void loadSettings(const SettingsModel &settings) override;
    void storeSettings(SettingsModel &settings) const override;
    std::pair<QWidget *, QWidget *> focusControls() const override;

    // Replaces the tree with the outline of the chosen version. A missing or unreadable file
    // throws and leaves the tree as it was; a line too deep throws after the lines before it.
    void LoadVersion();
    // Inserts the selected node's text when the page allows it.
    void InsertName();
    // Whether the node may be inserted: shown, not a heading, and not a group the page skips.
    virtual bool insertable(const QTreeWidgetItem *node) const;

    // The names of the outline loaded.
    void addCompletionReference(CompletionReference &reference) const override;

    QComboBox *versions() const { return m_versions; }
    QTreeWidget *tree() const { return m_tree; }
    QPushButton *insertButton() const { return m_insert; }

protected:
    static int depth(const QTreeWidgetItem *node);

private:
    void fill(const Outline &outline);

    WebDataKind m_kind;
    int SettingsModel::*m_versionField;
    QComboBox *m_versions = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_insert = nullptr;
    // The version whose outline the tree holds (or whose loading was tried); empty at first.
    QString m_loaded;
    // The names the tree holds, as completion offers them.
    QStringList m_names;
};

// The page of script objects and events.
class ScriptPage : public OutlinePage
{
    Q_OBJECT

public:
    explicit ScriptPage(const WindowServices &services, QWidget *parent = nullptr);
    void InsertScriptName() { InsertName(); }
};

// The page of PHP names. The children of a top-level "Functions" node are groups of functions and
// are not inserted; the function names below them are.
class PhpPage : public OutlinePage
{
    Q_OBJECT

public:
    explicit PhpPage(const WindowServices &services, QWidget *parent = nullptr);
    void InsertPhpName() { InsertName(); }
    bool insertable(const QTreeWidgetItem *node) const override;
};

} // namespace korvane
