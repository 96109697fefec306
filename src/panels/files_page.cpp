/*
 * Browses the file system with a drop-down of roots and a list of the current folder's entries.
 * FillDrives builds the roots from the system's drive roots plus the home folder and lists the
 * root that holds the working folder. ListFolder fills the list through fillList and falls back to
 * that root when a folder lists nothing. m_currentFolder keeps the folder shown, ending in a
 * separator, so OpenEntry can join an entry's name to it.
 */
#include "panels/files_page.h"

#include "core/shell/folder_browsing.h"
#include "platform/named_widget.h"
#include "platform/system_info.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Services may carry a system of their own; otherwise a single host instance, made on first use,
// serves every page.
const SystemInfo &systemOf(const WindowServices &services)
{
    static const HostSystemInfo host;
    return services.system ? *services.system : host;
}

} // namespace

FilesPage::FilesPage(const WindowServices &services, QWidget *parent)
    : ToolPage(services, parent)
{
    setObjectName(QStringLiteral("tbsSubory"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    cmbDisky = named<QComboBox>(this, "cmbDisky");
    cmbDisky->setEditable(false);
    lbxSubory = named<QListWidget>(this, "lbxSubory");
    lbxSubory->setSortingEnabled(false);
    lbxSubory->setUniformItemSizes(true);
    lbxSubory->setSelectionMode(QAbstractItemView::SingleSelection);
    onKeys(lbxSubory, EnterKeys, [this] { OpenEntry(); });
    btnObnovitSubory = new QPushButton(QStringLiteral("Obnoviť"), this);
    btnObnovitSubory->setObjectName(QStringLiteral("btnObnovitSubory"));

    column->addWidget(cmbDisky);
    column->addWidget(lbxSubory, 1);
    column->addWidget(btnObnovitSubory);

    connect(cmbDisky, &QComboBox::activated, this,
            [this] { guarded([this] { cmbDiskyChange(); }); });
    connect(lbxSubory, &QListWidget::itemDoubleClicked, this,
            [this] { guarded([this] { OpenEntry(); }); });
    // Refresh relists the folder stored, not the text shown in the drop-down.
    connectGuarded(btnObnovitSubory, [this] { ListFolder(m_currentFolder); });
}

void FilesPage::showEvent(QShowEvent *event)
{
    ToolPage::showEvent(event);
    // Filled when first shown, once the program has made its folder the working folder.
    if (cmbDisky->count() == 0) {
        guarded([this] { FillDrives(); });
    }
}

QString FilesPage::workingRoot() const
{
    return rootHolding(m_roots, systemOf(services()).workingFolder());
}

void FilesPage::FillDrives()
{
    const SystemInfo &system = systemOf(services());
    m_roots.clear();
    for (const QString &root : system.driveRoots()) {
        m_roots.append(asFolderPath(root));
    }
    QStringList entries = m_roots;
    const QString home = system.homeFolder();
    // Home is compared after both sides get a trailing separator, so it is never listed twice; it
    // stays out of m_roots, so workingRoot never picks it.
    if (!home.isEmpty() && !entries.contains(asFolderPath(home))) {
        entries.append(asFolderPath(home));
    }
    cmbDisky->clear();
    cmbDisky->addItems(entries);
    cmbDisky->setCurrentIndex(cmbDisky->findText(workingRoot()));
    ListFolder(cmbDisky->currentText());
}

void FilesPage::cmbDiskyChange()
{
    ListFolder(cmbDisky->currentText());
}

bool FilesPage::fillList(const QString &folder)
{
    const QStringList names = folder.isEmpty() ? QStringList() : folderListing(folder);
    // Updates are paused while the list is refilled, so a large folder is painted once.
    lbxSubory->setUpdatesEnabled(false);
    lbxSubory->clear();
    lbxSubory->addItems(names);
    if (!names.isEmpty()) {
        lbxSubory->setCurrentRow(0);
    }
    lbxSubory->setUpdatesEnabled(true);
    return !names.isEmpty();
}

void FilesPage::ListFolder(const QString &folder)
{
    if (fillList(folder)) {
        m_currentFolder = folder;
        return;
    }
    // The fallback is tried once: a root that lists nothing still becomes the current folder, with
    // an empty list.
    const QString root = workingRoot();
    cmbDisky->setCurrentIndex(cmbDisky->findText(root));
    fillList(root);
    m_currentFolder = root;
}

void FilesPage::OpenEntry()
{
    QListWidgetItem *entry = lbxSubory->currentItem();
    if (!entry || !entry->isSelected()) {
        return;
    }
    const QString name = entry->text();
    const QString path = m_currentFolder + name;
    if (QFileInfo(path).isDir()) {
        // ".." goes to the parent of the stored path rather than to the joined path, and a folder
        // gets a trailing separator so the next name can be appended.
        ListFolder(name == QLatin1String("..") ? parentFolderPath(m_currentFolder)
                                               : asFolderPath(path));
        return;
    }
    // Without an openDocument service, choosing a file does nothing.
    if (services().openDocument) {
        services().openDocument(path);
    }
}

} // namespace korvane
