#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace korvane {

// The program-wide messages, in loading order. The enumerator names are the keys of the
// language files' "Premenne" section.
enum class Msg {
    CisloRiadku,
    ExternaChyba,
    GrafickaChyba,
    ChybaPamate,
    ChybaPristupu,
    ChybaOS,
    ChybaTlace,
    ChybaWin32,
    NemoznoOtvoritSubor,
    NemoznoVytvoritSubor,
    NespravnaOperacia,
    Pretecenie,
    VstupnoVystupnaChyba,
    Chyba,
    ZavaznaChyba,
    HladanyText,
    Informacia,
    IstNaRiadok,
    NaozajNahrad,
    NaozajNahradVsetko,
    NastavSubReadOnly1,
    NastavSubReadOnly2,
    NespravneCislo,
    NovySubor,
    NovyText,
    OPrograme,
    OtvMaxPocetDok,
    Potvrdenie,
    PrUlozitSubor,
    PrUlozitSubory,
    Restart,
    RestartTeraz,
    Riadok,
    Stlpec,
    TextNenajdeny,
    TlAno,
    TlNie,
    TlNiePreVsetko,
    TlOK,
    TlZrusit,
    Varovanie,
    Verzia,
    NeotvoreneSubory,
    // The question before saving a text that the file's code page cannot hold: the first part,
    // the characters, the second part.
    ZnakyMimoKodovania1,
    ZnakyMimoKodovania2,
    NulovyZnak,
    ZmenenyNaDisku,
    PrepisatZmeneny,
    ObnovitDokumenty,
    // A file with lines too long for the editor (%1: the longest line kept), and a save of it.
    DlheRiadky,
    DlheRiadkyUlozit,
    // Shipped files the user had changed, with the newer shipped version put beside each.
    NoveVerzieSuborov,
    // At start, the old bytes a save killed while writing a file in place kept aside.
    ObnovitStarySubor,
    // After the document limit message: the files that were not opened.
    NeotvoreneNadLimit,
    // Before inserting a file's text: the file holds NUL characters.
    NulovyZnakVlozit,
};

inline constexpr int MessageCount = 55;

// One row of the message table: key, English default and built-in (Slovak) text, all UTF-8.
struct MessageEntry
{
    Msg id;
    std::string_view key;
    std::string_view english;
    std::string_view builtIn;
};

const std::array<MessageEntry, MessageCount> &messageTable();
const MessageEntry &messageEntry(Msg id);
std::optional<Msg> messageByKey(QStringView key); // exact key

// The current value of every message. Starts with the built-in texts; the language step may
// overwrite them once. Readers ask at the moment they show a text and keep no copy.
class Messages
{
public:
    Messages();

    QString text(Msg id) const { return m_values[static_cast<int>(id)]; }
    void setText(Msg id, const QString &value) { m_values[static_cast<int>(id)] = value; }
    void resetToBuiltIn();

private:
    std::array<QString, MessageCount> m_values;
};

} // namespace korvane
