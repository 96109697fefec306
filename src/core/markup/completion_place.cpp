#include "core/markup/completion_place.h"

#include "core/documents/document.h"
#include "core/markup/tag_closing.h"

namespace korvane {

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// A script's names.
bool isNameChar(char c)
{
    return isLetter(c) || isDigit(c) || c == '_' || c == '$';
}

bool isPropertyChar(char c)
{
    return isLetter(c) || isDigit(c) || c == '-' || c == '_';
}

bool isValueChar(char c)
{
    return isLetter(c) || isDigit(c) || c == '-' || c == '_' || c == '#' || c == '%' || c == '.';
}

qsizetype runBefore(QByteArrayView text, bool (*accepts)(char))
{
    qsizetype n = 0;
    while (n < text.size() && accepts(text[text.size() - 1 - n])) {
        ++n;
    }
    return n;
}

qsizetype runAtStart(QByteArrayView text, bool (*accepts)(char))
{
    qsizetype n = 0;
    while (n < text.size() && accepts(text[n])) {
        ++n;
    }
    return n;
}

bool allOf(QByteArrayView text, bool (*accepts)(char))
{
    return runAtStart(text, accepts) == text.size();
}

QByteArrayView firstLine(QByteArrayView text)
{
    const qsizetype end = text.indexOf('\n');
    return end < 0 ? text : text.first(end);
}

// Whether the end of `text` lies inside a comment that opened with `open` and is not closed.
bool inBlock(QByteArrayView text, QByteArrayView open, QByteArrayView close)
{
    const qsizetype at = text.lastIndexOf(open);
    return at >= 0 && text.indexOf(close, at + open.size()) < 0;
}

// The comments to the end of a line a language has.
enum class LineComments { None, Slashes, SlashesAndHash };

// Whether the end of a line lies in a string or in a comment to the end of the line.
bool inStringOrLineComment(QByteArrayView line, LineComments comments)
{
    char quote = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (quote != 0) {
            if (c == '\\') {
                ++i;
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'' || c == '`') {
            quote = c;
        } else if (comments != LineComments::None &&
                   ((c == '/' && next == '/') ||
                    (comments == LineComments::SlashesAndHash && c == '#' && next != '['))) {
            return true;
        } else if (c == '/' && next == '*') {
            const qsizetype end = line.indexOf("*/", i + 2);
            if (end < 0) {
                return true;
            }
            i = end + 1;
        }
    }
    return quote != 0;
}

// The name before the caret with the names it is joined to by ".", "->" or "::".
QByteArray joinedName(QByteArrayView code)
{
    qsizetype start = code.size();
    for (;;) {
        start -= runBefore(code.first(start), isNameChar);
        const QByteArrayView head = code.first(start);
        if (head.endsWith('.')) {
            start -= 1;
        } else if (head.endsWith("->") || head.endsWith("::")) {
            start -= 2;
        } else {
            break;
        }
        if (start == 0 || !isNameChar(code[start - 1])) {
            break;
        }
    }
    return code.sliced(start).toByteArray();
}

CompletionPlace scriptPlace(QByteArrayView code, CompletionKind kind)
{
    const qsizetype lineStart = code.lastIndexOf('\n') + 1;
    if (inBlock(code, "/*", "*/") ||
        inStringOrLineComment(code.sliced(lineStart), kind == CompletionKind::Php
                                                          ? LineComments::SlashesAndHash
                                                          : LineComments::Slashes)) {
        return {};
    }
    CompletionPlace place{.kind = kind, .word = joinedName(code)};
    if (!place.word.isEmpty() && isDigit(place.word.front())) {
        return {}; // a number
    }
    return place;
}

// Whether `text` holds nothing but blanks and /* */ comments.
bool blankOrComments(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.sliced(i).startsWith("/*")) {
            const qsizetype end = text.indexOf("*/", i + 2);
            if (end < 0) {
                return false;
            }
            i = end + 1;
        } else if (!isBlank(text[i])) {
            return false;
        }
    }
    return true;
}

// Where the declaration the end of `css` stands in begins: after the last ";", "{" or "}" that
// is no part of a string or a comment (the ";" of url("data:image/png;base64,...")), else 0. A
// string ends at its line's end, so only the line before a sign, from the last closed comment on,
// is read.
qsizetype declarationStart(QByteArrayView css)
{
    for (qsizetype at = css.size(); at > 0; --at) {
        const char c = css[at - 1];
        if (c != ';' && c != '{' && c != '}') {
            continue;
        }
        const QByteArrayView head = css.first(at - 1);
        if (inBlock(head, "/*", "*/")) {
            continue;
        }
        QByteArrayView line = head.sliced(head.lastIndexOf('\n') + 1);
        if (const qsizetype commentEnd = line.lastIndexOf("*/"); commentEnd >= 0) {
            line = line.sliced(commentEnd + 2);
        }
        if (!inStringOrLineComment(line, LineComments::None)) {
            return at;
        }
    }
    return 0;
}

// Where in a style sheet the caret stands: `rules` for a sheet (a block opens with "{"), or
// only declarations (a style attribute).
CompletionPlace cssPlace(QByteArrayView css, QByteArrayView after, bool rules)
{
    if (inBlock(css, "/*", "*/")) {
        return {};
    }
    const qsizetype start = declarationStart(css);
    if (rules && (start == 0 || css[start - 1] == '}')) {
        return {}; // a selector
    }
    const QByteArrayView declaration = css.sliced(start);
    if (const qsizetype colon = declaration.indexOf(':'); colon >= 0) {
        const QByteArrayView property = declaration.first(colon).trimmed();
        const QByteArrayView value = declaration.sliced(colon + 1);
        if (property.isEmpty() || !allOf(property, isPropertyChar) ||
            inStringOrLineComment(value, LineComments::None)) {
            return {};
        }
        return {.kind = CompletionKind::Value,
                .word = value.last(runBefore(value, isValueChar)).toByteArray(),
                .property = property.toByteArray()};
    }
    const QByteArrayView name = declaration.last(runBefore(declaration, isPropertyChar));
    if (!blankOrComments(declaration.first(declaration.size() - name.size()))) {
        return {};
    }
    const QByteArrayView line = firstLine(after);
    const qsizetype rest = runAtStart(line, isPropertyChar);
    const QByteArrayView following = line.sliced(rest).trimmed();
    const bool written = following.startsWith(':');
    return {.kind = CompletionKind::Property,
            .word = name.toByteArray(),
            .wordAfter = written ? rest : 0,
            .written = written};
}

// Reads an opening tag's attributes forwards, one character at a time, to tell where their end
// stands: in a name, between attributes, in a value, or past the tag's ">".
struct AttributeReader
{
    enum class State { Between, Name, AfterName, AfterEquals, Quoted, Unquoted, Ended };
    State state = State::Between;
    char quote = 0;
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    qsizetype valueStart = 0;

    void read(QByteArrayView attributes)
    {
        for (qsizetype i = 0; i < attributes.size() && state != State::Ended; ++i) {
            step(attributes[i], i);
        }
    }

    void step(char c, qsizetype i)
    {
        if (c == '>' && state != State::Quoted) {
            state = State::Ended;
            return;
        }
        switch (state) {
        case State::Between:
        case State::AfterName:
            if (c == '=' && state == State::AfterName) {
                state = State::AfterEquals;
            } else if (isMarkupNameChar(c)) {
                state = State::Name;
                nameStart = i;
            } else if (!isBlank(c)) {
                state = State::Between;
            }
            break;
        case State::Name:
            if (c == '=' || isBlank(c)) {
                nameEnd = i;
                state = c == '=' ? State::AfterEquals : State::AfterName;
            } else if (!isMarkupNameChar(c)) {
                state = State::Between;
            }
            break;
        case State::AfterEquals:
            if (c == '"' || c == '\'') {
                state = State::Quoted;
                quote = c;
                valueStart = i + 1;
            } else if (!isBlank(c)) {
                state = State::Unquoted;
            }
            break;
        case State::Quoted:
            state = c == quote ? State::Between : state;
            break;
        case State::Unquoted:
            state = isBlank(c) ? State::Between : state;
            break;
        case State::Ended:
            break;
        }
    }
};

// Inside an opening tag after its name: an attribute's name, or the style sheet of a style
// attribute's value.
CompletionPlace attributePlace(QByteArrayView name, QByteArrayView attributes, QByteArrayView after)
{
    using State = AttributeReader::State;
    AttributeReader reader;
    reader.read(attributes);
    switch (reader.state) {
    case State::Quoted:
        if (attributes.sliced(reader.nameStart, reader.nameEnd - reader.nameStart)
                .compare("style", Qt::CaseInsensitive) == 0) {
            return cssPlace(attributes.sliced(reader.valueStart), after, false);
        }
        return {};
    case State::AfterEquals:
    case State::Unquoted:
    case State::Ended:
        return {};
    case State::Between:
    case State::Name:
    case State::AfterName:
        break;
    }
    const QByteArrayView line = firstLine(after);
    const qsizetype rest = runAtStart(line, isMarkupNameChar);
    const bool written = line.sliced(rest).startsWith('=');
    const bool inName = reader.state == State::Name;
    return {.kind = CompletionKind::Attribute,
            .word = inName ? attributes.sliced(reader.nameStart).toByteArray() : QByteArray(),
            .wordAfter = written ? rest : 0,
            .element = name.toByteArray(),
            .written = written};
}

// The "<" of the tag the end of `before` stands in: the last "<", unless it stands in a quoted
// value of a tag before it ("if (a<b)", "<b>x</b>"); a few tags back are looked at.
qsizetype tagOpening(QByteArrayView before)
{
    constexpr int kTagsBack = 8;
    qsizetype opening = before.lastIndexOf('<');
    qsizetype at = opening;
    for (int back = 0; at > 0 && back < kTagsBack; ++back) {
        at = before.lastIndexOf('<', at - 1);
        if (at >= 0 && isLetter(before[at + 1])) {
            AttributeReader reader;
            reader.read(before.sliced(at + 1, opening - at - 1));
            if (reader.state == AttributeReader::State::Quoted) {
                opening = at;
            }
        }
    }
    return opening;
}

CompletionPlace markupPlace(QByteArrayView before, QByteArrayView after)
{
    // A ">" in a quoted value does not end the tag, which the attributes are read forwards for.
    const qsizetype open = tagOpening(before) + 1;
    if (open == 0 || inBlock(before.first(open - 1), "<!--", "-->")) {
        return {};
    }
    const QByteArrayView tag = before.sliced(open);
    if (!tag.isEmpty() && !isLetter(tag[0])) {
        return {}; // a closing tag, a declaration, a comment, a "<" in text
    }
    const qsizetype name = runAtStart(tag, isMarkupNameChar);
    if (name < tag.size()) {
        return attributePlace(tag.first(name), tag.sliced(name), after);
    }
    // The tag is written already when its ">" comes on the caret's line before another "<".
    const QByteArrayView line = firstLine(after);
    const qsizetype close = line.indexOf('>');
    const qsizetype next = line.indexOf('<');
    const bool written = close >= 0 && (next < 0 || close < next);
    return {.kind = CompletionKind::Tag,
            .word = tag.toByteArray(),
            .wordAfter = written ? runAtStart(line, isMarkupNameChar) : 0,
            .written = written};
}

// Where the code of a PHP block begins: after "<?php", "<?=" or "<?".
qsizetype phpCodeStart(QByteArrayView before, qsizetype start)
{
    const QByteArrayView code = before.sliced(start);
    if (code.size() >= 3 && code.first(3).compare("php", Qt::CaseInsensitive) == 0) {
        return start + 3;
    }
    return code.startsWith('=') ? start + 1 : start;
}

} // namespace

CompletionPlace completionPlaceAt(Highlighter file, QByteArrayView before, QByteArrayView after)
{
    switch (file) {
    case Highlighter::Css:
        return cssPlace(before, after, true);
    case Highlighter::JavaScript:
        return scriptPlace(before, CompletionKind::Script);
    case Highlighter::Html:
    case Highlighter::Php:
        break;
    case Highlighter::None:
        return {};
    }
    qsizetype start = 0;
    switch (embeddedCodeAt(before, &start)) {
    case EmbeddedCode::Script:
        return scriptPlace(before.sliced(start), CompletionKind::Script);
    case EmbeddedCode::Php:
        return scriptPlace(before.sliced(phpCodeStart(before, start)), CompletionKind::Php);
    case EmbeddedCode::Style:
        return cssPlace(before.sliced(start), after, true);
    case EmbeddedCode::None:
        break;
    }
    return markupPlace(before, after);
}

qsizetype nameRunBefore(QByteArrayView before)
{
    return runBefore(before, isNameChar);
}

} // namespace korvane
