/*
 * Builds the texts that insert a style rule or a declaration, with caret offsets counted in
 * characters from where the insertion ends.
 */
#include "core/markup/css_markup.h"

namespace korvane {

QString buildRule(QStringView prefix, QStringView selector, QStringView pseudo)
{
    QString rule;
    // Four more for "{", two CRs and "}": ".", "menu" and ":hover" give ".menu:hover{\r\r}".
    rule.reserve(prefix.size() + selector.size() + pseudo.size() + 4);
    rule.append(prefix).append(selector).append(pseudo).append(QStringLiteral("{\r\r}"));
    return rule;
}

int ruleCaretFromLineEnd(QStringView pseudo)
{
    const qsizetype star = pseudo.indexOf(u'*');
    // ":not(*)" gives 2 for "*)" plus 1, so on ".x:not(*){" the caret lands before the "*".
    return star < 0 ? 0 : characterCount(pseudo.sliced(star)) + 1; // and the "{"
}

InsertedText buildDeclaration(QStringView property, QStringView value)
{
    InsertedText result;
    result.text.append(property).append(u' ').append(value).append(u';');
    if (const qsizetype star = result.text.indexOf(u'*'); star >= 0) {
        result.caretLeft = characterCount(QStringView(result.text).sliced(star));
    } else if (value.isEmpty()) {
        result.caretLeft = 1;
    }
    return result;
}

} // namespace korvane
