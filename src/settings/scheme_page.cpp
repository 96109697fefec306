/*
 * Builds one colouring page from the language's scheme rows and moves a colour scheme into and out
 * of its controls. The constructor lays out a filter box and a grid. Row 0 of the grid holds the
 * headings, and each later row holds a line label, text and background ColorButtons, and four
 * style check boxes. Row keeps those controls in schemeRows order, so loadScheme and storeScheme
 * address a line by the same index that schemeRowLook and storeSchemeRow take. nameControls
 * rebuilds the screen-reader names from the current texts after each language change.
 */
#include "settings/scheme_page.h"

#include "core/settings/scheme_rows.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvane {

namespace {

// One style column: the fragment its check group is named by, the letter shown as its heading, and
// the style bit its boxes stand for.
struct StyleColumn
{
    const char *group; // the check group's name after "chg" and the page word
    const char *letter;
    int bit;
};

// Index c here is at once grid column 3 + c and the Column enum value; bit is what loadScheme
// tests and StoreAttributeRow ORs in.
constexpr StyleColumn kColumns[] = {
    {"Tucne", "B", StyleBold},
    {"Kurziva", "I", StyleItalic},
    {"Podciarknute", "U", StyleUnderline},
    {"Preskrtnute", "S", StyleStrikeOut},
};

// A column heading drawn in the type its column gives. Its hint (from the language) says the
// style in words.
QLabel *styleHeading(const StyleColumn &column, const QString &word, QWidget *parent)
{
    auto *label = new QLabel(QLatin1String(column.letter), parent);
    // Named from the page word and the column's group, e.g. lblHTMLTucne.
    label->setObjectName(QStringLiteral("lbl") + word + QLatin1String(column.group));
    QFont f = label->font();
    f.setBold(column.bit == StyleBold);
    f.setItalic(column.bit == StyleItalic);
    f.setUnderline(column.bit == StyleUnderline);
    f.setStrikeOut(column.bit == StyleStrikeOut);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SchemePage::SchemePage(Highlighter language, const QString &word,
                       const ColorButton::Chooser &chooser, QWidget *parent)
    : QWidget(parent)
    , m_language(language)
{
    setObjectName(QStringLiteral("tbsZvyraznovac") + word);

    auto *filterGroup = new QGroupBox(this);
    filterGroup->setObjectName(QStringLiteral("gpbFilter") + word);
    auto *filterLabel = new QLabel(filterGroup);
    filterLabel->setObjectName(QStringLiteral("lblFilter") + word);
    m_filter = new QLineEdit(filterGroup);
    m_filter->setObjectName(QStringLiteral("edtFilter") + word);
    filterLabel->setBuddy(m_filter);
    auto *filterColumn = new QVBoxLayout(filterGroup);
    filterColumn->addWidget(filterLabel);
    filterColumn->addWidget(m_filter);

    auto *fontGroup = new QGroupBox(this);
    fontGroup->setObjectName(QStringLiteral("gpbPismo") + word);
    auto *grid = new QGridLayout(fontGroup);
    grid->setVerticalSpacing(2);
    auto *textHeading = new QLabel(fontGroup);
    textHeading->setObjectName(QStringLiteral("lbl") + word + QStringLiteral("FarbaPisma"));
    auto *backgroundHeading = new QLabel(fontGroup);
    backgroundHeading->setObjectName(QStringLiteral("lbl") + word + QStringLiteral("FarbaPozadia"));
    grid->addWidget(textHeading, 0, 1, Qt::AlignCenter);
    grid->addWidget(backgroundHeading, 0, 2, Qt::AlignCenter);
    m_textHeading = textHeading;
    m_backgroundHeading = backgroundHeading;
    // The style headings take grid columns 3 to 6 of row 0, after the label column 0 and the
    // colour columns 1 and 2.
    for (int c = 0; c < 4; ++c) {
        m_styleHeadings[std::size_t(c)] = styleHeading(kColumns[c], word, fontGroup);
        grid->addWidget(m_styleHeadings[std::size_t(c)], 0, 3 + c);
    }

    const auto lines = schemeRows(language);
    for (int r = 0; r < int(lines.size()); ++r) {
        const QString lineWord = QLatin1String(lines[std::size_t(r)].word);
        Row row;
        row.label = new QLabel(fontGroup);
        row.label->setObjectName(QStringLiteral("lbl") + word + lineWord);
        // The one line label the language files do not name keeps its designed text.
        row.label->setText(lineWord);
        row.text = new ColorButton(fontGroup);
        row.text->setObjectName(QStringLiteral("clb") + word + QStringLiteral("Pismo") + lineWord);
        row.text->setChooser(chooser);
        row.background = new ColorButton(fontGroup);
        row.background->setObjectName(QStringLiteral("clb") + word + QStringLiteral("Pozadie") +
                                      lineWord);
        row.background->setChooser(chooser);
        // With the text button as buddy, the label's shortcut mark moves focus to the line's text
        // colour button.
        row.label->setBuddy(row.text);
        // Line r sits in grid row r + 1 because row 0 holds the headings.
        grid->addWidget(row.label, r + 1, 0);
        grid->addWidget(row.text, r + 1, 1);
        grid->addWidget(row.background, r + 1, 2);
        for (int c = 0; c < 4; ++c) {
            auto *box = new QCheckBox(fontGroup);
            box->setObjectName(QStringLiteral("chg") + word + QLatin1String(kColumns[c].group) +
                               QString::number(r));
            grid->addWidget(box, r + 1, 3 + c, Qt::AlignCenter);
            row.styles[std::size_t(c)] = box;
        }
        m_rows.push_back(row);
    }
    // Only the label column stretches, so buttons and boxes keep their size when the page widens.
    grid->setColumnStretch(0, 1);
    nameControls();

    auto *column = new QVBoxLayout(this);
    column->addWidget(filterGroup);
    column->addWidget(fontGroup);
    column->addStretch(1);
}

void SchemePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Base handling comes first; then the names are rebuilt from the label and heading texts as
    // they now read.
    if (event->type() == QEvent::LanguageChange) {
        nameControls();
    }
}

void SchemePage::nameControls()
{
    const auto named = [](const QString &line, const QString &what) {
        // An empty heading leaves the line's text alone; otherwise "Comment" and "&Bold" give
        // "Comment, Bold".
        return what.isEmpty() ? line : line + QStringLiteral(", ") + withoutShortcutMark(what);
    };
    for (const Row &row : m_rows) {
        const QString line = withoutShortcutMark(row.label->text());
        row.text->setAccessibleName(named(line, m_textHeading->text()));
        row.background->setAccessibleName(named(line, m_backgroundHeading->text()));
        for (int c = 0; c < 4; ++c) {
            const QLabel *heading = m_styleHeadings[std::size_t(c)];
            row.styles[std::size_t(c)]->setAccessibleName(
                named(line, heading->toolTip().isEmpty() ? heading->text() : heading->toolTip()));
        }
    }
}

void SchemePage::loadScheme(const ColorScheme &scheme)
{
    for (int r = 0; r < rowCount(); ++r) {
        const TokenAttribute look = schemeRowLook(scheme, r);
        const Row &row = m_rows[std::size_t(r)];
        // setColor emits only on a difference, so loading the same scheme again emits nothing.
        row.text->setColor(look.foreground);
        row.background->setColor(look.background);
        for (int c = 0; c < 4; ++c) {
            // A box is checked when its column's bit is set in the attribute's style; other bits
            // do not affect any box.
            row.styles[std::size_t(c)]->setChecked(look.style & kColumns[c].bit);
        }
    }
}

void SchemePage::storeScheme(ColorScheme &scheme) const
{
    for (int r = 0; r < rowCount(); ++r) {
        StoreAttributeRow(scheme, r);
    }
}

void SchemePage::StoreAttributeRow(ColorScheme &scheme, int row) const
{
    const Row &line = m_rows[std::size_t(row)];
    // The style is built from zero and the four boxes alone, so a bit that no column shows is not
    // kept.
    int style = 0;
    for (int c = 0; c < 4; ++c) {
        if (line.styles[std::size_t(c)]->isChecked()) {
            style |= kColumns[c].bit;
        }
    }
    storeSchemeRow(scheme, row, line.text->color(), line.background->color(), style);
}

} // namespace korvane
