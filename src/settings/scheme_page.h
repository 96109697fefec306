#pragma once

#include "core/settings/color_scheme.h"
#include "settings/color_button.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace korvane {

// One colouring page of the settings dialog: the extension list of its language and a grid with
// one line per editable token attribute (schemeRows): the line's label, a text-colour and a
// background button, and one check box in each of the bold, italic, underlined and struck-out
// columns. Controls are named after the page's word ("HTML", "CSS", "JavaScript", "PHP"), e.g.
// edtFilterHTML, lblHTMLPoznamka, clbHTMLPismoPoznamka, clbHTMLPozadiePoznamka; the check boxes
// of a column are the check group chgHTMLTucne, chgHTMLKurziva, chgHTMLPodciarknute or
// chgHTMLPreskrtnute, named with their line number after it (chgHTMLTucne0, ...).
//
// A screen reader names each button and check box by its line's label and its column's heading
// (the style columns by their headings' hints, "Comment, Bold"), in the language in force: the
// names are made again whenever the texts of the dialog change (QEvent::LanguageChange).
class SchemePage : public QWidget
{
    Q_OBJECT

public:
    // The four style columns, in the order of the style bits.
    enum Column { Bold, Italic, Underlined, StruckOut };

    SchemePage(Highlighter language, const QString &word, const ColorButton::Chooser &chooser,
               QWidget *parent = nullptr);

    Highlighter language() const { return m_language; }
    int rowCount() const { return int(m_rows.size()); }

    // Shows, line by line, the colours and style of each line's attribute. The extension list is
    // a setting of its own (filterEdit), bound by the dialog like its other controls.
    void loadScheme(const ColorScheme &scheme);
    // Stores every line into the scheme, in line order.
    void storeScheme(ColorScheme &scheme) const;
    // Stores one line: its attributes take the two buttons' colours and the style of its four
    // check boxes in place of their own.
    void StoreAttributeRow(ColorScheme &scheme, int row) const;

    QLineEdit *filterEdit() const { return m_filter; }
    ColorButton *textButton(int row) const { return m_rows[std::size_t(row)].text; }
    ColorButton *backgroundButton(int row) const { return m_rows[std::size_t(row)].background; }
    QCheckBox *styleBox(Column column, int row) const
    {
        return m_rows[std::size_t(row)].styles[std::size_t(column)];
    }

protected:
    void changeEvent(QEvent *event) override;

private:
    void nameControls();

    struct Row
    {
        QLabel *label = nullptr;
        ColorButton *text = nullptr;
        ColorButton *background = nullptr;
        std::array<QCheckBox *, 4> styles{};
    };

    Highlighter m_language;
    QLineEdit *m_filter = nullptr;
    std::vector<Row> m_rows;
    QLabel *m_textHeading = nullptr;
    QLabel *m_backgroundHeading = nullptr;
    std::array<QLabel *, 4> m_styleHeadings{};
};

} // namespace korvane
