#include "core/webdata/tag_file.h"

#include "core/webdata/web_data_versions.h"

#include <utility>

namespace korvane {

namespace {

constexpr QStringView kEmptyValueSuffix = u"=\"\"";

} // namespace

TagFile::TagFile(WebDataFile file)
    : m_file(std::move(file))
{}

TagFile TagFile::load(const QString &path)
{
    return TagFile(WebDataFile::load(path));
}

bool TagFile::isPreTicked(QStringView tag, QStringView key) const
{
    const QString value = m_file.value(tag, key);
    return value.size() == 1 && value.front() == QChar(TickMark);
}

QList<TagFile::AttributeItem> TagFile::attributeItems(QStringView tag) const
{
    QList<AttributeItem> items;
    for (const WebDataFile::Entry &entry : m_file.entries(tag)) {
        items.append({shownAttribute(entry.key), entry.key, isPreTicked(tag, entry.key)});
    }
    return items;
}

void TagFile::SetAttributeDefault(const QString &tag, const QString &key, bool ticked)
{
    m_file.setValue(tag, key, ticked ? QString(QChar(TickMark)) : QString());
    m_file.save();
}

QString TagFile::shownAttribute(QStringView key)
{
    QString shown;
    shown.reserve(key.size() + 2);
    for (const QChar c : key) {
        if (c == QChar(EmptyValueMark)) {
            shown += kEmptyValueSuffix;
        } else {
            shown += c;
        }
    }
    return shown;
}

QString TagFile::attributeKey(QStringView shown)
{
    // A key never holds "=", so every suffix in the shown form came from a mark. Turning back only
    // the first would name a key the file does not have, and ticking it would write a line that
    // reads back as a different attribute.
    QString key = shown.toString();
    key.replace(kEmptyValueSuffix.toString(), QString(QChar(EmptyValueMark)));
    return key;
}

TagFile LoadTagFile(const QString &webFolder, const QString &version)
{
    return TagFile::load(webDataFilePath(webFolder, version));
}

} // namespace korvane
