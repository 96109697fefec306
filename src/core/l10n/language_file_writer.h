#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace korvane {

// The two language files shipped in data/lang, made from the text tables so that they cannot
// drift from them.
enum class ShippedLanguage {
    English, // english.kvl: the English defaults
    BuiltIn, // slovencina.kvl: the built-in texts
};

// The file name under lang/.
QString shippedLanguageFileName(ShippedLanguage language);

// The whole file: the section Jazyk (the language's own name and code), then the sections
// Premenne, Menu and Komponenty, one line per distinct key in table order (a key shared by several
// elements carries its first entry's text), UTF-8 without a byte-order mark, CR LF line ends. The
// English file leaves out a shared key whose elements have different English texts, so that
// reading it gives exactly the interface of no file at all.
QByteArray shippedLanguageFile(ShippedLanguage language);

// A value as written on a key line: in double quotes when reading would otherwise lose
// something (blanks at either end, or a pair of quotes around it).
QString quotedLanguageValue(QStringView value);

} // namespace korvane
