#pragma once

#include "core/text/text_codec.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace korvane {

// One key line of a section, as the store holds it.
struct IniEntry
{
    QString key;
    QString value;
};

// An INI text file of the program (settings, recent files, language and data files), read once when
// the object is made and written through: every write rewrites the whole file at once, atomically.
//
// Reading: each line is trimmed of blanks and control characters; "[name]" starts a section; inside
// a section "key=value" is an entry, split at the first "=", key and value trimmed again, and a
// value of two or more characters in double quotes loses that one pair. Lines starting with ";" are
// comments and stay where they are. Section and key names match without regard to letter case; a
// section named twice is one section, and a key named twice in it keeps its first value. Other
// lines (text outside any section, lines without "=") are dropped at the next write.
//
// Writing: every section as "[name]" followed by its entries, one empty line between sections and
// none after the last, every line ending CR LF. New sections go to the end of the file, new keys to
// the end of their section, a rewritten key keeps its place. An empty value removes its key (the
// section stays); an empty section or key name, or one holding a line break, does nothing. Line
// breaks inside a value are written as blanks, so a value can never start a line of its own.
//
// The file is written back in the encoding it was read in (UTF-8, with or without a byte-order
// mark, or code page 1250); a new file is UTF-8, and a code page file that is given a character the
// page cannot hold becomes UTF-8 rather than lose it. A write that fails raises EFCreateError and
// leaves the file on disk as it was; the change stays in memory.
class IniFile
{
public:
    // Reads the file at `path`, in time linear in its size. A missing file gives an empty store;
    // anything else that cannot be read as a file (a folder, a FIFO, a device, a file too large to
    // be one of the program's own) raises EFOpenError, and EInOutError when reading fails part way.
    // Section names may be made to match exactly, for a file whose sections name things that
    // differ by case (file paths).
    explicit IniFile(QString path, Qt::CaseSensitivity sectionNames = Qt::CaseInsensitive);

    // A store read from bytes already in memory, as if they were the file at `path`.
    static IniFile fromBytes(QByteArrayView bytes, QString path = {});

    const QString &path() const { return m_path; }
    TextEncoding encoding() const { return m_encoding; }

    // The value as stored, or `defaultValue` when the section or key is missing. A key present with
    // an empty value reads as empty.
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = {}) const;
    // A decimal integer, or hexadecimal after "$"; a missing key, an empty value or other text
    // reads as `defaultValue`.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // True exactly when the value starts with "1"; a missing key or an empty value reads as
    // `defaultValue`.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    // Section names in file order.
    QStringList sections() const;
    // The entries of a section in order, comments left out; empty for a missing section.
    QList<IniEntry> entries(const QString &section) const;
    QStringList keys(const QString &section) const;

    // Remove a section with all its lines, or one key; the file is rewritten when anything went.
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

    // The file's bytes as the next write will put them on disk.
    QByteArray toBytes() const;

    // Gathers the writes of a pass that writes many values and puts them on disk at commit(), so
    // the file is rewritten once instead of once per value. Without a commit (an error on the
    // way) nothing gathered since the last commit is written.
    class Batch
    {
    public:
        explicit Batch(IniFile &file);
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        ~Batch();
        // Writes the file if anything changed since the last commit, and goes on gathering;
        // EFCreateError as any write.
        void commit();

    private:
        IniFile &m_file;
    };

private:
    struct Line
    {
        QString key; // for a comment, the whole line
        QString value;
        bool comment = false;
    };
    // A section this short is searched line by line: an index of its own for each would take
    // more memory than the file (a recent-files list is thousands of one-key sections).
    static constexpr size_t IndexedSectionLines = 8;

    struct Section
    {
        QString name;
        std::vector<Line> lines;
        // Case-folded key -> index of its entry in `lines`: every entry of a section longer than
        // IndexedSectionLines, and empty for a shorter one.
        QHash<QString, size_t> keyIndex;

        void append(Line line);
        void reindex();
        // The index in `lines` of the first entry of `key`.
        std::optional<size_t> indexOf(const QString &key) const;
        // Removes the entry of `key`; false when there was none.
        bool erase(const QString &key);
        Line *find(const QString &key);
    };

    void parse(const QString &text);
    // The name a section is indexed under: folded to one case unless names match exactly.
    QString sectionKey(const QString &name) const;
    Section *findSection(const QString &name);
    Section &appendSection(const QString &name);
    void reindexSections();
    const Section *findSection(const QString &name) const;
    const Line *findEntry(const QString &section, const QString &key) const;
    // The file's bytes, and the encoding they are in.
    QByteArray serialize(TextEncoding &encoding) const;
    void save();

    QString m_path;
    TextEncoding m_encoding = TextEncoding::Utf8;
    Qt::CaseSensitivity m_sectionNames = Qt::CaseInsensitive;
    bool m_batching = false;
    bool m_changedInBatch = false;
    QStringList m_leadingComments;
    std::vector<Section> m_sections;
    // Case-folded section name -> index in m_sections.
    QHash<QString, size_t> m_sectionIndex;
};

// An integer as the INI files write it: optional sign, then decimal digits, or "$" and up to eight
// hexadecimal digits taken as a 32-bit pattern ("$FFFFFFFF" is -1). Anything else, a value out of
// range included, gives no number.
std::optional<int> parseIniInteger(QStringView text);

} // namespace korvane
