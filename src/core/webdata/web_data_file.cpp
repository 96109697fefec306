#include "core/webdata/web_data_file.h"

#include "core/webdata/file_io.h"

namespace korvane {

namespace {

// Blanks and control characters, as the INI conventions trim them. Not QString::trimmed(): that
// would also eat the no-break space, an ordinary character of the code page here.
QStringView trimControls(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin].unicode() <= 0x20) {
        ++begin;
    }
    while (end > begin && s[end - 1].unicode() <= 0x20) {
        --end;
    }
    return s.sliced(begin, end - begin);
}

QString unquote(QStringView value)
{
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') {
        return value.sliced(1, value.size() - 2).toString();
    }
    return value.toString();
}

QString folded(QStringView name)
{
    return name.toString().toCaseFolded();
}

} // namespace

WebDataFile WebDataFile::load(const QString &path)
{
    const std::optional<DecodedText> decoded = readTextFile(path);
    WebDataFile file = decoded ? parse(decoded->text) : WebDataFile();
    file.m_path = path;
    if (decoded) {
        file.m_encoding = decoded->encoding;
    }
    return file;
}

WebDataFile WebDataFile::parse(QStringView text)
{
    WebDataFile file;
    for (const QStringView rawLine : splitLines(text, &file.m_lineEnd)) {
        const QStringView line = trimControls(rawLine);
        if (line.isEmpty()) {
            continue;
        }
        if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
            Section section;
            section.name = line.sliced(1, line.size() - 2).toString();
            const QString key = folded(section.name);
            if (!file.m_sectionIndex.contains(key)) {
                file.m_sectionIndex.insert(key, file.m_sections.size());
            }
            file.m_sections.append(std::move(section));
            continue;
        }
        if (file.m_sections.isEmpty()) {
            file.m_preamble.append(line.toString());
            continue;
        }
        Section &section = file.m_sections.back();
        const qsizetype equals = line.indexOf(u'=');
        if (line.front() == u';' || equals < 0) {
            section.lines.append(Line{line.toString(), -1});
            continue;
        }
        section.lines.append(Line{line.toString(), section.entries.size()});
        section.entries.append(Entry{trimControls(line.first(equals)).toString(),
                                     unquote(trimControls(line.sliced(equals + 1)))});
    }
    return file;
}

QStringList WebDataFile::sections() const
{
    QStringList names;
    names.reserve(m_sections.size());
    for (const Section &section : m_sections) {
        names.append(section.name);
    }
    return names;
}

QList<WebDataFile::Entry> WebDataFile::entries(QStringView section) const
{
    const qsizetype index = findSection(section);
    return index < 0 ? QList<Entry>() : m_sections[index].entries;
}

QStringList WebDataFile::keys(QStringView section) const
{
    QStringList names;
    const qsizetype index = findSection(section);
    if (index >= 0) {
        names.reserve(m_sections[index].entries.size());
        for (const Entry &entry : m_sections[index].entries) {
            names.append(entry.key);
        }
    }
    return names;
}

QString WebDataFile::value(QStringView section, QStringView key) const
{
    const qsizetype index = findSection(section);
    if (index < 0) {
        return {};
    }
    const qsizetype entry = findEntry(m_sections[index], key);
    return entry < 0 ? QString() : m_sections[index].entries[entry].value;
}

void WebDataFile::setValue(const QString &section, const QString &key, const QString &value)
{
    qsizetype index = findSection(section);
    if (index < 0) {
        index = m_sections.size();
        m_sectionIndex.insert(folded(section), index);
        m_sections.append(Section{section, {}, {}});
    }
    Section &target = m_sections[index];
    const qsizetype entry = findEntry(target, key);
    if (entry < 0) {
        target.lines.append(Line{key + u'=' + value, target.entries.size()});
        target.entries.append(Entry{key, value});
        return;
    }
    target.entries[entry].value = value;
    for (Line &line : target.lines) {
        if (line.entry == entry) {
            line.raw = target.entries[entry].key + u'=' + value;
            break;
        }
    }
}

QString WebDataFile::toText() const
{
    QString text;
    for (const QString &line : m_preamble) {
        text += line + m_lineEnd;
    }
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (i > 0) {
            text += m_lineEnd;
        }
        const Section &section = m_sections[i];
        text += u'[' + section.name + u']' + m_lineEnd;
        for (const Line &line : section.lines) {
            text += line.raw + m_lineEnd;
        }
    }
    return text;
}

void WebDataFile::save() const
{
    writeTextFileAtomically(m_path, toText(), m_encoding);
}

qsizetype WebDataFile::findSection(QStringView name) const
{
    return m_sectionIndex.value(folded(name), -1);
}

qsizetype WebDataFile::findEntry(const Section &section, QStringView key)
{
    for (qsizetype i = 0; i < section.entries.size(); ++i) {
        if (section.entries[i].key.compare(key, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace korvane
