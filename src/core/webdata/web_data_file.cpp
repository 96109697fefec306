/*
 * An INI-style file is read line by line with IniLineReader into sections that keep both their
 * entries and every raw line, so toText can rebuild the file in its original order. Lookups find a
 * section through a hash from case-folded name to its first index, then search its entries
 * linearly without regard to case. setValue edits an entry and its raw line together, and save
 * writes toText back to the stored path in the stored encoding.
 */
#include "core/webdata/web_data_file.h"

#include "core/ini/ini_line_reader.h"
#include "core/webdata/file_io.h"

namespace korvane {

namespace {

QString folded(QStringView name)
{
    return name.toString().toCaseFolded();
}

} // namespace

WebDataFile WebDataFile::load(const QString &path)
{
    const std::optional<DecodedText> decoded = readTextFile(path);
    // A missing file still gets its path, so a later save creates it, with the default UTF-8
    // encoding and LF line ends.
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
    bool lineEndSeen = false;
    IniLineReader reader(text);
    IniLine line;
    while (reader.next(line)) {
        if (!lineEndSeen && !line.lineEnd.isEmpty()) {
            // The file's first line end is the one a rewrite uses throughout.
            file.m_lineEnd = line.lineEnd.toString();
            lineEndSeen = true;
        }
        if (line.kind == IniLineKind::Blank) {
            continue;
        }
        if (line.kind == IniLineKind::Section) {
            Section section;
            section.name = line.name.toString();
            const QString key = folded(section.name);
            // Only the first section of a name enters the index. A later duplicate is kept and
            // written back but is never found by a lookup.
            if (!file.m_sectionIndex.contains(key)) {
                file.m_sectionIndex.insert(key, file.m_sections.size());
            }
            file.m_sections.append(std::move(section));
            continue;
        }
        // Every non-blank line before the first section goes to the preamble, even one holding
        // "=".
        if (file.m_sections.isEmpty()) {
            file.m_preamble.append(line.text.toString());
            continue;
        }
        Section &section = file.m_sections.back();
        if (line.kind != IniLineKind::Entry) {
            // Comments and stray lines get entry -1, so setValue never matches them.
            section.lines.append(Line{line.text.toString(), -1});
            continue;
        }
        // The line records the entry's index before the entry is appended, which ties the two
        // together. For example, the third entry of a section gets 2.
        section.lines.append(Line{line.text.toString(), section.entries.size()});
        section.entries.append(Entry{line.key.toString(), line.unquotedValue().toString()});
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
        // The new section's index is its future position in m_sections, recorded before the
        // append.
        m_sectionIndex.insert(folded(section), index);
        m_sections.append(Section{section, {}, {}});
    }
    Section &target = m_sections[index];
    const qsizetype entry = findEntry(target, key);
    if (entry < 0) {
        // A new entry is written as key=value with no blanks around "=", whatever spacing the
        // other lines use.
        target.lines.append(Line{key + u'=' + value, target.entries.size()});
        target.entries.append(Entry{key, value});
        return;
    }
    target.entries[entry].value = value;
    // The raw line is rebuilt from the stored key, so the file's spelling is kept even when `key`
    // differs in case.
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
        // There is an empty line before each section but the first. The preamble gets no separator
        // after it.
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
    // A missing name gives -1 through the hash's default value.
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
