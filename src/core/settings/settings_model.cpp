#include "core/settings/settings_model.h"

#include "core/ini/ini_file.h"
#include "core/settings/scheme_file.h"
#include "core/settings/scheme_rows.h"
#include "core/webdata/web_data_versions.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

namespace {

const QString kHlavne = QStringLiteral("Hlavne");
const QString kProgram = QStringLiteral("Program");
const QString kEditor = QStringLiteral("Editor");
const QString kZvyraznovanie = QStringLiteral("Zvyraznovanie");
const QString kOstatne = QStringLiteral("Ostatne");
const QString kPanelNastroje = QStringLiteral("PanelNastroje");

const QString kNormalne = QStringLiteral("Normalne");
const QString kMaximalizovane = QStringLiteral("Maximalizovane");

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

// Reading one section, each value defaulting to the field it goes into.
class SectionReader
{
public:
    SectionReader(const IniFile &ini, const QString &section)
        : m_ini(ini)
        , m_section(section)
    {}

    void read(const char *key, bool &field) const
    {
        field = m_ini.readBool(m_section, QLatin1String(key), field);
    }
    void read(const char *key, int &field) const
    {
        field = m_ini.readInteger(m_section, QLatin1String(key), field);
    }
    void read(const char *key, int &field, IntRange range) const
    {
        field = range.clamp(m_ini.readInteger(m_section, QLatin1String(key), field));
    }
    void read(const char *key, QString &field) const
    {
        field = m_ini.readString(m_section, QLatin1String(key), field);
    }
    void readColor(const char *key, ColorValue &field) const
    {
        field = TextToColor(m_ini.readString(m_section, QLatin1String(key), ColorToText(field)));
    }
    // One of a pair of option buttons: checking it unchecks its partner.
    void readOption(const char *key, bool &field, bool &partner) const
    {
        read(key, field);
        if (field) {
            partner = false;
        }
    }
    // An index into a list of `count` entries; one outside the list is ignored.
    void readIndex(const char *key, int &field, qsizetype count) const
    {
        const int v = m_ini.readInteger(m_section, QLatin1String(key), field);
        if (v >= 0 && v < count) {
            field = v;
        }
    }

private:
    const IniFile &m_ini;
    const QString &m_section;
};

class SectionWriter
{
public:
    SectionWriter(IniFile &ini, const QString &section)
        : m_ini(ini)
        , m_section(section)
    {}

    void write(const char *key, bool value) const
    {
        m_ini.writeBool(m_section, QLatin1String(key), value);
    }
    void write(const char *key, int value) const
    {
        m_ini.writeInteger(m_section, QLatin1String(key), value);
    }
    void write(const char *key, const QString &value) const
    {
        m_ini.writeString(m_section, QLatin1String(key), value);
    }
    void writeColor(const char *key, ColorValue value) const { write(key, ColorToText(value)); }

private:
    IniFile &m_ini;
    const QString &m_section;
};

struct FilterKey
{
    Highlighter language;
    const char *key;
    QString ExtensionFilters::*list;
};

constexpr FilterKey kFilterKeys[] = {
    {Highlighter::Html, "FilterHTML", &ExtensionFilters::html},
    {Highlighter::Css, "FilterCSS", &ExtensionFilters::css},
    {Highlighter::JavaScript, "FilterJavaScript", &ExtensionFilters::javaScript},
    {Highlighter::Php, "FilterPHP", &ExtensionFilters::php},
};

QString schemePath(const IniFile &ini, Highlighter language)
{
    return QFileInfo(ini.path()).dir().filePath(schemeFileName(language));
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

void SettingsModel::loadWindowState(const IniFile &ini)
{
    const SectionReader hlavne(ini, kHlavne);
    bool remember = rbZapamatatVelkost;
    hlavne.read("ZapamatatVelkost", remember);
    if (remember) {
        const SectionReader program(ini, kProgram);
        program.read("Sirka", windowWidth);
        program.read("Vyska", windowHeight);
        program.read("Vlavo", windowLeft);
        program.read("Hore", windowTop);
        const QString state = ini.readString(kProgram, QStringLiteral("StavOkna"), kNormalne);
        if (state == kNormalne) {
            windowState = WindowShowState::Normal;
        } else if (state == kMaximalizovane) {
            windowState = WindowShowState::Maximized;
        }
    }
    bool alwaysMaximized = rbVzdySpustatMaximalizovane;
    hlavne.read("VzdySpustatMaximalizovane", alwaysMaximized);
    if (alwaysMaximized) {
        windowState = WindowShowState::Maximized;
    }

    const SectionReader panel(ini, kPanelNastroje);
    panel.read("ZobrazitHlavnyPanel", mnHlavnyPanelSNastrojmi);
    panel.read("ZobrazitPravyPanel", mnPravyPanel);
    panel.readIndex("AktivnaStrana", pgcNastroje, kToolPageCount);
    panel.read("HladatRozlisVelkost", cbHladatRozlisVelkost);
    panel.read("HladatLenCeleSlova", cbHladatLenCeleSlova);
    panel.read("PotvrditNahradenie", cbPotvrditNahradenie);
    panel.readOption("HladatNadol", rbHladatNadol, rbHladatNahor);
    panel.readOption("HladatNahor", rbHladatNahor, rbHladatNadol);
    panel.readIndex("VerziaHTML", cmbHTMLVerzie, webDataVersionNames(WebDataKind::Html).size());
    panel.read("HTMLVelkePismena", cbHTMLVelkePismena);
    panel.readIndex("VerziaCSS", cmbCSSVerzie, webDataVersionNames(WebDataKind::Css).size());
    panel.readIndex("VerziaScriptov", cmbScriptyVerzie,
                    webDataVersionNames(WebDataKind::Script).size());
    panel.readIndex("VerziaPHP", cmbPHPVerzie, webDataVersionNames(WebDataKind::Php).size());
}

void SettingsModel::load(const IniFile &ini)
{
    lbxJazyky =
        ini.readString(kHlavne, QStringLiteral("JazykProgramu"), QStringLiteral("english.kvl"));
    const SectionReader hlavne(ini, kHlavne);
    hlavne.readOption("ZapamatatVelkost", rbZapamatatVelkost, rbVzdySpustatMaximalizovane);
    hlavne.readOption("VzdySpustatMaximalizovane", rbVzdySpustatMaximalizovane, rbZapamatatVelkost);

    const SectionReader editor(ini, kEditor);
    int charset = dlgFont.charset;
    editor.read("ZnakovaSada", charset);
    if (charset >= 0 && charset <= 255) {
        dlgFont.charset = charset;
    }
    int height = dlgFont.height();
    editor.read("VyskaPisma", height);
    dlgFont.setHeight(height);
    editor.read("NazovPisma", dlgFont.name);
    editor.read("VelkostPisma", dlgFont.size);

    editor.readColor("FarbaTextu", clbFarbaTextu);
    editor.readColor("FarbaPozadiaEditora", clbFarbaPozadiaEditora);
    editor.readColor("FarbaOznacenehoTextu", clbFarbaOznacenehoTextu);
    editor.readColor("FarbaPozadiaOznacenehoTextu", clbFarbaPozadiaOznacenehoTextu);
    editor.read("ViditelnyLavyOkraj", cbViditelnyLavyOkraj);
    editor.readColor("FarbaLavehoOkraja", clbFarbaLavehoOkraja);
    editor.readOption("NezobrazitCislaRiadkov", rbNezobrazitCislaRiadkov, rbZobrazitCislaRiadkov);
    editor.read("SirkaLavehoOkraja", sedSirkaLavehoOkraja, kGutterWidthRange);
    editor.readOption("ZobrazitCislaRiadkov", rbZobrazitCislaRiadkov, rbNezobrazitCislaRiadkov);
    editor.read("PocetCiselNaOkraji", sedPocetCislicNaOkraji, kLineNumberDigitsRange);
    editor.read("PrisposobitVelkostOkraja", cbPrisposobitVelkostOkraja);
    editor.read("ZacatNulou", cbZacatNulou);
    editor.read("ZobrazitZaciatocneNuly", cbZobrazitZaciatocneNuly);
    editor.read("ZnakyDoPravehoOkraja", sedZnakyDoPravehoOkraja, kRightEdgeRange);
    editor.readColor("FarbaPravehoOkraja", clbFarbaPravehoOkraja);
    editor.read("MedzeryMedziRiadkami", sedMedzeryMedziRiadkami, kLineSpacingRange);

    const SectionReader highlighting(ini, kZvyraznovanie);
    for (const FilterKey &f : kFilterKeys) {
        highlighting.read(f.key, filters.*f.list);
        LoadSchemeFile(*schemes.forLanguage(f.language), schemePath(ini, f.language));
    }

    const SectionReader other(ini, kOstatne);
    other.readColor("FarbaPozadiaOkna", clbFarbaPozadiaOkna);
    other.read("InternetExplorer", fneInternetExplorer);
    other.read("MozillaFirefox", fneMozillaFirefox);
    other.read("Opera", fneOpera);
    other.read("Netscape", fneNetscape);
}

void SettingsModel::save(IniFile &ini)
{
    // The file is written at each scheme file and at the end, not once per value; a file that
    // cannot be written still fails before any scheme file is touched.
    IniFile::Batch batch(ini);
    const SectionWriter hlavne(ini, kHlavne);
    if (!lbxJazyky.isEmpty()) {
        hlavne.write("JazykProgramu", lbxJazyky);
    }
    hlavne.write("ZapamatatVelkost", rbZapamatatVelkost);
    hlavne.write("VzdySpustatMaximalizovane", rbVzdySpustatMaximalizovane);

    if (ini.readBool(kHlavne, QStringLiteral("ZapamatatVelkost"), rbZapamatatVelkost)) {
        const SectionWriter program(ini, kProgram);
        if (windowState == WindowShowState::Normal) {
            program.write("StavOkna", kNormalne);
            program.write("Sirka", windowWidth);
            program.write("Vyska", windowHeight);
            program.write("Vlavo", windowLeft);
            program.write("Hore", windowTop);
        } else if (windowState == WindowShowState::Maximized) {
            program.write("StavOkna", kMaximalizovane);
        }
    }

    const SectionWriter editor(ini, kEditor);
    editor.write("ZnakovaSada", dlgFont.charset);
    editor.write("VyskaPisma", dlgFont.height());
    editor.write("NazovPisma", dlgFont.name);
    editor.write("VelkostPisma", dlgFont.size);
    editor.writeColor("FarbaTextu", clbFarbaTextu);
    editor.writeColor("FarbaPozadiaEditora", clbFarbaPozadiaEditora);
    editor.writeColor("FarbaOznacenehoTextu", clbFarbaOznacenehoTextu);
    editor.writeColor("FarbaPozadiaOznacenehoTextu", clbFarbaPozadiaOznacenehoTextu);
    editor.write("ViditelnyLavyOkraj", cbViditelnyLavyOkraj);
    editor.writeColor("FarbaLavehoOkraja", clbFarbaLavehoOkraja);
    editor.write("NezobrazitCislaRiadkov", rbNezobrazitCislaRiadkov);
    editor.write("SirkaLavehoOkraja", sedSirkaLavehoOkraja);
    editor.write("ZobrazitCislaRiadkov", rbZobrazitCislaRiadkov);
    editor.write("PocetCiselNaOkraji", sedPocetCislicNaOkraji);
    editor.write("PrisposobitVelkostOkraja", cbPrisposobitVelkostOkraja);
    editor.write("ZacatNulou", cbZacatNulou);
    editor.write("ZobrazitZaciatocneNuly", cbZobrazitZaciatocneNuly);
    editor.write("ZnakyDoPravehoOkraja", sedZnakyDoPravehoOkraja);
    editor.writeColor("FarbaPravehoOkraja", clbFarbaPravehoOkraja);
    editor.write("MedzeryMedziRiadkami", sedMedzeryMedziRiadkami);

    const SectionWriter highlighting(ini, kZvyraznovanie);
    for (const FilterKey &f : kFilterKeys) {
        const QString &list = filters.*f.list;
        highlighting.write(f.key, list.isEmpty() ? QStringLiteral(" ") : list);
        ColorScheme &scheme = *schemes.forLanguage(f.language);
        for (int row = 0; row < int(schemeRows(f.language).size()); ++row) {
            const TokenAttribute look = schemeRowLook(scheme, row);
            storeSchemeRow(scheme, row, look.foreground, look.background, look.style);
        }
        batch.commit();
        SaveSchemeFile(scheme, schemePath(ini, f.language));
    }

    const SectionWriter other(ini, kOstatne);
    other.writeColor("FarbaPozadiaOkna", clbFarbaPozadiaOkna);
    other.write("InternetExplorer", fneInternetExplorer);
    other.write("MozillaFirefox", fneMozillaFirefox);
    other.write("Opera", fneOpera);
    other.write("Netscape", fneNetscape);

    const SectionWriter panel(ini, kPanelNastroje);
    panel.write("ZobrazitHlavnyPanel", mnHlavnyPanelSNastrojmi);
    panel.write("ZobrazitPravyPanel", mnPravyPanel);
    panel.write("AktivnaStrana", pgcNastroje);
    panel.write("HladatRozlisVelkost", cbHladatRozlisVelkost);
    panel.write("HladatLenCeleSlova", cbHladatLenCeleSlova);
    panel.write("PotvrditNahradenie", cbPotvrditNahradenie);
    panel.write("HladatNadol", rbHladatNadol);
    panel.write("HladatNahor", rbHladatNahor);
    panel.write("VerziaHTML", cmbHTMLVerzie);
    panel.write("HTMLVelkePismena", cbHTMLVelkePismena);
    panel.write("VerziaCSS", cmbCSSVerzie);
    panel.write("VerziaScriptov", cmbScriptyVerzie);
    panel.write("VerziaPHP", cmbPHPVerzie);
    batch.commit();
}

} // namespace korvane
