#pragma once

#include "dialogs/secondary_window.h"
#include "windows/window_services.h"

#include <QByteArray>

#include <functional>

class QListWidget;
class QPushButton;

namespace korvane {

// The templates dialog: the page templates found at start, by name; the chosen one becomes the
// text of the new document that the program opened before showing the dialog. It lives for the
// whole run; the list and its selection stay as they are between openings.
class TfmPredlohy : public SecondaryWindow
{
    Q_OBJECT

public:
    // `fillDocument` replaces the new document's text with a template's text (editor form) and
    // records it in the document at once.
    TfmPredlohy(QWidget *mainWindow, WindowServices services, QString templatesFolder,
                std::function<void(const QByteArray &)> fillDocument);

    void btnVlozitZPredlohyClick();
    void lbxPredlohyDblClick();
    void btnZrusitClick();

    QListWidget *lbxPredlohy = nullptr;
    QPushButton *btnVlozitZPredlohy = nullptr;
    QPushButton *btnZrusit = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void FormCreate();
    void FormClose();

    WindowServices m_services;
    QString m_folder;
    std::function<void(const QByteArray &)> m_fillDocument;
};

} // namespace korvane
