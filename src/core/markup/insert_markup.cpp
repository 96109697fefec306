/*
 * Builds the markup of each insert dialog page from its fields. BuildInsertMarkup picks the page's
 * build overload by the variant's alternative. BuildEnclosingMarkup reuses linkTags and formTags,
 * so a split markup is the same text as the whole one. Each attribute goes through attribute(),
 * which escapes its value, while the comment text, link text and cells go in as typed.
 */
#include "core/markup/insert_markup.h"

namespace korvane {

namespace {

constexpr QChar CR = u'\r';

// ` name="value"`, the value escaped.
QString attribute(QStringView name, QStringView value)
{
    QString out;
    out += u' ';
    out += name;
    out += u"=\"";
    out += attributeValueMarkup(value);
    out += u'"';
    return out;
}

QString number(int value)
{
    return QString::number(value);
}

// Every line end of a typed text becomes CR LF.
QString crlfLines(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += QLatin1String("\r\n");
            // A CR followed by LF is one line end, so "a\r\nb\rc\nd" gives three CR LF, not four.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            out += c;
        }
    }
    return out;
}

QString build(const CommentFields &f)
{
    return QLatin1String("<!-- ") + crlfLines(f.text) + QLatin1String(" -->");
}

// A link's tags, its text going between them.
EnclosingMarkup linkTags(const LinkFields &f)
{
    QString out = QLatin1String("<a") + attribute(u"href", f.protocol + f.target);
    if (f.useTabIndex) {
        out += attribute(u"tabindex", number(f.tabIndex));
    }
    if (!f.title.isEmpty()) {
        out += attribute(u"title", f.title);
    }
    return {out + QLatin1Char('>'), QLatin1String("</a>")};
}

QString build(const LinkFields &f)
{
    const EnclosingMarkup tags = linkTags(f);
    return tags.before + f.text + tags.after;
}

QString build(const ImageFields &f)
{
    // Width and height are written even when 0, and alt even when empty, unlike align, border and
    // title.
    QString out = QLatin1String("<img") + attribute(u"src", f.source) +
                  attribute(u"width", number(f.width)) + attribute(u"height", number(f.height));
    if (!f.align.isEmpty()) {
        out += attribute(u"align", f.align);
    }
    if (f.useBorder) {
        out += attribute(u"border", number(f.border));
    }
    out += attribute(u"alt", f.alt);
    if (!f.title.isEmpty()) {
        out += attribute(u"title", f.title);
    }
    return out + QLatin1String("/>");
}

// A form's tags with the empty line between them.
EnclosingMarkup formTags(const FormFields &f)
{
    QString out = QLatin1String("<form") + attribute(u"action", f.action);
    if (!f.name.isEmpty()) {
        out += attribute(u"name", f.name);
    }
    if (!f.method.isEmpty()) {
        out += attribute(u"method", f.method);
    }
    if (!f.encoding.isEmpty()) {
        out += attribute(u"enctype", f.encoding);
    }
    // The CR ending the opening part and the one starting the closing part make build's "<form
    // ...>\r\r</form>", an empty line between the tags.
    return {out + QLatin1Char('>') + CR, CR + QLatin1String("</form>")};
}

QString build(const FormFields &f)
{
    const EnclosingMarkup tags = formTags(f);
    return tags.before + tags.after;
}

QString build(const TableFields &f)
{
    QString out = QLatin1String("<table>") + CR;
    // Rows or columns of 0 or less give no rows or cells, so the result is "<table>\r</table>".
    for (int r = 0; r < f.rows; ++r) {
        out += QLatin1String("<tr>") + CR;
        for (int c = 0; c < f.columns; ++c) {
            out += QLatin1String("<td>") + f.cell(r, c) + QLatin1String("</td>") + CR;
        }
        out += QLatin1String("</tr>") + CR;
    }
    return out + QLatin1String("</table>");
}

QString build(const MetaFields &f)
{
    QString out;
    // An empty value writes no line; each written line ends with CR.
    const auto line = [&out](QLatin1String start, const QString &value) {
        if (!value.isEmpty()) {
            out += start + attributeValueMarkup(value) + QLatin1String("\"/>") + CR;
        }
    };
    line(QLatin1String("<meta name=\"description\" content=\""), f.description);
    line(QLatin1String("<meta name=\"keywords\" content=\""), f.keywords);
    line(QLatin1String("<meta name=\"author\" content=\""), f.author);
    // The charset is appended to a fixed content start: "utf-8" gives content="text/html;
    // charset=utf-8".
    line(QLatin1String("<meta http-equiv=\"content-type\" content=\"text/html; charset="),
         f.charset);
    line(QLatin1String("<meta http-equiv=\"cache-control\" content=\""), f.caching);
    line(QLatin1String("<meta http-equiv=\"expires\" content=\""), f.expires);
    if (f.refresh) {
        // 5 seconds with address "x" give "5;URL=x". The address is added, even when empty,
        // whenever refreshToAddress is set, and the whole content is escaped at once.
        QString content = number(f.seconds);
        if (f.refreshToAddress) {
            content += QLatin1String(";URL=") + f.address;
        }
        out += QLatin1String("<meta http-equiv=\"refresh\" content=\"") +
               attributeValueMarkup(content) + QLatin1String("\"/>") + CR;
    }
    return out;
}

} // namespace

QString TableFields::cell(int row, int column) const
{
    // Any row or column outside the list, negative ones included, is an empty cell, so rows of
    // different lengths are fine.
    if (row < 0 || row >= cells.size() || column < 0 || column >= cells[row].size()) {
        return {};
    }
    return cells[row][column];
}

QString attributeValueMarkup(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        // Only &, < and " are replaced; ">" and "'" stay, since the value stands between double
        // quotes.
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString BuildInsertMarkup(const InsertFields &fields)
{
    // Each alternative of InsertFields needs a build overload here, or this call does not compile.
    return std::visit([](const auto &page) { return build(page); }, fields);
}

std::optional<EnclosingMarkup> BuildEnclosingMarkup(const InsertFields &fields)
{
    // A link with a typed text fails this test and, not being a form, ends at nullopt.
    if (const auto *link = std::get_if<LinkFields>(&fields); link && link->text.isEmpty()) {
        return linkTags(*link);
    }
    if (const auto *form = std::get_if<FormFields>(&fields)) {
        return formTags(*form);
    }
    return std::nullopt;
}

} // namespace korvane
