#include "settings/tfm_nastav.h"

#include "app/tf.h"

#include <QHideEvent>

namespace korvane {

TfmNastav::TfmNastav(TF *mainWindow)
    : QDialog(mainWindow)
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("fmNastav"));
}

void TfmNastav::open()
{
    m_main->setEnabled(false);
    show();
}

void TfmNastav::hideEvent(QHideEvent *event)
{
    m_main->setEnabled(true);
    QDialog::hideEvent(event);
}

} // namespace korvane
