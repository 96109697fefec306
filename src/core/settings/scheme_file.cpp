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
    IniFile::Batch batch(ini);
    for (const TokenAttribute &a : scheme.attributes()) {
        const QString section = a.name();
        ini.writeInteger(section, kBackground, a.background);
        ini.writeInteger(section, kForeground, a.foreground);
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
        if (ini.entries(section).isEmpty()) {
            return false;
        }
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

QString schemeFileName(Highlighter language)
{
    switch (language) {
    case Highlighter::Html:
        return QStringLiteral("html.kvh");
    case Highlighter::Css:
        return QStringLiteral("css.kvh");
    case Highlighter::JavaScript:
        return QStringLiteral("javascript.kvh");
    case Highlighter::Php:
        return QStringLiteral("php.kvh");
    case Highlighter::None:
        break;
    }
    return {};
}

} // namespace korvane
