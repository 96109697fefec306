#pragma once

#include <QString>

#include <vector>

namespace korvane {

class LanguageFile;

// What a language file tells of its own language, in a section of its own that the readers of
// the interface texts never look at: the name it is listed under, written in the language itself
// ("Nazov=Slovenčina"), and the code of the language ("Kod=sk"), by which the toolkit's own
// translations for it are found.
inline constexpr char16_t LanguageSection[] = u"Jazyk";
inline constexpr char16_t LanguageNameKey[] = u"Nazov";
inline constexpr char16_t LanguageCodeKey[] = u"Kod";

// The built-in language's name and code: its file is never read, so they are the program's own.
inline constexpr char16_t BuiltInLanguageName[] = u"Slovenčina";
inline constexpr char16_t BuiltInLanguageCode[] = u"sk";

// The name a list of languages shows for `file`: its Nazov, trimmed; the file name when the key is
// absent or empty. The built-in language's own name for the built-in file.
QString languageListName(const LanguageFile &file);

// The same for the language file at `path`. A file that cannot be read is listed under its file
// name: choosing it is where its fault is reported.
QString languageListName(const QString &path);

// The code of `file`'s language for the toolkit's translations ("sk", "pt_BR"): its Kod, or the
// built-in code for the built-in file. Empty when the key is absent or is not a language code
// (two or three letters, then at most a region of two to four letters or digits after "_" or
// "-"), so that no file can make the toolkit read from another place.
QString toolkitLanguageCode(const LanguageFile &file);

// One language a user can choose: the file name that is stored, and the name that is shown.
struct LanguageChoice
{
    QString fileName;
    QString shownName;

    bool operator==(const LanguageChoice &) const = default;
};

// The languages to choose from: every file "*.kvl" in the folder `languageFolder` and the
// built-in language, which needs no file, each under its list name. Where several files give the
// same name, each shows its file name after it ("Deutsch (deutsch.kvl)"). In the order of the
// names shown, letter case ignored, then of the file names.
std::vector<LanguageChoice> languageChoices(const QString &languageFolder);

} // namespace korvane
