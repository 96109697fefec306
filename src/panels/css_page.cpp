/*
 * Builds the CSS page: a version box, selector and pseudo-class boxes, three rule buttons, a
 * property list, and a value box with an insert button. The chosen version loads a style file into
 * m_styleFile, which fills the pseudo-class box and the property list and also serves completion
 * through addCompletionReference. The rule buttons insert a rule built from a prefix, the selector
 * text and the pseudo text, then move the caret inside it. Clicking a property fills the value box
 * with suggested values, and inserting a declaration uses the selected property with the value
 * box's text. Settings keep only the version index, and loading them reloads the style file.
 */
#include "panels/css_page.h"

#include "core/markup/completion_list.h"
#include "core/markup/css_markup.h"
#include "core/settings/settings_model.h"
#include "core/webdata/listing_order.h"
#include "core/webdata/web_data_versions.h"
#include "panels/cut_row_tips.h"
#include "platform/named_widget.h"
#include "platform/source_editor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace korvane {

namespace {

// A box that takes any text: what the user types stays as typed (no completion), and Enter does
// not add it to the list.
QComboBox *textBox(QWidget *parent, const char *name)
{
    auto *box = named<QComboBox>(parent, name);
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The width follows a four-character minimum rather than the longest item, so long lists do
    // not widen the page.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(4);
    return box;
}

// Replaces the items of an editable box, leaving its text as given.
void replaceItems(QComboBox *box, const QStringList &items, const QString &text)
{
    // Signals are blocked so that clearing and refilling fire no index or text handlers.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(items);
    // With no item current, the edit text set next stays as given instead of being replaced by the
    // first item's text.
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

} // namespace

CssPage::CssPage(const WindowServices &services, QWidget *parent)
    : ToolPage(services, parent)
{
    setObjectName(QStringLiteral("tbsCSS"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    cmbCSSVerzie = named<QComboBox>(this, "cmbCSSVerzie");
    cmbCSSVerzie->addItems(webDataVersionNames(WebDataKind::Css));
    cmbCSSVerzie->setCurrentText(defaultWebDataVersion(WebDataKind::Css));
    lblSelektorTriedaID = named<QLabel>(this, "lblSelektorTriedaID");
    cmbCSSNovy = textBox(this, "cmbCSSNovy");
    lblPseudo = named<QLabel>(this, "lblPseudo");
    cmbCSSPseudo = textBox(this, "cmbCSSPseudo");
    btnCSSSelektor = named<QPushButton>(this, "btnCSSSelektor");
    btnCSSTrieda = named<QPushButton>(this, "btnCSSTrieda");
    btnCSSIdentifikator = named<QPushButton>(this, "btnCSSIdentifikator");
    lblCSSVlastnosti = named<QLabel>(this, "lblCSSVlastnosti");
    lbxCSSVlastnosti = named<QListWidget>(this, "lbxCSSVlastnosti");
    lbxCSSVlastnosti->setSelectionMode(QAbstractItemView::SingleSelection);
    lbxCSSVlastnosti->setTextElideMode(Qt::ElideNone);
    new CutRowTips(lbxCSSVlastnosti);
    cmbCSSHodnoty = textBox(this, "cmbCSSHodnoty");
    btnVlozitCSS = named<QPushButton>(this, "btnVlozitCSS");
    lblSelektorTriedaID->setBuddy(cmbCSSNovy);
    lblPseudo->setBuddy(cmbCSSPseudo);
    lblCSSVlastnosti->setBuddy(lbxCSSVlastnosti);

    column->addWidget(cmbCSSVerzie);
    column->addWidget(lblSelektorTriedaID);
    column->addWidget(cmbCSSNovy);
    column->addWidget(lblPseudo);
    column->addWidget(cmbCSSPseudo);
    auto *rules = new QGridLayout;
    rules->setSpacing(4);
    rules->addWidget(btnCSSSelektor, 0, 0);
    rules->addWidget(btnCSSTrieda, 0, 1);
    rules->addWidget(btnCSSIdentifikator, 1, 0, 1, 2);
    column->addLayout(rules);
    column->addWidget(lblCSSVlastnosti);
    column->addWidget(lbxCSSVlastnosti, 1);
    column->addWidget(cmbCSSHodnoty);
    column->addWidget(btnVlozitCSS);
    // The buttons may shrink below their text width so the two-column grid fits a narrow page.
    for (QPushButton *b : {btnCSSSelektor, btnCSSTrieda, btnCSSIdentifikator}) {
        b->setMinimumWidth(0);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    // currentIndexChanged also fires on changes made in code, which is why loadSettings blocks it
    // and loads once itself.
    connect(cmbCSSVerzie, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { LoadCssVersion(); }); });
    // The prefix is empty for an element selector, "." for a class and "#" for an identifier.
    connectGuarded(btnCSSSelektor, [this] { InsertRule(u""); });
    connectGuarded(btnCSSTrieda, [this] { InsertRule(u"."); });
    connectGuarded(btnCSSIdentifikator, [this] { InsertRule(u"#"); });
    connect(lbxCSSVlastnosti, &QListWidget::itemClicked, this,
            [this] { guarded([this] { ShowPropertyValues(); }); });
    connect(lbxCSSVlastnosti, &QListWidget::itemDoubleClicked, this,
            [this] { guarded([this] { InsertDeclaration(); }); });
    connectGuarded(btnVlozitCSS, [this] { InsertDeclaration(); });
    // Enter in the value box inserts, as the button does; Space and Enter on the property list
    // act on the row under the cursor as a click and a double-click do. The box is its line
    // edit's focus proxy, so typed keys reach the box, and the line edit passes Enter up to it.
    onKeys(cmbCSSHodnoty, EnterKeys, [this] { InsertDeclaration(); });
    // The current row is selected first because the handlers act on the selection, not on the row
    // under the cursor.
    onKeys(lbxCSSVlastnosti, {Qt::Key_Space}, [this] {
        selectCurrentRow(lbxCSSVlastnosti);
        ShowPropertyValues();
    });
    onKeys(lbxCSSVlastnosti, EnterKeys, [this] {
        selectCurrentRow(lbxCSSVlastnosti);
        InsertDeclaration();
    });
}

void CssPage::loadSettings(const SettingsModel &settings)
{
    {
        const QSignalBlocker quiet(cmbCSSVerzie);
        cmbCSSVerzie->setCurrentIndex(
            shownWebDataVersionIndex(WebDataKind::Css, settings.cmbCSSVerzie));
    }
    // The guarded reload runs once, after the blocked index change, so a load failure is reported
    // through the guard.
    guarded([this] { LoadCssVersion(); });
}

void CssPage::storeSettings(SettingsModel &settings) const
{
    // The index is stored, not the version name.
    settings.cmbCSSVerzie = cmbCSSVerzie->currentIndex();
}

std::pair<QWidget *, QWidget *> CssPage::focusControls() const
{
    return {cmbCSSVerzie, cmbCSSNovy};
}

void CssPage::takeElementNames(const QStringList &names)
{
    // New element names also clear whatever selector text was typed.
    replaceItems(cmbCSSNovy, names, QString());
}

void CssPage::LoadCssVersion()
{
    // The pseudo text is cleared before the load, so a pseudo-class from the previous version is
    // not kept.
    cmbCSSPseudo->clearEditText();
    try {
        m_styleFile =
            LoadStyleFile(programPath(QStringLiteral("web")), cmbCSSVerzie->currentText());
    } catch (...) {
        m_styleFile = StyleFile();
        showStyleFile();
        throw;
    }
    showStyleFile();
}

void CssPage::showStyleFile()
{
    replaceItems(cmbCSSPseudo, m_styleFile.pseudoClasses(), QString());
    refillList(lbxCSSVlastnosti, inListingOrder(m_styleFile.properties()));
}

void CssPage::InsertRule(QStringView prefix)
{
    const QString pseudo = cmbCSSPseudo->currentText();
    insertAtCursor(buildRule(prefix, cmbCSSNovy->currentText(), pseudo));
    // After the insert the caret sits at the end of the inserted rule.
    const TextPosition caret = editor().caret();
    if (const int fromEnd = ruleCaretFromLineEnd(pseudo); fromEnd > 0) {
        const int firstLine = std::max(1, caret.line - 2);
        editor().setCaret({firstLine, editor().lineColumns(firstLine) + 1 - fromEnd});
        return;
    }
    editor().setCaret({std::max(1, caret.line - 1), caret.column});
}

std::optional<QString> CssPage::selectedProperty() const
{
    const QList<QListWidgetItem *> selected = lbxCSSVlastnosti->selectedItems();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return selected.front()->text();
}

void CssPage::ShowPropertyValues()
{
    if (const std::optional<QString> property = selectedProperty()) {
        // The typed value text is kept and only the suggestions change; with no property selected
        // nothing happens.
        replaceItems(cmbCSSHodnoty, m_styleFile.suggestedValues(*property),
                     cmbCSSHodnoty->currentText());
    }
}

void CssPage::addCompletionReference(CompletionReference &reference) const
{
    // This points at the member itself, so a later version load is seen through it without handing
    // the reference over again.
    reference.styles = &m_styleFile;
}

void CssPage::InsertDeclaration()
{
    const std::optional<QString> property = selectedProperty();
    // With no property selected nothing is inserted, and the value text stays.
    if (!property) {
        return;
    }
    const InsertedText declaration = buildDeclaration(*property, cmbCSSHodnoty->currentText());
    insertAtCursor(declaration.text);
    // The caret moves back caretLeft columns on the same line, stopping at column 1; for example,
    // column 30 with caretLeft 2 gives column 28.
    if (declaration.caretLeft > 0) {
        const TextPosition caret = editor().caret();
        editor().setCaret({caret.line, std::max(1, caret.column - declaration.caretLeft)});
    }
}

} // namespace korvane
