#include "app/document_tabs.h"

#include "app/error_reporter.h"
#include "core/l10n/message_box.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>

namespace korvane {

namespace {

// A tab strip takes "&" as the mark of a shortcut letter; a file name shows every one of its own.
QString tabLabel(const QString &caption)
{
    QString label = caption;
    return label.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString captionOf(const QString &label)
{
    QString caption = label;
    return caption.replace(QLatin1String("&&"), QLatin1String("&"));
}

constexpr int kTabButtonSize = 22;

} // namespace

DocumentTabs::DocumentTabs(SourceEditor *editor, QWidget *stripParent, const Messages &messages,
                           Prompts &prompts, const ErrorReporter &errors)
    : QObject(stripParent)
    , m_editor(editor)
    , m_messages(messages)
    , m_prompts(prompts)
    , m_errors(errors)
{
    buildStrip(stripParent);
    wireEditor();
}

template<class F>
void DocumentTabs::guarded(F &&f) const
{
    m_errors.run(std::forward<F>(f));
}

void DocumentTabs::buildStrip(QWidget *parent)
{
    m_strip = new QWidget(parent);
    auto *row = new QHBoxLayout(m_strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_tabs = new QTabBar(m_strip);
    m_tabs->setObjectName(QStringLiteral("Panely"));
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDocumentMode(true);
    m_tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    row->addWidget(m_tabs, 1);
    // The first and last document buttons must not look like the tab bar's own scroll arrows.
    m_btnPrvyPanel = new QToolButton(m_strip);
    m_btnPrvyPanel->setObjectName(QStringLiteral("btnPrvyPanel"));
    m_btnPrvyPanel->setText(QStringLiteral("|\u25C0"));
    m_btnPoslednyPanel = new QToolButton(m_strip);
    m_btnPoslednyPanel->setObjectName(QStringLiteral("btnPoslednyPanel"));
    m_btnPoslednyPanel->setText(QStringLiteral("\u25B6|"));
    for (QToolButton *button : {m_btnPrvyPanel, m_btnPoslednyPanel}) {
        button->setFixedHeight(kTabButtonSize);
        button->setMinimumWidth(kTabButtonSize);
        row->addWidget(button);
    }
    // A middle click on a tab closes that document, as in other desktop editors.
    m_tabs->installEventFilter(this);
    // The strip comes before the editor when tabbing through the window.
    QWidget::setTabOrder(m_btnPoslednyPanel, m_editor);
    connect(m_btnPrvyPanel, &QToolButton::clicked, this,
            [this] { guarded([this] { GoToFirstDocument(); }); });
    connect(m_btnPoslednyPanel, &QToolButton::clicked, this,
            [this] { guarded([this] { GoToLastDocument(); }); });
}

bool DocumentTabs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabs && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int index = m_tabs->tabAt(mouse->position().toPoint());
        if (mouse->button() == Qt::MiddleButton && index >= 0) {
            guarded([this, index] {
                selectTab(index);
                Q_EMIT closeWanted();
            });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DocumentTabs::wireEditor()
{
    connect(m_tabs, &QTabBar::currentChanged, this,
            [this](int) { guarded([this] { PanelyChange(); }); });
    connect(m_editor, &SourceEditor::changed, this,
            [this] { guarded([this] { KodChange(ChangeReason::Edit); }); });
    connect(m_editor, &SourceEditor::keyUp, this, [this](QKeyEvent *) {
        guarded([this] {
            KodChange(ChangeReason::Edit);
            recordCaret();
        });
    });
    connect(m_editor, &SourceEditor::caretMoved, this,
            [this] { guarded([this] { recordCaret(); }); });
}

void DocumentTabs::createFirst()
{
    m_documents.append();
    m_tabs->blockSignals(true);
    m_tabs->addTab(QStringLiteral("NovySubor"));
    m_tabs->blockSignals(false);
    // A tab bar not shown yet does not tell its layout that it has grown, and a layout that
    // measured it empty (a splitter taking the strip's side does) would keep it at no height.
    m_tabs->updateGeometry();
    m_shown = &m_documents.at(0);
}

int DocumentTabs::currentIndex() const
{
    return m_tabs->currentIndex();
}

Document &DocumentTabs::current()
{
    return m_documents.at(currentIndex());
}

QByteArray DocumentTabs::text(int index) const
{
    // The editor holds the shown document's text even before a change check has seen it (a
    // reload, for instance), so that is what saving must write.
    return textView(index).toByteArray();
}

QByteArrayView DocumentTabs::textView(int index) const
{
    const Document &d = m_documents.at(index);
    return &d == m_shown ? m_editor->bytesView() : QByteArrayView(d.text);
}

QString DocumentTabs::caption(int index) const
{
    return captionOf(m_tabs->tabText(index));
}

void DocumentTabs::setCaption(int index, const QString &caption)
{
    m_tabs->setTabText(index, tabLabel(caption));
    Q_EMIT captionChanged(index);
}

void DocumentTabs::releaseShownDocument()
{
    if (!m_shown) {
        return;
    }
    recordPendingEdits();
    if (m_shownAhead) {
        m_shown->text = m_editor->bytes();
        m_shownAhead = false;
    }
}

void DocumentTabs::selectTab(int index)
{
    if (index >= 0 && index < m_tabs->count() && index != m_tabs->currentIndex()) {
        m_tabs->setCurrentIndex(index); // runs PanelyChange
    }
}

void DocumentTabs::NewDocument()
{
    if (m_documents.isFull()) {
        m_prompts.messageBox(makeBox(m_messages, Msg::Informacia, Msg::OtvMaxPocetDok,
                                     BoxKind::Information, {BoxResult::OK}));
        return;
    }
    m_documents.append()->form = newDocumentForm(m_formChoice);
    m_tabs->blockSignals(true);
    const int index = m_tabs->addTab(tabLabel(m_messages.text(Msg::NovySubor)));
    m_tabs->blockSignals(false);
    selectTab(index);
    m_editor->loadBytes({});
    m_editor->setCaret({1, 1});
}

void DocumentTabs::setFormChoice(const FormChoice &choice)
{
    const FileForm before = newDocumentForm(m_formChoice);
    const FileForm after = newDocumentForm(choice);
    m_formChoice = choice;
    for (int i = 0; i < count(); ++i) {
        FileForm &form = m_documents.at(i).form;
        if (!m_documents.at(i).hasFile && form.encoding == before.encoding &&
            form.lineEnd == before.lineEnd && form.tabs == before.tabs) {
            form = after;
        }
    }
}

void DocumentTabs::PanelyChange()
{
    releaseShownDocument();
    Document &d = current();
    m_editor->loadBytes(d.text);
    m_editor->setReadOnly(d.brokenLines);
    m_shown = &d;
    m_shownAhead = false;
    m_editor->setFocus();
    m_editor->setCaret(d.caret());
    Q_EMIT documentShown(currentIndex());
    recordCaret();
}

void DocumentTabs::KodChange(ChangeReason reason)
{
    const TextDelta delta = m_editor->takeChanges();
    if ((!delta.isEmpty() && !delta.isIdentity()) || reason == ChangeReason::Opened) {
        Document &d = m_shown ? *m_shown : current();
        if (delta.isEmpty()) {
            d.history.recordBase();
        } else {
            d.history.record(delta);
        }
        m_shownAhead = true;
        setModified(d, &d == &current() ? currentIndex() : m_documents.indexOf(&d), true);
        Q_EMIT textChanged();
    }
    recordCaret();
}

void DocumentTabs::recordPendingEdits()
{
    if (m_editor->hasChanges()) {
        KodChange(ChangeReason::Edit);
    }
}

void DocumentTabs::setModified(Document &d, int index, bool modified)
{
    const bool flipped = d.modified != modified;
    d.modified = modified;
    const QString shown = caption(index);
    const bool marked = shown.startsWith(QLatin1Char('*'));
    if (modified && !marked) {
        setCaption(index, QLatin1Char('*') + shown);
    } else if (!modified && marked) {
        setCaption(index, shown.mid(1));
    }
    if (flipped) {
        Q_EMIT modifiedChanged(index, modified);
    }
}

void DocumentTabs::markModified(int index)
{
    setModified(m_documents.at(index), index, true);
}

void DocumentTabs::markSaved(int index)
{
    Document &d = m_documents.at(index);
    if (&d == m_shown) {
        recordPendingEdits(); // what was written includes the edit not yet recorded
    }
    d.history.markSaved();
    setModified(d, index, false);
}

void DocumentTabs::showOpenedText(QByteArray editorText)
{
    m_editor->loadBytes(std::exchange(editorText, {}));
    m_editor->setReadOnly(current().brokenLines);
    KodChange(ChangeReason::Opened);
}

void DocumentTabs::beginOpenedText(qsizetype bytes)
{
    m_editor->beginLoading(bytes);
}

void DocumentTabs::appendOpenedText(QByteArrayView piece)
{
    m_editor->appendLoading(piece);
}

void DocumentTabs::endOpenedText()
{
    m_editor->endLoading();
    m_editor->setReadOnly(current().brokenLines);
    KodChange(ChangeReason::Opened);
}

void DocumentTabs::showReloadedText(const QByteArray &editorText)
{
    // The reloaded text counts as a change at the next change check, like any edit.
    m_editor->loadBytesAsPendingChange(editorText);
    // Until that check runs the document's recorded text is older than the editor's, and a save
    // must not write it over the file just read.
    m_shownAhead = true;
}

void DocumentTabs::showAsChange(const QByteArray &editorText)
{
    m_editor->loadBytesAsPendingChange(editorText);
    m_editor->setCaret({1, 1});
    KodChange(ChangeReason::Edit);
}

void DocumentTabs::CloseCurrentDocument()
{
    const int c = currentIndex();
    Document *closing = &m_documents.at(c);
    if (closing == m_shown) {
        m_editor->takeChanges();
        m_shown = nullptr;
        m_shownAhead = false;
    }
    m_tabs->blockSignals(true);
    m_tabs->removeTab(c);
    m_documents.removeAt(c);
    if (m_documents.count() == 0) {
        m_documents.append();
        m_tabs->addTab(tabLabel(m_messages.text(Msg::NovySubor)));
    }
    m_tabs->setCurrentIndex(c < m_tabs->count() ? c : 0);
    m_tabs->blockSignals(false);
    PanelyChange();
}

void DocumentTabs::GoToFirstDocument()
{
    selectTab(0);
}

void DocumentTabs::GoToPreviousDocument()
{
    if (currentIndex() > 0) {
        selectTab(currentIndex() - 1);
    }
}

void DocumentTabs::GoToMiddleDocument()
{
    selectTab(middleDocumentIndex(count()));
}

void DocumentTabs::GoToNextDocument()
{
    if (currentIndex() < count() - 1) {
        selectTab(currentIndex() + 1);
    }
}

void DocumentTabs::GoToLastDocument()
{
    selectTab(count() - 1);
}

void DocumentTabs::cycleDocuments(int step)
{
    selectTab(((currentIndex() + step) % count() + count()) % count());
}

void DocumentTabs::recordCaret()
{
    const TextPosition caret = m_editor->caret();
    // The caret belongs to the document the editor holds; inside a tab switch that is still the
    // one being left, not the newly selected one.
    Document *d = m_shown ? m_shown : (m_tabs->count() > 0 ? &current() : nullptr);
    if (d) {
        d->history.setCaret(d->history.position(), caret);
    }
    Q_EMIT caretRecorded(caret);
}

void DocumentTabs::showHistoryText(const TextDelta *stepped, bool back)
{
    if (back && current().history.position() == 0) {
        m_editor->loadBytes({});
    } else if (back) {
        m_editor->applySilently(stepped->reversed());
    } else {
        m_editor->applySilently(stepped->edits());
    }
    m_shownAhead = true;
    Q_EMIT textChanged();
}

void DocumentTabs::Undo(bool mark)
{
    recordPendingEdits();
    Document &d = current();
    if (!d.history.canUndo(!d.fileName.isEmpty())) {
        return;
    }
    showHistoryText(&d.history.stepBack(), true);
    // The editor reports the caret placed after a state brought back: that records it.
    m_editor->setCaret(d.history.caret(d.history.position()));
    if (mark) {
        markModified(currentIndex());
    }
}

void DocumentTabs::Redo()
{
    recordPendingEdits();
    Document &d = current();
    const TextDelta *next = d.history.stepForward();
    if (!next) {
        return; // an empty slot: nothing to redo
    }
    showHistoryText(next, false);
    if (m_editor->byteLength() == 0) {
        // A state without any text is never brought back by redo: step back to where we were.
        Undo(false);
        return;
    }
    m_editor->setCaret(d.history.caret(d.history.position())); // reported, so recorded
    if (!d.history.atSavedState()) {
        markModified(currentIndex()); // redone away from the saved text: closing must ask
    }
}

} // namespace korvane
