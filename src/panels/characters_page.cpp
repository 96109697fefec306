/*
 * Builds the character map page as a two-column list of codes and their characters, with two
 * buttons that insert the selected row either as the character itself or as a numeric reference.
 * Both inserts go through selectedCharacter, which reads the code back from the first column's
 * text and maps it with characterOf, so the list text is the only record of which character a row
 * stands for. Enter and a double-click on the list run the reference insert, and every action runs
 * inside the services' guard.
 */
#include "panels/characters_page.h"

#include "core/text/text_codec.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Codes below 33, the control codes and the space, get no row.
constexpr int kFirstCode = 33;
constexpr int kLastCode = 255;

} // namespace

CharactersPage::CharactersPage(const WindowServices &services, QWidget *parent)
    : ToolPage(services, parent)
{
    setObjectName(QStringLiteral("tbsZnaky"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    lsvZnaky = new QTreeWidget(this);
    lsvZnaky->setObjectName(QStringLiteral("lsvZnaky"));
    lsvZnaky->setColumnCount(2);
    lsvZnaky->setHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Znak")});
    lsvZnaky->setRootIsDecorated(false);
    lsvZnaky->setUniformRowHeights(true);
    lsvZnaky->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvZnaky->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvZnaky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvZnaky->setAllColumnsShowFocus(true);
    lsvZnaky->header()->setStretchLastSection(false);
    lsvZnaky->setColumnWidth(0, 70);
    lsvZnaky->setColumnWidth(1, 100);
    // The selection stays as visible as with the focus when the list loses it.
    QPalette palette = lsvZnaky->palette();
    // The inactive colour group takes the active highlight colours, so the highlight looks the
    // same with or without focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    lsvZnaky->setPalette(palette);

    QList<QTreeWidgetItem *> rows;
    // From 33 to 255 inclusive this makes 223 rows; a code whose character is null gets an empty
    // second column.
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const QChar c = characterOf(code);
        rows.append(new QTreeWidgetItem(
            QStringList{QString::number(code), c.isNull() ? QString() : QString(c)}));
    }
    // All rows are added in one call rather than one at a time.
    lsvZnaky->addTopLevelItems(rows);
    onKeys(lsvZnaky, EnterKeys, [this] { InsertCharacterReference(); });

    btnVlozitZnak = new QPushButton(QStringLiteral("Vložiť znak"), this);
    btnVlozitZnak->setObjectName(QStringLiteral("btnVlozitZnak"));
    btnVlozitEntitu = new QPushButton(QStringLiteral("Vložiť entitu"), this);
    btnVlozitEntitu->setObjectName(QStringLiteral("btnVlozitEntitu"));

    column->addWidget(lsvZnaky, 1);
    column->addWidget(btnVlozitZnak);
    column->addWidget(btnVlozitEntitu);

    connectGuarded(btnVlozitZnak, [this] { InsertCharacter(); });
    connectGuarded(btnVlozitEntitu, [this] { InsertCharacterReference(); });
    connect(lsvZnaky, &QTreeWidget::itemDoubleClicked, this,
            [this] { guarded([this] { InsertCharacterReference(); }); });
}

std::pair<QWidget *, QWidget *> CharactersPage::focusControls() const
{
    return {btnVlozitZnak, btnVlozitEntitu};
}

QChar CharactersPage::characterOf(int code)
{
    if (code < 0 || code > 255) {
        return {};
    }
    // The conversion table gives the character. A code it maps into the C1 range counts as
    // undefined.
    const char16_t c = windows1250Char(static_cast<unsigned char>(code));
    // The page leaves five codes undefined; they stand for C1 control characters.
    if (c >= 0x80 && c <= 0x9F) {
        return {};
    }
    return QChar(c);
}

QChar CharactersPage::selectedCharacter() const
{
    const QList<QTreeWidgetItem *> selected = lsvZnaky->selectedItems();
    if (selected.isEmpty()) {
        return {};
    }
    // The code comes back from the first column's text, so row "65" gives characterOf(65).
    return characterOf(selected.first()->text(0).toInt());
}

void CharactersPage::InsertCharacter()
{
    if (const QChar c = selectedCharacter(); !c.isNull()) {
        insertAtCursor(QString(c));
    }
}

void CharactersPage::InsertCharacterReference()
{
    if (const QChar c = selectedCharacter(); !c.isNull()) {
        // The number written is the character's Unicode code point in decimal, not the code-page
        // number in the first column, so for codes above 127 the two can differ.
        insertAtCursor(QStringLiteral("&#%1;").arg(c.unicode()));
    }
}

} // namespace korvane
