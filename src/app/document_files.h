#pragma once

#include "core/documents/recent_files.h"
#include "core/documents/save_answer.h"
#include "core/text/file_form.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QStatusBar;

namespace korvane {

class DocumentTabs;
class InterfaceTexts;
class Messages;
enum class Msg;
class Prompts;
struct DocumentFileText;
struct FileDialogSpec;

// The documents' files: opening, reloading, saving, saving under a new name, the save questions
// before a close, the check for files another program changed, and the recent-files list.
//
// The one place that ties a document to a file is bindToFile(): opening, saving under a new name
// and a restored recovery copy all go through it. Reads and writes go through the file edge of
// core/text; a failure raises the error of its kind and leaves the document as it was, so the
// caller's guard reports it. Every operation works on the current document unless it says
// otherwise; the questions are asked through `prompts`.
class DocumentFiles : public QObject
{
    Q_OBJECT

public:
    // `texts` are the interface texts in force (the file dialogs' titles and filters); they are
    // read each time a dialog opens, so a language loaded later is used.
    DocumentFiles(DocumentTabs &documents, Prompts &prompts, const Messages &messages,
                  const InterfaceTexts &texts, QObject *parent = nullptr);
    ~DocumentFiles() override;

    // Reads the recent-files list from `iniPath`. When it cannot be read, the error is raised and
    // the list works for this run without its file (every write reports the file again).
    void openRecentList(const QString &iniPath);
    const RecentFiles &recent() const { return *m_recent; }

    // Opens `path` in a new tab; a file open already has its tab selected instead. A file that
    // cannot be read or is refused opens no tab. A big
    // file is read on a worker thread while the window answers (see BackgroundRead); a read the
    // user cancels opens nothing either.
    void OpenDocument(const QString &path);
    // Opens `path` as OpenDocument does when it is a text file that can be read; anything else (a
    // name gone, a folder or device, a file that cannot be read or holds NUL characters, no room
    // left) is passed over without a word. True when a tab shows the file.
    bool OpenQuietly(const QString &path);
    // How files are read on open and reload: from `fromBytes` on, on a worker thread with a bar
    // shown after `progressDelayMs`, in `host` (the window's status bar). `reader` stands in for
    // the file edge when given.
    using FileReader = std::function<DocumentFileText(const QString &path, const FormChoice &,
                                                      std::optional<TextEncoding> encoding)>;
    // Half a second of reading is about what a page of this size takes: below it a bar would
    // only flicker.
    static constexpr qint64 BackgroundFromBytes = qint64(16) << 20;
    static constexpr int ProgressDelayMs = 500;
    void setBackgroundReading(QStatusBar *host, qint64 fromBytes, int progressDelayMs,
                              FileReader reader = {});
    // How big files are read on open: in pieces straight into the editor, so that neither the
    // file nor its text is held beside the editor's copy. Tests stand in for the file edge here.
    using FileStreamer = std::function<std::optional<FileForm>(
        const QString &path, const FormChoice &, const std::function<void(qsizetype)> &begin,
        const std::function<bool(QByteArray)> &take)>;
    void setStreamer(FileStreamer streamer) { m_streamer = std::move(streamer); }
    // The tab of the document bound to the file `path` names (through any link or other
    // spelling), or -1.
    int indexOfFile(const QString &path) const;
    // Runs one open, reporting what it raises, so that the files after it are still opened.
    using Guard = std::function<void(const std::function<void()> &open)>;
    // Opens each file in turn; the files for which the document limit leaves no room are named
    // in one box at the end. Without a guard the first failure ends the round.
    void OpenFiles(const QStringList &paths, const Guard &guard = {});
    // Dropped from a file manager: the entries that are files open as OpenFiles opens them;
    // folders and entries gone since are passed over.
    void OpenDropped(const QStringList &paths, const Guard &guard = {});
    // A file that does not exist yet: a new document bound to `path`, written there by its first
    // save. One open already is selected.
    void OpenNewFile(const QString &path);
    // The names given on the command line: the files open as OpenFiles opens them, and a name not
    // there yet, in a folder that is, opens as OpenNewFile opens it. Other names are passed over
    // (the start reports them).
    void OpenCommandLine(const QStringList &names, const Guard &guard);
    void OpenWithDialog();
    void OpenRecent(int n);
    void AddToRecent(const QString &fileName);
    // Reads the current document's file again; a big one in the background like an open, and a
    // read the user cancels leaves the document as it was.
    void ReloadDocument();
    // Reads the current document's file again in `encoding`, as a change of the document (undo
    // goes back); from then on it is written in that encoding, and read so again by a reload.
    void ReopenWithEncoding(TextEncoding encoding);
    // Saves the current document in `encoding` from now on, every line written anew. When the
    // save does not happen, the document keeps its encoding.
    bool SaveWithEncoding(TextEncoding encoding);
    // Writes every line of the current document with `lineEnd` from its next save on; the
    // document is changed by that.
    void SetLineEnd(LineEnd lineEnd);
    // Both say whether the document was written: not when a dialog or question was cancelled.
    bool SaveDocument();
    bool SaveDocumentAs();
    void SaveAllDocuments();
    SaveAnswer AskSaveCurrent();
    SaveAnswer AskSaveAll();
    void CloseDocument();
    void CloseAllDocuments();
    // Asks about every open file another program changed on disk since it was read or written
    // here: load it again, or keep the editor's text.
    void CheckFilesChangedOnDisk();
    bool checkingDisk() const { return m_checkingDisk; }

    // Names the document at `index` after `path` and takes the file's stamp as it is now: from
    // here on it is that file's document. Its text and changed state are the caller's.
    void bindToFile(int index, const QString &path);
    // What a file dialog ("dlgOtvorit" or "dlgUlozit") shows and where it starts.
    FileDialogSpec dialogSpec(const char *dialog) const;
    // The folder of the last file chosen in a file dialog: where a dialog starts when the
    // current document has no folder. Kept across runs by the settings.
    const QString &lastDialogFolder() const { return m_lastDialogFolder; }
    void setLastDialogFolder(const QString &folder) { m_lastDialogFolder = folder; }

Q_SIGNALS:
    // The document at `index` now belongs to a file (its colouring follows the name).
    void fileBound(int index);
    // The current document's encoding or line ends changed.
    void formChanged();
    // The recent-files list changed: its menu is to be shown again.
    void recentChanged();
    // A file was chosen in a file dialog: lastDialogFolder() is its folder now.
    void dialogFolderChosen();
    // Documents were closed; some changed ones may be gone.
    void documentsClosed();

private:
    // Selects the tab of the file `path` names, if one is open.
    bool selectOpenTab(const QString &path);
    // A new tab bound to `path` showing `file`, read from it just now.
    void showReadFile(const QString &path, DocumentFileText file);
    void showOpenWarnings(const QString &path, bool brokenLines, bool holdsNul);
    // Opens a big file read in pieces on a worker thread into a new tab, which goes again when
    // the user cancels or the read fails; Whole when the file is to be read whole instead.
    enum class Streamed { Opened, Cancelled, Whole };
    Streamed openInPieces(const QString &path);
    // The file's text, read in the background when it is big; nothing when the user cancelled.
    std::optional<DocumentFileText> readFile(const QString &path,
                                             std::optional<TextEncoding> encoding = std::nullopt);
    // Writes the current document to `path`. When its code page cannot hold some of its
    // characters, asks first: as UTF-8, with the characters replaced, or not at all (false).
    bool writeCurrentDocument(const QString &path);
    // Another program's change to the file is not overwritten without a word: false when the
    // user keeps it.
    bool confirmOverwritingChange(const QString &path);
    // A document shown with its long lines broken is never written: says so and answers true.
    bool refuseBrokenLines();
    // The save question about the current document, which is saved on Yes: Go for an unchanged
    // one, for No and for Yes once it is saved; Stop for Cancel and for a save that did not
    // happen; None when the box was closed without an answer. In a round over `several`
    // documents the question may also be answered No to all.
    enum class Answer { Go, NoToAll, Stop, None };
    Answer askAboutCurrent(bool several);
    // A save question followed by the document it is about, so that several asked in a row can
    // be told apart: its file's path, or the caption of one never saved.
    QString saveQuestion(Msg question) const;

    DocumentTabs &m_documents;
    Prompts &m_prompts;
    const Messages &m_messages;
    const InterfaceTexts &m_texts;
    std::unique_ptr<RecentFiles> m_recent;
    QString m_lastDialogFolder;  // the folder of the last file chosen in a file dialog
    bool m_checkingDisk = false; // the questions of CheckFilesChangedOnDisk are showing
    bool m_reading = false;      // a file is being read in the background
    QStatusBar *m_progressHost = nullptr;
    qint64 m_backgroundFrom = BackgroundFromBytes;
    int m_progressDelayMs = ProgressDelayMs;
    FileReader m_reader;
    FileStreamer m_streamer;
};

} // namespace korvane
