#include "core/settings/settings_model.h"

#include "core/errors/errors.h"
#include "core/ini/ini_file.h"
#include "core/settings/scheme_file.h"
#include "core/settings/scheme_rows.h"
#include "core/settings/settings_keys.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

namespace {

const QString kHlavne = QStringLiteral("Hlavne");
const QString kProgram = QStringLiteral("Program");

// a * b / c rounded half away from zero, as font sizes and heights have always been converted.
// A hand-edited size far beyond any font is held at the largest value that can still be negated.
int mulDiv(int a, int b, int c)
{
    if (c == 0) {
        return 0;
    }
    constexpr double kLimit = std::numeric_limits<int>::max();
    return int(std::lround(std::clamp(double(a) * double(b) / double(c), -kLimit, kLimit)));
}

QString schemePath(const IniFile &ini, Highlighter language, SchemeSet set)
{
    return QFileInfo(ini.path()).dir().filePath(schemeFileName(language, set));
}

} // namespace

int WorkingFont::height() const
{
    return -mulDiv(size, pixelsPerInch, 72);
}

void WorkingFont::setHeight(int height)
{
    size = -mulDiv(height, 72, pixelsPerInch);
}

SchemeSet SettingsModel::chosenSchemeSet() const
{
    switch (cmbSadaFarieb) {
    case 1:
        return SchemeSet::Dark;
    case 2:
        return desktopDark ? SchemeSet::Dark : SchemeSet::Light;
    case 3:
        return SchemeSet::Classic;
    default:
        return SchemeSet::Light;
    }
}

ColorSchemes SettingsModel::schemesOf(SchemeSet set, const IniFile &ini) const
{
    if (set == schemesSet) {
        return schemes;
    }
    ColorSchemes out(set);
    for (const Highlighter language :
         {Highlighter::Html, Highlighter::Css, Highlighter::JavaScript, Highlighter::Php}) {
        LoadSchemeFile(*out.forLanguage(language), schemePath(ini, language, set));
    }
    return out;
}

bool SettingsModel::followChosenSchemeSet(const IniFile &ini)
{
    const SchemeSet set = chosenSchemeSet();
    if (set == schemesSet) {
        return false;
    }
    schemes = schemesOf(set, ini);
    schemesSet = set;
    return true;
}

void SettingsModel::loadWindowState(const IniFile &ini)
{
    const bool remember =
        ini.readBool(kHlavne, QStringLiteral("ZapamatatVelkost"), rbZapamatatVelkost);
    for (const SettingKey &key : settingKeys()) {
        if (key.pass == SettingPass::Window &&
            (remember || QLatin1String(key.section) != kProgram)) {
            readSetting(key, ini, *this);
        }
    }
    if (ini.readBool(kHlavne, QStringLiteral("VzdySpustatMaximalizovane"),
                     rbVzdySpustatMaximalizovane)) {
        windowState = WindowShowState::Maximized;
    }
}

void SettingsModel::load(const IniFile &ini)
{
    QStringList problems;
    for (const SettingKey &key : settingKeys()) {
        if (key.pass != SettingPass::Settings) {
            continue;
        }
        try {
            readSetting(key, ini, *this);
        } catch (const EConvertError &e) {
            problems.append(e.message());
        }
        if (key.scheme != Highlighter::None) {
            if (const SchemeSet set = chosenSchemeSet(); set != schemesSet) {
                // Another set: what its files do not say is its own built-in look.
                schemes = ColorSchemes(set);
                schemesSet = set;
            }
            LoadSchemeFile(*schemes.forLanguage(key.scheme),
                           schemePath(ini, key.scheme, schemesSet));
        }
    }
    if (!problems.isEmpty()) {
        throw EConvertError(problems.join(QStringLiteral("; ")));
    }
}

void SettingsModel::save(IniFile &ini)
{
    // The file is written at each scheme file and at the end, not once per value; a file that
    // cannot be written still fails before any scheme file is touched.
    IniFile::Batch batch(ini);
    for (const SettingKey &key : settingKeys()) {
        if (key.rule == SettingRule::Placement || key.rule == SettingRule::PlacementState) {
            // Only while the size is remembered, as the file now says; a maximised window keeps
            // the normal placement stored before, a minimised one writes nothing.
            const bool remember =
                ini.readBool(kHlavne, QStringLiteral("ZapamatatVelkost"), rbZapamatatVelkost);
            const bool written = windowState == WindowShowState::Normal ||
                                 (windowState == WindowShowState::Maximized &&
                                  key.rule == SettingRule::PlacementState);
            if (!remember || !written) {
                continue;
            }
        }
        writeSetting(key, ini, *this);
        if (key.scheme != Highlighter::None) {
            ColorScheme &scheme = *schemes.forLanguage(key.scheme);
            for (int row = 0; row < int(schemeRows(key.scheme).size()); ++row) {
                const TokenAttribute look = schemeRowLook(scheme, row);
                storeSchemeRow(scheme, row, look.foreground, look.background, look.style);
            }
            batch.commit();
            // Into the files of the set the schemes came from, whatever is chosen now.
            SaveSchemeFile(scheme, schemePath(ini, key.scheme, schemesSet));
        }
    }
    batch.commit();
}

FormChoice fileFormChoice(const SettingsModel &settings)
{
    return {settings.cmbKonceRiadkov == 1 ? LineEnd::CrLf : LineEnd::Lf,
            settings.cbMedzeryAkoTabulator, settings.cmbKonceRiadkov == 2};
}

} // namespace korvane
