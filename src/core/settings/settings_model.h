#pragma once

#include "core/l10n/interface_language.h"
#include "core/preview/browser_defaults.h"
#include "core/settings/color_scheme.h"
#include "core/settings/highlighter_choice.h"
#include "core/settings/window_placement.h"
#include "core/text/file_form.h"
#include "core/webdata/web_data_versions.h"

#include <QString>

namespace korvane {

class IniFile;

// The font the editor text is shown in, as the settings keep it. The size (points, 0: the
// platform's default size) is what the font holds; the height (pixels, negative: character height)
// is derived from it at `pixelsPerInch`, and setting a height sets the size.
struct WorkingFont
{
    int charset = 1;
    QString name = QStringLiteral("default"); // "default": the platform's fixed-pitch font
    int size = 0;
    int pixelsPerInch = 96;

    int height() const;
    void setHeight(int height);

    friend bool operator==(const WorkingFont &, const WorkingFont &) = default;
};

enum class WindowShowState { Normal, Maximized, Minimized };

// A closed range of a number field; values put into it are brought inside.
struct IntRange
{
    int min;
    int max;
    int clamp(int v) const { return v < min ? min : (v > max ? max : v); }
};

// The ranges of the number fields; the key table and the editor take them from here.
inline constexpr IntRange kGutterWidthRange{0, 1000};
inline constexpr IntRange kLineNumberDigitsRange{2, 9};
inline constexpr IntRange kRightEdgeRange{1, 9999};
inline constexpr IntRange kLineSpacingRange{0, 100};
inline constexpr IntRange kCharsetRange{0, 255};
inline constexpr IntRange kSchemeSetChoiceRange{0, 3};
inline constexpr IntRange kLineEndChoiceRange{0, 2};
inline constexpr int kToolPageCount = 8;

// Every value of "settings/settings.ini" and the four colouring schemes. Each field is named after
// the control that edits it (settings dialog or main window), so the dialog can take this as its
// working copy; the initial values are the settings of a first start.
//
// The three passes move values between this model and the files, key by key as the key table
// (settings_keys.h) describes them; every read takes the field's current value as its default, so a
// missing key leaves the field as it is. The scheme files are read and written beside the settings
// file.
//
// Errors: a colour text that is not a colour leaves its field as it was, and load() goes on with
// every other key; at the end it raises one EConvertError naming each bad key. A failed write
// raises EFCreateError from save() and ends it at that key; nothing after it is written.
struct SettingsModel
{
    // [Hlavne]
    // The desktop's language until one is chosen; empty: no language line selected.
    QString lbxJazyky = desktopLanguageFile();
    bool rbZapamatatVelkost = true;
    bool rbVzdySpustatMaximalizovane = false;
    // The files open at a normal end are opened again by the next start without file names.
    bool cbObnovitRelaciu = true;
    // The folder of the last file chosen in an open or save dialog (held by the window).
    QString lastFileFolder;

    // [Program]: the main window (written only while "ZapamatatVelkost" is on).
    WindowShowState windowState = WindowShowState::Normal;
    int windowWidth = 0;
    int windowHeight = 0;
    int windowLeft = 0;
    int windowTop = 0;

    // [Editor]
    WorkingFont dlgFont;
    ColorValue clbFarbaTextu = colors::clBtnText;
    ColorValue clbFarbaPozadiaEditora = colors::clWindow;
    ColorValue clbFarbaOznacenehoTextu = colors::clHighlightText;
    ColorValue clbFarbaPozadiaOznacenehoTextu = colors::clHighlight;
    bool cbViditelnyLavyOkraj = true;
    ColorValue clbFarbaLavehoOkraja = colors::clBtnFace;
    bool rbNezobrazitCislaRiadkov = false;
    int sedSirkaLavehoOkraja = 50;
    bool rbZobrazitCislaRiadkov = true;
    int sedPocetCislicNaOkraji = 3;
    bool cbPrisposobitVelkostOkraja = true;
    bool cbZacatNulou = false;
    bool cbZobrazitZaciatocneNuly = false;
    int sedZnakyDoPravehoOkraja = 80;
    ColorValue clbFarbaPravehoOkraja = colors::clSilver;
    int sedMedzeryMedziRiadkami = 0;
    // The editing aids a user may want off, and the view's switches.
    bool cbZalamovatRiadky = false;
    bool cbZobrazitMedzery = false;
    bool cbZobrazitKonceRiadkov = false;
    bool cbOkrajSkladania = true;
    bool cbUzatvaratTagy = true;
    bool cbDoplnatPriPisani = true;

    // [Zvyraznovanie] and the scheme files.
    // The colours of the schemes: 0 light, 1 dark, 2 as light or dark as the desktop, 3 classic.
    // Each set has its own four scheme files, so a user's edits of one set stay when another is
    // chosen.
    int cmbSadaFarieb = 0;
    ExtensionFilters filters; // edtFilterHTML, edtFilterCSS, edtFilterJavaScript, edtFilterPHP
    ColorSchemes schemes;
    // The set `schemes` holds, read from and written back to its own files.
    SchemeSet schemesSet = SchemeSet::Light;
    // Whether the desktop is dark (told by the window), for the choice that follows it.
    bool desktopDark = false;
    // The set that cmbSadaFarieb chooses.
    SchemeSet chosenSchemeSet() const;
    // The schemes of `set` as the user has them: those in force when they are that set's,
    // otherwise the set's built-in look with its four files (beside `ini`) read over it.
    // Raises EFOpenError for a scheme file that exists but cannot be read.
    ColorSchemes schemesOf(SchemeSet set, const IniFile &ini) const;
    // Takes the schemes of the set cmbSadaFarieb chooses now (after desktopDark changed), read
    // from that set's files; nothing else is read. Returns false, reading nothing, when the set
    // in force is still the one chosen.
    bool followChosenSchemeSet(const IniFile &ini);

    // [Ostatne]
    ColorValue clbFarbaPozadiaOkna = colors::clBtnFace;
    // The browsers' programs when they are installed (browser_defaults.h).
    QString fneInternetExplorer = defaultInternetExplorerPath();
    QString fneMozillaFirefox = defaultMozillaFirefoxPath();
    QString fneOpera = defaultOperaPath();
    QString fneNetscape = defaultNetscapePath();
    // The line ends of new documents: 0 LF, 1 CR LF, 2 every file in the Windows form (CR LF and
    // tabs); and whether new documents write eight blanks as a tab.
    int cmbKonceRiadkov = 0;
    bool cbMedzeryAkoTabulator = false;

    // [PanelNastroje]
    bool mnHlavnyPanelSNastrojmi = true;
    bool mnPravyPanel = true;
    // The tool panel's width beside the editor, the last it had in view (kept as stored; the
    // window brings it onto the screen).
    int toolPanelWidth = kToolPanelDefaultWidth;
    int pgcNastroje = 0; // active page
    bool cbHladatRozlisVelkost = false;
    bool cbHladatLenCeleSlova = false;
    bool cbPotvrditNahradenie = true;
    bool rbHladatNadol = true;
    bool rbHladatNahor = false;
    // A first start offers the newest reference versions.
    int cmbHTMLVerzie = defaultWebDataVersionIndex(WebDataKind::Html);
    bool cbHTMLVelkePismena = false;
    int cmbCSSVerzie = defaultWebDataVersionIndex(WebDataKind::Css);
    int cmbScriptyVerzie = defaultWebDataVersionIndex(WebDataKind::Script);
    int cmbPHPVerzie = defaultWebDataVersionIndex(WebDataKind::Php);

    // The start-up pass: window size and state (when "ZapamatatVelkost" is on; set the window
    // fields to the window's current geometry first, they are the defaults), then the tool bar,
    // tool panel, search options and reference versions. A page or version index outside its
    // list is ignored. Leaves rbZapamatatVelkost as it is.
    void loadWindowState(const IniFile &ini);
    // Every other setting, in the order the settings dialog shows them, with the scheme files.
    // Numbers are brought into the ranges of their fields; a character set outside 0 to 255 is
    // ignored. A bad colour text is reported after everything else was read.
    void load(const IniFile &ini);
    // Everything, the scheme files included. An empty extension list is written as one blank so
    // that it stays empty at the next start; an empty browser path removes its key. The schemes
    // are stored line by line as the settings dialog shows them (see schemeRows), so a CSS
    // "Symbol" that a hand edit made differ from "String" becomes equal to it again.
    void save(IniFile &ini);

    friend bool operator==(const SettingsModel &, const SettingsModel &) = default;
};

// What the settings ask of the files: the form of new documents, or the Windows form for all.
FormChoice fileFormChoice(const SettingsModel &settings);

} // namespace korvane
