/*
 * A WebDataFile is wrapped as a read-only style reference. Property keys and their "|"-separated
 * suggested values are read from PropertySection.
 */
#include "core/webdata/style_file.h"

#include "core/webdata/web_data_versions.h"

namespace korvane {

StyleFile::StyleFile(WebDataFile file)
    : m_file(std::move(file))
{}

StyleFile StyleFile::load(const QString &path)
{
    return StyleFile(WebDataFile::load(path));
}

QStringList StyleFile::suggestedValues(QStringView property) const
{
    const QString value = m_file.value(PropertySection, property);
    // An empty value is checked first because splitting an empty string gives one empty item, not
    // an empty list.
    if (value.isEmpty()) {
        return {};
    }
    return value.split(u'|');
}

StyleFile LoadStyleFile(const QString &webFolder, const QString &version)
{
    return StyleFile::load(webDataFilePath(webFolder, version));
}

} // namespace korvane
