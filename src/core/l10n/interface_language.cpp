/*
 * Opens the interface language at start: it picks a file name from the settings or the desktop
 * locale, reads lang/<name> under the program folder, and fills the messages and interface texts
 * from it. openFromSettings calls open, which reads through openOrEmpty and then
 * loadInterfaceTexts. Read errors are caught and kept in openError rather than thrown, so the
 * caller always gets usable texts to report them with.
 */
#include "core/l10n/interface_language.h"

#include <QDir>

namespace korvane {

namespace {

// An unreadable file is reported, and the program goes on as if it were missing.
LanguageFile openOrEmpty(const QString &path, std::optional<EFOpenError> &error)
{
    try {
        return LanguageFile::open(path);
    } catch (const EFOpenError &e) {
        error = e;
        // An unread file with the same path keeps the chosen name for the settings dialog, while
        // its texts fall back as a missing file's would.
        return LanguageFile(path);
    }
}

} // namespace

InterfaceLanguage InterfaceLanguage::open(const QString &programFolder, const QString &fileName,
                                          Messages &messages)
{
    const QDir folder(programFolder);
    // A failure here only means the language file cannot be there: the texts go English.
    folder.mkpath(QStringLiteral("lang"));
    const QString path = folder.filePath(QStringLiteral("lang/") + fileName);

    // Starts from the built-in texts and an unread file, which is all the built-in language needs;
    // on that path `messages` is left untouched.
    InterfaceLanguage language{LanguageFile(path), InterfaceTexts::builtIn(), std::nullopt};
    if (language.file.isBuiltInLanguage()) {
        return language;
    }
    // openOrEmpty may set openError here; loadInterfaceTexts then overwrites every message,
    // English where the file has none.
    language.file = openOrEmpty(path, language.openError);
    language.texts = loadInterfaceTexts(language.file, messages);
    return language;
}

InterfaceLanguage InterfaceLanguage::openFromSettings(const QString &programFolder,
                                                      Messages &messages)
{
    // The desktop default is set first, so a settings read error still leaves a usable name.
    QString fileName = desktopLanguageFile();
    std::optional<EFOpenError> settingsError;
    try {
        fileName = languageFileSetting(programFolder);
    } catch (const EFOpenError &e) {
        settingsError = e;
    }
    InterfaceLanguage language = open(programFolder, fileName, messages);
    // When both reads fail, the language file's error is kept and the settings error is dropped.
    if (settingsError && !language.openError) {
        language.openError = settingsError;
    }
    return language;
}

QString languageFileSetting(const QString &programFolder)
{
    // The settings file follows the same reading conventions as a language file.
    const LanguageFile settings =
        LanguageFile::open(QDir(programFolder).filePath(QStringLiteral("settings/settings.ini")));
    return settings.value(u"Hlavne", u"JazykProgramu").value_or(desktopLanguageFile());
}

QString languageFileForLocale(QStringView locale)
{
    // Matches "sk" at the end or before a non-letter: "sk" and "sk_SK.UTF-8" match, "skx" does
    // not.
    const bool slovak = locale.startsWith(u"sk") && (locale.size() == 2 || !locale[2].isLetter());
    return slovak ? QString::fromUtf16(BuiltInLanguageFileName)
                  : QString::fromUtf16(DefaultLanguageFileName);
}

QString desktopLanguageFile()
{
    // The first non-empty variable decides even when it names no Slovak locale; empty ones are
    // skipped.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            return languageFileForLocale(value);
        }
    }
    return QString::fromUtf16(DefaultLanguageFileName);
}

} // namespace korvane
