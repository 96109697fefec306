#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace korvane {

// A language file (lang/*.kvl) read into memory: sections of key = value lines in the program's
// INI text conventions. The program never writes one.
//
// Reading is forgiving by design: any bytes load, and what cannot be understood (lines without
// "=", text before the first section, a "[" without its "]") is simply never matched. Bytes that
// are valid UTF-8 are read as UTF-8 (a byte-order mark is skipped), anything else through code
// page 1250.
//
// Lookup ignores letter case in section names and keys; the first section of a name and, in it,
// the first line of a key win. Later sections or lines of the same name are never seen.
class LanguageFile
{
public:
    // An empty file: every lookup misses. The path is kept for the caller.
    explicit LanguageFile(QString path = {});

    // Parses file content. The path only names where it came from.
    static LanguageFile fromBytes(QByteArrayView bytes, QString path = {});

    // Reads the file at path. A path naming nothing is an empty file with that path kept.
    // Throws EFOpenError with the system's description when something exists at the path but
    // cannot be read as a file (no permission, a folder, a FIFO or device, a file far too large
    // to be a language file, a read error), without waiting on a FIFO.
    static LanguageFile open(const QString &path);

    // The value of key in section, or nothing when either is absent. A key present with an empty
    // value gives the empty text.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // True when the file holds no section at all: missing, empty, or nothing but comments.
    bool isEmpty() const { return m_sections.empty(); }

    const QString &path() const { return m_path; }
    // The file name without folder.
    QString fileName() const;
    // True when the file name is exactly the built-in language's name, letter case included:
    // then the texts the program is designed with stay, and nothing is read from the file.
    bool isBuiltInLanguage() const;

private:
    struct Section
    {
        QString name;
        // Case-folded key -> value of its first line.
        QHash<QString, QString> values;
    };

    void parse(QStringView text);

    QString m_path;
    std::vector<Section> m_sections;
    // Case-folded section name -> index of its first occurrence in m_sections.
    QHash<QString, qsizetype> m_sectionIndex;
};

// The name of the language the program is designed in; such a file is never read.
inline constexpr char16_t BuiltInLanguageFileName[] = u"slovencina.kvl";

} // namespace korvane
