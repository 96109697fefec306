/*
 * Holds the table of program messages and the `Messages` store built from it. Each row holds an
 * id, the key used in a language file's Premenne section, an English default and the built-in
 * text. `messageEntry` reaches a row by the numeric value of its `Msg`, so the rows must stand in
 * the order of those values. `messageByKey` finds a row from a key read from a file. A `Messages`
 * object starts with every built-in text, and `resetToBuiltIn` puts them all back.
 */
#include "core/l10n/messages.h"

namespace korvane {

namespace {

// Texts exactly as the program shows them, blanks and typos included: language files and
// users' habits rely on them.
constexpr std::array<MessageEntry, MessageCount> kMessages{{
    {Msg::CisloRiadku, "CisloRiadku", "Line number:", "Číslo riadku:"},
    {Msg::ExternaChyba, "ExternaChyba", "External error.", "Externá chyba."},
    {Msg::GrafickaChyba, "GrafickaChyba", "Graphical error.", "Grafická chyba."},
    {Msg::ChybaPamate, "ChybaPamate",
     "Operating memory error. Probably there is not enough memory for this program. Try to close "
     "unused programs.",
     "Chyba operačnej pamäte. Pravdepodobne nie je dostatok pamäte pre tento program. Skúste "
     "zatvoriť nepoužívané programy."},
    {Msg::ChybaPristupu, "ChybaPristupu", "Access violation. Don't repeat this action, please.",
     "Chyba prístupu alebo iná chyba aplikácie. Ak sa teraz program sám neukončí, neopakujte, "
     "prosím, práve vykonanú operáciu. Aplikácia by pravdepodobne prestala reagovať."},
    {Msg::ChybaOS, "ChybaOS", "Operating system error.",
     "Chyba operačného systému. Skúste skontrolovať správnosť OS."},
    {Msg::ChybaTlace, "ChybaTlace", "Printer error. Check your printer installation.",
     "Chyba tlače. Skontrolujte, či je správne nainštalovaná a zapojená tlačiareň."},
    {Msg::ChybaWin32, "ChybaWin32", "Win32 error.", "Chyba 32-bitového systému Windows."},
    {Msg::NemoznoOtvoritSubor, "NemoznoOtvoritSubor",
     "Can't open file. Probably it is not accessible.",
     "Nemožno otvoriť súbor. Pravdepodobne neexistuje alebo nie je prístupný."},
    {Msg::NemoznoVytvoritSubor, "NemoznoVytvoritSubor",
     "Can't create file. Probably it is read-only.",
     "Nemožno vytvoriť súbor. Pravdepodobne je len na čítanie, zvolili ste plný disk alebo "
     "neexistujúci priečinok."},
    {Msg::NespravnaOperacia, "NespravnaOperacia",
     "Invalid operation. This can be caused by activating an invalid window.",
     "Nesprávna operácia. Môže byť zapríčinená úpravou okna, ktoré nemôže byť aktívne."},
    {Msg::Pretecenie, "Pretecenie", "Range chceck error.",
     "Pretečenie. Časť aplikácie pravdepodobne nebude do nasledujúceho spustenia správne "
     "fungovať. Môže tiež nastať jej ukončenie."},
    {Msg::VstupnoVystupnaChyba, "VstupnoVystupnaChyba", "I/O error.",
     "Vstupno-výstupná chyba. Daný súbor pravdepodobne neexistuje, nie je prístupný, je len na "
     "čítanie alebo ste zvolili plný disk."},
    {Msg::Chyba, "Chyba", "Error", "Chyba"},
    {Msg::ZavaznaChyba, "ZavaznaChyba", "Exception. Try to save your work.",
     "Pravdepodobne závažná chyba. Neopakujte, prosím, práve vykonanú operáciu. Mohlo by dôjsť k "
     "strate údajov. Pokúste sa uložiť svoju prácu."},
    {Msg::HladanyText, "HladanyText", "searched string", "hľadaný text"},
    {Msg::Informacia, "Informacia", "Information", "Informácia"},
    {Msg::IstNaRiadok, "IstNaRiadok", "GoTo Ln...", "Ísť na riadok..."},
    {Msg::NaozajNahrad, "NaozajNahrad", "Really replace this string by the newer one?",
     "Naozaj chcete nahradiť starý reťazec za nový?"},
    {Msg::NaozajNahradVsetko, "NaozajNahradVsetko", "Really replace all strings?",
     "Naozaj chcete nahradiť všetky nájdené texty daným reťazcom?"},
    {Msg::NastavSubReadOnly1, "NastavSubReadOnly1", "Some configuration files in the directory \"",
     "Niektoré súbory s nastaveniami v priečinku \""},
    {Msg::NastavSubReadOnly2, "NastavSubReadOnly2",
     "/settings\" have attribute(s) ReadOnly or System. Please change it.",
     "/settings\" majú pravdepodobne atribút Len na čítanie (ReadOnly) alebo Systémový súbor "
     "(SystemFile). Prosím, zmeňte ich vlastnosti, vymažte ich alebo preinštalujte program."},
    {Msg::NespravneCislo, "NespravneCislo", "Invalid number.", "Nesprávne číslo."},
    {Msg::NovySubor, "NovySubor", "NewFile", "NovySubor"},
    {Msg::NovyText, "NovyText", "new string", "nový text"},
    {Msg::OPrograme, "OPrograme", "About...", "O programe"},
    {Msg::OtvMaxPocetDok, "OtvMaxPocetDok",
     "There is maximal count of documents opened. Close one, please.",
     "Je otvorený maximálny počet dokumentov. Zatvorte, prosím, jeden."},
    {Msg::Potvrdenie, "Potvrdenie", "Confirmation", "Potvrdenie"},
    {Msg::PrUlozitSubor, "PrUlozitSubor", "Do you want to save the file?",
     "Prajete si uložiť súbor?"},
    {Msg::PrUlozitSubory, "PrUlozitSubory", "Do you want to save the file(s)?",
     "Prajete si uložiť súbor(y)?"},
    {Msg::Restart, "Restart", "Restart", "Reštart"},
    {Msg::RestartTeraz, "RestartTeraz",
     "Language was changed. This will take effect after restart. Do you want to restart the "
     "program now?",
     "Jazyk bol zmenený. Zobrazí sa pri ďalšom spustení aplikácie. Prajete si reštartovať program "
     "teraz?"},
    {Msg::Riadok, "Riadok", "Line", "Riadok"},
    {Msg::Stlpec, "Stlpec", "Column", "Stĺpec"},
    {Msg::TextNenajdeny, "TextNenajdeny", "String wasn't found.", "Text nebol nájdený."},
    {Msg::TlAno, "TlAno", "     Yes     ", "     Áno     "},
    {Msg::TlNie, "TlNie", "     No     ", "     Nie     "},
    {Msg::TlNiePreVsetko, "TlNiePreVsetko", " No to all ", "Nie pre všetko"},
    {Msg::TlOK, "TlOK", "     OK     ", "     OK     "},
    {Msg::TlZrusit, "TlZrusit", "   Cancel   ", "   Zrušiť   "},
    {Msg::Varovanie, "Varovanie", "Warning", "Varovanie"},
    {Msg::Verzia, "Verzia", "Version", "Verzia"},
    {Msg::NeotvoreneSubory, "NeotvoreneSubory",
     "These files named on the command line were not found, or their names are not valid "
     "UTF-8, and were not opened:",
     "Tieto súbory z príkazového riadka sa nenašli alebo ich názov nie je platný text UTF-8, "
     "preto neboli otvorené:"},
    {Msg::ZnakyMimoKodovania1, "ZnakyMimoKodovania1",
     "The code page of this file cannot hold these characters: ",
     "Kódová stránka tohto súboru nedokáže uložiť tieto znaky: "},
    {Msg::ZnakyMimoKodovania2, "ZnakyMimoKodovania2",
     ". Yes saves the file as UTF-8, No saves it with these characters replaced by \"?\", "
     "Cancel does not save it.",
     ". Áno uloží súbor v kódovaní UTF-8, Nie ho uloží s týmito znakmi nahradenými znakom \"?\", "
     "Zrušiť ho neuloží."},
    {Msg::NulovyZnak, "NulovyZnak",
     "The file holds NUL characters, so it is most likely not a text file; saving it may change "
     "it:",
     "Súbor obsahuje znaky NUL, takže to asi nie je textový súbor; jeho uloženie ho môže zmeniť:"},
    {Msg::ZmenenyNaDisku, "ZmenenyNaDisku",
     "Another program has changed this file on disk. Yes loads the file again, No keeps the text "
     "in the editor:",
     "Iný program zmenil tento súbor na disku. Áno ho načíta znova, Nie ponechá text v editore:"},
    {Msg::PrepisatZmeneny, "PrepisatZmeneny",
     "Another program has changed this file on disk since it was opened or saved. Yes overwrites "
     "it with the text in the editor, No does not save it:",
     "Iný program zmenil tento súbor na disku, odkedy bol otvorený alebo uložený. Áno ho prepíše "
     "textom v editore, Nie ho neuloží:"},
    {Msg::ObnovitDokumenty, "ObnovitDokumenty",
     "The program did not end normally last time and kept copies of the documents that were not "
     "saved. Yes opens them again as changed documents, No deletes the copies.",
     "Program sa minule neukončil normálne a uchoval kópie neuložených dokumentov. Áno ich znova "
     "otvorí ako zmenené dokumenty, Nie kópie vymaže."},
    {Msg::DlheRiadky, "DlheRiadky",
     "The file has lines longer than %1 bytes, which the editor cannot show without freezing. "
     "They are shown broken into shorter lines, and the document is read-only: saving it would "
     "change the file:",
     "Súbor má riadky dlhšie ako %1 bajtov, ktoré editor nedokáže zobraziť bez zamrznutia. Sú "
     "zobrazené rozdelené na kratšie riadky a dokument je len na čítanie: jeho uloženie by súbor "
     "zmenilo:"},
    {Msg::DlheRiadkyUlozit, "DlheRiadkyUlozit",
     "This document is shown with its long lines broken and is read-only. It is not saved, so "
     "that the file keeps its own lines:",
     "Tento dokument je zobrazený s rozdelenými dlhými riadkami a je len na čítanie. Neuloží sa, "
     "aby si súbor ponechal svoje riadky:"},
    {Msg::NoveVerzieSuborov, "NoveVerzieSuborov",
     "A newer version of these files came with the program. Since you have changed them, yours "
     "are kept and the new version of each is beside it, named with \".new\" added:",
     "S programom prišla novšia verzia týchto súborov. Keďže ste ich zmenili, vaše sa ponechali a "
     "nová verzia každého z nich je vedľa neho, s názvom doplneným o \".new\":"},
    {Msg::ObnovitStarySubor, "ObnovitStarySubor",
     "The program was stopped while it was writing this file, which may now be damaged; its "
     "earlier content was kept aside. Yes puts the earlier content back, No keeps the file as it "
     "is now and deletes the kept copy, Cancel asks again at the next start:",
     "Program bol zastavený počas zápisu tohto súboru, ktorý teraz môže byť poškodený; jeho "
     "predchádzajúci obsah bol odložený. Áno vráti predchádzajúci obsah, Nie ponechá súbor, aký "
     "je teraz, a odloženú kópiu vymaže, Zrušiť sa opýta znova pri ďalšom spustení:"},
    {Msg::NeotvoreneNadLimit, "NeotvoreneNadLimit",
     "These files were not opened:", "Tieto súbory neboli otvorené:"},
    {Msg::NulovyZnakVlozit, "NulovyZnakVlozit",
     "The file holds NUL characters, so it is most likely not a text file. Insert it anyway?",
     "Súbor obsahuje znaky NUL, takže to asi nie je textový súbor. Vložiť ho napriek tomu?"},
}};

// Converts a UTF-8 view by pointer and length, since a `string_view` is not null-terminated. Keys
// and built-in texts pass through here both when searching and when filling `Messages`.
QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// The whole table in `Msg` order. Anything that walks it sees the messages in that order. Texts
// keep their placeholders and padding: `DlheRiadky` holds "%1" in both languages, and the button
// captions are padded with blanks.
const std::array<MessageEntry, MessageCount> &messageTable()
{
    return kMessages;
}

const MessageEntry &messageEntry(Msg id)
{
    // Returns the row at position `static_cast<size_t>(id)`. The table must therefore list rows in
    // the order of `Msg`'s values (the row of `Msg::CisloRiadku` is the first), and an id outside
    // 0 to `MessageCount` - 1 falls outside the array.
    return kMessages[static_cast<size_t>(id)];
}

std::optional<Msg> messageByKey(QStringView key)
{
    // A linear scan comparing whole keys exactly, letter case included. "Chyba" finds
    // `Msg::Chyba`, while "chyba" finds nothing. Each row's key is converted to a QString for the
    // comparison, so one lookup costs one conversion per row tried until a match.
    for (const MessageEntry &e : kMessages) {
        if (key == fromUtf8(e.key)) {
            // The first row whose key matches gives the result.
            return e.id;
        }
    }
    // No row carries this key.
    return std::nullopt;
}

// Each slot of `m_values` that the table names holds a text from construction on, before any
// language file is applied.
Messages::Messages()
{
    resetToBuiltIn();
}

void Messages::resetToBuiltIn()
{
    // Each slot is written at its row's id rather than its position in the loop. This overwrites
    // texts set by any earlier load.
    for (const MessageEntry &e : kMessages) {
        // The built-in column is stored, not the English one. `Msg::TlAno` gets "     Áno     "
        // with its blanks, which is also the caption `makeBox` puts on a Yes button until another
        // text is set.
        m_values[static_cast<size_t>(e.id)] = fromUtf8(e.builtIn);
    }
}

} // namespace korvane
