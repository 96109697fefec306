/*
 * Holds an INI file in memory as sections of lines, each either a comment or a key and value, and
 * writes it back whole after each change. The constructor or fromBytes() decode the bytes, and
 * parse() builds the sections. Readers find entries through a case-folded key lookup, which is
 * indexed per section once the section grows long. Each write method changes the lines and calls
 * save(), which serializes with CRLF line ends and replaces the file. While a Batch is open,
 * save() only marks the change until commit().
 */
#include "core/ini/ini_file.h"

#include "core/errors/errors.h"
#include "core/ini/ini_line_reader.h"
#include "core/text/file_bytes.h"
#include "core/text/ini_trim.h"

#include <QFileInfo>

#include <algorithm>

namespace korvane {

namespace {

QString trimmed(QStringView s)
{
    return trimIniBlanks(s).toString();
}

bool hasLineBreak(const QString &s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

bool isWritableName(const QString &name)
{
    return !name.isEmpty() && !hasLineBreak(name);
}

bool fitsCodePage1250(const QString &text)
{
    // windows1250Byte() gives a negative value for a character the code page lacks.
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return windows1250Byte(c.unicode()) >= 0; });
}

} // namespace

std::optional<int> parseIniInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    const bool hex = i < text.size() && text[i] == QLatin1Char('$');
    if (hex) {
        ++i;
    }
    // An empty text, a lone sign or a lone "$" holds no digits and is refused.
    if (i == text.size()) {
        return std::nullopt;
    }
    // The limit depends on sign and base: "2147483648" exceeds the positive limit, while
    // "-2147483648" reaches the negative one and gives INT_MIN. Checking after each digit keeps
    // the value far inside 64 bits.
    const quint64 limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        int digit = -1;
        if (u >= '0' && u <= '9') {
            digit = u - '0';
        } else if (hex && u >= 'a' && u <= 'f') {
            digit = u - 'a' + 10;
        } else if (hex && u >= 'A' && u <= 'F') {
            digit = u - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * (hex ? 16 : 10) + quint64(digit);
        if (value > limit) {
            return std::nullopt;
        }
    }
    // A hexadecimal value is a 32-bit pattern; a sign negates that pattern, wrapping like the
    // 32-bit integer it is.
    const quint32 bits = negative ? 0u - quint32(value) : quint32(value);
    // "$FFFFFFFF" gives -1, and "-$1" also becomes the pattern 0xFFFFFFFF, so also -1.
    return int(qint32(bits));
}

IniFile::IniFile(QString path, Qt::CaseSensitivity sectionNames)
    : m_path(std::move(path))
    , m_sectionNames(sectionNames)
{
    // With no path or no file there is nothing to read, and the file starts empty.
    if (m_path.isEmpty() || !QFileInfo::exists(m_path)) {
        return;
    }
    // The encoding found is kept so that save() writes the file back in it.
    const DecodedText decoded = decodeText(readFileBytes(m_path, MaxDataFileBytes));
    m_encoding = decoded.encoding;
    parse(decoded.text);
}

IniFile IniFile::fromBytes(QByteArrayView bytes, QString path)
{
    // Built with an empty path so the constructor reads nothing; the path is set afterwards, for
    // later saves.
    IniFile file{QString()};
    file.m_path = std::move(path);
    const DecodedText decoded = decodeText(bytes);
    file.m_encoding = decoded.encoding;
    file.parse(decoded.text);
    return file;
}

void IniFile::Section::append(Line line)
{
    lines.push_back(std::move(line));
    // A short section has no index and is searched line by line. Passing IndexedSectionLines
    // builds the index once, and after that each new entry is added to it.
    if (keyIndex.isEmpty()) {
        if (lines.size() > IndexedSectionLines) {
            reindex();
        }
    } else if (!lines.back().comment) {
        // Keys are stored case folded, so lookup ignores letter case.
        keyIndex.insert(lines.back().key.toCaseFolded(), lines.size() - 1);
    }
}

void IniFile::Section::reindex()
{
    keyIndex.clear();
    if (lines.size() <= IndexedSectionLines) {
        return;
    }
    // Backwards, so that of two entries with one name the first is the one found.
    for (size_t i = lines.size(); i-- > 0;) {
        if (!lines[i].comment) {
            keyIndex.insert(lines[i].key.toCaseFolded(), i);
        }
    }
}

std::optional<size_t> IniFile::Section::indexOf(const QString &key) const
{
    // With an index the folded key is looked up; otherwise the scan finds the first non-comment
    // line with that folded key.
    const QString folded = key.toCaseFolded();
    if (!keyIndex.isEmpty()) {
        const auto it = keyIndex.constFind(folded);
        return it == keyIndex.cend() ? std::nullopt : std::optional<size_t>(*it);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].comment && lines[i].key.toCaseFolded() == folded) {
            return i;
        }
    }
    return std::nullopt;
}

bool IniFile::Section::erase(const QString &key)
{
    const std::optional<size_t> index = indexOf(key);
    if (!index) {
        return false;
    }
    // Only the first matching line goes; the positions after it shift, so the index is rebuilt.
    lines.erase(lines.begin() + qsizetype(*index));
    reindex();
    return true;
}

IniFile::Line *IniFile::Section::find(const QString &key)
{
    const std::optional<size_t> index = indexOf(key);
    return index ? &lines[*index] : nullptr;
}

void IniFile::parse(const QString &text)
{
    // Lines outside a section and lines that are neither comments nor entries are not kept:
    // the next write leaves them out.
    Section *current = nullptr;
    IniLineReader reader(text);
    IniLine line;
    while (reader.next(line)) {
        switch (line.kind) {
        case IniLineKind::Comment:
            if (current) {
                current->append({line.text.toString(), {}, true});
            } else {
                m_leadingComments.append(line.text.toString());
            }
            break;
        case IniLineKind::Section: {
            // Unlike the data files, these files have always matched "[ name ]" as "name".
            const QString name = trimmed(line.name);
            // A section named again continues the first one of that name, under sectionKey()'s
            // letter-case rule.
            current = findSection(name);
            if (!current) {
                current = &appendSection(name);
            }
            break;
        }
        case IniLineKind::Entry:
            if (current) {
                const QString key = line.key.toString();
                // Of repeated keys in a section the first is kept and the later ones are dropped.
                if (!current->find(key)) {
                    current->append({key, line.unquotedValue().toString(), false});
                }
            }
            break;
        case IniLineKind::Blank:
        case IniLineKind::Other:
            break;
        }
    }
}

QString IniFile::sectionKey(const QString &name) const
{
    return m_sectionNames == Qt::CaseInsensitive ? name.toCaseFolded() : name;
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    const auto it = m_sectionIndex.constFind(sectionKey(name));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[*it];
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    // Shares the non-const lookup; nothing is changed through the cast.
    return const_cast<IniFile *>(this)->findSection(name);
}

IniFile::Section &IniFile::appendSection(const QString &name)
{
    // The index is recorded before the push, when the section count equals the new section's
    // position.
    m_sectionIndex.insert(sectionKey(name), m_sections.size());
    m_sections.push_back({name, {}, {}});
    return m_sections.back();
}

void IniFile::reindexSections()
{
    m_sectionIndex.clear();
    for (size_t i = 0; i < m_sections.size(); ++i) {
        m_sectionIndex.insert(sectionKey(m_sections[i].name), i);
    }
}

const IniFile::Line *IniFile::findEntry(const QString &section, const QString &key) const
{
    Section *s = const_cast<IniFile *>(this)->findSection(section);
    return s ? s->find(key) : nullptr;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const Line *entry = findEntry(section, key);
    return entry ? entry->value : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const Line *entry = findEntry(section, key);
    return entry ? parseIniInteger(entry->value).value_or(defaultValue) : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    const Line *entry = findEntry(section, key);
    if (!entry || entry->value.isEmpty()) {
        return defaultValue;
    }
    // Only a value starting with "1" is true: "10" is true, while "0", "true" and "yes" are false.
    return entry->value.startsWith(QLatin1Char('1'));
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // An empty name, or one with a line break, is ignored without any write.
    if (!isWritableName(section) || !isWritableName(key)) {
        return;
    }
    QString stored = value;
    // Line breaks in the value become blanks, so "a\nb" is stored as "a b".
    stored.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    Section *s = findSection(section);
    // An empty value deletes the key; the section stays, even when it has no lines left.
    if (stored.isEmpty()) {
        if (s) {
            s->erase(key);
        }
    } else {
        if (!s) {
            s = &appendSection(section);
        }
        if (Line *entry = s->find(key)) {
            entry->value = stored;
        } else {
            s->append({key, stored, false});
        }
    }
    // save() runs after every call here, even when the value was already there or there was
    // nothing to delete.
    save();
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return findEntry(section, key) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList names;
    names.reserve(qsizetype(m_sections.size()));
    // In file order, each section under the spelling it first had.
    for (const Section &s : m_sections) {
        names.append(s.name);
    }
    return names;
}

QList<IniEntry> IniFile::entries(const QString &section) const
{
    QList<IniEntry> result;
    if (const Section *s = findSection(section)) {
        for (const Line &l : s->lines) {
            if (!l.comment) {
                result.append({l.key, l.value});
            }
        }
    }
    return result;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList result;
    for (const IniEntry &e : entries(section)) {
        result.append(e.key);
    }
    return result;
}

void IniFile::eraseSection(const QString &section)
{
    const auto it = m_sectionIndex.constFind(sectionKey(section));
    if (it != m_sectionIndex.cend()) {
        // Removing a section shifts the positions after it, so the whole section index is rebuilt.
        m_sections.erase(m_sections.begin() + qsizetype(*it));
        reindexSections();
        save();
    }
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Section *s = findSection(section);
    // Writes only when a line was actually removed.
    if (s && s->erase(key)) {
        save();
    }
}

QByteArray IniFile::toBytes() const
{
    // The encoding serialize() picks is discarded here; only save() keeps it.
    TextEncoding unused = m_encoding;
    return serialize(unused);
}

QByteArray IniFile::serialize(TextEncoding &encoding) const
{
    QString text;
    const QLatin1String crlf("\r\n");
    for (const QString &comment : m_leadingComments) {
        text += comment + crlf;
    }
    bool first = true;
    for (const Section &s : m_sections) {
        // A blank line separates sections; comment lines are written as they were read.
        if (!first) {
            text += crlf;
        }
        first = false;
        text += QLatin1Char('[') + s.name + QLatin1Char(']') + crlf;
        for (const Line &l : s.lines) {
            text += l.comment ? l.key : l.key + QLatin1Char('=') + l.value;
            text += crlf;
        }
    }
    encoding = m_encoding;
    // A Windows-1250 file holding a character that code page lacks is written as UTF-8 instead.
    if (encoding == TextEncoding::Windows1250 && !fitsCodePage1250(text)) {
        encoding = TextEncoding::Utf8;
    }
    return encodeText(text, encoding);
}

IniFile::Batch::Batch(IniFile &file)
    : m_file(file)
{
    // While batching, save() only marks that something changed.
    m_file.m_batching = true;
    m_file.m_changedInBatch = false;
}

IniFile::Batch::~Batch()
{
    // Ending a batch writes nothing: changes made since the last commit() stay in memory only.
    m_file.m_batching = false;
}

void IniFile::Batch::commit()
{
    if (!m_file.m_changedInBatch) {
        return;
    }
    // Batching is switched off for this one save() so that it writes, and switched back on after,
    // also when the save raises.
    m_file.m_batching = false;
    m_file.m_changedInBatch = false;
    try {
        m_file.save();
    } catch (...) {
        m_file.m_batching = true;
        throw;
    }
    m_file.m_batching = true;
}

void IniFile::save()
{
    if (m_batching) {
        m_changedInBatch = true;
        return;
    }
    TextEncoding encoding = m_encoding;
    const QByteArray bytes = serialize(encoding);
    try {
        writeFileSafely(m_path, bytes);
    } catch (const EInOutError &e) {
        // To the user every failed settings write is one thing: the file could not be made.
        throw EFCreateError(e.message());
    }
    // The encoding is kept only after a successful write, so a fallback to UTF-8 sticks once
    // written.
    m_encoding = encoding;
}

} // namespace korvane
