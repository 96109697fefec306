#pragma once

#include "core/text/text_codec.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace korvane {

// An INI-style reference file (tag file or style file) held in memory, lines and all, so that it
// can be written back without losing what the reader does not use.
//
// Reading: every line is trimmed of blanks and control characters; empty lines are skipped;
// "[name]" opens a section; a line starting with ";" is a comment; inside a section a line holding
// "=" is an entry (key and value trimmed, one pair of enclosing double quotes dropped from a value
// of two or more characters). Lines before the first section and lines without "=" are kept for
// writing but never listed. Lookups ignore letter case and find the first occurrence of a name.
//
// Errors: load() throws EFOpenError when the file exists but cannot be read; a missing file reads
// as a file without sections. save() throws EFCreateError and leaves the file on disk untouched
// when it cannot be written.
class WebDataFile
{
public:
    struct Entry
    {
        QString key;
        QString value;
    };

    WebDataFile() = default;

    static WebDataFile load(const QString &path);
    static WebDataFile parse(QStringView text);

    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    TextEncoding encoding() const { return m_encoding; }
    bool isEmpty() const { return m_sections.isEmpty(); }

    // Section names in file order, duplicates included.
    QStringList sections() const;
    bool hasSection(QStringView section) const { return findSection(section) >= 0; }
    // The entries of the first section of that name, in file order; empty when it is missing.
    QList<Entry> entries(QStringView section) const;
    QStringList keys(QStringView section) const;
    // Empty when the section or the key is missing.
    QString value(QStringView section, QStringView key) const;

    // Sets the first entry of that key in the first section of that name, appending the section or
    // the entry when it is missing. The entry keeps its place and the spelling of its key. Memory
    // only: call save() to write the file.
    void setValue(const QString &section, const QString &key, const QString &value);

    // The whole file as written: each section as "[name]" followed by its lines, entries as
    // key=value, comments in their places, one empty line between sections.
    QString toText() const;
    // Rewrites path() atomically in the encoding and line ends the file was read with.
    void save() const;

private:
    struct Line
    {
        QString raw;     // the trimmed line as read, written back unchanged unless set
        qsizetype entry; // index into Section::entries, or -1 for a comment or a stray line
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
        QList<Line> lines;
    };

    qsizetype findSection(QStringView name) const;
    static qsizetype findEntry(const Section &section, QStringView key);

    QString m_path;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QString m_lineEnd = QStringLiteral("\n");
    QStringList m_preamble; // lines before the first section, kept but never used
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex; // case-folded name -> first section of that name
};

} // namespace korvane
