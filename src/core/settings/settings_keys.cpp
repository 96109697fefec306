/*
 * Builds the table of every settings.ini key and moves single values between an IniFile and a
 * SettingsModel by that table. Each row pairs a section and key name with a kind, a pass, a rule
 * and a getter/setter pair. Most pairs are made by the field templates from member pointers; the
 * font height and the window state use hand-written converters. settingKeys() builds the table
 * once and hands out a span. The lookups and readSetting/writeSetting work on its rows, and their
 * order is the order values are read and written. readSetting applies the rules while reading
 * (clamping, ignoring, clearing a partner); writeSetting applies only the two empty-text rules.
 */
#include "core/settings/settings_keys.h"

#include "core/errors/errors.h"
#include "core/ini/ini_file.h"
#include "core/webdata/web_data_versions.h"

#include <type_traits>
#include <vector>

namespace korvane {

namespace {

// Makes the accessor pair for one direct member, e.g. field<&M::cbZalamovatRiadky>(). T is the
// member's type without const or reference. The setter takes exactly that alternative out of the
// variant, so a value of another alternative makes std::get throw std::bad_variant_access. Both
// lambdas capture nothing, so they convert to the plain function pointers of SettingField.
template<auto Member>
SettingField field()
{
    using T = std::remove_cvref_t<decltype(std::declval<SettingsModel &>().*Member)>;
    // The getter copies the member into the variant; a bool member becomes the bool alternative
    // and an int member the int alternative.
    return {[](const SettingsModel &m) { return SettingValue(m.*Member); },
            [](SettingsModel &m, const SettingValue &v) { m.*Member = std::get<T>(v); }};
}

// The same for a member of a member: .* binds left to right, so m.*Outer.*Inner is
// (m.*Outer).*Inner, e.g. dlgFont's charset or the html entry of filters.
template<auto Outer, auto Inner>
SettingField field()
{
    using T = std::remove_cvref_t<decltype(std::declval<SettingsModel &>().*Outer.*Inner)>;
    return {[](const SettingsModel &m) { return SettingValue(m.*Outer.*Inner); },
            [](SettingsModel &m, const SettingValue &v) { m.*Outer.*Inner = std::get<T>(v); }};
}

// The height is kept as the size it stands for.
SettingField fontHeight()
{
    // Goes through WorkingFont's conversion at its pixelsPerInch. At 96 and size 10 the getter
    // gives -13 (10 * 96 / 72 = 13.33, rounded, negated). Setting -13 gives back size 10 (-13 * 72
    // / 96 = -9.75, rounded away from zero to -10, negated).
    return {[](const SettingsModel &m) { return SettingValue(m.dlgFont.height()); },
            [](SettingsModel &m, const SettingValue &v) { m.dlgFont.setHeight(std::get<int>(v)); }};
}

// "Normalne" and "Maximalizovane"; any other text leaves the state as it is.
SettingField windowState()
{
    // A minimised window is written as an empty text. save() skips both placement rules in that
    // state, so the empty text does not reach the file through it.
    return {[](const SettingsModel &m) {
                switch (m.windowState) {
                case WindowShowState::Normal:
                    return SettingValue(QStringLiteral("Normalne"));
                case WindowShowState::Maximized:
                    return SettingValue(QStringLiteral("Maximalizovane"));
                case WindowShowState::Minimized:
                    break;
                }
                return SettingValue(QString());
            },
            [](SettingsModel &m, const SettingValue &v) {
                // The reference points into v, which outlives this lambda's use of it; a value
                // that is not a QString throws before anything changes.
                const QString &text = std::get<QString>(v);
                if (text == QLatin1String("Normalne")) {
                    m.windowState = WindowShowState::Normal;
                } else if (text == QLatin1String("Maximalizovane")) {
                    m.windowState = WindowShowState::Maximized;
                }
            }};
}

// The last valid index of that kind's version list: 5 names give {0, 4}. An empty list gives {0,
// -1}, for which clamp changes every value, so an InRangeOnly key with it is always ignored.
IntRange versionRange(WebDataKind kind)
{
    // The list size is taken as it is when the table is first built, because settingKeys() calls
    // makeKeys() only once.
    return {0, int(webDataVersionNames(kind).size()) - 1};
}

// Row order matters beyond the file's layout. Each row is read with the value the earlier rows
// left in the model as its default, and an Option row read as set clears its partner. So when both
// ZapamatatVelkost and VzdySpustatMaximalizovane read 1, the later row wins and the earlier one
// ends false.
std::vector<SettingKey> makeKeys()
{
    using K = SettingKind;
    using R = SettingRule;
    // Window rows are read only by loadWindowState and Settings rows only by load; save writes
    // both.
    constexpr auto W = SettingPass::Window;
    constexpr auto S = SettingPass::Settings;
    using M = SettingsModel;
    // Shared by every row of a section. They reach the file through QLatin1String, so they must
    // stay Latin-1 text.
    const char *hlavne = "Hlavne";
    const char *program = "Program";
    const char *editor = "Editor";
    const char *zvyraznovanie = "Zvyraznovanie";
    const char *ostatne = "Ostatne";
    const char *panel = "PanelNastroje";
    // clang-format off
    return {
        {.section = hlavne, .key = "JazykProgramu", .field = "lbxJazyky", .kind = K::Text, .pass = S,
         .rule = R::SkipWhenEmpty, .access = field<&M::lbxJazyky>()},
        {.section = hlavne, .key = "ZapamatatVelkost", .field = "rbZapamatatVelkost", .kind = K::Boolean,
         .pass = S, .rule = R::Option, .access = field<&M::rbZapamatatVelkost>(),
         .partner = "VzdySpustatMaximalizovane"},
        {.section = hlavne, .key = "VzdySpustatMaximalizovane", .field = "rbVzdySpustatMaximalizovane",
         .kind = K::Boolean, .pass = S, .rule = R::Option,
         .access = field<&M::rbVzdySpustatMaximalizovane>(), .partner = "ZapamatatVelkost"},
        {.section = hlavne, .key = "ObnovitRelaciu", .field = "cbObnovitRelaciu", .kind = K::Boolean,
         .pass = S, .rule = R::Plain, .access = field<&M::cbObnovitRelaciu>()},
        {.section = hlavne, .key = "PoslednyPriecinok", .field = "lastFileFolder", .kind = K::Text,
         .pass = W, .rule = R::Plain, .access = field<&M::lastFileFolder>()},

        {.section = program, .key = "StavOkna", .field = "windowState", .kind = K::Text, .pass = W,
         .rule = R::PlacementState, .access = windowState(), .fixedDefault = "Normalne"},
        {.section = program, .key = "Sirka", .field = "windowWidth", .kind = K::Integer, .pass = W,
         .rule = R::Placement, .access = field<&M::windowWidth>()},
        {.section = program, .key = "Vyska", .field = "windowHeight", .kind = K::Integer, .pass = W,
         .rule = R::Placement, .access = field<&M::windowHeight>()},
        {.section = program, .key = "Vlavo", .field = "windowLeft", .kind = K::Integer, .pass = W,
         .rule = R::Placement, .access = field<&M::windowLeft>()},
        {.section = program, .key = "Hore", .field = "windowTop", .kind = K::Integer, .pass = W,
         .rule = R::Placement, .access = field<&M::windowTop>()},

        // The font: its size is read last and decides over the height.
        {.section = editor, .key = "ZnakovaSada", .field = "dlgFont", .kind = K::Integer, .pass = S,
         .rule = R::InRangeOnly, .access = field<&M::dlgFont, &WorkingFont::charset>(),
         .range = kCharsetRange},
        {.section = editor, .key = "VyskaPisma", .field = "dlgFont", .kind = K::Integer, .pass = S,
         .rule = R::Plain, .access = fontHeight()},
        {.section = editor, .key = "NazovPisma", .field = "dlgFont", .kind = K::Text, .pass = S,
         .rule = R::Plain, .access = field<&M::dlgFont, &WorkingFont::name>()},
        {.section = editor, .key = "VelkostPisma", .field = "dlgFont", .kind = K::Integer, .pass = S,
         .rule = R::Plain, .access = field<&M::dlgFont, &WorkingFont::size>()},
        {.section = editor, .key = "FarbaTextu", .field = "clbFarbaTextu", .kind = K::Color, .pass = S,
         .rule = R::Plain, .access = field<&M::clbFarbaTextu>()},
        {.section = editor, .key = "FarbaPozadiaEditora", .field = "clbFarbaPozadiaEditora",
         .kind = K::Color, .pass = S, .rule = R::Plain, .access = field<&M::clbFarbaPozadiaEditora>()},
        {.section = editor, .key = "FarbaOznacenehoTextu", .field = "clbFarbaOznacenehoTextu",
         .kind = K::Color, .pass = S, .rule = R::Plain, .access = field<&M::clbFarbaOznacenehoTextu>()},
        {.section = editor, .key = "FarbaPozadiaOznacenehoTextu",
         .field = "clbFarbaPozadiaOznacenehoTextu", .kind = K::Color, .pass = S, .rule = R::Plain,
         .access = field<&M::clbFarbaPozadiaOznacenehoTextu>()},
        {.section = editor, .key = "ViditelnyLavyOkraj", .field = "cbViditelnyLavyOkraj",
         .kind = K::Boolean, .pass = S, .rule = R::Plain, .access = field<&M::cbViditelnyLavyOkraj>()},
        {.section = editor, .key = "FarbaLavehoOkraja", .field = "clbFarbaLavehoOkraja",
         .kind = K::Color, .pass = S, .rule = R::Plain, .access = field<&M::clbFarbaLavehoOkraja>()},
        {.section = editor, .key = "NezobrazitCislaRiadkov", .field = "rbNezobrazitCislaRiadkov",
         .kind = K::Boolean, .pass = S, .rule = R::Option,
         .access = field<&M::rbNezobrazitCislaRiadkov>(), .partner = "ZobrazitCislaRiadkov"},
        {.section = editor, .key = "SirkaLavehoOkraja", .field = "sedSirkaLavehoOkraja",
         .kind = K::Integer, .pass = S, .rule = R::Clamped, .access = field<&M::sedSirkaLavehoOkraja>(),
         .range = kGutterWidthRange},
        {.section = editor, .key = "ZobrazitCislaRiadkov", .field = "rbZobrazitCislaRiadkov",
         .kind = K::Boolean, .pass = S, .rule = R::Option,
         .access = field<&M::rbZobrazitCislaRiadkov>(), .partner = "NezobrazitCislaRiadkov"},
        {.section = editor, .key = "PocetCiselNaOkraji", .field = "sedPocetCislicNaOkraji",
         .kind = K::Integer, .pass = S, .rule = R::Clamped,
         .access = field<&M::sedPocetCislicNaOkraji>(), .range = kLineNumberDigitsRange},
        {.section = editor, .key = "PrisposobitVelkostOkraja", .field = "cbPrisposobitVelkostOkraja",
         .kind = K::Boolean, .pass = S, .rule = R::Plain,
         .access = field<&M::cbPrisposobitVelkostOkraja>()},
        {.section = editor, .key = "ZacatNulou", .field = "cbZacatNulou", .kind = K::Boolean, .pass = S,
         .rule = R::Plain, .access = field<&M::cbZacatNulou>()},
        {.section = editor, .key = "ZobrazitZaciatocneNuly", .field = "cbZobrazitZaciatocneNuly",
         .kind = K::Boolean, .pass = S, .rule = R::Plain,
         .access = field<&M::cbZobrazitZaciatocneNuly>()},
        {.section = editor, .key = "ZnakyDoPravehoOkraja", .field = "sedZnakyDoPravehoOkraja",
         .kind = K::Integer, .pass = S, .rule = R::Clamped,
         .access = field<&M::sedZnakyDoPravehoOkraja>(), .range = kRightEdgeRange},
        {.section = editor, .key = "FarbaPravehoOkraja", .field = "clbFarbaPravehoOkraja",
         .kind = K::Color, .pass = S, .rule = R::Plain, .access = field<&M::clbFarbaPravehoOkraja>()},
        {.section = editor, .key = "MedzeryMedziRiadkami", .field = "sedMedzeryMedziRiadkami",
         .kind = K::Integer, .pass = S, .rule = R::Clamped,
         .access = field<&M::sedMedzeryMedziRiadkami>(), .range = kLineSpacingRange},
        {.section = editor, .key = "ZalamovatRiadky", .field = "cbZalamovatRiadky", .kind = K::Boolean,
         .pass = S, .rule = R::Plain, .access = field<&M::cbZalamovatRiadky>()},
        {.section = editor, .key = "ZobrazitMedzery", .field = "cbZobrazitMedzery", .kind = K::Boolean,
         .pass = S, .rule = R::Plain, .access = field<&M::cbZobrazitMedzery>()},
        {.section = editor, .key = "ZobrazitKonceRiadkov", .field = "cbZobrazitKonceRiadkov", .kind = K::Boolean,
         .pass = S, .rule = R::Plain, .access = field<&M::cbZobrazitKonceRiadkov>()},
        {.section = editor, .key = "OkrajSkladania", .field = "cbOkrajSkladania", .kind = K::Boolean,
         .pass = S, .rule = R::Plain, .access = field<&M::cbOkrajSkladania>()},
        {.section = editor, .key = "UzatvaratTagy", .field = "cbUzatvaratTagy", .kind = K::Boolean,
         .pass = S, .rule = R::Plain, .access = field<&M::cbUzatvaratTagy>()},
        {.section = editor, .key = "DoplnatPriPisani", .field = "cbDoplnatPriPisani",
         .kind = K::Boolean, .pass = S, .rule = R::Plain, .access = field<&M::cbDoplnatPriPisani>()},

        // Before the scheme files: it says which files they are.
        {.section = zvyraznovanie, .key = "SadaFarieb", .field = "cmbSadaFarieb", .kind = K::Integer,
         .pass = S, .rule = R::InRangeOnly, .access = field<&M::cmbSadaFarieb>(),
         .range = kSchemeSetChoiceRange},
        // Each extension list is followed by its scheme file.
        {.section = zvyraznovanie, .key = "FilterHTML", .field = "edtFilterHTML", .kind = K::Text,
         .pass = S, .rule = R::KeepWhenEmpty, .access = field<&M::filters, &ExtensionFilters::html>(),
         .scheme = Highlighter::Html},
        {.section = zvyraznovanie, .key = "FilterCSS", .field = "edtFilterCSS", .kind = K::Text,
         .pass = S, .rule = R::KeepWhenEmpty, .access = field<&M::filters, &ExtensionFilters::css>(),
         .scheme = Highlighter::Css},
        {.section = zvyraznovanie, .key = "FilterJavaScript", .field = "edtFilterJavaScript",
         .kind = K::Text, .pass = S, .rule = R::KeepWhenEmpty,
         .access = field<&M::filters, &ExtensionFilters::javaScript>(),
         .scheme = Highlighter::JavaScript},
        {.section = zvyraznovanie, .key = "FilterPHP", .field = "edtFilterPHP", .kind = K::Text,
         .pass = S, .rule = R::KeepWhenEmpty, .access = field<&M::filters, &ExtensionFilters::php>(),
         .scheme = Highlighter::Php},

        {.section = ostatne, .key = "FarbaPozadiaOkna", .field = "clbFarbaPozadiaOkna",
         .kind = K::Color, .pass = S, .rule = R::Plain, .access = field<&M::clbFarbaPozadiaOkna>()},
        {.section = ostatne, .key = "InternetExplorer", .field = "fneInternetExplorer",
         .kind = K::Text, .pass = S, .rule = R::Plain, .access = field<&M::fneInternetExplorer>()},
        {.section = ostatne, .key = "MozillaFirefox", .field = "fneMozillaFirefox", .kind = K::Text,
         .pass = S, .rule = R::Plain, .access = field<&M::fneMozillaFirefox>()},
        {.section = ostatne, .key = "Opera", .field = "fneOpera", .kind = K::Text, .pass = S,
         .rule = R::Plain, .access = field<&M::fneOpera>()},
        {.section = ostatne, .key = "Netscape", .field = "fneNetscape", .kind = K::Text, .pass = S,
         .rule = R::Plain, .access = field<&M::fneNetscape>()},
        {.section = ostatne, .key = "KonceRiadkov", .field = "cmbKonceRiadkov", .kind = K::Integer,
         .pass = S, .rule = R::InRangeOnly, .access = field<&M::cmbKonceRiadkov>(),
         .range = kLineEndChoiceRange},
        {.section = ostatne, .key = "MedzeryAkoTabulator", .field = "cbMedzeryAkoTabulator",
         .kind = K::Boolean, .pass = S, .rule = R::Plain, .access = field<&M::cbMedzeryAkoTabulator>()},

        {.section = panel, .key = "ZobrazitHlavnyPanel", .field = "mnHlavnyPanelSNastrojmi",
         .kind = K::Boolean, .pass = W, .rule = R::Plain, .access = field<&M::mnHlavnyPanelSNastrojmi>()},
        {.section = panel, .key = "ZobrazitPravyPanel", .field = "mnPravyPanel", .kind = K::Boolean,
         .pass = W, .rule = R::Plain, .access = field<&M::mnPravyPanel>()},
        {.section = panel, .key = "SirkaPravehoPanelu", .field = "toolPanelWidth", .kind = K::Integer,
         .pass = W, .rule = R::Plain, .access = field<&M::toolPanelWidth>()},
        {.section = panel, .key = "AktivnaStrana", .field = "pgcNastroje", .kind = K::Integer,
         .pass = W, .rule = R::InRangeOnly, .access = field<&M::pgcNastroje>(),
         .range = {0, kToolPageCount - 1}},
        {.section = panel, .key = "HladatRozlisVelkost", .field = "cbHladatRozlisVelkost",
         .kind = K::Boolean, .pass = W, .rule = R::Plain, .access = field<&M::cbHladatRozlisVelkost>()},
        {.section = panel, .key = "HladatLenCeleSlova", .field = "cbHladatLenCeleSlova",
         .kind = K::Boolean, .pass = W, .rule = R::Plain, .access = field<&M::cbHladatLenCeleSlova>()},
        {.section = panel, .key = "PotvrditNahradenie", .field = "cbPotvrditNahradenie",
         .kind = K::Boolean, .pass = W, .rule = R::Plain, .access = field<&M::cbPotvrditNahradenie>()},
        {.section = panel, .key = "HladatNadol", .field = "rbHladatNadol", .kind = K::Boolean,
         .pass = W, .rule = R::Option, .access = field<&M::rbHladatNadol>(), .partner = "HladatNahor"},
        {.section = panel, .key = "HladatNahor", .field = "rbHladatNahor", .kind = K::Boolean,
         .pass = W, .rule = R::Option, .access = field<&M::rbHladatNahor>(), .partner = "HladatNadol"},
        {.section = panel, .key = "VerziaHTML", .field = "cmbHTMLVerzie", .kind = K::Integer,
         .pass = W, .rule = R::InRangeOnly, .access = field<&M::cmbHTMLVerzie>(),
         .range = versionRange(WebDataKind::Html)},
        {.section = panel, .key = "HTMLVelkePismena", .field = "cbHTMLVelkePismena",
         .kind = K::Boolean, .pass = W, .rule = R::Plain, .access = field<&M::cbHTMLVelkePismena>()},
        {.section = panel, .key = "VerziaCSS", .field = "cmbCSSVerzie", .kind = K::Integer, .pass = W,
         .rule = R::InRangeOnly, .access = field<&M::cmbCSSVerzie>(),
         .range = versionRange(WebDataKind::Css)},
        {.section = panel, .key = "VerziaScriptov", .field = "cmbScriptyVerzie", .kind = K::Integer,
         .pass = W, .rule = R::InRangeOnly, .access = field<&M::cmbScriptyVerzie>(),
         .range = versionRange(WebDataKind::Script)},
        {.section = panel, .key = "VerziaPHP", .field = "cmbPHPVerzie", .kind = K::Integer, .pass = W,
         .rule = R::InRangeOnly, .access = field<&M::cmbPHPVerzie>(),
         .range = versionRange(WebDataKind::Php)},
    };
    // clang-format on
}

// Converted on each call; the table keeps only the char pointers.
QString sectionOf(const SettingKey &key)
{
    return QLatin1String(key.section);
}

QString nameOf(const SettingKey &key)
{
    return QLatin1String(key.key);
}

} // namespace

// Built on the first call, after which the span and every pointer handed out by the find functions
// point into a vector that lives until the program ends.
std::span<const SettingKey> settingKeys()
{
    // A function-local static is initialised once, even with concurrent first calls.
    static const std::vector<SettingKey> keys = makeKeys();
    return keys;
}

// A linear scan over all rows; the first row that matches wins. Both names compare
// case-insensitively, so "editor" and "ZNAKOVASADA" find the ZnakovaSada row.
const SettingKey *findSettingKey(const QString &section, const QString &key)
{
    // The loop variable is a reference into the static vector, so &k stays valid after the return.
    for (const SettingKey &k : settingKeys()) {
        if (section.compare(QLatin1String(k.section), Qt::CaseInsensitive) == 0 &&
            key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0) {
            return &k;
        }
    }
    return nullptr;
}

// Unlike findSettingKey, this compares case-sensitively. Because the four font rows share
// "dlgFont", looking that name up returns the first of them, ZnakovaSada.
const SettingKey *findSettingField(const QString &field)
{
    for (const SettingKey &k : settingKeys()) {
        if (field == QLatin1String(k.field)) {
            return &k;
        }
    }
    return nullptr;
}

// Every branch reads with the field's present value (or the row's fixedDefault) as the default, so
// a key missing from the file leaves the field as it is. Only the Color branch can throw.
void readSetting(const SettingKey &key, const IniFile &ini, SettingsModel &model)
{
    const QString section = sectionOf(key);
    const QString name = nameOf(key);
    // Read before anything is set; for a Boolean that is a partner, the default is therefore what
    // an earlier Option row may already have cleared.
    const SettingValue current = key.access.get(model);
    switch (key.kind) {
    case SettingKind::Boolean: {
        const bool value = ini.readBool(section, name, std::get<bool>(current));
        key.access.set(model, value);
        // Only a value read as true touches the partner, and only to clear it. A false value never
        // sets the partner, so two buttons read as 0 both stay false.
        if (key.rule == SettingRule::Option && value) {
            // The lookup result is used without a check, so every Option row's partner must name a
            // row of the same section in the table.
            findSettingKey(section, QString::fromLatin1(key.partner))->access.set(model, false);
        }
        return;
    }
    case SettingKind::Integer: {
        int value = ini.readInteger(section, name, std::get<int>(current));
        // Clamped: a value of 12 for PocetCiselNaOkraji with range {2, 9} is stored as 9.
        if (key.rule == SettingRule::Clamped) {
            value = key.range.clamp(value);
        } else if (key.rule == SettingRule::InRangeOnly && key.range.clamp(value) != value) {
            return;
        }
        key.access.set(model, value);
        return;
    }
    case SettingKind::Color: {
        // The default goes through ColorToText so a missing key converts back to the same colour.
        // The int alternative is the one colour fields are held in.
        const QString text = ini.readString(section, name, ColorToText(std::get<int>(current)));
        ColorValue color = 0;
        try {
            // Converted before the setter runs, so a failure leaves the field untouched.
            color = TextToColor(text);
        } catch (const EConvertError &e) {
            // Rethrown with the key's place appended, as "message ([Editor] FarbaTextu)", so that
            // load() can collect one message per bad key.
            throw EConvertError(QStringLiteral("%1 ([%2] %3)").arg(e.message(), section, name));
        }
        key.access.set(model, color);
        return;
    }
    case SettingKind::Text: {
        // Only StavOkna has a fixed default ("Normalne"). A file without that key therefore sets
        // the Normal state even when the model held Maximized, instead of keeping the current
        // value.
        const QString fallback =
            key.fixedDefault ? QString::fromUtf8(key.fixedDefault) : std::get<QString>(current);
        // Through the row's setter, so for StavOkna any text other than its two words leaves the
        // state unchanged.
        key.access.set(model, ini.readString(section, name, fallback));
        return;
    }
    }
}

// Writes every row it is given, whatever its rule; the placement rows are filtered out by save()
// before this call.
void writeSetting(const SettingKey &key, IniFile &ini, const SettingsModel &model)
{
    const QString section = sectionOf(key);
    const QString name = nameOf(key);
    // A copy taken through the getter, so derived values such as the font height are written as
    // computed now.
    const SettingValue value = key.access.get(model);
    switch (key.kind) {
    case SettingKind::Boolean:
        ini.writeBool(section, name, std::get<bool>(value));
        return;
    case SettingKind::Integer:
        ini.writeInteger(section, name, std::get<int>(value));
        return;
    case SettingKind::Color:
        // Colours are stored as the text that readSetting's TextToColor reads back.
        ini.writeString(section, name, ColorToText(std::get<int>(value)));
        return;
    case SettingKind::Text: {
        const QString &text = std::get<QString>(value);
        // Only JazykProgramu has this rule: with no language chosen the file keeps whatever line
        // it had, and the next read takes that line back.
        if (text.isEmpty() && key.rule == SettingRule::SkipWhenEmpty) {
            return;
        }
        // Plain text, including an empty one, is written as it stands; only KeepWhenEmpty replaces
        // an empty text with a single blank.
        ini.writeString(
            section, name,
            text.isEmpty() && key.rule == SettingRule::KeepWhenEmpty ? QStringLiteral(" ") : text);
        return;
    }
    }
}

} // namespace korvane
