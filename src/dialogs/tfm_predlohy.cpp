#include "dialogs/tfm_predlohy.h"

#include "app/tf.h"

#include <QHideEvent>

namespace korvane {

TfmPredlohy::TfmPredlohy(TF *mainWindow)
    : QDialog(mainWindow)
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("fmPredlohy"));
}

void TfmPredlohy::open()
{
    m_main->setEnabled(false);
    show();
}

void TfmPredlohy::hideEvent(QHideEvent *event)
{
    m_main->setEnabled(true);
    QDialog::hideEvent(event);
}

} // namespace korvane
