#include "platform/source_editor.h"

#include "core/documents/document.h"
#include "core/markup/completion_place.h"
#include "platform/editor_component.h"

#include <QKeyEvent>

#include <QMetaObject>
#include <algorithm>

#include <utility>

// Completion: the list of tags, attributes, properties, values and script names that fit the
// caret's place, from the reference data of the versions chosen on the tool pages.

namespace korvane {

namespace {

using B = QsciScintillaBase;

// How far back the place is read: as far as typing looks for the tag it closes, so a key on a
// huge page stays cheap.
constexpr long kCompletionWindow = 1 << 20;
constexpr long kFollowingLook = 256;
// Entries hold blanks ("safe center") and question marks, never a line end or this sign.
constexpr char kSeparator = '\n';
constexpr char kTypeSeparator = '\x1e';
constexpr int kListRows = 12;
// Typing one of these closes the list: "color:" is an entry of its own, and its values come
// after the colon in a list of their own.
constexpr const char *kStops = ":=(;{}<>";

bool isNameCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_' || c == u'$');
}

} // namespace

void SourceEditor::setUpCompletion()
{
    connect(m_component,
            qOverload<const char *, int, int, int>(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
            [this](const char *selection, int, int, int method) {
                completionChosen(selection, method == B::SC_AC_NEWLINE);
            });
}

void SourceEditor::setCompletionSource(std::function<CompletionReference()> source)
{
    m_completionSource = std::move(source);
}

bool SourceEditor::showCompletion()
{
    return openCompletion(false);
}

bool SourceEditor::completionShown() const
{
    return send(B::SCI_AUTOCACTIVE) != 0;
}

QStringList SourceEditor::completionEntries() const
{
    return completionShown() ? m_completionShown : QStringList();
}

void SourceEditor::closeCompletion()
{
    send(B::SCI_AUTOCCANCEL);
}

bool SourceEditor::openCompletion(bool typing)
{
    if (!m_completionSource || isReadOnly()) {
        return false;
    }
    m_completionWraps = false;
    if (!typing && hasSelection() && !hasColumnSelection()) {
        return openWrapList();
    }
    if (!singleCaret()) {
        return false;
    }
    const long pos = send(B::SCI_GETCURRENTPOS);
    const auto [before, after] = textAroundCaret(kCompletionWindow, kFollowingLook);
    const CompletionPlace place = completionPlaceAt(highlighter(), before, after);
    // Typing opens the list for a name begun, and for the values right after a ":".
    if (typing && (place.kind == CompletionKind::None ||
                   (place.word.isEmpty() && place.kind != CompletionKind::Value))) {
        return false;
    }
    return showList(pos, completionList(place, m_completionSource()));
}

bool SourceEditor::showList(long position, const CompletionList &list)
{
    if (list.items.isEmpty()) {
        return false;
    }
    QByteArray entries;
    m_completionItems.clear();
    m_completionShown.clear();
    for (const CompletionItem &item : list.items) {
        if (!entries.isEmpty()) {
            entries += kSeparator;
        }
        entries += item.shown.toUtf8();
        m_completionItems.insert(item.shown, item);
        m_completionShown.append(item.shown);
    }
    m_completionStart = position - long(list.replaced);
    m_completionAfter = long(list.replacedAfter);
    // Set for each list: a colouring put on sets the component's matching by its own language.
    send(B::SCI_AUTOCSETSEPARATOR, kSeparator);
    send(B::SCI_AUTOCSETTYPESEPARATOR, kTypeSeparator);
    send(B::SCI_AUTOCSETIGNORECASE, 1);
    send(B::SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR, B::SC_CASEINSENSITIVEBEHAVIOUR_RESPECTCASE);
    // Listed as given (a tag's own attributes before the global ones), matched by the component.
    send(B::SCI_AUTOCSETORDER, B::SC_ORDER_CUSTOM);
    send(B::SCI_AUTOCSETAUTOHIDE, 1);
    send(B::SCI_AUTOCSETCHOOSESINGLE, 0);
    send(B::SCI_AUTOCSETMAXHEIGHT, kListRows);
    send(B::SCI_AUTOCSTOPS, 0, reinterpret_cast<long>(kStops));
    send(B::SCI_AUTOCSHOW, list.replaced, reinterpret_cast<long>(entries.constData()));
    return completionShown();
}

bool SourceEditor::openWrapList()
{
    // Markup where the selection starts: a tag could be opened there.
    const long start = send(B::SCI_GETSELECTIONSTART);
    const long from = std::max(0L, start - kCompletionWindow);
    const QByteArray before = QByteArrayView(reinterpret_cast<const char *>(
                                                 send(B::SCI_GETRANGEPOINTER, from, start - from)),
                                             start - from)
                                  .toByteArray() +
                              '<';
    const CompletionPlace place = completionPlaceAt(highlighter(), before, {});
    if (place.kind != CompletionKind::Tag) {
        return false;
    }
    m_wrapTyped.clear();
    m_completionWraps =
        showList(send(B::SCI_GETCURRENTPOS), completionList(place, m_completionSource()));
    return m_completionWraps;
}

bool SourceEditor::wrapListKey(QKeyEvent *event)
{
    if (!m_completionWraps || !completionShown() ||
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) {
        return false;
    }
    QString typed = m_wrapTyped;
    if (event->key() == Qt::Key_Backspace) {
        typed.chop(1);
    } else if (event->text().size() == 1 && isNameCharacter(event->text().front())) {
        typed += event->text();
    } else {
        return false;
    }
    // A letter no tag goes on with is passed over: the list would close, and the next key type
    // over the selection.
    const bool fits = std::any_of(
        m_completionShown.cbegin(), m_completionShown.cend(),
        [&typed](const QString &entry) { return entry.startsWith(typed, Qt::CaseInsensitive); });
    if (fits) {
        m_wrapTyped = typed;
        send(B::SCI_AUTOCSELECT, 0, reinterpret_cast<long>(m_wrapTyped.toUtf8().constData()));
    }
    event->accept();
    return true;
}

void SourceEditor::wrapChosen(const CompletionItem &item)
{
    // The item is the tag without its "<", the caret between its two tags.
    const QString tag = u'<' + item.text;
    const qsizetype inner = item.caret + 1;
    if (inner < tag.size()) {
        wrapSelection(tag.first(inner), tag.sliced(inner));
        return;
    }
    const QByteArray text = tag.toUtf8();
    send(B::SCI_REPLACESEL, 0, reinterpret_cast<long>(text.constData()));
    if (m_keyDepth == 0) {
        endAction();
    }
}

void SourceEditor::completeAfterTyping(QChar typed)
{
    if (!m_completionAutomatic || completionShown()) {
        return;
    }
    if (typed != u':') {
        if (!isNameCharacter(typed)) {
            return;
        }
        // Only the name's second character opens the list: the ones after it match in it.
        if (nameRunBefore(textAroundCaret(3, 0).first) != 2) {
            return;
        }
    }
    openCompletion(true);
}

void SourceEditor::completionChosen(const char *selection, bool byEnter)
{
    // The entry goes in as its item says (a whole tag, the caret between quotes), not as listed.
    send(B::SCI_AUTOCCANCEL);
    const auto found = m_completionItems.constFind(QString::fromUtf8(selection));
    if (found == m_completionItems.cend() || isReadOnly()) {
        return;
    }
    const CompletionItem item = *found;
    if (std::exchange(m_completionWraps, false)) {
        wrapChosen(item);
        return;
    }
    const long pos = send(B::SCI_GETCURRENTPOS);
    const long start = std::min(m_completionStart, pos);
    const long end = std::min(pos + m_completionAfter, long(byteLength()));
    const QByteArray text = item.text.toUtf8();
    const QByteArrayView typed(
        reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, start, end - start)),
        end - start);
    if (byEnter && typed == text && item.caret == item.text.size()) {
        // A word typed out in full ("return"): Enter, which would change nothing, starts a line.
        send(B::SCI_NEWLINE);
    } else {
        send(B::SCI_SETTARGETRANGE, start, end);
        send(B::SCI_REPLACETARGET, text.size(), reinterpret_cast<long>(text.constData()));
        send(B::SCI_GOTOPOS,
             start + long(QStringView(item.text).first(item.caret).toUtf8().size()));
        if (item.valuesNext) {
            offerValuesAtCaret();
        }
    }
    // Chosen with the mouse, the edit ends here; chosen with a key, the key ends it.
    if (m_keyDepth == 0) {
        endAction();
    }
}

void SourceEditor::offerValuesAtCaret()
{
    // Not from inside the component's own handling of the choice, which ends it by closing
    // whatever list is shown.
    const long at = send(B::SCI_GETCURRENTPOS);
    QMetaObject::invokeMethod(
        this,
        [this, at, revision = m_revision] {
            if (m_revision == revision && send(B::SCI_GETCURRENTPOS) == at) {
                openCompletion(false);
            }
        },
        Qt::QueuedConnection);
}

} // namespace korvane
