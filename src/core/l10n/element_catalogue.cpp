/*
 * Holds a fixed table that pairs each translatable text of the program's windows with the
 * language-file key it is read under. Each row also names the window and component the text goes
 * to, what kind of text it is (caption, hint, title, filter, list entry, column title) with a
 * position where needed, and two texts. Lookups walk the whole table in row order and return
 * pointers into it; these stay valid for the whole run, since the table has static storage. Keys
 * are not unique, so windows find their texts by component. windowName and
 * keepsDesignedTextWhenMissing answer two side questions about windows and keys.
 */
#include "core/l10n/element_catalogue.h"

#include <algorithm>
#include <iterator>

namespace korvane {

namespace {

// Each helper builds the target of one kind of text. The last field is 0 unless the kind needs a
// position, and every row of the table goes through one of these helpers. caption is the common
// case: labels, buttons, check boxes, group boxes, tabs and the three dialogs' own forms
// (fmPredlohy, fmVkladat, fmNastav).
constexpr ElementTarget caption(ElementWindow w, std::string_view component)
{
    return {w, component, ElementTextKind::Caption, 0};
}
// Used for the main tool bar buttons (tbt...), the two tab buttons and the style labels of the
// four highlighter pages (Tucne, Kurziva, Podciarknute, Preskrtnute); in the table none of these
// components also has a caption row.
constexpr ElementTarget hint(ElementWindow w, std::string_view component)
{
    return {w, component, ElementTextKind::Hint, 0};
}
// Title and filter rows come in pairs on the same dialog component: dlgOtvorit, dlgUlozit and
// dlgNacitatPaletu in the main window, and dlgObrazok in the insert dialog.
constexpr ElementTarget title(ElementWindow w, std::string_view component)
{
    return {w, component, ElementTextKind::Title, 0};
}
// A filter text alternates description and pattern list, separated by "|", with patterns inside a
// list separated by ";"; for example "CSS Files (*.css)|*.css" is one description and one pattern
// list.
constexpr ElementTarget filter(ElementWindow w, std::string_view component)
{
    return {w, component, ElementTextKind::Filter, 0};
}
// Position 0, so listEntry(w, c) builds exactly the same target as listEntryAt(w, c, 0). The table
// uses it for two main-window components only, cmbAktualnyZvyraznovac and Panely.
constexpr ElementTarget listEntry(ElementWindow w, std::string_view component)
{
    return {w, component, ElementTextKind::ListEntry, 0};
}
// For lists whose entries are each translated: the table gives cmbSadaFarieb positions 0 to 3 and
// cmbKonceRiadkov positions 0 to 2, each position with its own key.
constexpr ElementTarget listEntryAt(ElementWindow w, std::string_view component, int index)
{
    return {w, component, ElementTextKind::ListEntry, index};
}
// The table has one list view with translated column titles, lsvZnaky, whose column 0 is "Number"
// and column 1 is "Char".
constexpr ElementTarget columnTitle(ElementWindow w, std::string_view component, int column)
{
    return {w, component, ElementTextKind::ColumnTitle, column};
}

// The palette picture dialog and the insert dialog's picture dialog offer the same types.
constexpr std::string_view kPictureFilterEnglish =
    "Pictures (*.bmp;*.jpg;*.jpeg;*.png;*.ico;*.xpm;*.pbm;*.pgm;*.ppm)"
    "|*.bmp;*.jpg;*.jpeg;*.png;*.ico;*.xpm;*.pbm;*.pgm;*.ppm";
// Only the description before the first "|" differs from kPictureFilterEnglish. The pattern list
// after it names the same nine extensions in the same order, so the two texts can be swapped
// without changing which files are listed.
constexpr std::string_view kPictureFilterBuiltIn =
    "Obrázky (*.bmp;*.jpg;*.jpeg;*.png;*.ico;*.xpm;*.pbm;*.pgm;*.ppm)"
    "|*.bmp;*.jpg;*.jpeg;*.png;*.ico;*.xpm;*.pbm;*.pgm;*.ppm";

// Texts exactly as designed, odd blanks and spellings included: language files written for the
// program rely on the keys, and users on the texts. The highlighter pages repeat the keys of the
// HTML page with the same texts.
constexpr std::array<ElementEntry, ElementEntryCount> kElements{{
    // Main window: tool bar hints, list entries, tab buttons, file dialogs, tool pages.
    {"NovySubor", hint(ElementWindow::Main, "tbtNovySubor"), "New File", "Nový súbor"},
    {"OtvoritSubor", hint(ElementWindow::Main, "tbtOtvoritSubor"), "Open File", "Otvoriť súbor"},
    {"UlozitSubor", hint(ElementWindow::Main, "tbtUlozitSubor"), "Save File", "Uložiť súbor"},
    {"UlozitAko", hint(ElementWindow::Main, "tbtUlozitAko"), "Save As...", "Uložiť súbor ako..."},
    {"ZatvoritSubor", hint(ElementWindow::Main, "tbtZatvoritSubor"), "Close File",
     "Zatvoriť súbor"},
    {"Spat", hint(ElementWindow::Main, "tbtSpat"), "Undo", "Späť"},
    {"Dopredu", hint(ElementWindow::Main, "tbtDopredu"), "Redo", "Dopredu"},
    {"Vystrihnut", hint(ElementWindow::Main, "tbtVystrihnut"), "Cut", "Vystrihnúť"},
    {"Kopirovat", hint(ElementWindow::Main, "tbtKopirovat"), "Copy", "Kopírovať"},
    {"Prilepit", hint(ElementWindow::Main, "tbtPrilepit"), "Paste", "Prilepiť"},
    {"Hladat", hint(ElementWindow::Main, "tbtHladat"), "Find", "Hľadať"},
    {"Nastavenia", hint(ElementWindow::Main, "tbtNastavenia"), "Settings", "Nastavenia"},
    {"BezZvyraznenia", listEntry(ElementWindow::Main, "cmbAktualnyZvyraznovac"), "No Highlighting",
     "Bez zvýrazňovania"},
    {"NovyPanel", listEntry(ElementWindow::Main, "Panely"), "NewFile", "NovySubor"},
    {"PrvyPanel", hint(ElementWindow::Main, "btnPrvyPanel"), "Go To First Tab",
     "Prejsť na prvý panel"},
    {"PoslednyPanel", hint(ElementWindow::Main, "btnPoslednyPanel"), "Go To Last Tab",
     "Prejsť na posledný panel"},
    {"Otvorit", title(ElementWindow::Main, "dlgOtvorit"), "Open File...", "Otvoriť súbor..."},
    {"OtvoritFilter", filter(ElementWindow::Main, "dlgOtvorit"),
     "All Files (*.*)|*.*|HTML Files (*.htm;*.html)|*.htm;*.html|CSS Files (*.css)|*.css|"
     "PHP(*.php;*.php3;*.php4;*.phtml)|*.php;*.php3;*.php4;*.phtml|"
     "JavaScript (*.js;*.jsp)|*.js;*.jsp",
     "Všetky súbory (*.*)|*.*|HTML súbory (*.htm;*.html)|*.htm;*.html|CSS súbory (*.css)|*.css|"
     "PHP(*.php;*.php3;*.php4;*.phtml)|*.php;*.php3;*.php4;*.phtml|"
     "JavaScript (*.js;*.jsp)|*.js;*.jsp"},
    {"Ulozit", title(ElementWindow::Main, "dlgUlozit"), "Save File...", "Uložiť súbor ako..."},
    // Each type's first pattern is the extension a name typed without one gets.
    {"UlozitFilter", filter(ElementWindow::Main, "dlgUlozit"),
     "HTML Files (*.html;*.htm)|*.html;*.htm|CSS Files (*.css)|*.css|"
     "JavaScript (*.js;*.jsp)|*.js;*.jsp|PHP (*.php;*.php3;*.php4;*.phtml)|"
     "*.php;*.php3;*.php4;*.phtml|All Files (*.*)|*.*",
     "HTML súbory (*.html;*.htm)|*.html;*.htm|CSS súbory (*.css)|*.css|"
     "JavaScript (*.js;*.jsp)|*.js;*.jsp|PHP (*.php;*.php3;*.php4;*.phtml)|"
     "*.php;*.php3;*.php4;*.phtml|Všetky súbory (*.*)|*.*"},
    {"VybertePaletu", title(ElementWindow::Main, "dlgNacitatPaletu"), "Select Palette...",
     "Vyberte obrázok pre paletu..."},
    {"VybertePaletuFilter", filter(ElementWindow::Main, "dlgNacitatPaletu"), kPictureFilterEnglish,
     kPictureFilterBuiltIn},
    {"ObnovitSubory", caption(ElementWindow::Main, "btnObnovitSubory"), "Refresh", "Obnoviť"},
    {"HladatDalej", caption(ElementWindow::Main, "btnHladatDalej"), "Find Next", "Hľadať ďalej"},
    {"Nahradit", caption(ElementWindow::Main, "btnNahradit"), "Replace", "Nahradiť"},
    {"NahraditVsetko", caption(ElementWindow::Main, "btnNahraditVsetko"), "Replace All",
     "Nahradiť všetko"},
    {"NahradVsetkoOdKurzora", caption(ElementWindow::Main, "btnNahradVsetkoOdKurzora"),
     "Replace All From Cursor", "Nahraď všetko od kurz."},
    {"HladatRozlisVelkost", caption(ElementWindow::Main, "cbHladatRozlisVelkost"), "Match Case",
     "Rozlíšiť veľkosť písmen"},
    {"HladatLenCeleSlova", caption(ElementWindow::Main, "cbHladatLenCeleSlova"), "Whole Words Only",
     "Len celé slová"},
    {"PotvrditNahradenie", caption(ElementWindow::Main, "cbPotvrditNahradenie"),
     "Ask For Replacing", "Potvrdiť nahradenie"},
    {"HladatNadol", caption(ElementWindow::Main, "rbHladatNadol"), "Down", "Nadol"},
    {"HladatNahor", caption(ElementWindow::Main, "rbHladatNahor"), "Up", "Nahor"},
    {"HTMLTagy", caption(ElementWindow::Main, "lblHTMLTagy"), "(X)HTML Tags", "(X)HTML tagy"},
    {"HTMLAtributy", caption(ElementWindow::Main, "lblHTMLAtributy"), "(X)HTML Attributes",
     "(X)HTML atribúty"},
    {"VlozitTagAtr", caption(ElementWindow::Main, "btnVlozitTagAtr"), "Insert Tag+Attr",
     "Vložiť tag+atribúty"},
    {"HTMLVelkePismena", caption(ElementWindow::Main, "cbHTMLVelkePismena"), "Uppercase",
     "Veľké písmená"},
    {"SelektorTriedaID", caption(ElementWindow::Main, "lblSelektorTriedaID"), "Selector",
     "Selektor/Trieda/ID"},
    {"Pseudo", caption(ElementWindow::Main, "lblPseudo"), "Pseudo-element",
     "Pseudoelement/-trieda"},
    {"CSSSelektor", caption(ElementWindow::Main, "btnCSSSelektor"), "Selector", "Selektor"},
    {"CSSTrieda", caption(ElementWindow::Main, "btnCSSTrieda"), "Class", "Trieda"},
    {"CSSIdentifikator", caption(ElementWindow::Main, "btnCSSIdentifikator"), "ID",
     "Identifikátor"},
    {"CSSVlastnosti", caption(ElementWindow::Main, "lblCSSVlastnosti"), "CSS Properties",
     "CSS vlastnosti"},
    {"VlozitCSS", caption(ElementWindow::Main, "btnVlozitCSS"), "Insert", "Vložiť"},
    {"VlozitZoScriptov", caption(ElementWindow::Main, "btnVlozitZoScriptov"), "Insert", "Vložiť"},
    {"VlozitPHP", caption(ElementWindow::Main, "btnVlozitPHP"), "Insert", "Vložiť"},
    {"Cislo", columnTitle(ElementWindow::Main, "lsvZnaky", 0), "Number", "Číslo"},
    {"Znak", columnTitle(ElementWindow::Main, "lsvZnaky", 1), "Char", "Znak"},
    {"VlozitZnak", caption(ElementWindow::Main, "btnVlozitZnak"), "Insert Char", "Vložiť znak"},
    {"VlozitEntitu", caption(ElementWindow::Main, "btnVlozitEntitu"), "Insert Entity",
     "Vložiť entitu"},
    {"VlozitFarbu", caption(ElementWindow::Main, "btnVlozitFarbu"), "Insert Color", "Vložiť farbu"},
    {"NacitatPaletu", caption(ElementWindow::Main, "btnNacitatPaletu"), "Load Palette...",
     "Načítať paletu..."},
    // The tool panel's tabs; "HTML", "CSS", "JS" and "PHP" read the same in every language.
    {"StranaSubory", caption(ElementWindow::Main, "tbsSubory"), "Files", "Súbory"},
    {"StranaNajst", caption(ElementWindow::Main, "tbsHladat"), "Find", "Nájsť"},
    {"StranaZnaky", caption(ElementWindow::Main, "tbsZnaky"), "Characters", "Znak"},
    {"StranaFarby", caption(ElementWindow::Main, "tbsFarby"), "Colours", "Farba"},
    // Templates dialog.
    {"Predlohy", caption(ElementWindow::Templates, "fmPredlohy"), "Templates", "Predlohy"},
    {"VlozitZPredlohy", caption(ElementWindow::Templates, "btnVlozitZPredlohy"), "Insert",
     "Vložiť"},
    {"PredlohyZrusit", caption(ElementWindow::Templates, "btnZrusit"), "Cancel", "Zrušiť"},
    // Insert dialog.
    {"Vkladat", caption(ElementWindow::Insert, "fmVkladat"), "Insert...", "Vložiť..."},
    {"Vlozit", caption(ElementWindow::Insert, "btnVlozit"), "Insert", "Vložiť"},
    {"VkladatZrusit", caption(ElementWindow::Insert, "btnZrusit"), "Cancel", "Zrušiť"},
    {"OtvoritSubor", title(ElementWindow::Insert, "dlgObrazok"), "Open File...",
     "Otvoriť súbor..."},
    {"ObrazokFilter", filter(ElementWindow::Insert, "dlgObrazok"), kPictureFilterEnglish,
     kPictureFilterBuiltIn},
    {"Poznamka", caption(ElementWindow::Insert, "tbsPoznamka"), "Comment", "Poznámka"},
    {"TextPoznamky", caption(ElementWindow::Insert, "lblTextPoznamky"),
     "Comment:", "Text poznámky:"},
    {"Odkaz", caption(ElementWindow::Insert, "tbsOdkaz"), "Anchor", "Odkaz"},
    {"CielOdkazu", caption(ElementWindow::Insert, "lblCielOdkazu"), "Reference:", "Cieľ:"},
    {"TabIndexOdkazu", caption(ElementWindow::Insert, "lblTabIndexOdkazu"),
     "TabIndex:", "TabIndex:"},
    {"UrcitTabIndexOdkazu", caption(ElementWindow::Insert, "cbUrcitTabIndexOdkazu"), "Use",
     "Určiť"},
    {"TitulokOdkazu", caption(ElementWindow::Insert, "lblTitulokOdkazu"), "Title:", "Titulok:"},
    {"TextOdkazu", caption(ElementWindow::Insert, "lblTextOdkazu"), "Text:", "Text:"},
    {"Obrazok", caption(ElementWindow::Insert, "tbsObrazok"), "Image", "Obrázok"},
    {"NacitatObrazok", caption(ElementWindow::Insert, "btnNacitatObrazok"), "Load Image...",
     "Načítať obrázok..."},
    {"SuborObrazka", caption(ElementWindow::Insert, "lblSuborObrazka"),
     "FileName:", "Názov súboru:"},
    {"SirkaObrazka", caption(ElementWindow::Insert, "lblSirkaObrazka"), "Width:", "Šírka:"},
    {"VyskaObrazka", caption(ElementWindow::Insert, "lblVyskaObrazka"), "Height:", "Výška:"},
    {"AltText", caption(ElementWindow::Insert, "lblAltText"),
     "Alternative Title:", "Alternatívny text:"},
    {"TitulokObrazka", caption(ElementWindow::Insert, "lblTitulokObrazka"), "Title:", "Titulok:"},
    {"ZarovnanieObrazka", caption(ElementWindow::Insert, "lblZarovnanieObrazka"),
     "Alignment:", "Zarovnanie:"},
    {"RamcekObrazka", caption(ElementWindow::Insert, "cbRamcekObrazka"), "Border:", "Rámček:"},
    {"Formular", caption(ElementWindow::Insert, "tbsFormular"), "Form", "Formulár"},
    {"SpracovatelForm", caption(ElementWindow::Insert, "lblSpracovatelForm"),
     "Action:", "Spracovateľ:"},
    {"NazovForm", caption(ElementWindow::Insert, "lblNazovForm"), "Name:", "Názov:"},
    {"MetodaForm", caption(ElementWindow::Insert, "lblMetodaForm"),
     "Method:", "Metóda odosielania:"},
    {"ZakodovanieForm", caption(ElementWindow::Insert, "lblZakodovanieForm"),
     "Content Type:", "Zakódovanie dát:"},
    {"Tabulka", caption(ElementWindow::Insert, "tbsTabulka"), "Table", "Tabuľka"},
    {"Riadky", caption(ElementWindow::Insert, "lblRiadky"), "Rows:", "Riadky:"},
    {"Stlpce", caption(ElementWindow::Insert, "lblStlpce"), "Cols:", "Stĺpce:"},
    {"MetaInfo", caption(ElementWindow::Insert, "tbsMetaInfo"), "Meta Informations", "Meta info"},
    {"PopisStranky", caption(ElementWindow::Insert, "lblPopisStranky"),
     "Description:", "Popis stránky:"},
    {"KlucoveSlova", caption(ElementWindow::Insert, "lblKlucoveSlova"),
     "Keywords:", "Kľúčové slová:"},
    {"Autor", caption(ElementWindow::Insert, "lblAutor"), "Author:", "Autor:"},
    {"Kodovanie", caption(ElementWindow::Insert, "lblKodovanie"), "Encoding:", "Kódovanie:"},
    {"Ukladanie", caption(ElementWindow::Insert, "lblUkladanie"), "Caching:", "Ukladanie:"},
    {"Vyprsanie", caption(ElementWindow::Insert, "lblVyprsanie"), "Expires:", "Dátum vypršania:"},
    {"Presmerovanie", caption(ElementWindow::Insert, "cbPresmerovanie"),
     "Reload:", "Presmerovanie:"},
    {"PocetSekund", caption(ElementWindow::Insert, "lblPocetSekund"), "Seconds:", "Počet sekúnd:"},
    {"AdresaPresmerovania", caption(ElementWindow::Insert, "cbAdresaPresmerovania"),
     "Addresse:", "Adresa:"},
    // Settings dialog.
    {"Nastavenia", caption(ElementWindow::Settings, "fmNastav"), "Settings", "Nastavenia"},
    {"NastavOK", caption(ElementWindow::Settings, "btnOK"), "OK", "OK"},
    {"NastavZrusit", caption(ElementWindow::Settings, "btnZrusit"), "Cancel", "Zrušiť"},
    {"NastavPouzit", caption(ElementWindow::Settings, "btnPouzit"), "Apply", "Použiť"},
    {"Hlavne", caption(ElementWindow::Settings, "tbsHlavne"), "Main", "Hlavné"},
    {"Jazyk", caption(ElementWindow::Settings, "tbsJazyk"), "Language", "Jazyk"},
    {"JazykProgramu", caption(ElementWindow::Settings, "gpbJazykProgramu"),
     "Program Language - Language File", "Jazyk programu - jazykový súbor"},
    {"Okna", caption(ElementWindow::Settings, "tbsOkna"), "Windows", "Okná"},
    {"VelkostHlavnehoOkna", caption(ElementWindow::Settings, "gpbVelkostHlavnehoOkna"),
     "Main Window Size", "Veľkosť hlavného okna"},
    {"ZapamatatVelkost", caption(ElementWindow::Settings, "rbZapamatatVelkost"), "Remember Size",
     "Zapamätať pri zatváraní"},
    {"VzdySpustatMaximalizovane", caption(ElementWindow::Settings, "rbVzdySpustatMaximalizovane"),
     "Always Start Maximized", "Vždy spúšťať maximalizované"},
    {"Relacia", caption(ElementWindow::Settings, "gpbRelacia"), "Documents at Start",
     "Dokumenty pri spustení"},
    {"ObnovitRelaciu", caption(ElementWindow::Settings, "cbObnovitRelaciu"),
     "Reopen the documents of the last session", "Znovu otvoriť dokumenty poslednej relácie"},
    {"Editor", caption(ElementWindow::Settings, "tbsEditor"), "Editor", "Editor"},
    {"PismoAFarby", caption(ElementWindow::Settings, "tbsPismoAFarby"), "Font and Colors",
     "Písmo a farby"},
    {"TypPisma", caption(ElementWindow::Settings, "gpbTypPisma"), "Font Type", "Typ písma"},
    {"NacitatPismoZDlg", caption(ElementWindow::Settings, "btnNacitatPismoZDlg"),
     "Load Font from Dialog...", "Načítať písmo z dialógu..."},
    {"Farby", caption(ElementWindow::Settings, "gpbFarby"), "Colors", "Farby"},
    {"FarbaTextu", caption(ElementWindow::Settings, "lblFarbaTextu"), "Text Color", "Farba textu"},
    {"FarbaPozadiaEditora", caption(ElementWindow::Settings, "lblFarbaPozadiaEditora"),
     "Editor Background Color", "Farba pozadia editora"},
    {"FarbaOznacenehoTextu", caption(ElementWindow::Settings, "lblFarbaOznacenehoTextu"),
     "Selected Text Color", "Farba označeného textu"},
    {"FarbaPozadiaOznacenehoTextu",
     caption(ElementWindow::Settings, "lblFarbaPozadiaOznacenehoTextu"),
     "Selected Text Background Color", "Farba pozadia označeného  textu"},
    {"NahladPisma", caption(ElementWindow::Settings, "gpbNahladPisma"), "Preview", "Náhľad"},
    {"OkrajeAMedzery", caption(ElementWindow::Settings, "tbsOkrajeAMedzery"), "Borders and Margins",
     "Okraje a medzery"},
    {"LavyOkraj", caption(ElementWindow::Settings, "gpbLavyOkraj"), "Gutter", "Ľavý okraj"},
    {"ViditelnyLavyOkraj", caption(ElementWindow::Settings, "cbViditelnyLavyOkraj"), "Visible",
     "Viditeľný"},
    {"FarbaLavehoOkraja", caption(ElementWindow::Settings, "lblFarbaLavehoOkraja"),
     "Color:", "Farba:"},
    {"NezobrazitCislaRiadkov", caption(ElementWindow::Settings, "rbNezobrazitCislaRiadkov"),
     "Don't Show Line Numbers", "Nezobraziť čísla riadkov"},
    {"SirkaLavehoOkraja", caption(ElementWindow::Settings, "lblSirkaLavehoOkraja"),
     "Width (px):", "Šírka (v pixeloch):"},
    {"ZobrazitCislaRiadkov", caption(ElementWindow::Settings, "rbZobrazitCislaRiadkov"),
     "Show Line Numbers", "Zobraziť čísla riadkov"},
    {"PocetCislicNaOkraji", caption(ElementWindow::Settings, "lblPocetCislicNaOkraji"),
     "Digits Count:", "Počet číslic:"},
    {"PrisposobitVelkostOkraja", caption(ElementWindow::Settings, "cbPrisposobitVelkostOkraja"),
     "Automatic Size", "Prispôsobiť veľkosť"},
    {"ZacatNulou", caption(ElementWindow::Settings, "cbZacatNulou"), "Start with Zero",
     "Začať nulou"},
    {"ZobrazitZaciatocneNuly", caption(ElementWindow::Settings, "cbZobrazitZaciatocneNuly"),
     "Leading Zeroes", "Zobraziť začiatočné nuly"},
    {"PravyOkraj", caption(ElementWindow::Settings, "gpbPravyOkraj"), "Right Margin",
     "Pravý okraj"},
    {"ZnakyDoPravehoOkraja", caption(ElementWindow::Settings, "lblZnakyDoPravehoOkraja"),
     "Chars from Left:", "Počet znakov zľava:"},
    {"FarbaPravehoOkraja", caption(ElementWindow::Settings, "lblFarbaPravehoOkraja"),
     "Color:", "Farba:"},
    {"Medzery", caption(ElementWindow::Settings, "gpbMedzery"), "Spaces", "Medzery"},
    {"Pomocky", caption(ElementWindow::Settings, "gpbPomocky"), "Editing Aids", "Pomôcky"},
    {"ZalamovatRiadky", caption(ElementWindow::Settings, "cbZalamovatRiadky"), "Word Wrap",
     "Zalamovať riadky"},
    {"ZobrazitMedzery", caption(ElementWindow::Settings, "cbZobrazitMedzery"),
     "Show Blanks and Tabs", "Zobraziť medzery a tabulátory"},
    {"ZobrazitKonceRiadkov", caption(ElementWindow::Settings, "cbZobrazitKonceRiadkov"),
     "Show Line Ends", "Zobraziť konce riadkov"},
    {"OkrajSkladania", caption(ElementWindow::Settings, "cbOkrajSkladania"), "Folding Margin",
     "Okraj skladania"},
    {"UzatvaratTagy", caption(ElementWindow::Settings, "cbUzatvaratTagy"), "Close Tags as You Type",
     "Uzatvárať tagy pri písaní"},
    {"DoplnatPriPisani", caption(ElementWindow::Settings, "cbDoplnatPriPisani"),
     "Complete as You Type", "Automaticky dopĺňať"},
    {"MedzeryMedziRiadkami", caption(ElementWindow::Settings, "lblMedzeryMedziRiadkami"),
     "Extra Line Spacing:", "Medzi riadkami:"},
    {"Zvyraznovanie", caption(ElementWindow::Settings, "tbsZvyraznovanie"), "Highlighting",
     "Zvýrazňovanie"},
    {"SadaFarieb", caption(ElementWindow::Settings, "lblSadaFarieb"), "Colours:", "Farby:"},
    {"SadaFariebSvetla", listEntryAt(ElementWindow::Settings, "cmbSadaFarieb", 0), "Light",
     "Svetlé"},
    {"SadaFariebTmava", listEntryAt(ElementWindow::Settings, "cmbSadaFarieb", 1), "Dark", "Tmavé"},
    {"SadaFariebPodlaProstredia", listEntryAt(ElementWindow::Settings, "cmbSadaFarieb", 2),
     "Follow the desktop", "Podľa prostredia"},
    {"SadaFariebKlasicka", listEntryAt(ElementWindow::Settings, "cmbSadaFarieb", 3), "Classic",
     "Klasické"},
    // The four highlighter pages share their keys.
    {"Filter", caption(ElementWindow::Settings, "gpbFilterHTML"), "Filter", "Filter"},
    {"FilterHTML", caption(ElementWindow::Settings, "lblFilterHTML"),
     "Use for Extensions: (e.g. htm;html)", "Použiť pre súbory s koncovkami: (napr. htm;html)"},
    {"Pismo", caption(ElementWindow::Settings, "gpbPismoHTML"), "Font", "Písmo"},
    {"FarbaPisma", caption(ElementWindow::Settings, "lblHTMLFarbaPisma"), "Font Color",
     "Farba písma"},
    {"FarbaPozadia", caption(ElementWindow::Settings, "lblHTMLFarbaPozadia"), "Background Color",
     "Farba pozadia"},
    {"Tucne", hint(ElementWindow::Settings, "lblHTMLTucne"), "Bold", "Tučné"},
    {"Kurziva", hint(ElementWindow::Settings, "lblHTMLKurziva"), "Italic", "Kurzíva"},
    {"Podciarknute", hint(ElementWindow::Settings, "lblHTMLPodciarknute"), "Underlined",
     "Podčiarknuté"},
    {"Preskrtnute", hint(ElementWindow::Settings, "lblHTMLPreskrtnute"), "Struck Out",
     "Prečiarknuté"},
    {"Poznamka", caption(ElementWindow::Settings, "lblHTMLPoznamka"), "Comment", "Poznámka"},
    {"Atribut", caption(ElementWindow::Settings, "lblHTMLAtribut"), "Attribute",
     "Atribút a lomítko"},
    {"Tag", caption(ElementWindow::Settings, "lblHTMLTag"), "Tag", "Tag"},
    {"Symbol", caption(ElementWindow::Settings, "lblHTMLSymbol"), "Symbol", "Symbol"},
    {"Text", caption(ElementWindow::Settings, "lblHTMLText"), "Text", "Text"},
    {"NeznamyTag", caption(ElementWindow::Settings, "lblHTMLNeznamyTag"), "Unknown Tag",
     "Neznámy tag"},
    {"Hodnota", caption(ElementWindow::Settings, "lblHTMLHodnota"), "Value", "Hodnota"},
    {"Filter", caption(ElementWindow::Settings, "gpbFilterCSS"), "Filter", "Filter"},
    {"FilterCSS", caption(ElementWindow::Settings, "lblFilterCSS"),
     "Use for Extensions: (e.g. css;htm)", "Použiť pre súbory s koncovkami: (napr. css;htm)"},
    {"Pismo", caption(ElementWindow::Settings, "gpbPismoCSS"), "Font", "Písmo"},
    {"FarbaPisma", caption(ElementWindow::Settings, "lblCSSFarbaPisma"), "Font Color",
     "Farba písma"},
    {"FarbaPozadia", caption(ElementWindow::Settings, "lblCSSFarbaPozadia"), "Background Color",
     "Farba pozadia"},
    {"Tucne", hint(ElementWindow::Settings, "lblCSSTucne"), "Bold", "Tučné"},
    {"Kurziva", hint(ElementWindow::Settings, "lblCSSKurziva"), "Italic", "Kurzíva"},
    {"Podciarknute", hint(ElementWindow::Settings, "lblCSSPodciarknute"), "Underlined",
     "Podčiarknuté"},
    {"Preskrtnute", hint(ElementWindow::Settings, "lblCSSPreskrtnute"), "Struck Out",
     "Prečiarknuté"},
    {"Poznamka", caption(ElementWindow::Settings, "lblCSSPoznamka"), "Comment", "Poznámka"},
    {"Identifikator", caption(ElementWindow::Settings, "lblCSSIdentifikator"), "Identifier",
     "Identifikátor"},
    {"Vlastnost", caption(ElementWindow::Settings, "lblCSSVlastnost"), "Property", "Vlastnosť"},
    {"Cislo", caption(ElementWindow::Settings, "lblCSSCislo"), "Number", "Číslo"},
    {"RetazecAZatvorky", caption(ElementWindow::Settings, "lblCSSRetazecAZatvorky"),
     "String and Brackets", "Reťazec a zátvorky"},
    {"Filter", caption(ElementWindow::Settings, "gpbFilterJavaScript"), "Filter", "Filter"},
    {"FilterJavaScript", caption(ElementWindow::Settings, "lblFilterJavaScript"),
     "Use for Extensions: (e.g. js;jsp)", "Použiť pre súbory s koncovkami: (napr. js;jsp)"},
    {"Pismo", caption(ElementWindow::Settings, "gpbPismoJavaScript"), "Font", "Písmo"},
    {"FarbaPisma", caption(ElementWindow::Settings, "lblJavaScriptFarbaPisma"), "Font Color",
     "Farba písma"},
    {"FarbaPozadia", caption(ElementWindow::Settings, "lblJavaScriptFarbaPozadia"),
     "Background Color", "Farba pozadia"},
    {"Tucne", hint(ElementWindow::Settings, "lblJavaScriptTucne"), "Bold", "Tučné"},
    {"Kurziva", hint(ElementWindow::Settings, "lblJavaScriptKurziva"), "Italic", "Kurzíva"},
    {"Podciarknute", hint(ElementWindow::Settings, "lblJavaScriptPodciarknute"), "Underlined",
     "Podčiarknuté"},
    {"Preskrtnute", hint(ElementWindow::Settings, "lblJavaScriptPreskrtnute"), "Struck Out",
     "Prečiarknuté"},
    {"Poznamka", caption(ElementWindow::Settings, "lblJavaScriptPoznamka"), "Comment", "Poznámka"},
    {"FunkcieAPremenne", caption(ElementWindow::Settings, "lblJavaScriptFunkcieAPremenne"),
     "Functions and Variables", "Funkcie a premenné"},
    {"KlucoveSlovo", caption(ElementWindow::Settings, "lblJavaScriptKlucoveSlovo"), "Keyword",
     "Kľúčové slovo"},
    {"Cislo", caption(ElementWindow::Settings, "lblJavaScriptCislo"), "Number", "Číslo"},
    {"Retazec", caption(ElementWindow::Settings, "lblJavaScriptRetazec"), "String", "Reťazec"},
    {"Symbol", caption(ElementWindow::Settings, "lblJavaScriptSymbol"), "Symbol", "Symbol"},
    {"Filter", caption(ElementWindow::Settings, "gpbFilterPHP"), "Filter", "Filter"},
    {"FilterPHP", caption(ElementWindow::Settings, "lblFilterPHP"),
     "Use for Extensions: (e.g. php;php4)", "Použiť pre súbory s koncovkami: (napr. php;php4)"},
    {"Pismo", caption(ElementWindow::Settings, "gpbPismoPHP"), "Font", "Písmo"},
    {"FarbaPisma", caption(ElementWindow::Settings, "lblPHPFarbaPisma"), "Font Color",
     "Farba písma"},
    {"FarbaPozadia", caption(ElementWindow::Settings, "lblPHPFarbaPozadia"), "Background Color",
     "Farba pozadia"},
    {"Tucne", hint(ElementWindow::Settings, "lblPHPTucne"), "Bold", "Tučné"},
    {"Kurziva", hint(ElementWindow::Settings, "lblPHPKurziva"), "Italic", "Kurzíva"},
    {"Podciarknute", hint(ElementWindow::Settings, "lblPHPPodciarknute"), "Underlined",
     "Podčiarknuté"},
    {"Preskrtnute", hint(ElementWindow::Settings, "lblPHPPreskrtnute"), "Struck Out",
     "Prečiarknuté"},
    {"Poznamka", caption(ElementWindow::Settings, "lblPHPPoznamka"), "Comment", "Poznámka"},
    {"Funkcia", caption(ElementWindow::Settings, "lblPHPFunkcia"), "Function", "Funkcia"},
    {"KlucoveSlovo", caption(ElementWindow::Settings, "lblPHPKlucoveSlovo"), "Keyword",
     "Kľúčové slovo"},
    {"Cislo", caption(ElementWindow::Settings, "lblPHPCislo"), "Number", "Číslo"},
    {"Retazec", caption(ElementWindow::Settings, "lblPHPRetazec"), "String", "Reťazec"},
    {"Symbol", caption(ElementWindow::Settings, "lblPHPSymbol"), "Symbol", "Symbol"},
    {"Premenna", caption(ElementWindow::Settings, "lblPHPPremenna"), "Variable", "Premenná"},
    {"Ostatne", caption(ElementWindow::Settings, "tbsOstatne"), "Other", "Ostatné"},
    {"Farby", caption(ElementWindow::Settings, "tbsFarby"), "Colors", "Farby"},
    {"FarbyProstredia", caption(ElementWindow::Settings, "gpbFarbyProstredia"),
     "Environment Colors", "Farby prostredia"},
    {"FarbaPozadiaOkna", caption(ElementWindow::Settings, "lblFarbaPozadiaOkna"),
     "Window Background:", "Pozadie okna:"},
    {"NastavitPovodnuFarbuOkna", caption(ElementWindow::Settings, "btnNastavitPovodnuFarbuOkna"),
     "Set Original Window Color", "Nastaviť pôvodnú farbu okna"},
    {"Prehliadace", caption(ElementWindow::Settings, "tbsPrehliadace"), "Browsers", "Prehliadače"},
    {"CestyKPrehliadacom", caption(ElementWindow::Settings, "gpbCestyKPrehliadacom"),
     "Browser Paths", "Cesty k prehliadačom"},
    {"Subory", caption(ElementWindow::Settings, "tbsSubory"), "Files", "Súbory"},
    {"NoveDokumenty", caption(ElementWindow::Settings, "gpbNoveDokumenty"), "New Documents",
     "Nové dokumenty"},
    {"KonceRiadkov", caption(ElementWindow::Settings, "lblKonceRiadkov"),
     "Line ends:", "Konce riadkov:"},
    {"KonceRiadkovLF", listEntryAt(ElementWindow::Settings, "cmbKonceRiadkov", 0), "LF", "LF"},
    {"KonceRiadkovCRLF", listEntryAt(ElementWindow::Settings, "cmbKonceRiadkov", 1), "CR LF",
     "CR LF"},
    {"TvarWindows", listEntryAt(ElementWindow::Settings, "cmbKonceRiadkov", 2),
     "Windows form: CR LF and tabs, for all files",
     "Tvar Windows: CR LF a tabulátory, pre všetky súbory"},
    {"MedzeryAkoTabulator", caption(ElementWindow::Settings, "cbMedzeryAkoTabulator"),
     "Write eight blanks as a tab", "Zapisovať osem medzier ako tabulátor"},
}};

// Language files written before the tool panel's tabs could be translated left them out.
constexpr std::string_view kLateKeys[] = {"StranaSubory", "StranaNajst", "StranaZnaky",
                                          "StranaFarby"};

} // namespace

// Returns the table itself rather than a copy. Its rows keep the order they are written in: the
// main window first, then the templates, insert and settings dialogs, each highlighter page in the
// order HTML, CSS, JavaScript, PHP. More rows than ElementEntryCount do not compile.
const std::array<ElementEntry, ElementEntryCount> &elementCatalogue()
{
    return kElements;
}

// Keeps every row whose component equals `component` exactly, letter case included, in table order
// and from any window; an unknown component gives an empty vector. Component names repeat across
// windows: "btnZrusit" matches the Cancel rows of the templates, insert and settings dialogs,
// three rows, while "tbsSubory" and "tbsFarby" each match one main-window row and one settings row
// with different keys. Callers that need one window's rows use the overload below.
std::vector<const ElementEntry *> elementEntriesFor(std::string_view component)
{
    std::vector<const ElementEntry *> found;
    for (const ElementEntry &e : kElements) {
        if (e.target.component == component) {
            found.push_back(&e);
        }
    }
    return found;
}

// The same scan with the window required to match as well. A component can still yield several
// rows in one window when they differ in kind or position. In the main window, "dlgOtvorit" gives
// its title and then its filter, and "lsvZnaky" gives both column titles. In the settings dialog,
// "cmbSadaFarieb" gives its four list entries in index order.
std::vector<const ElementEntry *> elementEntriesFor(ElementWindow window,
                                                    std::string_view component)
{
    std::vector<const ElementEntry *> found;
    for (const ElementEntry &e : kElements) {
        if (e.target.window == window && e.target.component == component) {
            found.push_back(&e);
        }
    }
    return found;
}

// For the three dialogs the name is the same string the table uses as the component of each
// dialog's own caption row (fmPredlohy, fmVkladat, fmNastav). The main window is "F", and no table
// row has that component.
std::string_view windowName(ElementWindow window)
{
    switch (window) {
    case ElementWindow::Main:
        return "F";
    case ElementWindow::Templates:
        return "fmPredlohy";
    case ElementWindow::Insert:
        return "fmVkladat";
    case ElementWindow::Settings:
        return "fmNastav";
    }
    // Reached only for a value none of the cases names, such as one cast from an integer; an empty
    // view lets the caller tell that apart from the four names.
    return {};
}

// Decides by the entry's key alone, compared exactly and with case, so the window and component do
// not matter. In the table only the four main-window tool panel tabs (tbsSubory, tbsHladat,
// tbsZnaky, tbsFarby) carry these keys. The settings dialog's tbsSubory and tbsFarby rows use the
// keys "Subory" and "Farby" and therefore give false.
bool keepsDesignedTextWhenMissing(const ElementEntry &entry)
{
    return std::find(std::begin(kLateKeys), std::end(kLateKeys), entry.key) != std::end(kLateKeys);
}

} // namespace korvane
