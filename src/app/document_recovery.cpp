#include "app/document_recovery.h"

#include "app/document_files.h"
#include "app/document_tabs.h"
#include "app/error_reporter.h"
#include "core/documents/recovery_copies.h"
#include "core/preview/preview_page.h"
#include "core/shell/instance_lock.h"
#include "platform/prompts.h"

#include <QSet>
#include <QTimer>

#include <exception>
#include <utility>

namespace korvane {

DocumentRecovery::DocumentRecovery(const QString &folder, DocumentTabs &documents,
                                   DocumentFiles &files, Prompts &prompts, const Messages &messages,
                                   const ErrorReporter &errors, QObject *parent)
    : QObject(parent)
    , m_documents(documents)
    , m_files(files)
    , m_prompts(prompts)
    , m_messages(messages)
    , m_errors(errors)
    , m_folder(folder)
    , m_ownTag(randomName(12))
    , m_timer(new QTimer(this))
    , m_longest(new QTimer(this))
{
    try {
        m_copies = std::make_unique<RecoveryCopies>(folder);
    } catch (const Exception &) {
        m_errors.reportCurrent(); // this run keeps no copies
    }
    m_timer->setSingleShot(true);
    m_longest->setSingleShot(true);
    m_longest->setInterval(DefaultLongestWaitMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        const qint64 left = m_delay - m_sinceChange.elapsed();
        if (left > 0) {
            m_timer->start(int(left));
        } else {
            m_errors.run([this] { WriteRecoveryCopies(); });
        }
    });
    connect(m_longest, &QTimer::timeout, this,
            [this] { m_errors.run([this] { WriteRecoveryCopies(); }); });
    // An edit, undo or redo restarts the delay, so the copy is written once the user pauses; but
    // someone who never pauses still gets a copy within the longest wait.
    const auto changed = [this] {
        m_sinceChange.start();
        if (!m_timer->isActive()) {
            m_timer->start(m_delay);
        }
        if (!m_longest->isActive()) {
            m_longest->start();
        }
    };
    connect(&m_documents, &DocumentTabs::textChanged, this, changed);
    connect(&m_documents, &DocumentTabs::modifiedChanged, this,
            [this, changed](int, bool modified) {
                if (modified) {
                    changed();
                } else {
                    m_errors.run([this] { dropStaleCopies(); }); // saved: its copy goes at once
                }
            });
    connect(&m_files, &DocumentFiles::documentsClosed, this,
            [this] { m_errors.run([this] { dropStaleCopies(); }); });
}

DocumentRecovery::~DocumentRecovery() = default;

int DocumentRecovery::delay() const
{
    return m_delay;
}

void DocumentRecovery::setDelay(int ms)
{
    m_delay = ms;
    if (m_timer->isActive()) {
        m_timer->start(ms); // the wait under way takes the new delay
    }
}

int DocumentRecovery::longestWait() const
{
    return m_longest->interval();
}

void DocumentRecovery::setLongestWait(int ms)
{
    m_longest->setInterval(ms);
}

void DocumentRecovery::WriteRecoveryCopies()
{
    m_timer->stop();
    m_longest->stop();
    if (!m_copies) {
        return;
    }
    // Only a document whose text moved since its copy was written is written again.
    std::exception_ptr failure;
    for (int i = 0; i < m_documents.count(); ++i) {
        const Document &d = m_documents.at(i);
        const auto copied = m_versions.constFind(d.id);
        if (!d.modified || (copied != m_versions.cend() && *copied == d.history.version())) {
            continue;
        }
        try {
            m_copies->save(d.id, d.hasFile ? d.fileName : QString(), d.form,
                           m_documents.textView(i));
            m_versions.insert(d.id, d.history.version());
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    dropStaleCopies();
    // Reported once: while copies keep failing (a full disk), every pause in typing would show
    // the same box again. Once a round writes all its copies, the next failure is reported.
    const bool reported = std::exchange(m_failing, bool(failure));
    if (failure && !reported) {
        std::rethrow_exception(failure);
    }
}

void DocumentRecovery::dropStaleCopies()
{
    if (!m_copies) {
        return;
    }
    QSet<quint64> changed;
    for (int i = 0; i < m_documents.count(); ++i) {
        if (m_documents.at(i).modified) {
            changed.insert(m_documents.at(i).id);
        }
    }
    for (auto it = m_versions.begin(); it != m_versions.end();) {
        if (changed.contains(it.key())) {
            ++it;
        } else {
            m_copies->remove(it.key());
            it = m_versions.erase(it);
        }
    }
}

void DocumentRecovery::removeAllCopies()
{
    if (m_copies) {
        m_errors.run([this] { m_copies->removeAll(); });
    }
    m_versions.clear();
}

void DocumentRecovery::KeepCopiesAndEnd()
{
    m_timer->stop();
    m_errors.run([this] { WriteRecoveryCopies(); });
    if (m_copies) {
        m_copies->leaveCopies();
        // The copies belong to an ended program now: this run writes none of its own any more.
        m_copies.reset();
    }
}

QString DocumentRecovery::instanceTag() const
{
    const QString tag = m_copies ? m_copies->instanceTag() : QString();
    return tag.isEmpty() ? m_ownTag : tag;
}

bool DocumentRecovery::othersRunning() const
{
    return InstanceLock::othersRunning(m_folder, instanceTag());
}

void DocumentRecovery::removePreviewPages(const QString &tempFolder) const
{
    korvane::removePreviewPages(tempFolder, instanceTag(), [this](const QString &tag) {
        return InstanceLock::isRunning(m_folder, tag);
    });
}

void DocumentRecovery::OfferRecovery()
{
    if (!m_copies) {
        return;
    }
    offerDocumentCopies();
    offerKeptCopies();
}

void DocumentRecovery::offerDocumentCopies()
{
    const QList<RecoveryCopy> copies = m_copies->orphans();
    if (copies.isEmpty()) {
        return;
    }
    const BoxResult answer =
        m_prompts.messageBox(makeBox(m_messages, Msg::Potvrdenie, Msg::ObnovitDokumenty,
                                     BoxKind::Confirmation, {BoxResult::Yes, BoxResult::No}));
    if (answer == BoxResult::Yes) {
        for (const RecoveryCopy &copy : copies) {
            if (m_documents.isFull()) {
                m_documents.NewDocument(); // says the limit is reached; the rest stay unrestored
                break;
            }
            restore(copy);
        }
    } else if (answer != BoxResult::No) {
        return; // the box closed without an answer: the copies stay for the next start
    }
    m_copies->removeOrphans();
}

void DocumentRecovery::offerKeptCopies()
{
    for (const KeptCopyNote &kept : m_copies->keptCopies()) {
        const BoxResult answer = m_prompts.messageBox(
            makeBox(m_messages, Msg::Varovanie,
                    m_messages.text(Msg::ObnovitStarySubor) + QLatin1Char('\n') + kept.file,
                    BoxKind::Warning, {BoxResult::Yes, BoxResult::No, BoxResult::Cancel}));
        if (answer == BoxResult::Yes) {
            m_errors.run([this, &kept] { m_copies->restoreKeptCopy(kept); });
        } else if (answer == BoxResult::No) {
            m_errors.run([this, &kept] { m_copies->discardKeptCopy(kept); });
        }
    }
}

void DocumentRecovery::restore(const RecoveryCopy &copy)
{
    m_documents.NewDocument();
    const int index = m_documents.currentIndex();
    m_documents.at(index).form = copy.form;
    if (!copy.fileName.isEmpty()) {
        m_files.bindToFile(index, copy.fileName);
    }
    // The kept text is a change of the document: it is asked about when closing. So is an empty
    // one, which the new document held already: a file emptied before the end is not its file.
    m_documents.showAsChange(copy.editorText);
    m_documents.markModified(index);
}

} // namespace korvane
