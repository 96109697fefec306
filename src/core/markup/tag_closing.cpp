#include "core/markup/tag_closing.h"

#include <array>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool equalsFolded(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool startsWithFolded(QByteArrayView text, QByteArrayView prefix)
{
    return text.size() >= prefix.size() && equalsFolded(text.first(prefix.size()), prefix);
}

// The element name at the start of `tag` (the text after "<" or "</").
QByteArrayView nameAt(QByteArrayView tag)
{
    if (tag.isEmpty() || !isMarkupNameStart(tag[0])) {
        return {};
    }
    qsizetype n = 1;
    while (n < tag.size() && isMarkupNameChar(tag[n])) {
        ++n;
    }
    return tag.first(n);
}

// An element whose content is code, by the text after its tags' "<".
struct Embedded
{
    QByteArrayView opening;
    QByteArrayView closing;
    EmbeddedCode code;
};
constexpr std::array<Embedded, 2> kEmbeddedElements{
    {{"script", "/script", EmbeddedCode::Script}, {"style", "/style", EmbeddedCode::Style}}};

// Where the tag whose "<" stands at `open` ends: at its first ">" that is not in a quoted
// attribute value; `text.size()` when it does not end in `text`.
qsizetype endOfTag(QByteArrayView text, qsizetype open)
{
    char quote = 0;
    bool afterEquals = false;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '>') {
            return i;
        } else if (afterEquals && (c == '"' || c == '\'')) {
            quote = c;
            afterEquals = false;
        } else if (c == '=') {
            afterEquals = true;
        } else if (!isBlank(c)) {
            afterEquals = false;
        }
    }
    return text.size();
}

// The "<" of the tag that the ">" ending `text` closes, or -1 when that ">" closes none (it is
// text, or stands in a quoted value). A "<" in a quoted value ("if (a<b)", "<b>x</b>") opens no
// tag: of the last few "<", the first whose tag ends at that ">" is its opening.
qsizetype openingOfLastTag(QByteArrayView text)
{
    constexpr int kTagsBack = 8;
    const qsizetype end = text.size() - 1;
    qsizetype opening = -1;
    qsizetype at = text.lastIndexOf('<', end);
    for (int back = 0; at >= 0 && back < kTagsBack; ++back) {
        if (endOfTag(text, at) == end) {
            opening = at;
        }
        at = at > 0 ? text.lastIndexOf('<', at - 1) : -1;
    }
    return opening;
}

// Whether the "<" at `at` stands inside the tag before it, in one of its quoted values
// (onclick="if (a<b) go()").
bool insidePreviousTag(QByteArrayView text, qsizetype at)
{
    const qsizetype previous = at > 0 ? text.lastIndexOf('<', at - 1) : -1;
    return previous >= 0 && previous + 1 < text.size() && isMarkupNameStart(text[previous + 1]) &&
           endOfTag(text, previous) > at;
}

// Whether the end of `text` lies in a comment "<!-- -->" not yet closed.
bool inComment(QByteArrayView text)
{
    const qsizetype at = text.lastIndexOf("<!--");
    return at >= 0 && text.indexOf("-->", at + 4) < 0;
}

} // namespace

bool isVoidElement(QByteArrayView name)
{
    static constexpr std::string_view kVoid[] = {
        "area",   "base",  "basefont", "bgsound", "br",     "col",   "command",
        "embed",  "frame", "hr",       "image",   "img",    "input", "isindex",
        "keygen", "link",  "meta",     "param",   "source", "track", "wbr"};
    for (std::string_view v : kVoid) {
        if (equalsFolded(name, QByteArrayView(v.data(), qsizetype(v.size())))) {
            return true;
        }
    }
    return false;
}

EmbeddedCode embeddedCodeAt(QByteArrayView before, qsizetype *codeStart)
{
    bool phpDecided = false;
    bool elementDecided = false;
    for (qsizetype i = before.size() - 1; i >= 0 && !(phpDecided && elementDecided); --i) {
        const char c = before[i];
        if (!phpDecided && c == '>' && i > 0 && before[i - 1] == '?') {
            phpDecided = true; // a PHP block closed last
        } else if (c == '<') {
            const QByteArrayView rest = before.sliced(i + 1);
            if (!phpDecided && rest.startsWith('?')) {
                if (codeStart) {
                    *codeStart = i + 2;
                }
                return EmbeddedCode::Php;
            }
            for (const Embedded &e : kEmbeddedElements) {
                if (elementDecided) {
                    break;
                }
                if (startsWithFolded(rest, e.closing)) {
                    elementDecided = true;
                } else if (startsWithFolded(rest, e.opening) &&
                           nameAt(rest).size() == e.opening.size()) {
                    // Its own tag still being written is not yet inside it.
                    if (const qsizetype end = rest.indexOf('>'); end >= 0) {
                        if (codeStart) {
                            *codeStart = i + 1 + end + 1;
                        }
                        return e.code;
                    }
                    elementDecided = true;
                }
            }
        }
    }
    return EmbeddedCode::None;
}

QByteArray closingTagFor(QByteArrayView before, QByteArrayView after)
{
    if (!before.endsWith('>')) {
        return {};
    }
    const qsizetype open = openingOfLastTag(before);
    if (open < 0 || inComment(before.first(open))) {
        return {};
    }
    const QByteArrayView tag = before.sliced(open + 1, before.size() - open - 2);
    const QByteArrayView name = nameAt(tag);
    if (name.isEmpty() || tag.endsWith('/') || isVoidElement(name) ||
        insideEmbeddedCode(before.first(open))) {
        return {};
    }
    const QByteArray closing = "</" + name.toByteArray() + '>';
    qsizetype next = 0;
    while (next < after.size() && isBlank(after[next])) {
        ++next;
    }
    if (startsWithFolded(after.sliced(next), closing)) {
        return {};
    }
    return closing;
}

QByteArray innermostOpenElement(QByteArrayView before)
{
    // Walking back, each closing tag waits for its opening tag; the first opening tag that no
    // closing tag waits for is the open element. A comment is passed over whole.
    std::vector<QByteArray> waiting;
    qsizetype tagEnd = before.size(); // the ">" after the "<" being looked at
    for (qsizetype i = before.size() - 1; i >= 0; --i) {
        const char c = before[i];
        if (c == '>') {
            if (i >= 2 && before[i - 1] == '-' && before[i - 2] == '-') {
                i = before.first(i).lastIndexOf("<!--");
                if (i < 0) {
                    break;
                }
                tagEnd = before.size();
                continue;
            }
            tagEnd = i;
            continue;
        }
        if (c != '<' || insidePreviousTag(before, i)) {
            continue; // a "<" in a value: the ">" after it is still the tag's before it
        }
        const QByteArrayView tag = before.sliced(i + 1, tagEnd - i - 1);
        tagEnd = before.size();
        if (tag.startsWith('/')) {
            const QByteArrayView name = nameAt(tag.sliced(1));
            if (!name.isEmpty()) {
                waiting.push_back(name.toByteArray().toLower());
            }
            continue;
        }
        const QByteArrayView name = nameAt(tag);
        if (name.isEmpty() || tag.endsWith('/') || isVoidElement(name)) {
            continue;
        }
        const QByteArray folded = name.toByteArray().toLower();
        if (!waiting.empty() && waiting.back() == folded) {
            waiting.pop_back();
        } else if (waiting.empty()) {
            return name.toByteArray();
        }
        // Otherwise an element left open inside one that was closed (<li> in a list): skipped.
    }
    return {};
}

} // namespace korvane
