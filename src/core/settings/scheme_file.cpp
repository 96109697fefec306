/*
 * Saves and loads a ColorScheme as an INI file with one section per token attribute, and builds
 * the file name for each language and set. Both directions walk the scheme's own attribute list,
 * so the sections handled are exactly the attributes the scheme has.
 */
#include "core/settings/scheme_file.h"

#include "core/ini/ini_file.h"

namespace korvane {

namespace {

const QString kBackground = QStringLiteral("Background");
const QString kForeground = QStringLiteral("Foreground");
const QString kStyle = QStringLiteral("Style");

} // namespace

bool SaveSchemeFile(const ColorScheme &scheme, const QString &path)
{
    IniFile ini(path);
    // All three keys of every attribute go through one batch that ends at commit(); the only
    // return is true.
    IniFile::Batch batch(ini);
    for (const TokenAttribute &a : scheme.attributes()) {
        const QString section = a.name();
        ini.writeInteger(section, kBackground, a.background);
        ini.writeInteger(section, kForeground, a.foreground);
        // Only the four style bits are written.
        ini.writeInteger(section, kStyle, a.style & kAllStyleBits);
    }
    batch.commit();
    return true;
}

bool LoadSchemeFile(ColorScheme &scheme, const QString &path)
{
    const IniFile ini(path);
    for (TokenAttribute &a : scheme.attributes()) {
        const QString section = a.name();
        // An empty section stops the read, but attributes already read keep their new values. An
        // HTML file lacking "Comment" still updates "Asp" and then returns false.
        if (ini.entries(section).isEmpty()) {
            return false;
        }
        // Checking for the key first keeps an absent key from replacing the property with the read
        // default.
        if (ini.valueExists(section, kBackground)) {
            a.background = ini.readInteger(section, kBackground, colors::clWindow);
        }
        if (ini.valueExists(section, kForeground)) {
            a.foreground = ini.readInteger(section, kForeground, colors::clWindowText);
        }
        if (ini.valueExists(section, kStyle)) {
            a.style = ini.readInteger(section, kStyle, 0) & kAllStyleBits;
        }
    }
    return true;
}

QString schemeFileName(Highlighter language, SchemeSet set)
{
    QString name;
    switch (language) {
    case Highlighter::Html:
        name = QStringLiteral("html");
        break;
    case Highlighter::Css:
        name = QStringLiteral("css");
        break;
    case Highlighter::JavaScript:
        name = QStringLiteral("javascript");
        break;
    case Highlighter::Php:
        name = QStringLiteral("php");
        break;
    case Highlighter::None:
        return {};
    }
    // The light set keeps the files' first names, so the files a user has are that set's.
    const QString suffix = set == SchemeSet::Dark      ? QStringLiteral("-dark")
                           : set == SchemeSet::Classic ? QStringLiteral("-classic")
                                                       : QString();
    // For example, JavaScript in the dark set gives "javascript-dark.kvh".
    return name + suffix + QStringLiteral(".kvh");
}

} // namespace korvane
