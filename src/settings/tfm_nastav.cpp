/*
 * Builds the settings dialog and runs its buttons, enabling rules and preview. The constructor
 * makes four outer pages, each wrapping an inner page control that the page builders return; these
 * builders also set the member pointers and register every bound control. Only after that does it
 * load a default SettingsModel, wire the handlers and fill the language list. Each
 * ProgramSettings::changed signal and each open() reloads the controls through m_bindings. OK,
 * Apply and Cancel go to the main window's userInput with codes 2, 1 and 0, and OK and Apply then
 * check whether the language needs a restart.
 */
#include "settings/tfm_nastav.h"

#include "core/l10n/interface_language.h"
#include "core/l10n/language_identity.h"
#include "core/l10n/message_box.h"
#include "core/settings/program_settings.h"
#include "dialogs/dialog_placement.h"
#include "platform/colors.h"
#include "platform/editor_settings.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"
#include "settings/scheme_page.h"
#include "windows/interface_text_applier.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korvane {

namespace {

// The smallest size the dialog is fixed to. showEvent widens it to the size hint, so a hint of
// 700×380 gives 700×405.
constexpr QSize kDesignedSize(630, 405);
constexpr QSize kButtonSize(150, 32);

// The two sample lines of the preview: letters with and without accents, and a little markup.
constexpr char kPreviewText[] = "abABCcČčDdď _-:! Qq\nYyá <a href=\"x.htm\">z</a>";

// A page of the outer page control holding one inner page control.
QWidget *outerPage(QTabWidget *pages, const char *name, QWidget *inner)
{
    // The inner control is reparented into the sheet, and the tab gets an empty caption here.
    auto *sheet = new QWidget(pages);
    sheet->setObjectName(QLatin1String(name));
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(4, 4, 4, 4);
    inner->setParent(sheet);
    column->addWidget(inner);
    pages->addTab(sheet, QString());
    return sheet;
}

} // namespace

// The page builders must run before anything below, because they set snmNahlad1, the colour
// buttons, lbxJazyky and the gutter pointers that the later steps dereference.
TfmNastav::TfmNastav(QWidget *mainWindow, SettingsDialogServices services)
    : SecondaryWindow(mainWindow, "fmNastav")
    , m_services(std::move(services))
{
    // The order of these calls is the order of the outer tabs.
    pgcNastavenia = new QTabWidget(this);
    pgcNastavenia->setObjectName(QStringLiteral("pgcNastavenia"));
    outerPage(pgcNastavenia, "tbsHlavne", buildMainPages());
    outerPage(pgcNastavenia, "tbsEditor", buildEditorPages());
    outerPage(pgcNastavenia, "tbsZvyraznovanie", buildSchemePages());
    outerPage(pgcNastavenia, "tbsOstatne", buildOtherPages());

    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnZrusit = new QPushButton(this);
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
    btnPouzit = new QPushButton(this);
    btnPouzit->setObjectName(QStringLiteral("btnPouzit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {btnOK, btnZrusit, btnPouzit}) {
        b->setMinimumSize(kButtonSize);
        buttons->addWidget(b);
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(pgcNastavenia, 1);
    column->addLayout(buttons);

    // No button answers Enter by itself.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        // autoDefault is cleared as well as default, because Qt lets an auto-default push button
        // take the default role while it has focus.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // The text goes in before the editor becomes read-only.
    snmNahlad1->loadBytes(QByteArray(kPreviewText));
    makeSampleEditor(*snmNahlad1);
    // The preview shows the built-in HTML colouring, whatever the schemes say.
    snmNahlad1->setHighlighter(Highlighter::Html, ColorSchemes{});
    // The editor font for a default WorkingFont at the screen's vertical DPI, then forced to a
    // pixel size of 16.
    QFont courier = editorFont(WorkingFont{}, logicalDpiY());
    courier.setPixelSize(16);
    snmNahlad1->setFont(courier);

    // findChildren searches recursively, so every ColorButton the builders made, wherever it sits,
    // gets the same chooser.
    const ColorButton::Chooser chooser = [this](ColorValue c, const QString &title) {
        return askColor(c, title);
    };
    for (ColorButton *b : findChildren<ColorButton *>()) {
        b->setChooser(chooser);
    }
    // The designed values of a first start.
    m_bindings.load(SettingsModel{});

    // Wiring comes after the default load, so the toggles and colour changes of that load reach no
    // handler.
    wireHandlers();
    // This runs after every page is built, so each named control exists when the interface texts
    // are applied.
    applyElementTexts(this, ElementWindow::Settings, m_services.dialog.currentTexts());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The default load above saw an empty language list, and a value that matches no line leaves
    // the selection, so this call is what fills and selects the list.
    fmNastavCreate();
    // Each load pass of the settings owner refills the controls and the preview, so Cancel and
    // Apply show the values the owner now holds.
    if (m_services.settings) {
        connect(m_services.settings, &ProgramSettings::changed, this,
                [this] { loadSettings(m_services.settings->model()); });
    }
}

TfmNastav::~TfmNastav() = default;

void TfmNastav::open()
{
    if (m_services.settings) {
        // Reloading here replaces edits left from a hide that bypassed the buttons.
        loadSettings(m_services.settings->model());
    }
    SecondaryWindow::open();
}

void TfmNastav::wireHandlers()
{
    // Each button's handler is called through run(), in the same way as every other handler in
    // this dialog.
    const auto click = [this](QPushButton *button, void (TfmNastav::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { run([this, handler] { (this->*handler)(); }); });
    };
    click(btnOK, &TfmNastav::btnOKClick);
    click(btnPouzit, &TfmNastav::btnPouzitClick);
    click(btnZrusit, &TfmNastav::btnZrusitClick);
    click(btnNacitatPismoZDlg, &TfmNastav::btnNacitatPismoZDlgClick);
    click(btnNastavitPovodnuFarbuOkna, &TfmNastav::btnNastavitPovodnuFarbuOknaClick);

    connect(cbViditelnyLavyOkraj, &QCheckBox::toggled, this,
            [this] { run([this] { cbViditelnyLavyOkrajChange(); }); });
    // A switch toggles both radio buttons, so rule B runs twice; it reads only
    // rbZobrazitCislaRiadkov, so both runs give the same result.
    for (QRadioButton *option : {rbNezobrazitCislaRiadkov, rbZobrazitCislaRiadkov}) {
        connect(option, &QRadioButton::toggled, this,
                [this] { run([this] { rbZobrazitCislaRiadkovChange(); }); });
    }
    // Only these four colours update the preview at once; the other colour buttons have no handler
    // here.
    for (ColorButton *b : {clbFarbaTextu, clbFarbaPozadiaEditora, clbFarbaOznacenehoTextu,
                           clbFarbaPozadiaOznacenehoTextu}) {
        connect(b, &ColorButton::colorChanged, this, [this] { run([this] { refreshPreview(); }); });
    }
}

void TfmNastav::fmNastavCreate()
{
    // Lines follow the order languageChoices gives, and languageFiles and languageNames keep that
    // order by index.
    for (const LanguageChoice &choice : languageChoices(m_services.languageFolder)) {
        auto *line = new QListWidgetItem(choice.shownName, lbxJazyky);
        // The file name is what is stored; the list binding reads it from here.
        line->setData(Qt::UserRole, choice.fileName);
        line->setToolTip(choice.fileName);
    }
    // The first line is selected only when there is one, so an empty folder leaves no selection
    // and the stored language empty.
    if (lbxJazyky->count() > 0) {
        lbxJazyky->setCurrentRow(0);
    }
}

QStringList TfmNastav::languageFiles() const
{
    QStringList files;
    for (int i = 0; i < lbxJazyky->count(); ++i) {
        files.append(lbxJazyky->item(i)->data(Qt::UserRole).toString());
    }
    return files;
}

QStringList TfmNastav::languageNames() const
{
    QStringList names;
    for (int i = 0; i < lbxJazyky->count(); ++i) {
        names.append(lbxJazyky->item(i)->text());
    }
    return names;
}

// Searches the four scheme pages one by one and returns nullptr for a language none of them shows.
SchemePage *TfmNastav::schemePage(Highlighter language) const
{
    for (SchemePage *p : m_schemePages) {
        if (p->language() == language) {
            return p;
        }
    }
    return nullptr;
}

void TfmNastav::loadSettings(const SettingsModel &s)
{
    // The dlgFont binding only assigns m_dlgFont, so the preview has to be refreshed after the
    // load.
    m_bindings.load(s);
    refreshPreview();
}

void TfmNastav::storeSettings(SettingsModel &s) const
{
    m_bindings.store(s);
}

void TfmNastav::btnOKClick()
{
    // userInput runs first so that the settings hold the newly stored language before
    // LanguageCheck compares against it.
    m_services.userInput(this, 2);
    LanguageCheck();
    hide();
}

void TfmNastav::btnPouzitClick()
{
    m_services.userInput(this, 1);
    LanguageCheck();
}

void TfmNastav::btnZrusitClick()
{
    // Cancel skips LanguageCheck, because nothing was stored.
    m_services.userInput(this, 0);
    hide();
}

void TfmNastav::fmNastavClose()
{
    m_services.userInput(this, 0);
}

void TfmNastav::LanguageCheck()
{
    // With no languageInUse or settings service, the value taken is an empty string.
    const QString inUse = m_services.languageInUse ? m_services.languageInUse() : QString();
    const QString stored = m_services.settings ? m_services.settings->model().lbxJazyky : QString();
    // No question is asked when the file in use is not one of the list's lines or equals the
    // stored one. With "a" in use and "b" stored, both listed, the question is asked.
    if (!languageFiles().contains(inUse) || inUse == stored) {
        return;
    }
    const BoxResult answer = m_services.dialog.prompts->messageBox(
        makeBox(*m_services.messages, Msg::Restart, Msg::RestartTeraz, BoxKind::Confirmation,
                {BoxResult::Yes, BoxResult::No}));
    // A restart happens only on Yes and only when a restart service was given.
    if (answer == BoxResult::Yes && m_services.restart) {
        m_services.restart();
    }
}

void TfmNastav::btnNacitatPismoZDlgClick()
{
    const std::optional<QFont> chosen = m_services.dialog.prompts->chooseFont(
        editorFont(m_dlgFont, logicalDpiY()), QString(), true);
    if (!chosen) {
        return;
    }
    m_dlgFont.name = chosen->family();
    // QFont reports a point size of -1 when the font was set in pixels. In that case the pixel
    // size is stored as a negative height: 13 px becomes setHeight(-13).
    if (chosen->pointSize() > 0) {
        m_dlgFont.size = chosen->pointSize();
    } else {
        m_dlgFont.setHeight(-chosen->pixelSize());
    }
    refreshPreview();
}

void TfmNastav::btnNastavitPovodnuFarbuOknaClick()
{
    // This resets only the window-background button; the preview does not follow this colour.
    clbFarbaPozadiaOkna->setColor(colors::clBtnFace);
}

void TfmNastav::cbViditelnyLavyOkrajChange()
{
    // Rule A: the gutter's colour label and every other gutter control follow the checkbox. It
    // also enables the width and digit controls together, until rule B runs again.
    const bool v = cbViditelnyLavyOkraj->isChecked();
    lblFarbaLavehoOkraja->setEnabled(v);
    for (QWidget *w : std::initializer_list<QWidget *>{
             clbFarbaLavehoOkraja, rbNezobrazitCislaRiadkov, rbZobrazitCislaRiadkov,
             lblSirkaLavehoOkraja, sedSirkaLavehoOkraja, lblPocetCislicNaOkraji,
             sedPocetCislicNaOkraji, cbPrisposobitVelkostOkraja, cbZacatNulou,
             cbZobrazitZaciatocneNuly}) {
        w->setEnabled(v);
    }
}

void TfmNastav::rbZobrazitCislaRiadkovChange()
{
    // Rule B: showing numbers greys the fixed width and enables the five digit controls, and
    // hiding numbers does the reverse.
    const bool z = rbZobrazitCislaRiadkov->isChecked();
    lblSirkaLavehoOkraja->setEnabled(!z);
    sedSirkaLavehoOkraja->setEnabled(!z);
    for (QWidget *w : std::initializer_list<QWidget *>{
             lblPocetCislicNaOkraji, sedPocetCislicNaOkraji, cbPrisposobitVelkostOkraja,
             cbZacatNulou, cbZobrazitZaciatocneNuly}) {
        w->setEnabled(z);
    }
}

void TfmNastav::refreshPreview()
{
    // A fresh model holds only the working font and the four colours, so applyEditorLook sees
    // default values for every other field.
    SettingsModel look;
    look.dlgFont = m_dlgFont;
    look.clbFarbaTextu = clbFarbaTextu->color();
    look.clbFarbaPozadiaEditora = clbFarbaPozadiaEditora->color();
    look.clbFarbaOznacenehoTextu = clbFarbaOznacenehoTextu->color();
    look.clbFarbaPozadiaOznacenehoTextu = clbFarbaPozadiaOznacenehoTextu->color();
    applyEditorLook(*snmNahlad1, look);
}

std::optional<ColorValue> TfmNastav::askColor(ColorValue current, const QString &title) const
{
    const std::optional<QColor> chosen =
        m_services.dialog.prompts->chooseColor(colorFromValue(current), title);
    if (!chosen) {
        return std::nullopt;
    }
    // The dialog returns nullopt on cancel, and a chosen colour is converted back to a ColorValue.
    return valueFromColor(*chosen);
}

void TfmNastav::browseForProgram(QLineEdit *edit, const QString &title)
{
    FileDialogSpec spec;
    spec.title = title;
    const QFileInfo current(edit->text());
    // An empty text leaves the spec's folder and file name at their defaults; otherwise the dialog
    // starts at the current program's folder and file.
    if (!edit->text().isEmpty()) {
        spec.folder = current.absolutePath();
        spec.fileName = current.fileName();
    }
    const std::optional<QStringList> chosen = m_services.dialog.prompts->openFiles(spec);
    // Only the first of the chosen files is used.
    if (chosen && !chosen->isEmpty()) {
        edit->setText(chosen->first());
    }
}

void TfmNastav::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, such as a restore, so only shows the
    // program asks for resize and centre the dialog.
    if (!event->spontaneous()) {
        setFixedSize(kDesignedSize.expandedTo(sizeHint()));
        centreOver(this, mainWindow());
    }
    SecondaryWindow::showEvent(event);
    // isVisibleTo is false when the language page is not the current tab, and then focus goes to
    // the outer page control.
    if (lbxJazyky->isVisibleTo(this)) {
        lbxJazyky->setFocus();
    } else {
        pgcNastavenia->setFocus();
    }
}

void TfmNastav::closeEvent(QCloseEvent *event)
{
    // The close box is Cancel; the window hides whatever the handler met.
    if (isVisible()) {
        run([this] { fmNastavClose(); });
    }
    event->accept();
}

void TfmNastav::keyPressEvent(QKeyEvent *event)
{
    // Escape closes nothing here: only the buttons and the close box end the dialog.
    if (event->key() == Qt::Key_Escape) {
        // Escape is consumed, so the base class never sees it.
        event->accept();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

} // namespace korvane
