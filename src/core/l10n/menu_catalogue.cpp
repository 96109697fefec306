/*
 * Holds the fixed table of menu captions and looks entries up in it. Each row is one menu item
 * with its component key, English default and built-in caption. `menuCatalogue` hands out the
 * whole table, whose row order is the order captions are applied and the index used by
 * `InterfaceTexts::menuCaption(int)`. `menuEntry` searches the rows by exact key.
 * `builtInMenuCaption` turns the built-in caption it finds into a QString, or the key itself when
 * there is none.
 */
#include "core/l10n/menu_catalogue.h"

namespace korvane {

namespace {

// Each row holds key, English text and built-in text, all UTF-8; "&" stands before the access key
// letter, so "&Súbor" takes S. The array has exactly `MenuEntryCount` (94) slots: more rows fail
// to compile, while fewer leave the remaining slots with empty views. A row's position is its
// index for `menuCaption(int)`, so inserting a row shifts every later index. Several captions
// repeat under different keys (the last rows repeat earlier captions without "&"); lookup goes by
// key, so each stays a separate entry with its own text.
constexpr std::array<MenuEntry, MenuEntryCount> kMenu{{
    {"mnSubor", "&File", "&Súbor"},
    {"mnNovy", "&New", "&Nový"},
    {"mnNovyPredl", "New from &Template...", "Nový z &predlohy..."},
    {"mnOtvorit", "&Open...", "&Otvoriť..."},
    {"mnOtvoritNedavny", "Open Recent", "Otvoriť nedávny"},
    {"mnZnovuNacitat", "Revert", "Znovu načítať"},
    {"mnZnovuOtvoritSKodovanim", "Reopen with &Encoding", "Znovu otvoriť s &kódovaním"},
    {"mnUlozit", "&Save", "&Uložiť"},
    {"mnUlozitAko", "Save &As...", "Uložiť &ako..."},
    {"mnUlozitVsetky", "Save All", "Uložiť &všetky"},
    {"mnUlozitSKodovanim", "Save with Encodin&g", "Uložiť s kó&dovaním"},
    {"mnKonceRiadkov", "&Line Ends", "Konce &riadkov"},
    {"mnNastaveniaTlace", "Printer Setup...", "Na&stavenia tlače..."},
    {"mnTlacit", "&Print...", "&Tlačiť..."},
    {"mnZastavitTlac", "Abort Printing", "Zastaviť t&lač"},
    {"mnZatvorit", "&Close", "&Zatvoriť"},
    {"mnZatvoritVsetky", "Close all", "Zatvoriť všetk&y"},
    {"mnKoniec", "Exit", "&Koniec"},
    {"mnUpravy", "&Edit", "Úp&ravy"},
    {"mnSpat", "&Undo", "&Späť"},
    {"mnDopredu", "&Redo", "&Dopredu"},
    {"mnVystrihnut", "Cut", "&Vystrihnúť"},
    {"mnKopirovat", "&Copy", "&Kopírovať"},
    {"mnPrilepit", "&Paste", "&Prilepiť"},
    {"mnOznacZatvorkyPriKurzore", "Select Brackets", "Označiť &zátvorky pri kurzore"},
    {"mnOznacitVsetko", "Select &All", "&Označiť všetko"},
    {"mnUpravitOznacenyText", "Convert &Selected", "Upraviť označený te&xt"},
    {"mnMalePismena", "To &Lowercase", "&Malé písmená"},
    {"mnVelkePismena", "To &Uppercase", "&Veľké písmená"},
    {"mnOdsadit", "&Indent", "&Odsadiť"},
    {"mnZrusitOdsadenie", "U&nindent", "&Zrušiť odsadenie"},
    {"mnZmazat", "Delete", "Zmazať"},
    {"mnHladat", "&Find...", "&Hľadať..."},
    {"mnHladatDalej", "Find &Next", "Hľadať ď&alej"},
    {"mnNahradit", "R&eplace...", "&Nahradiť..."},
    {"mnIstNaRiadok", "&Go To Line...", "Ísť na &riadok..."},
    {"mnDuplikovatRiadok", "&Duplicate Line", "&Duplikovať riadok"},
    {"mnPresunutRiadokHore", "Move Line &Up", "Presunúť riadok &hore"},
    {"mnPresunutRiadokDole", "Move Line Do&wn", "Presunúť riadok &dole"},
    {"mnZmazatRiadok", "Delete &Line", "Zmazať r&iadok"},
    {"mnSpojitRiadky", "&Join Lines", "&Spojiť riadky"},
    {"mnPrepnutKomentar", "Comment/Uncomment", "Zapoznámkovať/odpoznámkovať"},
    {"mnIstNaParovyTag", "Go to &Matching Tag", "Ísť na &párový tag"},
    {"mnOznacitElement", "Select &Element", "Označiť &element"},
    {"mnUzatvaratTagy", "Close &Tags as You Type", "Uzatvárať &tagy pri písaní"},
    {"mnDoplnit", "Show C&ompletions", "Ponúknuť dop&lnenie"},
    {"mnDoplnatPriPisani", "Complete as &You Type", "A&utomaticky dopĺňať"},
    {"mnZobrazit", "&View", "&Zobraziť"},
    {"mnHlavnyPanelSNastrojmi", "Main Toolbar", "Hlavný panel s nástrojmi"},
    {"mnPravyPanel", "Right Toolbar", "Pravý panel"},
    {"mnPrvyDokument", "First Document", "Prvý dokument"},
    {"mnPredchadzajuciSubor", "Previous File", "Predchádzajúci súbor"},
    {"mnStrednyDokument", "Middle Document", "Stredný dokument"},
    {"mnNasledujuciSubor", "Next File", "Nasledujúci súbor"},
    {"mnPoslednyDokument", "Last Document", "Posledný dokument"},
    {"mnZalamovatRiadky", "&Word Wrap", "&Zalamovať riadky"},
    {"mnZobrazitMedzery", "Show &Blanks and Tabs", "Zobraziť &medzery a tabulátory"},
    {"mnZobrazitKonceRiadkov", "Show Line &Ends", "Zobraziť &konce riadkov"},
    {"mnOkrajSkladania", "&Folding Margin", "&Okraj skladania"},
    {"mnPriblizit", "Zoom &In", "&Priblížiť"},
    {"mnOddialit", "Zoom &Out", "&Oddialiť"},
    {"mnPovodnaVelkost", "&Reset Zoom", "Pôvodná &veľkosť"},
    {"mnCelaObrazovka", "F&ull Screen", "&Celá obrazovka"},
    {"mnVlozit", "&Insert", "&Vložiť"},
    {"mnVlozitTextZoSuboru", "&Text from file...", "&Text zo súboru..."},
    {"mnVlozitHTML", "&HTML Tag/Attribute...", "&HTML tag/atribút..."},
    {"mnVlozitCSS", "&CSS...", "&CSS element/vlastnosť..."},
    {"mnVlozitObjektUdalostScriptov", "&Script...", "Objekt/udalosť &scriptov..."},
    {"mnVlozitPHP", "&PHP...", "&PHP..."},
    {"mnVlozitPoznamku", "Comment...", "Poznámku..."},
    {"mnVlozitOdkaz", "Anchor...", "Odkaz..."},
    {"mnVlozitObrazok", "Image...", "Obrázok..."},
    {"mnVlozitFormular", "Form...", "Formulár..."},
    {"mnVlozitTabulku", "Table...", "Tabuľku..."},
    {"mnVlozitMetaInfo", "Meta Informations...", "Meta info..."},
    {"mnNastroje", "&Tools", "Nás&troje"},
    {"mnMapaZnakov", "Char&map...", "&Mapa znakov..."},
    {"mnVyberFarby", "&Colors...", "Výber &farby..."},
    {"mnNastavenia", "&Settings...", "&Nastavenia..."},
    {"mnNahlad", "&Preview", "&Náhľad"},
    {"mnSystemovyPrehliadac", "In System Browser", "V systémovom prehliadači"},
    {"mnPomocnik", "&Help", "&Pomocník"},
    {"mnTemyPomocnika", "Contents", "Témy pomocníka"},
    {"mnOPrograme", "About...", "O programe..."},
    {"pmNovy", "New", "Nový"},
    {"pmUlozit", "Save Actual", "Uložiť aktuálny"},
    {"pmZatvorit", "Close Actual", "Zatvoriť aktuálny"},
    {"pmZatvoritVsetky", "Close All", "Zatvoriť všetky"},
    {"pmSpat", "Undo", "Späť"},
    {"pmDopredu", "Redo", "Dopredu"},
    {"pmVystrihnut", "Cut", "Vystrihnúť"},
    {"pmKopirovat", "Copy", "Kopírovať"},
    {"pmPrilepit", "Paste", "Prilepiť"},
    {"pmOznacitVsetko", "Select All", "Označiť všetko"},
}};

} // namespace

// Returns a reference to the single static table, which lives for the whole run, so callers may
// keep the reference.
const std::array<MenuEntry, MenuEntryCount> &menuCatalogue()
{
    return kMenu;
}

const MenuEntry *menuEntry(std::string_view key)
{
    // A linear scan over the rows comparing whole keys byte for byte, letter case included:
    // "mnsubor" does not find "mnSubor".
    for (const MenuEntry &e : kMenu) {
        if (e.key == key) {
            return &e;
        }
    }
    // No row has the key; callers must test for `nullptr` before reading the entry.
    return nullptr;
}

QString builtInMenuCaption(std::string_view key)
{
    const MenuEntry *e = menuEntry(key);
    // An unknown key falls back to the key text itself. For example, a call with "mnXyz" gives
    // "mnXyz", so the slip shows on screen instead of an empty caption.
    const std::string_view text = e ? e->builtIn : key;
    // A `string_view` is not null-terminated, so pointer and length are passed together and
    // nothing after the view is read.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace korvane
