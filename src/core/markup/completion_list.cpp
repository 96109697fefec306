/*
 * Builds the completion list for a CompletionPlace. Markup and style places draw from the tag and
 * style files through add functions that all feed one ListBuilder; script and PHP places match
 * outline names through namesList. The builder keeps only entries beginning with the typed word,
 * and each shown text once. completionList then reports how many bytes before and after the caret
 * the choice replaces. outlineCompletionNames gathers the script and PHP names from an outline.
 */
#include "core/markup/completion_list.h"

#include "core/markup/tag_markup.h"
#include "core/webdata/listing_order.h"
#include "core/webdata/outline.h"
#include "core/webdata/style_file.h"
#include "core/webdata/tag_file.h"

#include <QSet>

namespace korvane {

namespace {

constexpr QStringView kEmptyValue = u"=\"\"";

// The entries that begin with the typed word, each shown text once, in the order added.
class ListBuilder
{
public:
    explicit ListBuilder(QString word)
        : m_word(std::move(word))
    {}

    void add(CompletionItem item)
    {
        // The prefix test ignores letter case, but the duplicate test compares shown texts
        // exactly. An empty word lets every entry through.
        if (!item.shown.startsWith(m_word, Qt::CaseInsensitive) || m_shown.contains(item.shown)) {
            return;
        }
        m_shown.insert(item.shown);
        m_items.append(std::move(item));
    }
    // A text whose first "*" marks the part to type: the "*" is left out and the caret goes there.
    void addTyped(const QString &shown, QString text, bool valuesNext)
    {
        // "50*px" becomes "50px" with the caret at 2, and such an entry never sets valuesNext.
        if (const qsizetype star = text.indexOf(u'*'); star >= 0) {
            text.remove(star, 1);
            add({shown, text, star, false});
        } else {
            add({shown, text, text.size(), valuesNext});
        }
    }
    QList<CompletionItem> take() { return std::move(m_items); }

private:
    QString m_word;
    QSet<QString> m_shown;
    QList<CompletionItem> m_items;
};

// The index `codePoints` characters before the end of `text`.
qsizetype indexBeforeEnd(const QString &text, int codePoints)
{
    qsizetype i = text.size();
    // Steps back one UTF-16 unit per code point, or two for a surrogate pair. Asking for more code
    // points than the text holds stops at 0.
    for (; codePoints > 0 && i > 0; --codePoints) {
        --i;
        if (i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            --i;
        }
    }
    return i;
}

void addTags(ListBuilder &list, const CompletionPlace &place, const CompletionReference &reference)
{
    for (const QString &entry : inListingOrder(reference.tags->tags())) {
        const QString name = markupCase(elementName(entry), reference.capitals);
        if (name.isEmpty() || !name.front().isLetter()) {
            continue;
        }
        if (place.written) {
            list.add({name, name, name.size()});
            continue;
        }
        const InsertedText tag = buildTag(entry, {}, reference.capitals);
        // The "<" is typed already and is no part of the replaced word, so it is dropped. The
        // caret counts from the end, so it is unaffected: caretLeft 6 in "div></div>" gives index
        // 4, right after ">".
        const QString text = tag.text.startsWith(u'<') ? tag.text.sliced(1) : tag.text;
        list.add({name, text, indexBeforeEnd(text, tag.caretLeft)});
    }
}

// The tag entry of an element: the first whose element name it is.
QString tagOfElement(const TagFile &tags, const QString &element)
{
    for (const QString &entry : tags.tags()) {
        // Letter case aside, the first matching entry wins. No match gives an empty string, and so
        // no attributes.
        if (elementName(entry).compare(element, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return {};
}

void addAttributes(ListBuilder &list, const CompletionPlace &place,
                   const CompletionReference &reference)
{
    const QString tag = tagOfElement(*reference.tags, QString::fromUtf8(place.element));
    if (tag.isEmpty()) {
        return;
    }
    for (const TagFile::AttributeItem &attribute : reference.tags->attributeItems(tag)) {
        const QString shown = markupCase(attribute.shown, reference.capitals);
        const qsizetype empty = shown.indexOf(kEmptyValue);
        if (place.written) {
            const QString name = empty >= 0 ? shown.first(empty) : shown;
            list.add({name, name, name.size()});
        } else {
            // For `href=""` the empty value starts at 4, so the caret goes to 6, between the
            // quotes. A shown text without `=""` puts the caret at its end.
            list.add({shown, shown, empty >= 0 ? empty + 2 : shown.size()});
        }
    }
}

void addProperties(ListBuilder &list, const CompletionPlace &place, const StyleFile &styles)
{
    for (const QString &property : inListingOrder(styles.properties())) {
        QString name = property;
        if (name.endsWith(u':')) {
            name.chop(1);
        }
        if (place.written) {
            list.addTyped(name, name, false);
        } else {
            // The shown text keeps the file's trailing ":" if it has one, while the inserted text
            // always ends in ": ". Duplicates are judged by the shown form.
            list.addTyped(property, name + QStringLiteral(": "), true);
        }
    }
}

void addValues(ListBuilder &list, const CompletionPlace &place, const StyleFile &styles)
{
    const QString property = QString::fromUtf8(place.property);
    // Values are looked up under "name:" first, and under the bare name only if that gives none.
    QStringList values = styles.suggestedValues(property + u':');
    if (values.isEmpty()) {
        values = styles.suggestedValues(property);
    }
    for (const QString &value : values) {
        list.addTyped(value, value, false);
    }
}

QList<CompletionItem> namesBeginning(const QStringList &names, const QString &word)
{
    ListBuilder list(word);
    for (const QString &name : names) {
        list.add({name, name, name.endsWith(u"()") ? name.size() - 1 : name.size()});
    }
    return list.take();
}

// Where the parts of a joined name begin, longest first: the whole, then from each joiner on,
// the joiner included ("->append" names a method) and after it.
QList<qsizetype> partStarts(QByteArrayView word)
{
    // "arr.fr" gives starts 0, 3 and 4; "a->b" gives 0, 1 and 3, with the loop skipping the
    // joiner's second byte. Starts ascend, so the longest parts come first.
    QList<qsizetype> starts{0};
    for (qsizetype i = 0; i < word.size(); ++i) {
        const qsizetype joiner =
            word[i] == '.'                                                         ? 1
            : (word.sliced(i).startsWith("->") || word.sliced(i).startsWith("::")) ? 2
                                                                                   : 0;
        if (joiner > 0) {
            starts.append(i);
            starts.append(i + joiner);
            i += joiner - 1;
        }
    }
    return starts;
}

CompletionList namesList(const CompletionPlace &place, const QStringList &names)
{
    // The first part that any name begins with wins, and its byte size becomes the replaced count.
    // In "arr.fr" with a match only at "fr", two bytes are replaced. No match in any part gives an
    // empty list.
    for (const qsizetype start : partStarts(place.word)) {
        const QByteArrayView part = QByteArrayView(place.word).sliced(start);
        QList<CompletionItem> items = namesBeginning(names, QString::fromUtf8(part));
        if (!items.isEmpty()) {
            return {std::move(items), part.size(), 0};
        }
    }
    return {};
}

} // namespace

CompletionList completionList(const CompletionPlace &place, const CompletionReference &reference)
{
    switch (place.kind) {
    case CompletionKind::Script:
        return namesList(place, reference.scriptNames);
    case CompletionKind::Php:
        return namesList(place, reference.phpNames);
    case CompletionKind::None:
        return {};
    case CompletionKind::Tag:
    case CompletionKind::Attribute:
    case CompletionKind::Property:
    case CompletionKind::Value:
        break;
    }
    ListBuilder list(QString::fromUtf8(place.word));
    const bool markup =
        place.kind == CompletionKind::Tag || place.kind == CompletionKind::Attribute;
    // Markup places need a tag file and style places a style file; without one the list is empty.
    if (markup && reference.tags == nullptr) {
        return {};
    }
    if (!markup && reference.styles == nullptr) {
        return {};
    }
    if (place.kind == CompletionKind::Tag) {
        addTags(list, place, reference);
    } else if (place.kind == CompletionKind::Attribute) {
        addAttributes(list, place, reference);
    } else if (place.kind == CompletionKind::Property) {
        addProperties(list, place, *reference.styles);
    } else {
        addValues(list, place, *reference.styles);
    }
    // The replaced count is the typed word's size in UTF-8 bytes, while the items' carets are
    // UTF-16 indices.
    return {list.take(), place.word.size(), place.wordAfter};
}

QStringList outlineCompletionNames(const Outline &outline, bool php)
{
    QStringList names;
    QSet<QString> seen;
    // Recursion goes through self, since a lambda cannot name itself. Only the starting node can
    // be unlisted; all its descendants are listed. Names are kept once by exact text, and blank
    // ones are skipped.
    const auto walk = [&](const auto &self, const OutlineNode &node, bool listed) -> void {
        if (listed && !node.text.trimmed().isEmpty() && !seen.contains(node.text)) {
            seen.insert(node.text);
            names.append(node.text);
        }
        for (const OutlineNode &child : node.children) {
            self(self, child, true);
        }
    };
    for (const OutlineNode &root : outline.roots()) {
        // Top-level roots are never listed. Under a PHP "Functions" root the direct children are
        // skipped, but their children still go in.
        const bool groups = php && root.text == QLatin1String("Functions");
        for (const OutlineNode &child : root.children) {
            walk(walk, child, !groups);
        }
    }
    return inListingOrder(names);
}

} // namespace korvane
