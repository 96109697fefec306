// The insert dialog, the templates dialog and inserting a file's text: the two windows are made
// here with what they need, and the menu commands open them.
#include "app/tf.h"

#include "dialogs/insert_text_from_file.h"
#include "dialogs/tfm_predlohy.h"
#include "dialogs/tfm_vkladat.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"
#include "windows/window_services.h"

#include <QCoreApplication>
#include <QDir>

namespace korvane {

void TF::buildInsertDialogs()
{
    m_fmVkladat =
        new TfmVkladat(this, m_services, [this](const QString &text) { InsertAtCursor(text); });
    m_fmPredlohy =
        new TfmPredlohy(this, m_services, m_services.programPath(QStringLiteral("templates")),
                        [this](const QByteArray &text) {
                            // The template's text is the new document's first
                            // change: undo takes it back to empty.
                            m_documents->showAsChange(text);
                        });
}

void TF::OpenInsertDialog(const char *page)
{
    m_fmVkladat->OpenInsertDialog(m_fmVkladat->findChild<QWidget *>(QLatin1String(page)));
}

void TF::mnNovyPredlClick()
{
    const int before = m_documents->count();
    m_documents->NewDocument(); // at the document limit this only says so: no template goes in
    if (m_documents->count() > before) {
        m_fmPredlohy->open();
    }
}

void TF::mnVlozitTextZoSuboruClick()
{
    QCoreApplication::processEvents();
    InsertTextFromFile(*m_context.prompts, m_messages, m_files->dialogSpec("dlgOtvorit"),
                       [this](const QString &text) { InsertAtCursor(text); });
}

} // namespace korvane
