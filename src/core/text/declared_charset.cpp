/*
 * Finds the single-byte code page a page declares in its first bytes. declaredCodePage lowers the
 * head, then checks an XML declaration at the very start and each <meta> tag in turn. valueInTag
 * searches one tag for a key, valueAfter reads the name after its "=", and encodingNamed maps that
 * name through a fixed table.
 */
#include "core/text/declared_charset.h"

#include <QByteArray>

#include <array>
#include <utility>

namespace korvane {

namespace {

constexpr std::array<std::pair<const char *, TextEncoding>, 24> kNames{{
    {"windows-1250", TextEncoding::Windows1250},
    {"cp1250", TextEncoding::Windows1250},
    {"x-cp1250", TextEncoding::Windows1250},
    {"iso-8859-2", TextEncoding::Iso8859_2},
    {"iso8859-2", TextEncoding::Iso8859_2},
    {"iso_8859-2", TextEncoding::Iso8859_2},
    {"latin2", TextEncoding::Iso8859_2},
    {"l2", TextEncoding::Iso8859_2},
    {"csisolatin2", TextEncoding::Iso8859_2},
    {"iso-ir-101", TextEncoding::Iso8859_2},
    {"iso-8859-1", TextEncoding::Iso8859_1},
    {"iso8859-1", TextEncoding::Iso8859_1},
    {"iso_8859-1", TextEncoding::Iso8859_1},
    {"latin1", TextEncoding::Iso8859_1},
    {"l1", TextEncoding::Iso8859_1},
    {"csisolatin1", TextEncoding::Iso8859_1},
    {"iso-ir-100", TextEncoding::Iso8859_1},
    {"cp819", TextEncoding::Iso8859_1},
    {"ibm819", TextEncoding::Iso8859_1},
    {"windows-1252", TextEncoding::Windows1252},
    {"cp1252", TextEncoding::Windows1252},
    {"x-cp1252", TextEncoding::Windows1252},
    {"iso_8859-2:1987", TextEncoding::Iso8859_2},
    {"iso_8859-1:1987", TextEncoding::Iso8859_1},
}};

bool isNameByte(char c)
{
    // Only lower-case letters are needed because the head is lowered first; a name stops at a
    // quote, ";", blank or ">".
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
           c == ':';
}

// The name after `key` at `from` in `text`: blanks, "=", blanks, an optional quote, the name.
QByteArray valueAfter(const QByteArray &text, qsizetype from)
{
    const auto skipBlanks = [&text](qsizetype i) {
        while (i < text.size() &&
               (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) {
            ++i;
        }
        return i;
    };
    qsizetype i = skipBlanks(from);
    if (i >= text.size() || text[i] != '=') {
        return {};
    }
    i = skipBlanks(i + 1);
    // The opening quote is optional and the closing one is not checked: the name simply ends at
    // it.
    if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
        ++i;
    }
    const qsizetype start = i;
    while (i < text.size() && isNameByte(text[i])) {
        ++i;
    }
    return text.mid(start, i - start);
}

std::optional<TextEncoding> encodingNamed(const QByteArray &name)
{
    for (const auto &[label, encoding] : kNames) {
        // The match is exact against the lowered name, so "utf-8" or an unknown label gives
        // nothing.
        if (name == label) {
            return encoding;
        }
    }
    return std::nullopt;
}

// The name `key` gives inside the tag that starts at `tag`, up to its ">".
QByteArray valueInTag(const QByteArray &head, qsizetype tag, QByteArrayView key)
{
    // The search stays inside this tag; a tag cut off at the reach runs to the head's end.
    qsizetype end = head.indexOf('>', tag);
    end = end < 0 ? head.size() : end;
    // Occurrences not followed by "=" are passed over. In content="text/html;
    // charset=windows-1250" the key is found after ";" and the name read is "windows-1250".
    for (qsizetype at = head.indexOf(key, tag); at >= 0 && at < end;
         at = head.indexOf(key, at + 1)) {
        const QByteArray value = valueAfter(head, at + key.size());
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

} // namespace

std::optional<TextEncoding> declaredCodePage(QByteArrayView bytes)
{
    const QByteArray head =
        bytes.first(std::min(bytes.size(), CharsetDeclarationReach)).toByteArray().toLower();
    if (head.startsWith("<?xml")) {
        if (const QByteArray value = valueInTag(head, 0, "encoding"); !value.isEmpty()) {
            // An XML declaration's encoding decides alone: an unknown name returns nothing without
            // looking at any <meta>.
            return encodingNamed(value);
        }
    }
    // The first <meta> that names a charset decides, even with a name not in the table.
    for (qsizetype at = head.indexOf("<meta"); at >= 0; at = head.indexOf("<meta", at + 1)) {
        if (const QByteArray value = valueInTag(head, at, "charset"); !value.isEmpty()) {
            return encodingNamed(value);
        }
    }
    return std::nullopt;
}

} // namespace korvane
