#include "app/document_files.h"

#include "app/background_read.h"
#include "app/document_tabs.h"
#include "core/errors/errors.h"
#include "core/l10n/interface_texts.h"
#include "core/l10n/messages.h"
#include "core/text/document_file.h"
#include "core/text/encoding_fit.h"
#include "core/text/file_stamp.h"
#include "core/text/kept_lines.h"
#include "core/text/long_lines.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSemaphore>

#include <atomic>
#include <memory>
#include <utility>

namespace korvane {

DocumentFiles::DocumentFiles(DocumentTabs &documents, Prompts &prompts, const Messages &messages,
                             const InterfaceTexts &texts, QObject *parent)
    : QObject(parent)
    , m_documents(documents)
    , m_prompts(prompts)
    , m_messages(messages)
    , m_texts(texts)
    , m_recent(std::make_unique<RecentFiles>(QString()))
{}

DocumentFiles::~DocumentFiles() = default;

void DocumentFiles::openRecentList(const QString &iniPath)
{
    // On a failure the list in use stays: the one without a file made at the start.
    m_recent = std::make_unique<RecentFiles>(iniPath);
    m_recent->refreshRecentMenu();
    Q_EMIT recentChanged();
}

FileDialogSpec DocumentFiles::dialogSpec(const char *dialog) const
{
    const auto text = [this, dialog](ElementTextKind kind) {
        return m_texts.elementText(ElementWindow::Main, dialog, kind).value_or(QString());
    };
    // The open dialog completes a typed name with ".html"; the save dialog adds nothing.
    const bool open = qstrcmp(dialog, "dlgOtvorit") == 0;
    // Start where the user works: the current document's folder, else the folder of the last file
    // dialog, else the home folder (the program folder is not the user's). A folder gone since
    // is passed over.
    const QString current = m_documents.current().fileName;
    const auto usable = [](const QString &folder) {
        return !folder.isEmpty() && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir();
    };
    QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    if (!usable(folder)) {
        folder = usable(m_lastDialogFolder) ? m_lastDialogFolder : QDir::homePath();
    }
    return {text(ElementTextKind::Title), text(ElementTextKind::Filter), folder,
            open ? QString() : fileNamePart(current), open ? QStringLiteral("html") : QString()};
}

void DocumentFiles::bindToFile(int index, const QString &path)
{
    Document &d = m_documents.at(index);
    d.fileName = path;
    d.hasFile = true;
    d.stamp = stampOf(path);
    m_documents.setCaption(index, fileNamePart(path));
    Q_EMIT fileBound(index);
}

void DocumentFiles::setBackgroundReading(QStatusBar *host, qint64 fromBytes, int progressDelayMs,
                                         FileReader reader)
{
    m_progressHost = host;
    m_backgroundFrom = fromBytes;
    m_progressDelayMs = progressDelayMs;
    m_reader = std::move(reader);
}

std::optional<DocumentFileText> DocumentFiles::readFile(const QString &path,
                                                        std::optional<TextEncoding> encoding)
{
    const FormChoice choice = m_documents.formChoice();
    const FileReader read = m_reader ? m_reader : loadDocumentFile;
    // What is not a plain file is refused by the reader at once, without a thread.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < m_backgroundFrom) {
        return read(path, choice, encoding);
    }
    auto file = std::make_shared<std::optional<DocumentFileText>>();
    m_reading = true;
    const auto readEnds = qScopeGuard([this] { m_reading = false; });
    const bool done =
        BackgroundRead(m_progressHost, m_progressDelayMs).run([file, read, path, choice, encoding] {
            *file = read(path, choice, encoding);
        });
    if (!done) {
        return std::nullopt;
    }
    return std::move(*file);
}

namespace {

// The pieces of a text on their way from the worker that reads them to the editor: a few at a
// time, so that the reading does not run ahead of the editor with the file in memory.
struct PieceHandoff
{
    QSemaphore room{3};
    std::atomic<bool> stop{false};

    // Runs `step` on the window's thread, unless the read was given up meanwhile.
    void onWindowThread(const std::shared_ptr<PieceHandoff> &self, std::function<void()> step)
    {
        room.acquire();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, step = std::move(step)] {
                if (!self->stop) {
                    step();
                }
                self->room.release();
            },
            Qt::QueuedConnection);
    }
};

} // namespace

DocumentFiles::Streamed DocumentFiles::openInPieces(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < m_backgroundFrom || m_reader) {
        return Streamed::Whole;
    }
    const FileStreamer stream = m_streamer ? m_streamer
                                           : [](const QString &p, const FormChoice &c,
                                                const std::function<void(qsizetype)> &begin,
                                                const std::function<bool(QByteArray)> &take) {
                                                 return streamDocumentFile(p, c, begin, take);
                                             };
    const FormChoice choice = m_documents.formChoice();
    const int previous = m_documents.currentIndex();
    m_documents.NewDocument();
    const int index = m_documents.currentIndex();
    auto handoff = std::make_shared<PieceHandoff>();
    auto form = std::make_shared<std::optional<FileForm>>();
    DocumentTabs *documents = &m_documents;
    // The tab shows the text arriving; it is only the file's document once all of it is there.
    const auto dropTab = [&] {
        handoff->stop = true;
        m_documents.CloseCurrentDocument();
        m_documents.selectTab(previous);
    };
    bool done = false;
    m_reading = true;
    const auto readEnds = qScopeGuard([this] { m_reading = false; });
    try {
        done = BackgroundRead(m_progressHost, m_progressDelayMs).run([=] {
            *form = stream(
                path, choice,
                [=](qsizetype bytes) {
                    handoff->onWindowThread(handoff, [=] { documents->beginOpenedText(bytes); });
                },
                [=](QByteArray piece) {
                    auto shared = std::make_shared<QByteArray>(std::move(piece));
                    handoff->onWindowThread(handoff, [=] { documents->appendOpenedText(*shared); });
                    return !handoff->stop;
                });
        });
    } catch (...) {
        dropTab();
        throw;
    }
    if (!done || !*form) {
        dropTab();
        return done ? Streamed::Whole : Streamed::Cancelled;
    }
    m_documents.endOpenedText();
    Document &d = m_documents.at(index);
    d.form = std::move(**form);
    d.brokenLines = false;
    m_documents.markSaved(index);
    bindToFile(index, path);
    AddToRecent(path);
    return Streamed::Opened;
}

int DocumentFiles::indexOfFile(const QString &path) const
{
    // One file under two names (a link, "..") is still one file: compared as the system finds it.
    const auto identity = [](const QString &name) {
        const QFileInfo info(name);
        const QString real = info.canonicalFilePath();
        return real.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : real;
    };
    const QString wanted = identity(path);
    for (int i = 0; i < m_documents.count(); ++i) {
        const Document &d = std::as_const(m_documents).at(i);
        if (d.hasFile && identity(d.fileName) == wanted) {
            return i;
        }
    }
    return -1;
}

bool DocumentFiles::selectOpenTab(const QString &path)
{
    const int open = indexOfFile(path);
    if (open >= 0) {
        m_documents.selectTab(open);
    }
    return open >= 0;
}

void DocumentFiles::OpenDocument(const QString &path)
{
    if (selectOpenTab(path)) {
        return;
    }
    if (m_documents.isFull()) {
        m_documents.NewDocument(); // shows the limit message
        return;
    }
    if (openInPieces(path) != Streamed::Whole) {
        return;
    }
    // Read before a tab is made: a file refused or unreadable leaves no tab behind that a save
    // could then write over it, and neither does a read the user cancels.
    if (std::optional<DocumentFileText> read = readFile(path)) {
        showReadFile(path, std::move(*read));
    }
}

bool DocumentFiles::OpenQuietly(const QString &path)
{
    if (selectOpenTab(path)) {
        return true;
    }
    if (m_documents.isFull() || !QFileInfo(path).isFile()) {
        return false;
    }
    std::optional<DocumentFileText> read;
    try {
        if (const Streamed streamed = openInPieces(path); streamed != Streamed::Whole) {
            return streamed == Streamed::Opened;
        }
        read = readFile(path);
    } catch (const Exception &) {
        return false; // unreadable, or too large to be a document
    }
    if (!read || read->holdsNul) {
        return false;
    }
    showReadFile(path, std::move(*read));
    return true;
}

void DocumentFiles::showReadFile(const QString &path, DocumentFileText file)
{
    m_documents.NewDocument();
    const int index = m_documents.currentIndex();
    Document &d = m_documents.current();
    d.form = std::move(file.form);
    d.brokenLines = breakLongLines(file.editorText);
    m_documents.showOpenedText(std::move(file.editorText));
    m_documents.markSaved(index);
    bindToFile(index, path);
    AddToRecent(path);
    showOpenWarnings(path, d.brokenLines, file.holdsNul);
}

void DocumentFiles::OpenNewFile(const QString &path)
{
    if (selectOpenTab(path)) {
        return;
    }
    const int before = m_documents.count();
    m_documents.NewDocument(); // at the limit, shows its message and adds nothing
    if (m_documents.count() > before) {
        bindToFile(m_documents.currentIndex(), path);
    }
}

void DocumentFiles::OpenCommandLine(const QStringList &names, const Guard &guard)
{
    QStringList files;
    QStringList newNames; // names to be written by their first save
    for (const QString &name : names) {
        const QFileInfo info(name);
        if (info.isFile()) {
            files.append(name);
        } else if (!info.exists() && !info.isSymLink() && QFileInfo(info.absolutePath()).isDir()) {
            newNames.append(name);
        }
    }
    OpenFiles(files, guard);
    for (const QString &name : std::as_const(newNames)) {
        guard([this, &name] { OpenNewFile(name); });
    }
}

void DocumentFiles::showOpenWarnings(const QString &path, bool brokenLines, bool holdsNul)
{
    const auto warn = [this, &path](const QString &text) {
        m_prompts.messageBox(makeBox(m_messages, Msg::Varovanie, text + QLatin1Char('\n') + path,
                                     BoxKind::Warning, {BoxResult::OK}));
    };
    if (brokenLines) {
        warn(m_messages.text(Msg::DlheRiadky).arg(LongLineLimit));
    }
    if (holdsNul) {
        warn(m_messages.text(Msg::NulovyZnak));
    }
}

void DocumentFiles::OpenFiles(const QStringList &paths, const Guard &guard)
{
    // The files beyond the document limit are named in one box, not one box each.
    QStringList notOpened;
    for (const QString &path : paths) {
        if (m_documents.isFull()) {
            notOpened.append(path);
        } else if (guard) {
            guard([this, &path] { OpenDocument(path); });
        } else {
            OpenDocument(path);
        }
    }
    if (!notOpened.isEmpty()) {
        m_prompts.messageBox(makeBox(m_messages, Msg::Informacia,
                                     m_messages.text(Msg::OtvMaxPocetDok) + QLatin1Char('\n') +
                                         m_messages.text(Msg::NeotvoreneNadLimit) +
                                         QLatin1Char('\n') + notOpened.join(QLatin1Char('\n')),
                                     BoxKind::Information, {BoxResult::OK}));
    }
}

void DocumentFiles::OpenDropped(const QStringList &paths, const Guard &guard)
{
    QStringList files;
    for (const QString &path : paths) {
        if (QFileInfo(path).isFile()) {
            files.append(path);
        }
    }
    OpenFiles(files, guard);
}

void DocumentFiles::OpenWithDialog()
{
    QCoreApplication::processEvents();
    const std::optional<QStringList> chosen = m_prompts.openFiles(dialogSpec("dlgOtvorit"));
    if (chosen && !chosen->isEmpty()) {
        m_lastDialogFolder = QFileInfo(chosen->first()).absolutePath();
        Q_EMIT dialogFolderChosen();
        OpenFiles(*chosen);
    }
}

void DocumentFiles::OpenRecent(int n)
{
    OpenDocument(m_recent->recentPath(n));
}

void DocumentFiles::AddToRecent(const QString &fileName)
{
    m_recent->addToRecent(fileName);
    Q_EMIT recentChanged();
}

void DocumentFiles::ReloadDocument()
{
    Document &d = m_documents.current();
    if (d.fileName.isEmpty() || !QFileInfo(d.fileName).isFile()) {
        return;
    }
    const int index = m_documents.currentIndex();
    std::optional<DocumentFileText> read = readFile(d.fileName, d.readAs);
    if (!read) {
        return;
    }
    // The read's wait let the window paint, not act: the document is still the one asked about.
    Q_ASSERT(m_documents.currentIndex() == index);
    DocumentFileText file = std::move(*read);
    const bool broken = breakLongLines(file.editorText);
    if (broken || d.brokenLines) {
        // The text shown was not the file's, or is not now: it is not an edit of it either.
        d.brokenLines = broken;
        m_documents.showOpenedText(std::move(file.editorText));
        m_documents.markSaved(index);
    } else {
        m_documents.showReloadedText(file.editorText);
    }
    // The text now on screen is the file's, so it is written back the way the file holds it.
    d.form = std::move(file.form);
    d.stamp = stampOf(d.fileName);
    Q_EMIT formChanged();
}

void DocumentFiles::ReopenWithEncoding(TextEncoding encoding)
{
    Document &d = m_documents.current();
    if (d.fileName.isEmpty() || !QFileInfo(d.fileName).isFile() || d.brokenLines) {
        return;
    }
    DocumentFileText file = loadDocumentFile(d.fileName, m_documents.formChoice(), encoding);
    if (breakLongLines(file.editorText)) {
        // Read so, the text is one the editor cannot hold as it is: keep the document as it was.
        throw EFOpenError(m_messages.text(Msg::DlheRiadky).arg(LongLineLimit) + QLatin1Char('\n') +
                          d.fileName);
    }
    m_documents.showAsChange(file.editorText);
    d.form = std::move(file.form);
    d.readAs = encoding;
    d.stamp = stampOf(d.fileName);
    Q_EMIT formChanged();
}

bool DocumentFiles::SaveWithEncoding(TextEncoding encoding)
{
    Document &d = m_documents.current();
    const FileForm before = d.form;
    d.form = withoutKeptLines(d.form);
    d.form.encoding = encoding;
    Q_EMIT formChanged();
    // The index, not the record: a save dialog may move records around.
    const int index = m_documents.currentIndex();
    if (!SaveDocument()) {
        m_documents.at(index).form = before;
        Q_EMIT formChanged();
        return false;
    }
    m_documents.at(index).readAs.reset();
    return true;
}

void DocumentFiles::SetLineEnd(LineEnd lineEnd)
{
    Document &d = m_documents.current();
    if (d.form.lineEnd == lineEnd && !d.form.kept) {
        return;
    }
    d.form = withoutKeptLines(d.form);
    d.form.lineEnd = lineEnd;
    m_documents.markModified(m_documents.currentIndex());
    Q_EMIT formChanged();
}

void DocumentFiles::CheckFilesChangedOnDisk()
{
    // A window activated while a file is read must not switch tabs or reload under that read;
    // the next activation asks.
    if (m_checkingDisk || m_reading) {
        return;
    }
    m_checkingDisk = true;
    const auto done = qScopeGuard([this] { m_checkingDisk = false; });
    for (int i = 0; i < m_documents.count(); ++i) {
        Document &d = m_documents.at(i);
        if (!d.hasFile || !d.stamp.exists) {
            continue;
        }
        const FileStamp now = stampOf(d.fileName);
        if (!now.exists || now == d.stamp) {
            continue; // a file that is gone is written again by the next save
        }
        d.stamp = now; // asked once for each change
        m_documents.selectTab(i);
        const BoxResult answer = m_prompts.messageBox(
            makeBox(m_messages, Msg::Potvrdenie,
                    m_messages.text(Msg::ZmenenyNaDisku) + QLatin1Char('\n') + d.fileName,
                    BoxKind::Confirmation, {BoxResult::Yes, BoxResult::No}));
        if (answer == BoxResult::Yes) {
            ReloadDocument();
        }
    }
}

bool DocumentFiles::confirmOverwritingChange(const QString &path)
{
    const Document &d = m_documents.current();
    if (!d.hasFile || path != d.fileName || !d.stamp.exists) {
        return true;
    }
    const FileStamp now = stampOf(path);
    return !now.exists || now == d.stamp ||
           m_prompts.messageBox(
               makeBox(m_messages, Msg::Potvrdenie,
                       m_messages.text(Msg::PrepisatZmeneny) + QLatin1Char('\n') + path,
                       BoxKind::Warning, {BoxResult::Yes, BoxResult::No})) == BoxResult::Yes;
}

bool DocumentFiles::writeCurrentDocument(const QString &path)
{
    if (!confirmOverwritingChange(path)) {
        return false;
    }
    Document &d = m_documents.current();
    // The editor's own bytes, no copy: a big page is written without a second one in memory.
    // Taken again after any question, during which the text may not stay where it was.
    const auto text = [this] { return m_documents.textView(m_documents.currentIndex()); };
    FileForm form = d.form;
    const QString outside = charactersOutsideEncoding(text(), form.encoding);
    if (!outside.isEmpty()) {
        const QString question = m_messages.text(Msg::ZnakyMimoKodovania1) + outside +
                                 m_messages.text(Msg::ZnakyMimoKodovania2);
        switch (
            m_prompts.messageBox(makeBox(m_messages, Msg::Potvrdenie, question, BoxKind::Warning,
                                         {BoxResult::Yes, BoxResult::No, BoxResult::Cancel}))) {
        case BoxResult::Yes:
            // From now on the file is UTF-8; every line is written anew in it.
            form = withoutKeptLines(form);
            form.encoding = TextEncoding::Utf8;
            break;
        case BoxResult::No:
            break; // written in its code page, the characters replaced
        default:
            return false;
        }
    }
    saveDocumentFile(path, text(), form);
    // The next save starts from what this one wrote.
    form.kept = keptLinesAfterSaving(text(), form);
    d.form = std::move(form);
    d.stamp = stampOf(path);
    Q_EMIT formChanged();
    return true;
}

bool DocumentFiles::refuseBrokenLines()
{
    const Document &d = m_documents.current();
    if (!d.brokenLines) {
        return false;
    }
    m_prompts.messageBox(
        makeBox(m_messages, Msg::Chyba,
                m_messages.text(Msg::DlheRiadkyUlozit) + QLatin1Char('\n') + d.fileName,
                BoxKind::Error, {BoxResult::OK}));
    return true;
}

bool DocumentFiles::SaveDocumentAs()
{
    if (refuseBrokenLines()) {
        return false;
    }
    QCoreApplication::processEvents();
    const std::optional<QString> chosen = m_prompts.saveFile(dialogSpec("dlgUlozit"));
    if (!chosen) {
        return false;
    }
    m_lastDialogFolder = QFileInfo(*chosen).absolutePath();
    Q_EMIT dialogFolderChosen();
    if (!writeCurrentDocument(*chosen)) {
        return false;
    }
    const int index = m_documents.currentIndex();
    m_documents.markSaved(index);
    bindToFile(index, *chosen);
    AddToRecent(*chosen);
    return true;
}

bool DocumentFiles::SaveDocument()
{
    const Document &d = m_documents.current();
    if (!d.hasFile) {
        return SaveDocumentAs();
    }
    if (refuseBrokenLines() || !writeCurrentDocument(d.fileName)) {
        return false;
    }
    m_documents.markSaved(m_documents.currentIndex());
    AddToRecent(d.fileName);
    return true;
}

void DocumentFiles::SaveAllDocuments()
{
    const int remembered = m_documents.currentIndex();
    for (int i = 0; i < m_documents.count(); ++i) {
        m_documents.selectTab(i);
        SaveDocument();
    }
    m_documents.selectTab(remembered);
}

QString DocumentFiles::saveQuestion(Msg question) const
{
    const Document &d = m_documents.current();
    QString name = d.hasFile ? QDir::toNativeSeparators(d.fileName)
                             : m_documents.caption(m_documents.currentIndex());
    if (!d.hasFile && name.startsWith(QLatin1Char('*'))) {
        name.remove(0, 1);
    }
    return m_messages.text(question) + QStringLiteral("\n\n") + name;
}

DocumentFiles::Answer DocumentFiles::askAboutCurrent(bool several)
{
    if (!m_documents.current().modified) {
        return Answer::Go;
    }
    using enum BoxResult;
    const MessageBoxSpec box =
        several ? makeBox(m_messages, Msg::Potvrdenie, saveQuestion(Msg::PrUlozitSubory),
                          BoxKind::Confirmation, {Yes, No, Cancel, NoToAll})
                : makeBox(m_messages, Msg::Potvrdenie, saveQuestion(Msg::PrUlozitSubor),
                          BoxKind::Plain, {Yes, No, Cancel});
    switch (m_prompts.messageBox(box)) {
    case BoxResult::Yes:
        // A save dialog or question cancelled after Yes keeps the document: nothing is lost.
        return SaveDocument() ? Answer::Go : Answer::Stop;
    case BoxResult::No:
        return Answer::Go;
    case BoxResult::NoToAll:
        return Answer::NoToAll;
    case BoxResult::Cancel:
        return Answer::Stop;
    default:
        return Answer::None;
    }
}

SaveAnswer DocumentFiles::AskSaveCurrent()
{
    switch (askAboutCurrent(false)) {
    case Answer::Go:
        return SaveAnswer::Continue;
    case Answer::Stop:
        return SaveAnswer::Stop;
    default:
        return SaveAnswer::None;
    }
}

SaveAnswer DocumentFiles::AskSaveAll()
{
    SaveAnswer answer = SaveAnswer::None;
    for (int i = 0; i < m_documents.count(); ++i) {
        m_documents.selectTab(i);
        switch (askAboutCurrent(true)) {
        case Answer::Go:
            answer = SaveAnswer::Continue;
            break;
        case Answer::NoToAll:
            return SaveAnswer::Continue;
        case Answer::Stop:
        case Answer::None: // a round left without an answer ends there
            return SaveAnswer::Stop;
        }
    }
    return answer;
}

void DocumentFiles::CloseDocument()
{
    if (AskSaveCurrent() == SaveAnswer::Continue) {
        m_documents.CloseCurrentDocument();
        Q_EMIT documentsClosed();
    }
}

void DocumentFiles::CloseAllDocuments()
{
    const auto closed = qScopeGuard([this] { Q_EMIT documentsClosed(); });
    const int n = m_documents.count();
    for (int i = 0; i < n; ++i) {
        m_documents.selectTab(0);
        switch (askAboutCurrent(true)) {
        case Answer::Go:
            m_documents.CloseCurrentDocument();
            break;
        case Answer::NoToAll:
            for (int rest = m_documents.count(); rest > 0; --rest) {
                m_documents.selectTab(0);
                m_documents.CloseCurrentDocument();
            }
            return;
        case Answer::Stop:
        case Answer::None:
            return;
        }
    }
}

} // namespace korvane
