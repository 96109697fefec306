#pragma once

#include "panels/tool_page.h"

#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;

namespace korvane {

// The file browser: a drop-down of roots (the mounted file systems, "/" first, then the user's
// home folder), the entries of the current folder, and a refresh button. Opening a folder enters
// it, ".." goes up, a file opens as a document in a new tab. A folder that lists nothing (gone,
// unreadable, an empty mount) falls back to the root that holds the working folder. The roots are
// filled when the page is first shown.
class FilesPage : public ToolPage
{
    Q_OBJECT

public:
    explicit FilesPage(const WindowServices &services, QWidget *parent = nullptr);

    // Fills the roots and lists the root that holds the working folder.
    void FillDrives();
    // Lists `folder` (ending with "/"), with its first entry selected; falls back once to the
    // root of the working folder when nothing can be listed.
    void ListFolder(const QString &folder);
    // Enters the selected folder or opens the selected file.
    void OpenEntry();
    // Lists the chosen root.
    void cmbDiskyChange();

    const QString &currentFolder() const { return m_currentFolder; }

    QComboBox *cmbDisky = nullptr;
    QListWidget *lbxSubory = nullptr;
    QPushButton *btnObnovitSubory = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Lists `folder` into the list; false when nothing was added.
    bool fillList(const QString &folder);
    QString workingRoot() const;

    QStringList m_roots;
    QString m_currentFolder;
};

} // namespace korvane
