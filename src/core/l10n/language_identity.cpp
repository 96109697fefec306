/*
 * Works out what the language chooser shows and which toolkit translation a file selects, from the
 * file's Jazyk section. `languageChoices` lists the *.kvl files of a folder plus the built-in
 * file. It names each through `languageListName(path)`, which opens the file and falls back to the
 * file name when it cannot. It then adds the file name to names shown more than once and sorts the
 * list.
 */
#include "core/l10n/language_identity.h"

#include "core/errors/errors.h"
#include "core/l10n/language_file.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace korvane {

QString languageListName(const LanguageFile &file)
{
    if (file.isBuiltInLanguage()) {
        return QString::fromUtf16(BuiltInLanguageName);
    }
    const QString name = file.value(LanguageSection, LanguageNameKey).value_or(QString()).trimmed();
    return name.isEmpty() ? file.fileName() : name;
}

QString languageListName(const QString &path)
{
    // Built from the path alone, with nothing read. The built-in file is therefore recognised
    // without opening it, and a failed read still has a file name to show.
    const LanguageFile unread(path);
    if (unread.isBuiltInLanguage()) {
        return languageListName(unread);
    }
    try {
        return languageListName(LanguageFile::open(path));
    } catch (const EFOpenError &) {
        return unread.fileName();
    }
}

QString toolkitLanguageCode(const LanguageFile &file)
{
    if (file.isBuiltInLanguage()) {
        return QString::fromUtf16(BuiltInLanguageCode);
    }
    static const QRegularExpression code(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z]{2,3}(?:[_-][A-Za-z0-9]{2,4})?")));
    QString value = file.value(LanguageSection, LanguageCodeKey).value_or(QString()).trimmed();
    // The pattern is anchored, so the whole trimmed value must match. "pt-BR" passes, while
    // "pt_BR.utf8" or "../x" gives the empty code.
    if (!code.match(value).hasMatch()) {
        return {};
    }
    // Normalised to the underscore form, so "pt-BR" becomes "pt_BR".
    value.replace(u'-', u'_');
    return value;
}

std::vector<LanguageChoice> languageChoices(const QString &languageFolder)
{
    const QDir folder(languageFolder);
    QStringList files = folder.entryList({QStringLiteral("*.kvl")}, QDir::Files);
    const QString builtIn = QString::fromUtf16(BuiltInLanguageFileName);
    if (!files.contains(builtIn)) {
        files.append(builtIn);
    }
    std::vector<LanguageChoice> choices;
    QHash<QString, int> uses;
    for (const QString &file : std::as_const(files)) {
        choices.push_back({file, languageListName(folder.filePath(file))});
        // Counted case-folded, so "Deutsch" and "deutsch" count as the same shown name.
        ++uses[choices.back().shownName.toCaseFolded()];
    }
    for (LanguageChoice &c : choices) {
        // A shown name that already equals the file name stays as it is rather than becoming
        // "x.kvl (x.kvl)".
        if (uses.value(c.shownName.toCaseFolded()) > 1 && c.shownName != c.fileName) {
            c.shownName += QStringLiteral(" (") + c.fileName + u')';
        }
    }
    std::sort(choices.begin(), choices.end(), [](const LanguageChoice &a, const LanguageChoice &b) {
        const int byName = a.shownName.compare(b.shownName, Qt::CaseInsensitive);
        // Ties on the shown name fall back to the exact file name, so the order never depends on
        // how the folder listed the files.
        return byName != 0 ? byName < 0 : a.fileName < b.fileName;
    });
    return choices;
}

} // namespace korvane
