#pragma once

#include "core/documents/document_set.h"
#include "core/text/file_form.h"
#include "core/text/text_position.h"

#include <QObject>

class QTabBar;
class QToolButton;
class QWidget;

namespace korvane {

class ErrorReporter;
class Messages;
class Prompts;
class SourceEditor;

// Why the change check runs.
enum class ChangeReason {
    Edit,   // the editor reported an edit, or a key was released in it
    Opened, // a file's text was just read into the editor: it becomes a state of its own
};

// The open documents behind the tab strip, and the one editor that shows the current one.
//
// Owns the document set, the tab strip (the tab bar "Panely" with the first and last buttons
// beside it), the link between the shown document and the editor, and every document's history.
// The editor's edits go from its change signal straight into the shown document's history; undo
// and redo step through that history. While a document is shown the editor holds its live text,
// and the record's `text` may lag behind it: text() always answers the live text.
//
// Every handler it connects runs through the error reporter. Positions are tab indices from 0.
class DocumentTabs : public QObject
{
    Q_OBJECT

public:
    // The tab strip is made as a child of `stripParent`; the editor is shared, not owned.
    DocumentTabs(SourceEditor *editor, QWidget *stripParent, const Messages &messages,
                 Prompts &prompts, const ErrorReporter &errors);

    // The row holding the tab bar and its two buttons, for the window's layout.
    QWidget *strip() const { return m_strip; }
    QTabBar *tabBar() const { return m_tabs; }

    // Creates the first document, captioned with the untitled text, without a tab switch.
    void createFirst();

    int count() const { return m_documents.count(); }
    bool isFull() const { return m_documents.isFull(); }
    int currentIndex() const;
    Document &current();
    Document &at(int index) { return m_documents.at(index); }
    const Document &at(int index) const { return m_documents.at(index); }
    // The records in tab order; the shown document's text may lag behind the editor's.
    const DocumentSet &set() const { return m_documents; }
    // A document's text in editor form; the shown document's comes from the editor.
    QByteArray text(int index) const;
    // The same without a copy, valid until that document's text next changes.
    QByteArrayView textView(int index) const;
    QString caption(int index) const;
    void setCaption(int index, const QString &caption);

    void NewDocument();
    void CloseCurrentDocument();
    // What the settings ask of files. New documents take its form; the documents without a file
    // that still have the form of the last choice take the new one.
    void setFormChoice(const FormChoice &choice);
    const FormChoice &formChoice() const { return m_formChoice; }
    // The tab switch: shows the current document in the editor.
    void PanelyChange();
    // The change check: records what the editor changed since the last check.
    void KodChange(ChangeReason reason);
    // Selects a tab; only an existing tab other than the current one switches.
    void selectTab(int index);
    void GoToFirstDocument();
    void GoToPreviousDocument();
    void GoToMiddleDocument();
    void GoToNextDocument();
    void GoToLastDocument();
    // The next (`step` 1) or previous (-1) document, from the last one round to the first and
    // back: the keys every desktop editor cycles its tabs with.
    void cycleDocuments(int step);

    void Undo(bool mark);
    void Redo();

    // Stores the caret in the caret history of the document the editor holds and announces it.
    void recordCaret();
    // Marks a document changed: the flag, and "*" before its caption unless it is there already.
    void markModified(int index);
    // Marks a document as matching its file: the flag cleared, a leading "*" dropped.
    void markSaved(int index);
    // Shows a file's text just read for the current document as its first recorded state;
    // read-only when the document holds broken long lines.
    void showOpenedText(QByteArray editorText);
    // The same for a text arriving in pieces (see SourceEditor::beginLoading); once ended it is
    // the current document's first recorded state.
    void beginOpenedText(qsizetype bytes);
    void appendOpenedText(QByteArrayView piece);
    void endOpenedText();
    // Shows the file's text read again; the next change check records it like an edit.
    void showReloadedText(const QByteArray &editorText);
    // Puts `editorText` into the current document as its next change, recorded at once with the
    // caret at the start: undo takes it back to what the document held.
    void showAsChange(const QByteArray &editorText);

Q_SIGNALS:
    // The caption of the tab at `index` changed (a new name, or the "*" of a change).
    void captionChanged(int index);
    // A document's changed state flipped.
    void modifiedChanged(int index, bool modified);
    // The editor now shows the document at `index`, text and caret (the tab switch).
    void documentShown(int index);
    // The caret of the shown document was recorded: what the status bar shows.
    void caretRecorded(TextPosition caret);
    // A document's text moved to another state of its history: an edit, an undo or a redo.
    void textChanged();
    // The user asked to close the current document from the tab strip (a middle click).
    void closeWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStrip(QWidget *parent);
    void wireEditor();
    void setModified(Document &d, int index, bool modified);
    // Records the editor's edits not yet in the shown document's history.
    void recordPendingEdits();
    // Copies the shown document's live text out of the editor before the editor lets go of it.
    void releaseShownDocument();
    // Shows a state of the history in the editor without it counting as an edit.
    void showHistoryText(const TextDelta *stepped, bool back);
    template<class F>
    void guarded(F &&f) const;

    SourceEditor *m_editor;
    const Messages &m_messages;
    Prompts &m_prompts;
    const ErrorReporter &m_errors;
    DocumentSet m_documents;
    QWidget *m_strip = nullptr;
    QTabBar *m_tabs = nullptr;
    QToolButton *m_btnPrvyPanel = nullptr;
    QToolButton *m_btnPoslednyPanel = nullptr;
    Document *m_shown = nullptr; // the document whose text the editor holds
    bool m_shownAhead = false;   // the editor holds edits not yet copied into m_shown->text
    FormChoice m_formChoice;
};

} // namespace korvane
