/*
 * Reads a language file into memory and answers lookups in it. `open` checks that the path exists,
 * reads the bytes through `readFileBytes` under the `MaxDataFileBytes` cap and hands them to
 * `fromBytes`. `fromBytes` decodes them with `decodeText` and runs `parse`. `parse` walks the
 * lines from `IniLineReader`, filling `m_sections` and `m_sectionIndex` under case-folded names.
 * `value` folds its arguments the same way, so storing and looking up always compare folded forms.
 */
#include "core/l10n/language_file.h"

#include "core/errors/errors.h"
#include "core/ini/ini_line_reader.h"
#include "core/text/file_bytes.h"
#include "core/text/text_codec.h"

#include <QFileInfo>

namespace korvane {

namespace {

// Full Unicode case folding, not plain lowercasing. The same function is used both when storing
// and when looking up, which keeps the two sides comparable.
QString folded(QStringView s)
{
    return s.toString().toCaseFolded();
}

} // namespace

LanguageFile::LanguageFile(QString path)
    : m_path(std::move(path))
{}

LanguageFile LanguageFile::fromBytes(QByteArrayView bytes, QString path)
{
    LanguageFile file(std::move(path));
    file.parse(decodeText(bytes).text);
    return file;
}

LanguageFile LanguageFile::open(const QString &path)
{
    // A missing file is not an error. It gives an empty file whose lookups all miss, with the path
    // kept.
    if (!QFileInfo::exists(path)) {
        return LanguageFile(path);
    }
    try {
        return fromBytes(readFileBytes(path, MaxDataFileBytes), path);
    } catch (const EInOutError &e) {
        // However far the read got, to the user the language file could not be opened.
        throw EFOpenError(e.message());
    }
}

void LanguageFile::parse(QStringView text)
{
    Section *current = nullptr;
    IniLineReader reader(text);
    IniLine line;
    while (reader.next(line)) {
        if (line.kind == IniLineKind::Section) {
            const QString key = folded(line.name);
            if (m_sectionIndex.contains(key)) {
                // A repeated section is never looked at: the first of a name wins.
                current = nullptr;
                continue;
            }
            // The index is taken before `push_back`, so it is the new section's position in
            // `m_sections`.
            m_sectionIndex.insert(key, qsizetype(m_sections.size()));
            m_sections.push_back(Section{line.name.toString(), {}});
            // A pointer into the vector. The next section line always reassigns it right after its
            // own `push_back`, so entries are only ever stored through a pointer to the last
            // element.
            current = &m_sections.back();
            continue;
        }
        // Comments, blanks, stray text and keys before the first section are never matched.
        if (line.kind != IniLineKind::Entry || current == nullptr) {
            continue;
        }
        const QString key = folded(line.key);
        // The first line of a key wins. For example, "Ok=A" followed by "OK=B" in one section
        // gives "A" for any spelling of that key.
        if (!current->values.contains(key)) {
            current->values.insert(key, line.unquotedValue().toString());
        }
    }
}

std::optional<QString> LanguageFile::value(QStringView section, QStringView key) const
{
    const auto s = m_sectionIndex.constFind(folded(section));
    if (s == m_sectionIndex.cend()) {
        return std::nullopt;
    }
    const QHash<QString, QString> &values = m_sections[size_t(*s)].values;
    const auto v = values.constFind(folded(key));
    if (v == values.cend()) {
        return std::nullopt;
    }
    return *v;
}

QString LanguageFile::fileName() const
{
    return QFileInfo(m_path).fileName();
}

bool LanguageFile::isBuiltInLanguage() const
{
    // Compared exactly, letter case included, against the name without its folder, so
    // "Slovencina.kvl" is not the built-in language.
    return fileName() == QStringView(BuiltInLanguageFileName);
}

} // namespace korvane
