// File commands: opening, reloading, saving, closing with the save questions, recent files.
#include "app/tf.h"

#include "core/text/document_file.h"
#include "core/text/long_lines.h"
#include "core/text/encoding_fit.h"
#include "core/text/file_stamp.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>

namespace korvane {

// Builds the file dialog's spec from the dialog element's title and filter texts, a start folder,
// a suggested name for saving and a default suffix for opening.
FileDialogSpec TF::dialogSpec(const char *dialog) const
{
    const auto text = [this, dialog](ElementTextKind kind) {
        // A text missing from the element's texts becomes an empty string.
        return m_texts.elementText(ElementWindow::Main, dialog, kind).value_or(QString());
    };
    // The open dialog completes a typed name with ".html"; the save dialog adds nothing.
    const bool open = qstrcmp(dialog, "dlgOtvorit") == 0;
    // Start where the user works: the current document's folder, else the folder of the last file
    // dialog, else the home folder (the program folder is not the user's).
    const QString current = m_documents->current().fileName;
    // Example: a current document "C:/w/a.html" starts in "C:/w"; an untitled one starts in the
    // last dialog folder, and with none of these the dialog starts in the home folder.
    QString folder = current.isEmpty() ? m_lastDialogFolder : QFileInfo(current).absolutePath();
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    return {text(ElementTextKind::Title), text(ElementTextKind::Filter), folder,
            open ? QString() : fileNamePart(current), open ? QStringLiteral("html") : QString()};
}

// Opens into a new tab made and selected by NewDocument. The document's fields are filled from the
// loaded file and its text is shown as opened text. The tab is then marked saved, so loading does
// not count as an edit.
void TF::OpenDocument(const QString &path)
{
    if (m_documents->isFull()) {
        NewDocument(); // shows the limit message
        return;
    }
    NewDocument();
    const int index = currentIndex();
    Document &d = CurrentDocument();
    d.fileName = path;
    m_documents->setCaption(index, fileNamePart(path));
    DocumentFileText file = loadDocumentFile(path);
    d.encoding = file.encoding;
    d.stamp = stampOf(path);
    // breakLongLines works on editorText in place and reports whether it broke any line. A
    // document with broken lines is later refused by refuseBrokenLines, so neither save command
    // writes it.
    d.brokenLines = breakLongLines(file.editorText);
    m_documents->showOpenedText(std::move(file.editorText));
    d.hasFile = true;
    m_documents->markSaved(index);
    AddToRecent(path);
    ChooseHighlighterByExtension();
    // The warnings come after the text is shown, so each box appears over the opened document.
    if (d.brokenLines) {
        m_context.prompts->messageBox(makeBox(m_messages, Msg::Varovanie,
                                              m_messages.text(Msg::DlheRiadky).arg(LongLineLimit) +
                                                  QLatin1Char('\n') + path,
                                              BoxKind::Warning, {BoxResult::OK}));
    }
    if (file.holdsNul) {
        m_context.prompts->messageBox(makeBox(
            m_messages, Msg::Varovanie, m_messages.text(Msg::NulovyZnak) + QLatin1Char('\n') + path,
            BoxKind::Warning, {BoxResult::OK}));
    }
}

// At the document limit, each further path only shows the limit message again.
void TF::OpenFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        OpenDocument(path);
    }
}

void TF::OpenWithDialog()
{
    QCoreApplication::processEvents();
    const std::optional<QStringList> chosen =
        m_context.prompts->openFiles(dialogSpec("dlgOtvorit"));
    if (chosen && !chosen->isEmpty()) {
        // The folder of the first chosen file becomes the next dialog's starting folder.
        m_lastDialogFolder = QFileInfo(chosen->first()).absolutePath();
        OpenFiles(*chosen);
    }
}

void TF::ReloadDocument()
{
    Document &d = CurrentDocument();
    // An untitled document, or one whose file is no longer a regular file, is left as it is.
    if (d.fileName.isEmpty() || !QFileInfo(d.fileName).isFile()) {
        return;
    }
    DocumentFileText file = loadDocumentFile(d.fileName);
    const bool broken = breakLongLines(file.editorText);
    if (broken || d.brokenLines) {
        // The text shown was not the file's, or is not now: it is not an edit of it either.
        d.brokenLines = broken;
        m_documents->showOpenedText(std::move(file.editorText));
        m_documents->markSaved(currentIndex());
    } else {
        // Only when neither the old text nor the new one had broken lines does the file's text go
        // through showReloadedText; this branch does not mark the tab saved.
        m_documents->showReloadedText(file.editorText);
    }
    // The text now on screen is the file's, so it is written back the way the file holds it.
    d.encoding = file.encoding;
    // The new stamp makes the disk check treat this version of the file as already seen.
    d.stamp = stampOf(d.fileName);
}

void TF::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // m_checkingDisk keeps the window's own reactivation, after a question closes, from starting a
    // second check.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_checkingDisk) {
        // After the activation is over, so that the questions do not nest inside it.
        QTimer::singleShot(0, this, [this] { guarded([this] { CheckFilesChangedOnDisk(); }); });
    }
}

void TF::CheckFilesChangedOnDisk()
{
    // While the window is closing, files are not checked.
    if (m_checkingDisk || m_closing) {
        return;
    }
    m_checkingDisk = true;
    // The guard clears the flag on every way out, including an exception from a question or a
    // reload.
    const auto done = qScopeGuard([this] { m_checkingDisk = false; });
    for (int i = 0; i < DocumentCount(); ++i) {
        Document &d = m_documents->at(i);
        if (!d.hasFile || !d.stamp.exists) {
            continue;
        }
        const FileStamp now = stampOf(d.fileName);
        if (!now.exists || now == d.stamp) {
            continue; // a file that is gone is written again by the next save
        }
        d.stamp = now; // asked once for each change
        // The tab is selected so the question is seen over its document and ReloadDocument, which
        // works on the current one, reloads the right file.
        m_documents->selectTab(i);
        const BoxResult answer = m_context.prompts->messageBox(
            makeBox(m_messages, Msg::Potvrdenie,
                    m_messages.text(Msg::ZmenenyNaDisku) + QLatin1Char('\n') + d.fileName,
                    BoxKind::Confirmation, {BoxResult::Yes, BoxResult::No}));
        if (answer == BoxResult::Yes) {
            ReloadDocument();
        }
    }
}

// Returns false when the user declines to overwrite a changed file or cancels the encoding
// question, and true once the file is written.
bool TF::writeCurrentDocument(const QString &path)
{
    Document &d = CurrentDocument();
    // Another program's change to the file is not overwritten without a word.
    if (d.hasFile && path == d.fileName && d.stamp.exists) {
        const FileStamp now = stampOf(path);
        if (now.exists && now != d.stamp &&
            m_context.prompts->messageBox(
                makeBox(m_messages, Msg::Potvrdenie,
                        m_messages.text(Msg::PrepisatZmeneny) + QLatin1Char('\n') + path,
                        BoxKind::Warning, {BoxResult::Yes, BoxResult::No})) != BoxResult::Yes) {
            return false;
        }
    }
    // The editor's own bytes, no copy: a big page is written without a second one in memory.
    // Taken again after any question, during which the text may not stay where it was.
    const auto text = [this] { return m_documents->textView(currentIndex()); };
    // Lists the characters the document's encoding cannot hold; when it is empty, nothing is
    // asked.
    const QString outside = charactersOutsideEncoding(text(), d.encoding);
    if (!outside.isEmpty()) {
        const QString question = m_messages.text(Msg::ZnakyMimoKodovania1) + outside +
                                 m_messages.text(Msg::ZnakyMimoKodovania2);
        switch (m_context.prompts->messageBox(
            makeBox(m_messages, Msg::Potvrdenie, question, BoxKind::Warning,
                    {BoxResult::Yes, BoxResult::No, BoxResult::Cancel}))) {
        case BoxResult::Yes:
            saveDocumentFile(path, text(), TextEncoding::Utf8);
            d.encoding = TextEncoding::Utf8; // from now on the file is UTF-8
            d.stamp = stampOf(path);
            return true;
        case BoxResult::No:
            break; // written in its code page, the characters replaced
        // Cancel, or a box closed without an answer, writes nothing.
        default:
            return false;
        }
    }
    saveDocumentFile(path, text(), d.encoding);
    // Stamping after the write keeps this program's own write from being reported as another
    // program's change.
    d.stamp = stampOf(path);
    return true;
}

bool TF::refuseBrokenLines()
{
    const Document &d = CurrentDocument();
    if (!d.brokenLines) {
        return false;
    }
    m_context.prompts->messageBox(makeBox(m_messages, Msg::Chyba,
                                          m_messages.text(Msg::DlheRiadkyUlozit) +
                                              QLatin1Char('\n') + d.fileName,
                                          BoxKind::Error, {BoxResult::OK}));
    return true;
}

// Steps run in order: refuse broken lines, ask for a name, write, and only then rebind the
// document. A declined write leaves the document tied to its old file.
bool TF::SaveDocumentAs()
{
    if (refuseBrokenLines()) {
        return false;
    }
    QCoreApplication::processEvents();
    const std::optional<QString> chosen = m_context.prompts->saveFile(dialogSpec("dlgUlozit"));
    if (!chosen) {
        return false;
    }
    // The folder is remembered even when the write is declined afterwards.
    m_lastDialogFolder = QFileInfo(*chosen).absolutePath();
    if (!writeCurrentDocument(*chosen)) {
        return false;
    }
    Document &d = CurrentDocument();
    d.fileName = *chosen;
    m_documents->markSaved(currentIndex());
    m_documents->setCaption(currentIndex(), fileNamePart(*chosen));
    d.hasFile = true;
    AddToRecent(d.fileName);
    // The highlighter follows the new name's extension.
    ChooseHighlighterByExtension();
    return true;
}

bool TF::SaveDocument()
{
    Document &d = CurrentDocument();
    // An untitled document goes through Save As.
    if (!d.hasFile) {
        return SaveDocumentAs();
    }
    if (refuseBrokenLines() || !writeCurrentDocument(d.fileName)) {
        return false;
    }
    m_documents->markSaved(currentIndex());
    AddToRecent(d.fileName);
    return true;
}

// Each tab is selected in turn because SaveDocument works on the current document. One document's
// failure or cancel does not stop the rest, and the tab that was current is selected again at the
// end.
void TF::SaveAllDocuments()
{
    const int remembered = currentIndex();
    for (int i = 0; i < DocumentCount(); ++i) {
        m_documents->selectTab(i);
        SaveDocument();
    }
    m_documents->selectTab(remembered);
}

SaveAnswer TF::AskSaveCurrent()
{
    // An unchanged document is closed without asking.
    if (!CurrentDocument().modified) {
        return SaveAnswer::Continue;
    }
    switch (m_context.prompts->messageBox(
        makeBox(m_messages, Msg::Potvrdenie, Msg::PrUlozitSubor, BoxKind::Plain,
                {BoxResult::Yes, BoxResult::No, BoxResult::Cancel}))) {
    case BoxResult::Yes:
        // A save dialog or question cancelled after Yes keeps the document: nothing is lost.
        return SaveDocument() ? SaveAnswer::Continue : SaveAnswer::Stop;
    case BoxResult::No:
        return SaveAnswer::Continue;
    case BoxResult::Cancel:
        return SaveAnswer::Stop;
    default:
        // A box closed without a button gives None, which CloseDocument does not treat as
        // Continue, so nothing closes.
        return SaveAnswer::None;
    }
}

namespace {

MessageBoxSpec saveSeveralBox(const Messages &messages)
{
    return makeBox(messages, Msg::Potvrdenie, Msg::PrUlozitSubory, BoxKind::Confirmation,
                   {BoxResult::Yes, BoxResult::No, BoxResult::Cancel, BoxResult::NoToAll});
}

} // namespace

// The answer stays None only if there are no documents. Yes with a failed save stops at once,
// NoToAll continues without asking about the rest, and Cancel or a closed box stops. The last tab
// asked about stays selected.
SaveAnswer TF::AskSaveAll()
{
    SaveAnswer answer = SaveAnswer::None;
    for (int i = 0; i < DocumentCount(); ++i) {
        m_documents->selectTab(i);
        if (!CurrentDocument().modified) {
            answer = SaveAnswer::Continue;
            continue;
        }
        switch (m_context.prompts->messageBox(saveSeveralBox(m_messages))) {
        case BoxResult::Yes:
            if (!SaveDocument()) {
                return SaveAnswer::Stop;
            }
            answer = SaveAnswer::Continue;
            break;
        case BoxResult::No:
            answer = SaveAnswer::Continue;
            break;
        case BoxResult::NoToAll:
            return SaveAnswer::Continue;
        default:
            return SaveAnswer::Stop;
        }
    }
    return answer;
}

void TF::CloseDocument()
{
    if (AskSaveCurrent() == SaveAnswer::Continue) {
        CloseCurrentDocument();
        // Recovery copies of documents that are gone or no longer changed are removed.
        dropStaleRecoveryCopies();
    }
}

void TF::CloseAllDocuments()
{
    // The guard drops stale copies on every way out, including the early returns.
    const auto dropCopies = qScopeGuard([this] { dropStaleRecoveryCopies(); });
    // The count is taken once because closing the last document leaves a fresh empty one; a loop
    // bounded by DocumentCount() would keep closing that new document.
    const int n = DocumentCount();
    for (int i = 0; i < n; ++i) {
        // After each close the next document has moved to index 0.
        m_documents->selectTab(0);
        if (!CurrentDocument().modified) {
            CloseCurrentDocument();
            continue;
        }
        switch (m_context.prompts->messageBox(saveSeveralBox(m_messages))) {
        case BoxResult::Yes:
            if (!SaveDocument()) {
                // A save that fails or is declined stops here, and the documents left stay open.
                return;
            }
            CloseCurrentDocument();
            break;
        case BoxResult::No:
            CloseCurrentDocument();
            break;
        case BoxResult::NoToAll:
            // Closes every remaining document without asking; the count is read once for the same
            // reason as above.
            for (int rest = DocumentCount(); rest > 0; --rest) {
                m_documents->selectTab(0);
                CloseCurrentDocument();
            }
            return;
        default:
            return;
        }
    }
}

void TF::RefreshRecentMenu()
{
    m_recent->refreshRecentMenu();
    action(QStringLiteral("mnOtvoritNedavny"))->setEnabled(m_recent->menuEnabled());
    // The menu holds the items "mnNedavnySubor1" up to "mnNedavnySubor" followed by
    // RecentFiles::MenuItems; each one takes the text and visibility of the matching recent entry.
    for (int n = 1; n <= RecentFiles::MenuItems; ++n) {
        QAction *item = action(QStringLiteral("mnNedavnySubor%1").arg(n));
        const RecentMenuItem &shown = m_recent->menuItem(n);
        // Qt reads a single '&' as a mnemonic marker, so each one is doubled to show a file name's
        // ampersand as written.
        item->setText(QString(shown.caption).replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setVisible(shown.visible);
    }
}

void TF::AddToRecent(const QString &fileName)
{
    m_recent->addToRecent(fileName);
    RefreshRecentMenu();
}

void TF::OpenRecent(int n)
{
    // The recent path goes through OpenDocument, so the document limit and the long-line and NUL
    // warnings apply here too.
    OpenDocument(m_recent->recentPath(n));
}

} // namespace korvane
