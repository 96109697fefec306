/*
 * Picks a colouring from a file's extension by matching the extension, wrapped in semicolons,
 * against each language's semicolon-separated list. It also supplies the texts of the colouring
 * list and per-language access to those lists.
 */
#include "core/settings/highlighter_choice.h"

#include "core/text/case_mapping.h"

#include <array>
#include <utility>

namespace korvane {

namespace {

constexpr std::array<std::pair<Highlighter, const char *>, 4> kNamedItems = {{
    {Highlighter::Html, "HTML"},
    {Highlighter::Css, "CSS"},
    {Highlighter::JavaScript, "JavaScript"},
    {Highlighter::Php, "PHP"},
}};

// Lower-casing and wrapping in ";" force a whole-entry match: ";htm;" is not found in ";html;".
QString enclosed(const QString &text)
{
    return QLatin1Char(';') + toLowerKeepingLength(text) + QLatin1Char(';');
}

} // namespace

Highlighter ChooseHighlighterByExtension(const QString &fileName, const ExtensionFilters &filters)
{
    if (fileName.isEmpty()) {
        return Highlighter::Html;
    }
    const QString name = fileNamePart(fileName);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // For "C:/web/Index.HTML" the key is ";html;", which is found in ";htm;html;".
    const QString key = enclosed(dot < 0 ? QString() : name.mid(dot + 1));

    const std::array<std::pair<Highlighter, const QString *>, 4> lists = {{
        {Highlighter::Html, &filters.html},
        {Highlighter::Css, &filters.css},
        {Highlighter::JavaScript, &filters.javaScript},
        {Highlighter::Php, &filters.php},
    }};
    Highlighter choice = Highlighter::None;
    // Every list is checked with no early exit, so a later list overrides an earlier one. With
    // "htm" in both the HTML and PHP lists, "a.htm" gives Php.
    for (const auto &[language, list] : lists) {
        if (enclosed(*list).contains(key)) {
            choice = language;
        }
    }
    return choice;
}

QStringList highlighterItemTexts(const QString &noHighlighting)
{
    QStringList items{noHighlighting};
    for (const auto &[language, text] : kNamedItems) {
        items.append(QString::fromLatin1(text));
    }
    return items;
}

const QString *ExtensionFilters::forLanguage(Highlighter language) const
{
    // Reuses the non-const switch, so both overloads map languages the same way.
    return const_cast<ExtensionFilters *>(this)->forLanguage(language);
}

QString *ExtensionFilters::forLanguage(Highlighter language)
{
    switch (language) {
    case Highlighter::Html:
        return &html;
    case Highlighter::Css:
        return &css;
    case Highlighter::JavaScript:
        return &javaScript;
    case Highlighter::Php:
        return &php;
    case Highlighter::None:
        break;
    }
    return nullptr;
}

} // namespace korvane
