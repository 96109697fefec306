#pragma once

#include "core/errors/errors.h"
#include "core/l10n/interface_texts.h"
#include "core/l10n/language_file.h"
#include "core/l10n/messages.h"

#include <QString>

#include <optional>

namespace korvane {

// The language opened when the main window is first shown, kept for the whole run (the settings
// dialog selects the current language by file.fileName()).
//
// Opening never fails: a language file or settings file that exists but cannot be read leaves the
// program in English, and the error is handed back in openError for the caller to report through
// the error report once the English texts are in place.
struct InterfaceLanguage
{
    LanguageFile file;
    InterfaceTexts texts;
    std::optional<EFOpenError> openError;

    // Opens lang/<fileName> under the program folder, creating the folder lang when it is
    // missing. With the built-in language's name nothing is read: `messages` stay as they are and
    // the texts are the built-in ones. Otherwise every message is overwritten and the texts are
    // read from the file, English where it has none (a missing file gives all English).
    static InterfaceLanguage open(const QString &programFolder, const QString &fileName,
                                  Messages &messages);

    // As above, with the file name chosen in the settings (see languageFileSetting).
    static InterfaceLanguage openFromSettings(const QString &programFolder, Messages &messages);
};

// The language file name chosen in settings/settings.ini under the program folder: the value
// JazykProgramu of section Hlavne, or the desktop's language (desktopLanguageFile) when the file or
// the key is missing. Throws EFOpenError when the settings file exists but cannot be read.
QString languageFileSetting(const QString &programFolder);

// The language file of a first start: the built-in Slovak for a locale name of Slovak ("sk",
// "sk_SK.UTF-8"), English for any other or none.
QString languageFileForLocale(QStringView locale);
// The same for the locale the desktop asks for messages in: LC_ALL, else LC_MESSAGES, else LANG.
QString desktopLanguageFile();

inline constexpr char16_t DefaultLanguageFileName[] = u"english.kvl";

} // namespace korvane
