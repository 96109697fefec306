// Documents and tabs: the record of every open document kept in step with the one editor.
#include "app/tf.h"

#include "core/l10n/message_box.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>

namespace korvane {

int TF::currentIndex() const
{
    return m_panely->currentIndex();
}

Document &TF::CurrentDocument()
{
    return m_documents.at(currentIndex());
}

QByteArray TF::documentText(int index) const
{
    // The editor holds the shown document's text even before a change check has seen it (a
    // reload, for instance), so that is what saving must write.
    const Document &d = m_documents.at(index);
    return &d == m_shown ? m_kod->bytes() : d.text;
}

QString TF::tabCaption(int index) const
{
    return m_panely->tabText(index);
}

// Brings the stored record of the shown document up to date before the editor is given other text.
// Pending edits are first recorded through KodChange, which sets m_shownAhead, and only then are
// the editor's bytes copied into the stored text. With no shown document, for instance after its
// tab was closed, there is nothing to keep.
void TF::releaseShownDocument()
{
    if (!m_shown) {
        return;
    }
    if (m_kod->hasChanges()) {
        KodChange(m_kod);
    }
    // m_shownAhead is set only when a change was recorded, so an untouched page is not copied
    // back.
    if (m_shownAhead) {
        m_shown->text = m_kod->bytes();
        m_shownAhead = false;
    }
}

void TF::selectTab(int index)
{
    // Out-of-range indexes from the go-to commands are dropped here, and so is the tab already
    // selected, which would raise no change anyway.
    if (index >= 0 && index < m_panely->count() && index != m_panely->currentIndex()) {
        m_panely->setCurrentIndex(index); // runs PanelyChange
    }
}

void TF::NewDocument()
{
    if (m_documents.isFull()) {
        m_context.prompts->messageBox(makeBox(m_messages, Msg::Informacia, Msg::OtvMaxPocetDok,
                                              BoxKind::Information, {BoxResult::OK}));
        return;
    }
    m_documents.append();
    // With signals blocked, adding the tab cannot start a switch by itself; any switch comes from
    // selectTab once the document is in m_documents.
    m_panely->blockSignals(true);
    const int index = m_panely->addTab(m_messages.text(Msg::NovySubor));
    m_panely->blockSignals(false);
    selectTab(index);
    m_kod->loadBytes({});
    m_kod->setCaret({1, 1});
}

// Order matters: the document being left is released while m_shown still points at it, and only
// then does m_shown move on. m_shownAhead is cleared because the editor now holds exactly d.text.
// UpdateStatusBar then writes the caret into the new document's history.
void TF::PanelyChange()
{
    releaseShownDocument();
    Document &d = CurrentDocument();
    m_kod->loadBytes(d.text);
    m_shown = &d;
    m_shownAhead = false;
    m_kod->setFocus();
    m_kod->setCaret(d.caret());
    showHighlighter(d.highlighter);
    UpdateStatusBar();
}

// A delta that leaves the text as it was records nothing. An empty delta from the "mnOtvorit"
// sender records a base entry in the history instead of a change.
void TF::KodChange(QObject *sender)
{
    const TextDelta delta = m_kod->takeChanges();
    const bool opened = sender && sender->objectName() == QLatin1String("mnOtvorit");
    if ((!delta.isEmpty() && !delta.isIdentity()) || opened) {
        Document &d = m_shown ? *m_shown : CurrentDocument();
        if (delta.isEmpty()) {
            d.history.recordBase();
        } else {
            d.history.record(delta);
        }
        m_shownAhead = true;
        d.modified = true;
        // During a tab switch the shown document is not the current tab, so its position is looked
        // up with indexOf.
        markModified(&d == &CurrentDocument() ? currentIndex() : m_documents.indexOf(&d));
    }
    UpdateStatusBar();
}

void TF::markModified(int index)
{
    const QString caption = m_panely->tabText(index);
    // Checking for the star keeps repeated changes from adding a second one.
    if (!caption.startsWith(QLatin1Char('*'))) {
        m_panely->setTabText(index, QLatin1Char('*') + caption);
    }
}

void TF::CloseCurrentDocument()
{
    const int c = currentIndex();
    Document *closing = &m_documents.at(c);
    // The shown document's pending editor changes are taken and dropped, and m_shown is cleared.
    // This keeps PanelyChange from releasing into a Document that has been removed.
    if (closing == m_shown) {
        m_kod->takeChanges();
        m_shown = nullptr;
        m_shownAhead = false;
    }
    // Signals stay blocked across removing and reselecting, so no switch runs on half-updated
    // lists; PanelyChange then runs once, explicitly.
    m_panely->blockSignals(true);
    m_panely->removeTab(c);
    m_documents.removeAt(c);
    // One document always remains: closing the last one leaves a fresh empty one.
    if (m_documents.count() == 0) {
        m_documents.append();
        m_panely->addTab(m_messages.text(Msg::NovySubor));
    }
    // The tab that moved into the closed one's place is selected. Closing the last of three tabs
    // (c = 2, count now 2) selects index 0.
    m_panely->setCurrentIndex(c < m_panely->count() ? c : 0);
    m_panely->blockSignals(false);
    PanelyChange();
}

void TF::GoToFirstDocument()
{
    selectTab(0);
}

void TF::GoToPreviousDocument()
{
    if (currentIndex() > 0) {
        selectTab(currentIndex() - 1);
    }
}

void TF::GoToMiddleDocument()
{
    selectTab(middleDocumentIndex(DocumentCount()));
}

void TF::GoToNextDocument()
{
    if (currentIndex() < DocumentCount() - 1) {
        selectTab(currentIndex() + 1);
    }
}

void TF::GoToLastDocument()
{
    selectTab(DocumentCount() - 1);
}

void TF::UpdateStatusBar()
{
    const TextPosition caret = m_kod->caret();
    m_statusLine->setText(m_messages.text(Msg::Riadok) + QLatin1Char(' ') +
                          QString::number(caret.line));
    m_statusColumn->setText(m_messages.text(Msg::Stlpec) + QLatin1Char(' ') +
                            QString::number(caret.column));
    // The caret belongs to the document the editor holds; inside a tab switch that is still the
    // one being left, not the newly selected one.
    Document *d = m_shown ? m_shown : (m_panely->count() > 0 ? &CurrentDocument() : nullptr);
    if (d) {
        // The caret is stored in the history at its present position.
        d->history.setCaret(d->history.position(), caret);
    }
}

void TF::KodKeyDown(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Left) {
        return;
    }
    const TextPosition caret = m_kod->caret();
    if (caret.column == 1 && caret.line > 1) {
        const int previous = caret.line - 1;
        m_kod->setCaret({previous, m_kod->lineColumns(previous) + 2});
    }
}

} // namespace korvane
