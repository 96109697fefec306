/*
 * Builds and runs the templates dialog: a list of the template names found in the folder, and two
 * buttons. Each handler runs through the window services' guard. The list is filled once, in the
 * constructor. Insert or a double click reads the chosen template, passes its bytes to
 * fillDocument and hides the window. A hide made by the program, and not a minimise, re-enables
 * the main window through SecondaryWindow and then gives the focus back to the editor.
 */
#include "dialogs/tfm_predlohy.h"

#include "core/markup/template_files.h"
#include "dialogs/dialog_placement.h"
#include "windows/interface_text_applier.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace korvane {

TfmPredlohy::TfmPredlohy(QWidget *mainWindow, WindowServices services, QString templatesFolder,
                         std::function<void(const QByteArray &)> fillDocument)
    : SecondaryWindow(mainWindow, "fmPredlohy")
    , m_services(std::move(services))
    , m_folder(std::move(templatesFolder))
    , m_fillDocument(std::move(fillDocument))
{
    // The object names identify the elements when the element texts are applied below.
    lbxPredlohy = new QListWidget(this);
    lbxPredlohy->setObjectName(QStringLiteral("lbxPredlohy"));
    btnVlozitZPredlohy = new QPushButton(this);
    btnVlozitZPredlohy->setObjectName(QStringLiteral("btnVlozitZPredlohy"));
    // As the default button, Insert is pressed by Enter anywhere in the dialog.
    btnVlozitZPredlohy->setDefault(true);
    btnZrusit = new QPushButton(this);
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnVlozitZPredlohy);
    buttons->addWidget(btnZrusit);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(lbxPredlohy, 1);
    column->addLayout(buttons);

    // Each slot goes through m_services.run, so an exception such as an unreadable template goes
    // to the guard when one is set.
    connect(btnVlozitZPredlohy, &QPushButton::clicked, this,
            [this] { m_services.run([this] { btnVlozitZPredlohyClick(); }); });
    connect(lbxPredlohy, &QListWidget::itemDoubleClicked, this,
            [this] { m_services.run([this] { lbxPredlohyDblClick(); }); });
    connect(btnZrusit, &QPushButton::clicked, this,
            [this] { m_services.run([this] { btnZrusitClick(); }); });

    applyElementTexts(this, ElementWindow::Templates, m_services.currentTexts());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The list is filled only here, so templates added to the folder later do not appear during
    // this run.
    FormCreate();
    btnVlozitZPredlohy->setFocus();
}

void TfmPredlohy::FormCreate()
{
    // Names are listed in the order templateNames returns them.
    lbxPredlohy->addItems(templateNames(m_folder));
    if (lbxPredlohy->count() > 0) {
        // The first row is made current so that Insert works at once; an empty folder leaves
        // nothing current, and Insert then does nothing.
        lbxPredlohy->setCurrentRow(0);
    }
}

void TfmPredlohy::btnVlozitZPredlohyClick()
{
    const QListWidgetItem *chosen = lbxPredlohy->currentItem();
    // A current item that the user has deselected does not count as chosen.
    if (!chosen || !chosen->isSelected()) {
        return;
    }
    // Read first: a template that cannot be read leaves the document and the dialog as they are.
    const QByteArray text = readTemplate(m_folder, chosen->text());
    // With no fillDocument the template is still read, and the dialog still closes.
    if (m_fillDocument) {
        m_fillDocument(text);
    }
    // This hide is not spontaneous, so hideEvent re-enables the main window and runs FormClose.
    hide();
}

void TfmPredlohy::lbxPredlohyDblClick()
{
    btnVlozitZPredlohyClick();
}

void TfmPredlohy::btnZrusitClick()
{
    hide();
}

void TfmPredlohy::showEvent(QShowEvent *event)
{
    // The size is fixed again at each showing: 450 by 300, or larger when the contents' minimum
    // size hint needs more.
    setFixedSize(QSize(450, 300).expandedTo(minimumSizeHint()));
    if (!event->spontaneous()) {
        // Only a show made by the program centres the window; a spontaneous show, such as a
        // restore from a minimise, keeps its position.
        centreOver(this, mainWindow());
    }
    SecondaryWindow::showEvent(event);
}

void TfmPredlohy::hideEvent(QHideEvent *event)
{
    // The base class runs first, so the main window is enabled again before it is raised and the
    // editor is given the focus.
    SecondaryWindow::hideEvent(event);
    if (!event->spontaneous()) {
        FormClose();
    }
}

void TfmPredlohy::FormClose()
{
    // The focus goes to the editor widget from the window services; bringToFront does nothing when
    // there is no main window.
    bringToFront(mainWindow(), m_services.editorWidget());
}

} // namespace korvane
