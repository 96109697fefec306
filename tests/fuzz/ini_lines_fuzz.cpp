// The INI line reader under the settings, language and data files: any text splits into lines
// that give it back exactly, each line's kind agrees with its trimmed text, and the lines a
// writer puts back (trimmed, one line end each) read again as the same lines.
#include "core/ini/ini_line_reader.h"
#include "core/text/text_codec.h"

#include "fuzz_check.h"

#include <QList>

using namespace korvane;

namespace {

bool isBlank(QChar c)
{
    return c.unicode() <= u' ';
}

QStringView trimmedForCheck(QStringView s)
{
    while (!s.isEmpty() && isBlank(s.front())) {
        s = s.sliced(1);
    }
    while (!s.isEmpty() && isBlank(s.back())) {
        s.chop(1);
    }
    return s;
}

bool isTrimmed(QStringView s)
{
    return trimmedForCheck(s).size() == s.size();
}

bool isSectionShaped(QStringView s)
{
    return s.size() >= 2 && s.startsWith(u'[') && s.endsWith(u']');
}

bool within(QStringView part, QStringView whole)
{
    return part.isEmpty() || (part.data() >= whole.data() &&
                              part.data() + part.size() <= whole.data() + whole.size());
}

void checkLine(const IniLine &line)
{
    FUZZ_CHECK(!line.raw.contains(u'\r') && !line.raw.contains(u'\n'));
    FUZZ_CHECK(line.lineEnd.isEmpty() || line.lineEnd == u"\r\n" || line.lineEnd == u"\r" ||
               line.lineEnd == u"\n");
    FUZZ_CHECK(within(line.text, line.raw) && isTrimmed(line.text));
    const QStringView text = line.text;
    switch (line.kind) {
    case IniLineKind::Blank:
        FUZZ_CHECK(text.isEmpty());
        break;
    case IniLineKind::Comment:
        FUZZ_CHECK(text.startsWith(u';'));
        break;
    case IniLineKind::Section:
        FUZZ_CHECK(!text.startsWith(u';') && isSectionShaped(text));
        FUZZ_CHECK(line.name.size() == text.size() - 2 && line.name.data() == text.data() + 1);
        break;
    case IniLineKind::Entry: {
        FUZZ_CHECK(!text.startsWith(u';') && !isSectionShaped(text));
        FUZZ_CHECK(!line.key.contains(u'=') && isTrimmed(line.key) && isTrimmed(line.value));
        FUZZ_CHECK(within(line.key, text) && within(line.value, text));
        // Between the key and the value stand the first "=" and blanks only.
        const qsizetype keyEnd =
            line.key.isEmpty() ? 0 : line.key.data() + line.key.size() - text.data();
        const qsizetype valueStart =
            line.value.isEmpty() ? text.size() : line.value.data() - text.data();
        const QStringView between = text.sliced(keyEnd, valueStart - keyEnd);
        FUZZ_CHECK(between.count(u'=') == 1 && trimmedForCheck(between) == u"=");
        const QStringView unquoted = line.unquotedValue();
        FUZZ_CHECK(within(unquoted, line.value));
        FUZZ_CHECK(unquoted.size() == line.value.size() ||
                   unquoted.size() == line.value.size() - 2);
        break;
    }
    case IniLineKind::Other:
        FUZZ_CHECK(!text.isEmpty() && !text.startsWith(u';') && !text.contains(u'='));
        FUZZ_CHECK(!isSectionShaped(text));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    // The stores read decoded file bytes; raw UTF-16 reaches what no codec gives (lone
    // surrogates, every control character).
    const bool utf16 = input.byte() & 1;
    const QByteArrayView rest = input.rest();
    const QString text =
        utf16 ? QStringView(reinterpret_cast<const char16_t *>(rest.data()), rest.size() / 2)
                    .toString()
              : decodeText(rest).text;

    QList<IniLine> lines;
    QString rebuilt;
    IniLineReader reader(text);
    IniLine line;
    while (reader.next(line)) {
        FUZZ_CHECK(line.number == lines.size() + 1 && line.offset == rebuilt.size());
        // A lone CR is never the first half of a CR LF the reader failed to join.
        const qsizetype after = line.offset + line.raw.size() + line.lineEnd.size();
        FUZZ_CHECK(line.lineEnd != u"\r" || after == text.size() || text[after] != u'\n');
        checkLine(line);
        rebuilt += line.raw;
        rebuilt += line.lineEnd;
        lines.append(line);
    }
    FUZZ_CHECK(rebuilt == text);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        FUZZ_CHECK(!lines[i].lineEnd.isEmpty());
    }

    // What a writer keeps of a line, its trimmed text, reads back as the same line.
    QString written;
    QList<const IniLine *> kept;
    for (const IniLine &read : lines) {
        if (read.kind != IniLineKind::Blank) {
            written += read.text;
            written += u"\r\n";
            kept.append(&read);
        }
    }
    IniLineReader again(written);
    IniLine after;
    for (const IniLine *before : kept) {
        FUZZ_CHECK(again.next(after) && after.kind == before->kind && after.text == before->text);
        FUZZ_CHECK(after.name == before->name && after.key == before->key &&
                   after.value == before->value);
    }
    FUZZ_CHECK(!again.next(after));
    return 0;
}
