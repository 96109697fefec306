/*
 * Tests how SettingsModel writes its fields to an IniFile in a temporary folder and reads them
 * back. The cases cover the exact layout of a first save and its four scheme files, a full round
 * trip, and the rule each key applies to hand-edited text. They also check the key table's
 * consistency, the window-geometry pass, write failures, random garbage files, and switching
 * between the light, dark, desktop-following and classic scheme sets. Files are placed with put()
 * and checked with onDisk() or a fresh IniFile. Where the window state matters, loadWindowState
 * runs before load, as at start-up.
 */
#include "core/errors/errors.h"
#include "core/ini/ini_file.h"
#include "core/settings/scheme_file.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_model.h"

#include "support/param_name.h"
#include "support/printers.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <random>

using namespace korvane;

namespace {

using SettingsFolder = korvane::testing_support::TempFolder;

// Gives each test its own temporary folder, reached through path, put and onDisk.
class Settings : public SettingsFolder, public testing::Test
{};

// Expected texts are typed with \n but the saved file uses \r\n, so every newline is doubled up:
// "a\nb\n" becomes "a\r\nb\r\n".
QByteArray crlf(const char *text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

TEST_F(Settings, TheFirstSaveWritesEveryKeyAndTheFourSchemeFiles)
{
    // The geometry is set before load to show that a load finding no file leaves these fields
    // alone as well.
    SettingsModel model;
    model.windowWidth = 800;
    model.windowHeight = 600;
    model.windowLeft = 10;
    model.windowTop = 20;
    IniFile ini(path());
    model.load(ini); // nothing there yet: every field keeps its first-start value
    // The lambda builds a default model with only the same four geometry fields set, so any other
    // field that load changed would show.
    EXPECT_EQ(model, [] {
        SettingsModel m;
        m.windowWidth = 800;
        m.windowHeight = 600;
        m.windowLeft = 10;
        m.windowTop = 20;
        return m;
    }());
    model.save(ini);
    // The whole file is compared byte for byte, so a new key, a reordered section or a changed
    // default fails here; [Program] holds geometry because the default model remembers the size in
    // the normal state.
    EXPECT_EQ(onDisk(), crlf("[Hlavne]\n"
                             "JazykProgramu=english.kvl\n"
                             "ZapamatatVelkost=1\n"
                             "VzdySpustatMaximalizovane=0\n"
                             "ObnovitRelaciu=1\n"
                             "\n"
                             "[Program]\n"
                             "StavOkna=Normalne\n"
                             "Sirka=800\n"
                             "Vyska=600\n"
                             "Vlavo=10\n"
                             "Hore=20\n"
                             "\n"
                             "[Editor]\n"
                             "ZnakovaSada=1\n"
                             "VyskaPisma=0\n"
                             "NazovPisma=default\n"
                             "VelkostPisma=0\n"
                             "FarbaTextu=clBtnText\n"
                             "FarbaPozadiaEditora=clWindow\n"
                             "FarbaOznacenehoTextu=clHighlightText\n"
                             "FarbaPozadiaOznacenehoTextu=clHighlight\n"
                             "ViditelnyLavyOkraj=1\n"
                             "FarbaLavehoOkraja=clBtnFace\n"
                             "NezobrazitCislaRiadkov=0\n"
                             "SirkaLavehoOkraja=50\n"
                             "ZobrazitCislaRiadkov=1\n"
                             "PocetCiselNaOkraji=3\n"
                             "PrisposobitVelkostOkraja=1\n"
                             "ZacatNulou=0\n"
                             "ZobrazitZaciatocneNuly=0\n"
                             "ZnakyDoPravehoOkraja=80\n"
                             "FarbaPravehoOkraja=clSilver\n"
                             "MedzeryMedziRiadkami=0\n"
                             "ZalamovatRiadky=0\n"
                             "ZobrazitMedzery=0\n"
                             "ZobrazitKonceRiadkov=0\n"
                             "OkrajSkladania=1\n"
                             "UzatvaratTagy=1\n"
                             "DoplnatPriPisani=1\n"
                             "\n"
                             "[Zvyraznovanie]\n"
                             "SadaFarieb=0\n"
                             "FilterHTML=htm;html\n"
                             "FilterCSS=css\n"
                             "FilterJavaScript=js;jsp\n"
                             "FilterPHP=php;php3;php4;phtml\n"
                             "\n"
                             "[Ostatne]\n"
                             "FarbaPozadiaOkna=clBtnFace\n"
                             "InternetExplorer=C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE\n"
                             "KonceRiadkov=0\n"
                             "MedzeryAkoTabulator=0\n"
                             "\n"
                             "[PanelNastroje]\n"
                             "ZobrazitHlavnyPanel=1\n"
                             "ZobrazitPravyPanel=1\n"
                             "SirkaPravehoPanelu=250\n"
                             "AktivnaStrana=0\n"
                             "HladatRozlisVelkost=0\n"
                             "HladatLenCeleSlova=0\n"
                             "PotvrditNahradenie=1\n"
                             "HladatNadol=1\n"
                             "HladatNahor=0\n"
                             "VerziaHTML=4\n"
                             "HTMLVelkePismena=0\n"
                             "VerziaCSS=2\n"
                             "VerziaScriptov=1\n"
                             "VerziaPHP=2\n"));
    // Each language's scheme file must hold one section per built-in attribute, named and ordered
    // as the built-in scheme lists them.
    for (const Highlighter language :
         {Highlighter::Html, Highlighter::Css, Highlighter::JavaScript, Highlighter::Php}) {
        const IniFile scheme(path(schemeFileName(language)));
        QStringList expected;
        const ColorScheme builtIn(language);
        for (const TokenAttribute &a : builtIn.attributes()) {
            expected.append(a.name());
        }
        EXPECT_EQ(scheme.sections(), expected) << schemeFileName(language).toStdString();
    }
}

// Nearly every field is moved off its default, including negative and system colours, clNone, a
// non-ASCII path and edited schemes of all four languages, so any field that save skips or load
// misreads makes the two models differ.
TEST_F(Settings, EveryValueComesBackFromTheFiles)
{
    SettingsModel model;
    model.lbxJazyky = "slovensky.kvl";
    model.rbZapamatatVelkost = true;
    model.windowWidth = 1024;
    model.windowHeight = 700;
    model.windowLeft = -4;
    model.windowTop = 33;
    model.dlgFont = {238, "DejaVu Sans Mono", 12, 96};
    model.clbFarbaTextu = 0x000080FF;
    model.clbFarbaPozadiaEditora = -42;
    model.clbFarbaOznacenehoTextu = colors::clYellow;
    model.clbFarbaPozadiaOznacenehoTextu = colors::clNone;
    model.cbViditelnyLavyOkraj = false;
    model.clbFarbaLavehoOkraja = colors::clDefault;
    model.rbNezobrazitCislaRiadkov = true;
    model.rbZobrazitCislaRiadkov = false;
    model.sedSirkaLavehoOkraja = 1000;
    model.sedPocetCislicNaOkraji = 9;
    model.cbPrisposobitVelkostOkraja = false;
    model.cbZacatNulou = true;
    model.cbZobrazitZaciatocneNuly = true;
    model.sedZnakyDoPravehoOkraja = 9999;
    model.clbFarbaPravehoOkraja = ColorValue(0x80000053u);
    model.sedMedzeryMedziRiadkami = 100;
    model.filters = {"xhtml;htm", "css;less", "mjs", "inc"};
    model.schemes.shlCSS.attribute(TokenKind::String)->foreground = 0x123456;
    model.schemes.shlPHP.attribute(TokenKind::Variable)->style = StyleBold | StyleStrikeOut;
    model.schemes.shlHTML.attribute(TokenKind::Asp)->background = colors::clNone;
    model.schemes.shlJavaScript.attribute(TokenKind::String)->foreground = -9;
    model.clbFarbaPozadiaOkna = 0xF0FBFF;
    model.fneInternetExplorer = "/usr/bin/firefox";
    model.fneMozillaFirefox = "/usr/bin/firefox-esr";
    model.fneOpera = "/opt/opera/opera";
    model.fneNetscape = "/usr/bin/čítač";
    model.mnHlavnyPanelSNastrojmi = false;
    model.mnPravyPanel = false;
    model.toolPanelWidth = 412;
    model.pgcNastroje = 7;
    model.cbHladatRozlisVelkost = true;
    model.cbHladatLenCeleSlova = true;
    model.cbPotvrditNahradenie = false;
    model.rbHladatNadol = false;
    model.rbHladatNahor = true;
    model.cmbHTMLVerzie = 4;
    model.cbHTMLVelkePismena = true;
    model.cmbCSSVerzie = 2;
    model.cmbScriptyVerzie = 1;
    model.cmbPHPVerzie = 0;
    {
        // The writer lives in its own scope, and reading goes through a new IniFile over the same
        // path, so the values must come from the file on disk.
        IniFile ini(path());
        model.save(ini);
    }
    const IniFile ini(path());
    SettingsModel loaded;
    // The geometry and window state are read by loadWindowState, called before load as at
    // start-up.
    loaded.loadWindowState(ini);
    loaded.load(ini);
    EXPECT_EQ(loaded, model);
}

// ---- reading hand-edited values -------------------------------------------------------------

struct ReadCase
{
    const char *name;
    QByteArray file;
    // The assertions run on the loaded model.
    std::function<void(const SettingsModel &)> check;
    // The value that goes back into the file for [Editor]/`key`, when checked.
    const char *key = nullptr;
    // The expected text of that key after a save; when key is null the case checks only the load.
    const char *written = nullptr;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

// The reference versions of the HTML, CSS, script and PHP pages, as drop-down indexes.
std::function<void(const SettingsModel &)> versionsAre(int html, int css, int script, int php)
{
    // Captures the four indexes by value, so the returned check outlives this call.
    return [=](const SettingsModel &m) {
        EXPECT_EQ(m.cmbHTMLVerzie, html);
        EXPECT_EQ(m.cmbCSSVerzie, css);
        EXPECT_EQ(m.cmbScriptyVerzie, script);
        EXPECT_EQ(m.cmbPHPVerzie, php);
    };
}

class SettingsRead : public SettingsFolder, public testing::TestWithParam<ReadCase>
{};

TEST_P(SettingsRead, TakesTheRuleOfItsKind)
{
    const ReadCase &c = GetParam();
    // put writes the case's raw bytes, so files without CR and with arbitrary bytes reach the
    // reader unchanged.
    put(c.file);
    IniFile ini(path());
    SettingsModel model;
    model.loadWindowState(ini);
    model.load(ini);
    c.check(model);
    // Saving checks that a value repaired on load is written back in its canonical form:
    // FarbaTextu=255 returns as clRed, size 10 writes VyskaPisma=-13, and VyskaPisma=-20 on its
    // own yields size 15.
    if (c.key) {
        model.save(ini);
        EXPECT_EQ(IniFile(path()).readString("Editor", c.key), c.written);
    }
}

// Each case places one hand-edited value and checks the rule its key follows. Colours are read as
// names in any case, as decimal or as $hex. The charset is kept only inside its range. A boolean
// is true only when its text starts with 1. Integers are clamped or fall back to their default.
// Font size and height are derived from each other. Option pairs stay exclusive. Unknown drop-down
// indexes are replaced.
INSTANTIATE_TEST_SUITE_P(
    HandEdits, SettingsRead,
    testing::Values(
        ReadCase{"colourNameInLowerCase", "[Editor]\nFarbaTextu=clred\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.clbFarbaTextu, colors::clRed); },
                 "FarbaTextu", "clRed"},
        ReadCase{"colourAsDecimal", "[Editor]\nFarbaTextu=255\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.clbFarbaTextu, colors::clRed); },
                 "FarbaTextu", "clRed"},
        ReadCase{"colourAsHex", "[Editor]\nFarbaPravehoOkraja=$000080FF\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.clbFarbaPravehoOkraja, 0x80FF); },
                 "FarbaPravehoOkraja", "$000080FF"},
        ReadCase{"charsetOutOfRangeIgnored", "[Editor]\nZnakovaSada=300\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.dlgFont.charset, 1); }, "ZnakovaSada",
                 "1"},
        ReadCase{"charsetInRange", "[Editor]\nZnakovaSada=238\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.dlgFont.charset, 238); }, "ZnakovaSada",
                 "238"},
        ReadCase{"negativeCharsetIgnored", "[Editor]\nZnakovaSada=-1\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.dlgFont.charset, 1); }},
        ReadCase{"trueIsFalse", "[Editor]\nViditelnyLavyOkraj=true\n",
                 [](const SettingsModel &m) { EXPECT_FALSE(m.cbViditelnyLavyOkraj); },
                 "ViditelnyLavyOkraj", "0"},
        ReadCase{"emptyBooleanIsItsDefault", "[Editor]\nViditelnyLavyOkraj=\n",
                 [](const SettingsModel &m) { EXPECT_TRUE(m.cbViditelnyLavyOkraj); }},
        ReadCase{"anythingStartingWith1IsTrue", "[Editor]\nZacatNulou=1abc\n",
                 [](const SettingsModel &m) { EXPECT_TRUE(m.cbZacatNulou); }},
        ReadCase{"integerWithLettersIsItsDefault", "[Editor]\nSirkaLavehoOkraja=12abc\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.sedSirkaLavehoOkraja, 50); },
                 "SirkaLavehoOkraja", "50"},
        ReadCase{"hexInteger", "[Editor]\nZnakyDoPravehoOkraja=$64\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.sedZnakyDoPravehoOkraja, 100); }},
        ReadCase{"digitsLimitedTo9", "[Editor]\nPocetCiselNaOkraji=20\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.sedPocetCislicNaOkraji, 9); },
                 "PocetCiselNaOkraji", "9"},
        ReadCase{"negativeGutterBecomes0", "[Editor]\nSirkaLavehoOkraja=-5\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.sedSirkaLavehoOkraja, 0); },
                 "SirkaLavehoOkraja", "0"},
        ReadCase{"rightEdgeAtLeast1", "[Editor]\nZnakyDoPravehoOkraja=0\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.sedZnakyDoPravehoOkraja, 1); },
                 "ZnakyDoPravehoOkraja", "1"},
        ReadCase{"spacingAtMost100", "[Editor]\nMedzeryMedziRiadkami=1000000\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.sedMedzeryMedziRiadkami, 100); },
                 "MedzeryMedziRiadkami", "100"},
        ReadCase{"sizeDecidesOverHeight", "[Editor]\nVyskaPisma=-40\nVelkostPisma=10\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.dlgFont.size, 10); }, "VyskaPisma",
                 "-13"},
        // 1610612736 points is 2^31 pixels: the height must stay a number that has a negative.
        ReadCase{"hugeSizeKeepsTheHeightInRange", "[Editor]\nVelkostPisma=1610612736\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.dlgFont.size, 1610612736); },
                 "VyskaPisma", "-2147483647"},
        ReadCase{"heightAloneSetsTheSize", "[Editor]\nVyskaPisma=-20\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.dlgFont.size, 15); }, "VelkostPisma",
                 "15"},
        ReadCase{"optionButtonsStayExclusive",
                 "[Editor]\nNezobrazitCislaRiadkov=1\n[PanelNastroje]\nHladatNahor=1\n",
                 [](const SettingsModel &m) {
                     // NezobrazitCislaRiadkov=1 on its own clears its partner, which is why
                     // ZobrazitCislaRiadkov is saved as 0; HladatNahor=1 clears HladatNadol the
                     // same way.
                     EXPECT_TRUE(m.rbNezobrazitCislaRiadkov);
                     EXPECT_FALSE(m.rbZobrazitCislaRiadkov);
                     EXPECT_TRUE(m.rbHladatNahor);
                     EXPECT_FALSE(m.rbHladatNadol);
                 },
                 "ZobrazitCislaRiadkov", "0"},
        ReadCase{"bothOptionsOnTheLaterWins",
                 "[Hlavne]\nZapamatatVelkost=1\nVzdySpustatMaximalizovane=1\n",
                 [](const SettingsModel &m) {
                     // When both partners are 1, the one read later in the file stays set and the
                     // earlier one is cleared.
                     EXPECT_FALSE(m.rbZapamatatVelkost);
                     EXPECT_TRUE(m.rbVzdySpustatMaximalizovane);
                 }},
        ReadCase{"hugeValueKeptWhole", "[Editor]\nNazovPisma=" + QByteArray(1 << 20, 'x') + "\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.dlgFont.name.size(), 1 << 20); }},
        ReadCase{"binaryBytesReadThroughTheCodePage", "[Ostatne]\nOpera=\x01\x9a\xff\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m.fneOpera, QString::fromUtf8("š˙")); }},
        ReadCase{"sectionsMissing", "[Nieco]\nx=y\n",
                 [](const SettingsModel &m) { EXPECT_EQ(m, SettingsModel()); }},
        ReadCase{"pageIndexOutsideTheListIgnored",
                 "[PanelNastroje]\nAktivnaStrana=8\nVerziaHTML=-1\nVerziaCSS=1\n",
                 [](const SettingsModel &m) {
                     // AktivnaStrana=8 and VerziaHTML=-1 lie outside their lists and leave the
                     // defaults 0 and 4, while the valid VerziaCSS=1 is taken.
                     EXPECT_EQ(m.pgcNastroje, 0);
                     EXPECT_EQ(m.cmbHTMLVerzie, 4);
                     EXPECT_EQ(m.cmbCSSVerzie, 1);
                 }},
        // Settings of a program that started on the classic versions keep them.
        ReadCase{"storedClassicVersionsKept",
                 "[PanelNastroje]\nVerziaHTML=2\nVerziaCSS=0\nVerziaScriptov=0\nVerziaPHP=1\n",
                 versionsAre(2, 0, 0, 1)},
        ReadCase{"unknownVersionsTakeTheNewest",
                 "[PanelNastroje]\nVerziaHTML=5\nVerziaCSS=CSS 4\nVerziaScriptov=-1\n"
                 "VerziaPHP=99\n",
                 versionsAre(4, 2, 1, 2)}),
    testing_support::ParamName{});

TEST_F(Settings, AMistypedColourIsReportedOnceAndEveryOtherKeyIsStillRead)
{
    // Two bad colours, a misspelled name and plain text, sit among good keys. The HTML scheme file
    // is also saved with a change. Together they show that a failing key stops neither the rest of
    // [Editor], the later sections nor the scheme files.
    put("[Editor]\r\nFarbaTextu=clRed\r\nFarbaPravehoOkraja=clSilverr\r\nMedzeryMedziRiadkami=7\r\n"
        "FarbaPozadiaEditora=nonsense\r\n"
        "[Zvyraznovanie]\r\nFilterHTML=xhtml\r\n[Ostatne]\r\nFarbaPozadiaOkna=clTeal\r\n");
    ColorScheme changed(Highlighter::Html);
    changed.attribute(TokenKind::Asp)->foreground = 0x123456;
    SaveSchemeFile(changed, path("html.kvh"));

    IniFile ini(path());
    SettingsModel model;
    // Not a default value, so keeping the old value can be told apart from falling back to a
    // default.
    model.clbFarbaPravehoOkraja = colors::clBlack;
    try {
        model.load(ini);
        // load is expected to throw; reaching this line fails the test.
        ADD_FAILURE() << "no error";
    } catch (const EConvertError &e) {
        // One error that names both bad keys.
        EXPECT_TRUE(e.message().contains("FarbaPravehoOkraja")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("clSilverr")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("FarbaPozadiaEditora")) << e.message().toStdString();
    }
    // The bad keys keep what their fields held; everything else is read.
    EXPECT_EQ(model.clbFarbaPravehoOkraja, colors::clBlack);
    // The field keeps clWindow only because that is what a fresh model held.
    EXPECT_EQ(model.clbFarbaPozadiaEditora, colors::clWindow);
    EXPECT_EQ(model.clbFarbaTextu, colors::clRed);
    EXPECT_EQ(model.sedMedzeryMedziRiadkami, 7);
    EXPECT_EQ(model.filters.html, "xhtml");
    EXPECT_EQ(model.clbFarbaPozadiaOkna, 0x808000);
    EXPECT_EQ(model.schemes.shlHTML, changed);

    // So the save that follows keeps what the user had.
    model.save(ini);
    // After the partial load, save writes back what was read, so the user's spacing, filter and
    // colour name survive as written, and html.kvh still holds the edit.
    const IniFile back(path());
    EXPECT_EQ(back.readString("Editor", "MedzeryMedziRiadkami"), "7");
    EXPECT_EQ(back.readString("Zvyraznovanie", "FilterHTML"), "xhtml");
    EXPECT_EQ(back.readString("Ostatne", "FarbaPozadiaOkna"), "clTeal");
    ColorScheme reread(Highlighter::Html);
    LoadSchemeFile(reread, path("html.kvh"));
    EXPECT_EQ(reread, changed);
}

TEST_F(Settings, AnEmptyColourIsAConversionErrorToo)
{
    put("[Ostatne]\r\nFarbaPozadiaOkna=\r\n");
    SettingsModel model;
    // An empty colour text is rejected like a misspelled one rather than taken as a default.
    EXPECT_THROW(model.load(IniFile(path())), EConvertError);
}

TEST_F(Settings, AnEmptiedExtensionListStaysEmptyAcrossARestart)
{
    {
        IniFile ini(path());
        SettingsModel model;
        // With the filter cleared, save writes a single blank so that the key stays in the file.
        model.filters.html.clear();
        model.save(ini);
        // Within the run the blank that keeps the key is what reads back.
        model.load(ini);
        EXPECT_EQ(model.filters.html, " ");
    }
    // The blank is on disk; a new IniFile reading the file gives the field as empty, and an empty
    // filter matches no .html path.
    EXPECT_TRUE(onDisk().contains("FilterHTML= \r\n"));
    SettingsModel next;
    next.load(IniFile(path()));
    EXPECT_EQ(next.filters.html, "");
    EXPECT_EQ(ChooseHighlighterByExtension("/home/u/a.html", next.filters), Highlighter::None);
}

TEST_F(Settings, AHandEditedCssSymbolIsShownUntilTheNextSaveMakesItEqualToString)
{
    ColorScheme edited(Highlighter::Css);
    *edited.attribute(TokenKind::String) = {TokenKind::String, 0x0000FF, 0x00FFFF, StyleBold};
    *edited.attribute(TokenKind::Symbol) = {TokenKind::Symbol, 0x00FF00, 0x123456, StyleItalic};
    // String and Symbol are written to css.kvh with different looks, as a hand edit could leave
    // them.
    SaveSchemeFile(edited, path("css.kvh"));

    IniFile ini(path());
    SettingsModel model;
    model.load(ini);
    // Load keeps the differing Symbol; only the save, through the CSS string row, copies String's
    // look onto it.
    EXPECT_EQ(model.schemes.shlCSS, edited);
    model.save(ini);
    const TokenAttribute string = *edited.attribute(TokenKind::String);
    EXPECT_EQ(
        *model.schemes.shlCSS.attribute(TokenKind::Symbol),
        (TokenAttribute{TokenKind::Symbol, string.foreground, string.background, string.style}));
    const IniFile css(path("css.kvh"));
    // Symbol ends up with exactly its three keys, each equal to String's.
    EXPECT_EQ(css.entries("Symbol").size(), 3);
    for (const char *key : {"Background", "Foreground", "Style"}) {
        EXPECT_EQ(css.readString("Symbol", key), css.readString("String", key)) << key;
    }
    // Attributes without a line of their own are written back as they were.
    ColorScheme spaceEdited(Highlighter::JavaScript);
    spaceEdited.attribute(TokenKind::Space)->foreground = 0x445566;
    model.schemes.shlJavaScript = spaceEdited;
    model.save(ini);
    EXPECT_EQ(model.schemes.shlJavaScript, spaceEdited);
}

// An emptied path drops its key on save, whether or not an earlier save wrote it; an absent key
// then loads as the field's first-start value.
TEST_F(Settings, AnEmptyBrowserPathLeavesTheFileAndComesBackAsItsDefault)
{
    {
        IniFile ini(path());
        SettingsModel model;
        model.fneInternetExplorer.clear();
        model.fneOpera = "/usr/bin/opera";
        model.save(ini);
        model.fneOpera.clear();
        model.save(ini);
    }
    const IniFile ini(path());
    // Only the three keys that are not paths remain, so the second save removed the Opera key that
    // the first one wrote.
    EXPECT_EQ(ini.keys("Ostatne"),
              QStringList({"FarbaPozadiaOkna", "KonceRiadkov", "MedzeryAkoTabulator"}));
    SettingsModel next;
    next.load(ini);
    EXPECT_EQ(next.fneInternetExplorer, SettingsModel().fneInternetExplorer);
    EXPECT_EQ(next.fneOpera, "");
}

// ---- the key table ----------------------------------------------------------------------------

TEST(SettingKeys, EachKeyOnceWithItsPartnerAndARange)
{
    // Names are compared ignoring case, because lookup ignores case, so two keys differing only in
    // case would collide.
    QStringList seen;
    for (const SettingKey &k : settingKeys()) {
        const QString name = QLatin1String(k.section) + "/" + QLatin1String(k.key);
        EXPECT_FALSE(seen.contains(name, Qt::CaseInsensitive)) << name.toStdString();
        seen.append(name);
        // Lookup must ignore case in both the section and the key, and must return the address of
        // the table entry itself.
        EXPECT_EQ(findSettingKey(QString::fromLatin1(k.section).toLower(),
                                 QString::fromLatin1(k.key).toUpper()),
                  &k);
        // Option keys are boolean pairs that name each other, which is what lets reading one of
        // them clear the other.
        if (k.rule == SettingRule::Option) {
            const SettingKey *partner = findSettingKey(k.section, k.partner);
            ASSERT_NE(partner, nullptr) << name.toStdString();
            EXPECT_STREQ(partner->partner, k.key);
            EXPECT_EQ(k.kind, SettingKind::Boolean);
        }
        // Clamped and range-only keys are integers with a non-empty range; a fresh model's value
        // must already lie inside it.
        if (k.rule == SettingRule::Clamped || k.rule == SettingRule::InRangeOnly) {
            EXPECT_EQ(k.kind, SettingKind::Integer) << name.toStdString();
            EXPECT_LT(k.range.min, k.range.max) << name.toStdString();
            // The first-start value lies inside its own range.
            const SettingsModel first;
            // std::get throws if the field's value is not held as an int.
            const int v = std::get<int>(k.access.get(first));
            EXPECT_EQ(k.range.clamp(v), v) << name.toStdString();
        }
    }
    // There are 62 distinct section/key pairs; adding or removing a key changes this count.
    EXPECT_EQ(seen.size(), 62);
    // Fields can also be found by name; the upper bound of 9 is the same one the digitsLimitedTo9
    // case relies on.
    EXPECT_EQ(findSettingField("sedPocetCislicNaOkraji")->range.max, 9);
    EXPECT_EQ(findSettingKey("Editor", "nothing"), nullptr);
}

// ---- the main window's size and state -------------------------------------------------------

struct WindowCase
{
    const char *name;
    bool remember;
    WindowShowState state;
    QStringList programKeys; // what [Program] holds afterwards
};

void PrintTo(const WindowCase &c, std::ostream *os)
{
    *os << c.name;
}

class SettingsWindowSave : public SettingsFolder, public testing::TestWithParam<WindowCase>
{};

TEST_P(SettingsWindowSave, WritesOnlyWhatTheStateAllows)
{
    const WindowCase &c = GetParam();
    // Geometry 1, 2, 3, 4 is already in the file, so the result shows which keys the save
    // overwrote.
    put("[Program]\r\nStavOkna=Normalne\r\nSirka=1\r\nVyska=2\r\nVlavo=3\r\nHore=4\r\n");
    IniFile ini(path());
    SettingsModel model;
    // The two start-up options are set opposite to each other, so not remembering means always
    // starting maximized.
    model.rbZapamatatVelkost = c.remember;
    model.rbVzdySpustatMaximalizovane = !c.remember;
    model.windowState = c.state;
    // Only the width is set; the other geometry fields are 0, which is what a normal-state save
    // writes for them.
    model.windowWidth = 900;
    model.save(ini);
    QStringList values;
    for (const IniEntry &e : IniFile(path()).entries("Program")) {
        values.append(e.key + "=" + e.value);
    }
    EXPECT_EQ(values, c.programKeys);
}

// A normal state writes the state and all the geometry, and a maximized state writes only the
// state over the old geometry. A minimized state, or not remembering the size, leaves [Program] as
// it was.
INSTANTIATE_TEST_SUITE_P(
    States, SettingsWindowSave,
    testing::Values(WindowCase{"normal",
                               true,
                               WindowShowState::Normal,
                               {"StavOkna=Normalne", "Sirka=900", "Vyska=0", "Vlavo=0", "Hore=0"}},
                    WindowCase{
                        "maximizedKeepsTheGeometry",
                        true,
                        WindowShowState::Maximized,
                        {"StavOkna=Maximalizovane", "Sirka=1", "Vyska=2", "Vlavo=3", "Hore=4"}},
                    WindowCase{"minimizedWritesNothing",
                               true,
                               WindowShowState::Minimized,
                               {"StavOkna=Normalne", "Sirka=1", "Vyska=2", "Vlavo=3", "Hore=4"}},
                    WindowCase{"notRememberedWritesNothing",
                               false,
                               WindowShowState::Normal,
                               {"StavOkna=Normalne", "Sirka=1", "Vyska=2", "Vlavo=3", "Hore=4"}}),
    testing_support::ParamName{});

struct WindowLoadCase
{
    const char *name;
    QByteArray file;
    WindowShowState state;
    int width;
};

void PrintTo(const WindowLoadCase &c, std::ostream *os)
{
    *os << c.name;
}

class SettingsWindowLoad : public SettingsFolder, public testing::TestWithParam<WindowLoadCase>
{};

TEST_P(SettingsWindowLoad, SetsSizeAndState)
{
    const WindowLoadCase &c = GetParam();
    put(crlf(c.file.constData()));
    SettingsModel model;
    model.windowState = WindowShowState::Minimized; // stands for "unchanged"
    // 640 marks a width that the load did not replace.
    model.windowWidth = 640;
    model.loadWindowState(IniFile(path()));
    EXPECT_EQ(int(model.windowState), int(c.state));
    EXPECT_EQ(model.windowWidth, c.width);
    EXPECT_TRUE(model.rbZapamatatVelkost); // the start-up pass only looks at it
}

// A missing file gives Normal and keeps the width, while Maximalizovane takes both the state and
// the stored width. The state name is matched case-sensitively, so normalne changes nothing.
// ZapamatatVelkost=0 skips [Program], and VzdySpustatMaximalizovane=1 forces Maximized without
// reading the geometry.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsWindowLoad,
    testing::Values(
        WindowLoadCase{"noFileIsNormal", "", WindowShowState::Normal, 640},
        WindowLoadCase{"maximizedWithGeometryBehind",
                       "[Program]\nStavOkna=Maximalizovane\nSirka=1200\n",
                       WindowShowState::Maximized, 1200},
        WindowLoadCase{"stateIsCaseSensitive", "[Program]\nStavOkna=normalne\n",
                       WindowShowState::Minimized, 640},
        WindowLoadCase{"notRememberedIgnoresProgram",
                       "[Hlavne]\nZapamatatVelkost=0\n[Program]\nStavOkna=Normalne\nSirka=1\n",
                       WindowShowState::Minimized, 640},
        WindowLoadCase{"alwaysMaximizedWins",
                       "[Hlavne]\nVzdySpustatMaximalizovane=1\n[Program]\nStavOkna=Normalne\n",
                       WindowShowState::Maximized, 640}),
    testing_support::ParamName{});

// ---- failures -------------------------------------------------------------------------------

TEST_F(Settings, AFailedWriteEndsTheSaveBeforeAnySchemeFile)
{
    // The folder exists when the IniFile is made and is removed before the save, so writing the
    // settings file fails.
    const QString folder = path("gone");
    ASSERT_TRUE(QDir().mkpath(folder));
    IniFile ini(folder + "/settings.ini");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    SettingsModel model;
    // The save throws on the settings file itself and goes no further, so neither file is created.
    EXPECT_THROW(model.save(ini), EFCreateError);
    EXPECT_FALSE(QFile::exists(folder + "/settings.ini"));
    EXPECT_FALSE(QFile::exists(folder + "/html.kvh"));
    // The values stay in memory for a later write.
    EXPECT_EQ(ini.readString("Hlavne", "JazykProgramu"), "english.kvl");
}

TEST_F(Settings, GarbageFilesGiveValuesOrAConversionErrorNeverAnythingElse)
{
    // The fixed seed 7 makes the 200 random files the same on every run.
    std::mt19937 random(7);
    // The bytes include brackets, equals signs, digits, $, colour fragments, CR, LF, two control
    // or high bytes and real section and key names, so random files often hit real keys with odd
    // values.
    const QByteArray alphabet = "[]=;$-019aclRed \r\n\x01\xff"
                                "EditorFarbaTextuHlavneZapamatatVelkostPanelNastrojeAktivnaStrana";
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        // Lengths run from 0 to 599, so empty files are among the inputs.
        const int length = int(random() % 600);
        for (int i = 0; i < length; ++i) {
            bytes += alphabet[int(random() % alphabet.size())];
        }
        put(bytes);
        SettingsModel model;
        // EConvertError is the only exception tolerated; any other one escapes and fails the test.
        try {
            const IniFile ini(path());
            model.loadWindowState(ini);
            model.load(ini);
        } catch (const EConvertError &) {
        }
        // Whatever the file held, ranged fields stay within bounds: the digit count between 2 and
        // 9, and the page index below kToolPageCount.
        EXPECT_TRUE(model.sedPocetCislicNaOkraji >= 2 && model.sedPocetCislicNaOkraji <= 9);
        EXPECT_TRUE(model.pgcNastroje >= 0 && model.pgcNastroje < kToolPageCount);
    }
}

} // namespace

namespace {

// Holds the helpers for the scheme-set tests; each set keeps its own group of scheme files.
class SchemeSets : public SettingsFolder, public testing::Test
{
protected:
    // Apply, as the dialog does it: the values shown are stored, then the chosen ones read.
    void apply(SettingsModel &model, IniFile &ini)
    {
        // Saving first means edits to the set in force reach its files before load chooses a set
        // from cmbSadaFarieb.
        model.save(ini);
        model.load(ini);
    }
    ColorValue commentIn(const char *file)
    {
        // QString::toInt gives 0 when the key is missing or not a number.
        return IniFile(path(file)).readString("Comment", "Foreground").toInt();
    }
};

TEST_F(SchemeSets, EachSetKeepsItsOwnFilesAndTheUsersEditsOfThem)
{
    SettingsModel model;
    IniFile ini(path());
    model.load(ini);
    // With no settings file, the first load picks the light set with its built-in schemes.
    EXPECT_EQ(model.schemesSet, SchemeSet::Light);
    EXPECT_EQ(model.schemes, ColorSchemes(SchemeSet::Light));
    model.schemes.shlHTML.attribute(TokenKind::Comment)->foreground = 0x123456;
    apply(model, ini);
    // The light set uses the plain file names, such as html.kvh.
    EXPECT_EQ(commentIn("html.kvh"), 0x123456);

    // Dark: its own files, its own colours; the light edit stays in the light files.
    model.cmbSadaFarieb = 1;
    // Index 1 selects the dark set, whose files carry -dark in their names.
    apply(model, ini);
    EXPECT_EQ(model.schemesSet, SchemeSet::Dark);
    EXPECT_EQ(model.schemes, ColorSchemes(SchemeSet::Dark));
    model.schemes.shlHTML.attribute(TokenKind::Comment)->foreground = 0x654321;
    model.save(ini);
    EXPECT_EQ(commentIn("html-dark.kvh"), 0x654321);
    EXPECT_EQ(commentIn("html.kvh"), 0x123456);

    // Following the desktop: the light set on a light one, with the edit; the dark on a dark one.
    model.cmbSadaFarieb = 2;
    // Index 2 follows desktopDark, which is false here, so the light set comes back with its saved
    // edit.
    apply(model, ini);
    EXPECT_EQ(model.schemesSet, SchemeSet::Light);
    EXPECT_EQ(model.schemes.shlHTML.attribute(TokenKind::Comment)->foreground, 0x123456);
    model.desktopDark = true;
    apply(model, ini);
    EXPECT_EQ(model.schemes.shlHTML.attribute(TokenKind::Comment)->foreground, 0x654321);

    // Classic: the early look, in files of its own.
    model.cmbSadaFarieb = 3;
    // Index 3 selects the classic set; the save that follows creates its -classic files.
    apply(model, ini);
    EXPECT_EQ(model.schemes, ColorSchemes(SchemeSet::Classic));
    model.save(ini);
    EXPECT_TRUE(QFile::exists(path("php-classic.kvh")));
    EXPECT_EQ(IniFile(path()).readString("Zvyraznovanie", "SadaFarieb"), "3");
}

// The light schemes a dark screen prints with are the user's: edited in the files when another
// set is in force, as they stand in memory when the light set is.
TEST_F(SchemeSets, TheSchemesOfASetAreTheUsersOwn)
{
    SettingsModel model;
    IniFile ini(path());
    model.load(ini);
    model.save(ini);
    model.schemes.shlCSS.attribute(TokenKind::Comment)->foreground = 0x445566; // not saved yet
    // For the set in force, schemesOf returns the schemes in memory, including the unsaved edit.
    EXPECT_EQ(model.schemesOf(SchemeSet::Light, ini), model.schemes);

    model.cmbSadaFarieb = 1;
    apply(model, ini);
    ASSERT_EQ(model.schemesSet, SchemeSet::Dark);
    // 1122867 is 0x112233 written in decimal, the form in which the files store colours.
    IniFile(path("css.kvh")).writeString("Comment", "Foreground", "1122867"); // by hand
    // For a set not in force, schemesOf reads that set's files over its built-in look.
    const ColorSchemes light = model.schemesOf(SchemeSet::Light, ini);
    ColorSchemes expected(SchemeSet::Light);
    expected.shlCSS.attribute(TokenKind::Comment)->foreground = 0x112233;
    EXPECT_EQ(light, expected) << "what the files do not change is the set's own look";
    // A set never written yet is its built-in look.
    EXPECT_EQ(model.schemesOf(SchemeSet::Classic, ini), ColorSchemes(SchemeSet::Classic));
}

TEST_F(SchemeSets, FollowingTheDesktopReadsOnlyWhenTheChosenSetChanges)
{
    SettingsModel model;
    IniFile ini(path());
    model.cmbSadaFarieb = 2;
    model.load(ini);
    model.schemes.shlHTML.attribute(TokenKind::Comment)->foreground = 0x123456;
    model.save(ini);
    model.cmbSadaFarieb = 1;
    apply(model, ini); // the dark files are written
    model.schemes.shlHTML.attribute(TokenKind::Comment)->foreground = 0x654321;
    model.save(ini);
    model.cmbSadaFarieb = 2;
    apply(model, ini);
    ASSERT_EQ(model.schemesSet, SchemeSet::Light);

    model.desktopDark = true;
    // While the choice follows the desktop, a change in desktopDark makes followChosenSchemeSet
    // switch sets, read the new set's files and return true.
    EXPECT_TRUE(model.followChosenSchemeSet(ini));
    EXPECT_EQ(model.schemesSet, SchemeSet::Dark);
    EXPECT_EQ(model.schemes.shlHTML.attribute(TokenKind::Comment)->foreground, 0x654321);
    model.desktopDark = false;
    EXPECT_TRUE(model.followChosenSchemeSet(ini));
    EXPECT_EQ(model.schemes.shlHTML.attribute(TokenKind::Comment)->foreground, 0x123456);

    // The same set again, or a choice that does not follow the desktop: nothing is read (a file
    // that cannot be read would say so).
    ASSERT_TRUE(QFile::remove(path("html-dark.kvh")));
    // A folder in place of html-dark.kvh makes any read of that file fail, so a call that returns
    // false without throwing has read nothing.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("html-dark.kvh"));
    // The set already matches the dark desktop, so nothing is read.
    EXPECT_FALSE(model.followChosenSchemeSet(ini));
    model.cmbSadaFarieb = 0;
    model.desktopDark = true;
    // Index 0 does not follow the desktop, so desktopDark is ignored.
    EXPECT_FALSE(model.followChosenSchemeSet(ini));
    EXPECT_EQ(model.schemesSet, SchemeSet::Light);
    model.cmbSadaFarieb = 2;
    // Back on index 2 with a dark desktop, switching to dark must read html-dark.kvh, which throws
    // EFOpenError.
    EXPECT_THROW(model.followChosenSchemeSet(ini), EFOpenError);
    EXPECT_EQ(model.schemesSet, SchemeSet::Light) << "a failed read keeps the set in force";
}

} // namespace
