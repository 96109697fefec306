#pragma once

#include "core/markup/tag_markup.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace korvane {

// The values of the insert dialog's pages, one struct per page, with the values a fresh dialog
// shows. Numbers are whole numbers as the spin boxes hold them.

struct CommentFields
{
    QString text; // lines separated by LF, CR LF or CR
};

struct LinkFields
{
    QString protocol = QStringLiteral("http://");
    QString target;
    bool useTabIndex = false;
    int tabIndex = 0;
    QString title;
    QString text; // the link text: markup on purpose
};

struct ImageFields
{
    QString source;
    int width = 0;
    int height = 0;
    QString align;
    bool useBorder = false;
    int border = 0;
    QString alt;
    QString title;
};

struct FormFields
{
    QString action;
    QString name;
    QString method;
    QString encoding;
};

struct TableFields
{
    int rows = 5;
    int columns = 5;
    // cells[r][c]; a cell the list does not reach is empty. Cell texts are markup on purpose.
    QList<QStringList> cells;

    QString cell(int row, int column) const;
};

struct MetaFields
{
    QString description;
    QString keywords;
    QString author;
    QString charset;
    QString caching;
    QString expires;
    bool refresh = false;
    int seconds = 1;
    bool refreshToAddress = false;
    QString address = QStringLiteral("http://");
};

using InsertFields =
    std::variant<CommentFields, LinkFields, ImageFields, FormFields, TableFields, MetaFields>;

// The markup of one page of the insert dialog. Lines end with a lone CR, except the lines of a
// comment, which keep CR LF between them; there is no line end after the last line of a comment,
// a link, an image, a form or a table, and one after every meta line.
//
// Text that ends up inside an attribute value is escaped so that the browser reads back what was
// typed: & < and " become &amp; &lt; and &quot;. Three kinds of field are taken as markup on
// purpose and go in unchanged, since a page author puts tags and character references there: the
// comment text, the link text and the table cells.
QString BuildInsertMarkup(const InsertFields &fields);

// The same markup cut where a selection goes when the markup is put around it instead of in its
// place: a link without a text of its own (a typed link text is the content, and replaces the
// selection as before) and a form, the selection on the line between its tags. nullopt for the
// other pages, whose markup holds no content: a comment, an image, a table, meta lines.
std::optional<EnclosingMarkup> BuildEnclosingMarkup(const InsertFields &fields);

// An attribute value as it stands between double quotes.
QString attributeValueMarkup(QStringView value);

} // namespace korvane
