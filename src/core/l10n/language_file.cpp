#include "core/l10n/language_file.h"

#include "core/errors/errors.h"
#include "core/text/file_bytes.h"
#include "core/text/ini_trim.h"
#include "core/text/text_codec.h"

#include <QFileInfo>

namespace korvane {

namespace {

QStringView unquoted(QStringView value)
{
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') {
        return value.sliced(1, value.size() - 2);
    }
    return value;
}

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
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        const QStringView line = trimIniBlanks(text.sliced(pos, end - pos));
        // CR, LF and CR LF all end a line; the empty line between CR and LF is skipped below.
        pos = end + 1;

        if (line.isEmpty() || line.front() == u';') {
            continue;
        }
        if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
            const QStringView name = line.sliced(1, line.size() - 2);
            const QString key = folded(name);
            if (m_sectionIndex.contains(key)) {
                // A repeated section is never looked at: the first of a name wins.
                current = nullptr;
                continue;
            }
            m_sectionIndex.insert(key, qsizetype(m_sections.size()));
            m_sections.push_back(Section{name.toString(), {}});
            current = &m_sections.back();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (current == nullptr || eq < 0) {
            continue;
        }
        const QString key = folded(trimIniBlanks(line.first(eq)));
        if (!current->values.contains(key)) {
            current->values.insert(key, unquoted(trimIniBlanks(line.sliced(eq + 1))).toString());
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
    return fileName() == QStringView(BuiltInLanguageFileName);
}

} // namespace korvane
