#include "dialogs/tfm_vkladat.h"

#include "app/tf.h"

#include <QHideEvent>

namespace korvane {

TfmVkladat::TfmVkladat(TF *mainWindow)
    : QDialog(mainWindow)
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("fmVkladat"));
}

void TfmVkladat::open()
{
    m_main->setEnabled(false);
    show();
}

void TfmVkladat::hideEvent(QHideEvent *event)
{
    m_main->setEnabled(true);
    QDialog::hideEvent(event);
}

} // namespace korvane
