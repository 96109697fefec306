// Recovery copies: the text of every changed document is kept on disk a few seconds after the
// last change, so that it outlives the program being killed; a normal end removes the copies, and
// the next start offers the copies a program left behind.
#include "app/tf.h"

#include "core/documents/recovery_copies.h"
#include "core/errors/errors.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"

#include <QSet>
#include <QTimer>

#include <exception>
#include <utility>

namespace korvane {

void TF::wireRecovery()
{
    try {
        m_recovery = std::make_unique<RecoveryCopies>(programPath(QStringLiteral("recovery")));
    } catch (const Exception &) {
        m_errors.reportCurrent(); // this run keeps no copies
    }
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(RecoveryDelayMs);
    connect(m_recoveryTimer, &QTimer::timeout, this,
            [this] { guarded([this] { WriteRecoveryCopies(); }); });
    // An edit, undo or redo only restarts the timer: the copy is written once the user pauses.
    connect(m_documents, &DocumentTabs::textChanged, m_recoveryTimer, qOverload<>(&QTimer::start));
    connect(m_documents, &DocumentTabs::modifiedChanged, this, [this](int, bool modified) {
        if (modified) {
            m_recoveryTimer->start();
        } else {
            guarded([this] { dropStaleRecoveryCopies(); }); // saved: its copy goes at once
        }
    });
}

void TF::WriteRecoveryCopies()
{
    if (!m_recovery) {
        return;
    }
    // Only a document whose text moved since its copy was written is written again. A copy that
    // cannot be written does not keep the others from theirs.
    std::exception_ptr failure;
    for (int i = 0; i < DocumentCount(); ++i) {
        const Document &d = m_documents->at(i);
        const auto copied = m_recoveryVersions.constFind(d.id);
        if (!d.modified ||
            (copied != m_recoveryVersions.cend() && *copied == d.history.version())) {
            continue;
        }
        try {
            m_recovery->save(d.id, d.hasFile ? d.fileName : QString(), d.encoding,
                             m_documents->textView(i));
            m_recoveryVersions.insert(d.id, d.history.version());
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    dropStaleRecoveryCopies();
    // Reported once: while copies keep failing (a full disk), every pause in typing would show
    // the same box again. Once a round writes all its copies, the next failure is reported.
    const bool reported = std::exchange(m_recoveryFailing, bool(failure));
    if (failure && !reported) {
        std::rethrow_exception(failure);
    }
}

void TF::dropStaleRecoveryCopies()
{
    if (!m_recovery) {
        return;
    }
    QSet<quint64> changed;
    for (int i = 0; i < DocumentCount(); ++i) {
        if (m_documents->at(i).modified) {
            changed.insert(m_documents->at(i).id);
        }
    }
    for (auto it = m_recoveryVersions.begin(); it != m_recoveryVersions.end();) {
        if (changed.contains(it.key())) {
            ++it;
        } else {
            m_recovery->remove(it.key());
            it = m_recoveryVersions.erase(it);
        }
    }
}

void TF::removeAllRecoveryCopies()
{
    if (m_recovery) {
        guarded([this] { m_recovery->removeAll(); });
    }
    m_recoveryVersions.clear();
}

void TF::OfferRecovery()
{
    if (!m_recovery) {
        return;
    }
    const QList<RecoveryCopy> copies = m_recovery->orphans();
    if (copies.isEmpty()) {
        return;
    }
    const BoxResult answer = m_context.prompts->messageBox(
        makeBox(m_messages, Msg::Potvrdenie, Msg::ObnovitDokumenty, BoxKind::Confirmation,
                {BoxResult::Yes, BoxResult::No}));
    if (answer == BoxResult::Yes) {
        for (const RecoveryCopy &copy : copies) {
            if (m_documents->isFull()) {
                NewDocument(); // says the limit is reached; the copies left are not restored
                break;
            }
            NewDocument();
            Document &d = CurrentDocument();
            d.encoding = copy.encoding;
            if (!copy.fileName.isEmpty()) {
                d.fileName = copy.fileName;
                d.hasFile = true;
                d.stamp = stampOf(copy.fileName);
                m_documents->setCaption(currentIndex(), fileNamePart(copy.fileName));
            }
            // The kept text is a change of the document: it is asked about when closing.
            m_kod->loadBytesAsPendingChange(copy.editorText);
            m_kod->setCaret({1, 1});
            KodChange();
            ChooseHighlighterByExtension();
        }
    } else if (answer != BoxResult::No) {
        return; // the box closed without an answer: the copies stay for the next start
    }
    m_recovery->removeOrphans();
}

void TF::EndOnSignal()
{
    // As closing the window without its questions: the changed documents stay in their copies.
    m_closing = true;
    guarded([this] { WriteRecoveryCopies(); });
    guarded([this] { m_settings.SaveSettings(); });
    removePreviewPages();
    if (m_context.endEventLoop) {
        m_context.endEventLoop();
    }
}

} // namespace korvane
