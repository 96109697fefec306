/*
 * Builds tag text from tag file entries in the chosen case and puts the caret between the opening
 * and closing tags. It also cuts a built tag at that caret to wrap a selection. Caret offsets
 * count code points through characterCount.
 */
#include "core/markup/tag_markup.h"

#include "core/text/case_mapping.h"

namespace korvane {

QString markupCase(QStringView text, bool capitals)
{
    if (!capitals) {
        return toLowerKeepingLength(text);
    }
    QString out = text.toString();
    for (QChar &c : out) {
        // Only ASCII a to z are raised, so the length stays and other letters keep their case.
        if (c >= u'a' && c <= u'z') {
            c = QChar(char16_t(c.unicode() - u'a' + u'A'));
        }
    }
    return out;
}

QString elementName(QStringView tagEntry)
{
    const qsizetype close = tagEntry.indexOf(u'>');
    if (close < 0) {
        return {};
    }
    QStringView name = tagEntry.first(close);
    if (const qsizetype slash = name.indexOf(u'/'); slash >= 0) {
        name = name.first(slash);
    }
    if (const qsizetype blank = name.indexOf(u' '); blank >= 0) {
        name = name.first(blank);
    }
    // "<br />" goes "<br /", then "<br ", then "<br", and here becomes "br".
    if (name.contains(u'<')) {
        name = name.sliced(1);
    }
    return name.toString();
}

InsertedText buildTag(QStringView tagEntry, const QStringList &attributes, bool capitals)
{
    QString opening;
    QString closing;
    if (const qsizetype close = tagEntry.indexOf(u'>'); close >= 0) {
        opening = tagEntry.first(close).toString();
        if (const qsizetype slash = opening.indexOf(u'/'); slash >= 0) {
            opening.truncate(slash);
        }
        const qsizetype empty = tagEntry.indexOf(u"/>");
        // For "<a></a>" the opening part is "<a" and the closing part "></a>"; for "<br />" the
        // closing part is "/>". The attributes go between the two parts.
        closing = tagEntry.sliced(empty >= 0 ? empty : close).toString();
    }
    QString attributeText;
    for (const QString &attribute : attributes) {
        attributeText += u' ' + attribute;
    }
    if (tagEntry.isEmpty() && attributeText.isEmpty()) {
        return {};
    }
    const QString whole = opening + attributeText + closing;
    InsertedText result{markupCase(whole, capitals), 0};

    // With a closing tag, the caret goes right after the first ">", between the two tags. Counting
    // back from the end keeps it there also when more markup follows the closing tag.
    const qsizetype first = result.text.indexOf(u'>');
    if (first >= 0) {
        const QStringView rest = QStringView(result.text).sliced(first + 1);
        if (rest.contains(u'>')) {
            // With "<a></a>" the rest after the first ">" is "</a>", so caretLeft is 4; for
            // "<br/>" the rest is empty and caretLeft stays 0.
            result.caretLeft = characterCount(rest);
        }
    }
    return result;
}

std::optional<EnclosingMarkup> enclosingParts(const InsertedText &tag)
{
    if (tag.caretLeft <= 0) {
        return std::nullopt;
    }
    // caretLeft counts characters; a pair of surrogates is one.
    qsizetype at = tag.text.size();
    // Steps back caretLeft characters from the end, taking a surrogate pair as one: "<a></a>" with
    // 4 gives "<a>" and "</a>".
    for (int left = tag.caretLeft; left > 0 && at > 0; --left) {
        --at;
        if (at > 0 && tag.text[at].isLowSurrogate() && tag.text[at - 1].isHighSurrogate()) {
            --at;
        }
    }
    return EnclosingMarkup{tag.text.first(at), tag.text.sliced(at)};
}

int characterCount(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate after a high one is the second half of one code point; a lone surrogate
        // counts by itself.
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) {
            ++count;
        }
    }
    return count;
}

} // namespace korvane
