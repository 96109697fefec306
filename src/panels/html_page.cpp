/*
 * Builds the HTML page. Loading a version reads its tag file, lists its tags in listing order,
 * sets the capitals switch and publishes the element names; clicking a tag lists its attributes
 * with the ticks the file keeps. m_listedTag ties the attribute list to the tag it was filled for,
 * so ticks are saved under that tag even after the selection moves. Inserting builds the tag from
 * the selected tag and the ticked attribute texts, wraps the editor's selection when the services
 * accept it, and otherwise types the text and moves the caret back.
 */
#include "panels/html_page.h"

#include "core/markup/completion_list.h"
#include "core/markup/tag_markup.h"
#include "core/settings/settings_model.h"
#include "core/webdata/listing_order.h"
#include "core/webdata/web_data_versions.h"
#include "panels/cut_row_tips.h"
#include "platform/named_widget.h"
#include "platform/source_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane {

namespace {

// The version whose tag files are written in lower case only.
constexpr QStringView kLowerCaseOnly = u"XHTML 1.0 Strict";

// An attribute item keeps the key the file spells it with, and the tick last remembered, so that
// only a changed tick is written.
constexpr int KeyRole = Qt::UserRole;
constexpr int RememberedRole = Qt::UserRole + 1;

QListWidget *list(QWidget *parent, const char *name)
{
    auto *l = named<QListWidget>(parent, name);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setTextElideMode(Qt::ElideNone);
    // Elision is off so a long row runs past the edge and gets a full-text tooltip from the tips
    // object, a child of the list that lives as long as it does.
    new CutRowTips(l);
    return l;
}

} // namespace

HtmlPage::HtmlPage(const WindowServices &services, QWidget *parent)
    : ToolPage(services, parent)
{
    setObjectName(QStringLiteral("tbsHTML"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    cmbHTMLVerzie = named<QComboBox>(this, "cmbHTMLVerzie");
    cmbHTMLVerzie->addItems(webDataVersionNames(WebDataKind::Html));
    cmbHTMLVerzie->setCurrentText(defaultWebDataVersion(WebDataKind::Html));
    lblHTMLTagy = named<QLabel>(this, "lblHTMLTagy");
    lbxHTMLTagy = list(this, "lbxHTMLTagy");
    lblHTMLAtributy = named<QLabel>(this, "lblHTMLAtributy");
    cbxHTMLAtributy = list(this, "cbxHTMLAtributy");
    cbHTMLVelkePismena = named<QCheckBox>(this, "cbHTMLVelkePismena");
    btnVlozitTagAtr = named<QPushButton>(this, "btnVlozitTagAtr");
    lblHTMLTagy->setBuddy(lbxHTMLTagy);
    lblHTMLAtributy->setBuddy(cbxHTMLAtributy);

    column->addWidget(cmbHTMLVerzie);
    column->addWidget(lblHTMLTagy);
    column->addWidget(lbxHTMLTagy, 3);
    column->addWidget(lblHTMLAtributy);
    column->addWidget(cbxHTMLAtributy, 2);
    column->addWidget(cbHTMLVelkePismena);
    column->addWidget(btnVlozitTagAtr);

    connect(cmbHTMLVerzie, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { LoadHtmlVersion(); }); });
    connect(lbxHTMLTagy, &QListWidget::itemClicked, this,
            [this] { guarded([this] { ShowTagAttributes(); }); });
    connect(lbxHTMLTagy, &QListWidget::itemDoubleClicked, this,
            [this] { guarded([this] { InsertTag(); }); });
    connect(cbxHTMLAtributy, &QListWidget::itemChanged, this,
            [this](QListWidgetItem *item) { guarded([this, item] { RememberAttribute(item); }); });
    connectGuarded(btnVlozitTagAtr, [this] { InsertTag(); });
    // Space and Enter act on the row under the cursor as a click and a double-click do.
    onKeys(lbxHTMLTagy, {Qt::Key_Space}, [this] {
        // The cursor row is selected first because selectedTag reads the selection, not the
        // current row.
        selectCurrentRow(lbxHTMLTagy);
        ShowTagAttributes();
    });
    onKeys(lbxHTMLTagy, EnterKeys, [this] {
        selectCurrentRow(lbxHTMLTagy);
        InsertTag();
    });
}

void HtmlPage::loadSettings(const SettingsModel &settings)
{
    cbHTMLVelkePismena->setChecked(settings.cbHTMLVelkePismena);
    {
        // Signals are blocked so setting the index does not load here; the load below then runs
        // exactly once.
        const QSignalBlocker quiet(cmbHTMLVerzie);
        cmbHTMLVerzie->setCurrentIndex(
            shownWebDataVersionIndex(WebDataKind::Html, settings.cmbHTMLVerzie));
    }
    // The tags load even when the stored version is the one shown already; a file that cannot be
    // read is reported without keeping the other pages from their settings.
    guarded([this] { LoadHtmlVersion(); });
}

void HtmlPage::storeSettings(SettingsModel &settings) const
{
    settings.cmbHTMLVerzie = cmbHTMLVerzie->currentIndex();
    settings.cbHTMLVelkePismena = cbHTMLVelkePismena->isChecked();
}

std::pair<QWidget *, QWidget *> HtmlPage::focusControls() const
{
    return {cmbHTMLVerzie, lbxHTMLTagy};
}

void HtmlPage::LoadHtmlVersion()
{
    const QString version = cmbHTMLVerzie->currentText();
    try {
        m_tagFile = LoadTagFile(programPath(QStringLiteral("web")), version);
    } catch (...) {
        // The lists show the version chosen, and ticks are never written into the file of the
        // version before.
        m_tagFile = TagFile();
        showTagFile(version);
        throw;
    }
    showTagFile(version);
}

void HtmlPage::showTagFile(const QString &version)
{
    // With m_listedTag cleared, no tick is remembered until a tag of the new file is clicked.
    m_listedTag.clear();
    {
        const QSignalBlocker quiet(cbxHTMLAtributy);
        cbxHTMLAtributy->clear();
    }
    const QStringList tags = inListingOrder(m_tagFile.tags());
    refillList(lbxHTMLTagy, tags);

    if (version == kLowerCaseOnly) {
        cbHTMLVelkePismena->setChecked(false);
        cbHTMLVelkePismena->setEnabled(false);
    } else {
        cbHTMLVelkePismena->setEnabled(true);
    }

    QStringList names;
    names.reserve(tags.size());
    for (const QString &tag : tags) {
        // One name per tag, in the listed order, so repeated names stay repeated.
        names.append(elementName(tag));
    }
    Q_EMIT elementNamesLoaded(names);
}

QString HtmlPage::selectedTag() const
{
    const QList<QListWidgetItem *> selected = lbxHTMLTagy->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void HtmlPage::ShowTagAttributes()
{
    const QString tag = selectedTag();
    if (tag.isEmpty()) {
        return;
    }
    m_listedTag = tag;
    // Blocked while items are made: setting each tick would otherwise fire itemChanged and write
    // the loaded ticks straight back into the file.
    const QSignalBlocker quiet(cbxHTMLAtributy);
    cbxHTMLAtributy->clear();
    for (const TagFile::AttributeItem &attribute : m_tagFile.attributeItems(m_listedTag)) {
        auto *item = new QListWidgetItem(attribute.shown, cbxHTMLAtributy);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(attribute.preTicked ? Qt::Checked : Qt::Unchecked);
        item->setData(KeyRole, attribute.key);
        // The tick as loaded is kept so RememberAttribute can tell a real change from any other
        // itemChanged.
        item->setData(RememberedRole, attribute.preTicked);
    }
}

void HtmlPage::RememberAttribute(QListWidgetItem *item)
{
    const bool ticked = item->checkState() == Qt::Checked;
    // Nothing is written before a tag has been clicked, or when the tick equals the one
    // remembered, as when only another role of the item changed.
    if (m_listedTag.isEmpty() || item->data(RememberedRole).toBool() == ticked) {
        return;
    }
    {
        // setData itself emits itemChanged, so it is blocked; the remembered tick is updated
        // before the write, so it stays new even if the write throws.
        const QSignalBlocker quiet(cbxHTMLAtributy);
        item->setData(RememberedRole, ticked);
    }
    m_tagFile.SetAttributeDefault(m_listedTag, item->data(KeyRole).toString(), ticked);
}

void HtmlPage::addCompletionReference(CompletionReference &reference) const
{
    reference.tags = &m_tagFile;
    reference.capitals = cbHTMLVelkePismena->isChecked();
}

void HtmlPage::InsertTag()
{
    QStringList attributes;
    for (int i = 0; i < cbxHTMLAtributy->count(); ++i) {
        if (cbxHTMLAtributy->item(i)->checkState() == Qt::Checked) {
            // Attributes are taken by their shown text, not by their key.
            attributes.append(cbxHTMLAtributy->item(i)->text());
        }
    }
    const InsertedText tag = buildTag(selectedTag(), attributes, cbHTMLVelkePismena->isChecked());
    // An empty tag inserts nothing; when wrapSelectionIn returns true the parts were put around
    // the selection and nothing more is typed.
    if (tag.text.isEmpty() || services().wrapSelectionIn(enclosingParts(tag))) {
        return;
    }
    insertAtCursor(tag.text);
    if (tag.caretLeft > 0) {
        const TextPosition caret = editor().caret();
        // The caret steps back caretLeft columns but never below column 1: caret at 12 with
        // caretLeft 6 gives 6, caret at 4 gives 1.
        editor().setCaret({caret.line, std::max(1, caret.column - tag.caretLeft)});
    }
}

} // namespace korvane
