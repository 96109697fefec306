#pragma once

#include "core/webdata/web_data_file.h"

#include <QString>
#include <QStringList>

namespace korvane {

// The style-sheet reference of one CSS version. Section "pseudo" lists pseudo-classes and
// pseudo-elements (keys only); section "vlastnosti" lists properties, each spelled as inserted
// (with its colon), whose value holds the suggested values separated by "|". A "*" in a suggested
// value marks the part the user types. Other sections are ignored; a missing section lists
// nothing.
//
// Owns its file in memory; never written. Errors: loading throws EFOpenError for a file that exists
// but cannot be read; a missing file gives empty lists.
class StyleFile
{
public:
    static constexpr QStringView PseudoSection = u"pseudo";
    static constexpr QStringView PropertySection = u"vlastnosti";

    StyleFile() = default;
    explicit StyleFile(WebDataFile file);
    static StyleFile load(const QString &path);

    const WebDataFile &file() const { return m_file; }

    QStringList pseudoClasses() const { return m_file.keys(PseudoSection); }
    QStringList properties() const { return m_file.keys(PropertySection); }
    // The suggested values of a property, in file order; empty for an empty or missing value.
    QStringList suggestedValues(QStringView property) const;

private:
    WebDataFile m_file;
};

// Loads the style file of a version from the web data folder.
StyleFile LoadStyleFile(const QString &webFolder, const QString &version);

} // namespace korvane
