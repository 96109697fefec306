/*
 * Builds the insert dialog: six tab pages whose fields describe a comment, a link, a picture, a
 * form, a table or page metadata, and turns the page in front into markup when Insert is pressed.
 * Each page has its own builder, which creates named child widgets, stores them in members and
 * connects their signals through handle(), so every handler runs under the services' guard.
 * OpenInsertDialog picks a page and opens the window. btnVlozitClick reads the current page with
 * pageFields, offers the enclosing markup to m_services.wrapSelectionIn, and inserts the plain
 * markup only when that returns false. A hide made by the program re-enables the main window and
 * hands the focus to the editor.
 */
#include "dialogs/tfm_vkladat.h"

#include "core/errors/errors.h"
#include "dialogs/dialog_placement.h"
#include "platform/named_widget.h"
#include "platform/prompts.h"
#include "windows/interface_text_applier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvane {

namespace {

// The range is set before the value because setValue clamps to the range in force; under the
// default 0 to 99 range, a start such as 150 would end up as 99.
QSpinBox *spinBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *s = named<QSpinBox>(parent, name);
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

// A box that offers a list and takes any typed text; `text` is what it starts with.
QComboBox *choiceBox(QWidget *parent, const char *name, const QStringList &items,
                     const QString &text = {})
{
    auto *c = named<QComboBox>(parent, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    // Index -1 leaves no list entry chosen, so the box starts with `text` as typed text (empty by
    // default) and not with the first entry; NoInsert keeps typed text out of the list.
    c->setCurrentIndex(-1);
    c->setEditText(text);
    return c;
}

QStringList latin(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts) {
        // Each name is taken as Latin-1; every list passed here is plain ASCII.
        out.append(QLatin1String(t));
    }
    return out;
}

// The catalogue's picture filter with the patterns of every other picture format this system
// reads added to its first entry, so that a GIF, SVG or WebP picture can be chosen too.
QString pictureFilter(const QString &catalogueFilter)
{
    // The filter is read as alternating description and pattern parts split on '|'; a filter with
    // fewer than two parts, an empty one for example, is returned unchanged.
    QStringList parts = catalogueFilter.split(QLatin1Char('|'));
    if (parts.size() < 2) {
        return catalogueFilter;
    }
    QStringList patterns = parts[1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Example: "Pictures|*.png;*.jpg" on a system with png, jpg and gif readers becomes
    // "Pictures|*.png;*.jpg;*.gif"; the case-insensitive check keeps a listed "*.PNG" from being
    // added a second time as "*.png".
    for (const QByteArray &format : QImageReader::supportedImageFormats()) {
        const QString pattern = QLatin1String("*.") + QString::fromLatin1(format).toLower();
        if (!patterns.contains(pattern, Qt::CaseInsensitive)) {
            patterns.append(pattern);
        }
    }
    parts[1] = patterns.join(QLatin1Char(';'));
    return parts.join(QLatin1Char('|'));
}

// The picture in the file, turned as its camera meant; EInvalidGraphic when it is none.
QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    // The auto-transform flag must be set before read() so that the turn is applied to the
    // returned image.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    // A null image means the file could not be decoded; the reader's error text goes into the
    // exception together with the path.
    if (picture.isNull()) {
        throw EInvalidGraphic(path + QLatin1String(": ") + reader.errorString());
    }
    return picture;
}

} // namespace

TfmVkladat::TfmVkladat(QWidget *mainWindow, WindowServices services,
                       std::function<void(const QString &)> insert)
    : SecondaryWindow(mainWindow, "fmVkladat")
    , m_services(std::move(services))
    , m_insert(std::move(insert))
{
    // The pages are built in tab order, and each builder fills the members of its own page; the
    // tabs get empty titles here.
    pgcVkladat = named<QTabWidget>(this, "pgcVkladat");
    tbsPoznamka = buildCommentPage();
    tbsOdkaz = buildLinkPage();
    tbsObrazok = buildImagePage();
    tbsFormular = buildFormPage();
    tbsTabulka = buildTablePage();
    tbsMetaInfo = buildMetaPage();
    for (QWidget *page :
         {tbsPoznamka, tbsOdkaz, tbsObrazok, tbsFormular, tbsTabulka, tbsMetaInfo}) {
        pgcVkladat->addTab(page, QString());
    }

    btnVlozit = named<QPushButton>(this, "btnVlozit");
    btnZrusit = named<QPushButton>(this, "btnZrusit");
    // As the default button, Insert is pressed by Enter from any field that does not consume Enter
    // itself.
    btnVlozit->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnVlozit);
    buttons->addWidget(btnZrusit);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    column->addWidget(pgcVkladat, 1);
    column->addLayout(buttons);

    // Both buttons reach their handlers through handle(), so a failure while building the markup
    // is reported by the guard.
    connect(btnVlozit, &QPushButton::clicked, this,
            [this] { handle(&TfmVkladat::btnVlozitClick); });
    connect(btnZrusit, &QPushButton::clicked, this,
            [this] { handle(&TfmVkladat::btnZrusitClick); });
    // The element texts are applied only after every page, field and button exists and has its
    // object name.
    applyElementTexts(this, ElementWindow::Insert, m_services.currentTexts());
    // With CustomizeWindowHint, only the listed decorations are shown: a title bar and a close
    // button, with no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    btnVlozit->setFocus();
}

// Binds the member handler to this window and runs it through m_services.run, which hands anything
// it throws to the guard when one is set.
void TfmVkladat::handle(void (TfmVkladat::*handler)())
{
    m_services.run([this, handler] { (this->*handler)(); });
}

QWidget *TfmVkladat::buildCommentPage()
{
    auto *page = named<QWidget>(this, "tbsPoznamka");
    auto *label = named<QLabel>(page, "lblTextPoznamky");
    memTextPoznamky = named<QPlainTextEdit>(page, "memTextPoznamky");
    // Tab moves on to the next control instead of typing a tab character into the comment.
    memTextPoznamky->setTabChangesFocus(true);
    // The buddy lets the label's shortcut key put the focus into the text box.
    label->setBuddy(memTextPoznamky);
    auto *column = new QVBoxLayout(page);
    column->addWidget(label);
    column->addWidget(memTextPoznamky, 1);
    return page;
}

QWidget *TfmVkladat::buildLinkPage()
{
    auto *page = named<QWidget>(this, "tbsOdkaz");
    cmbProtokol = choiceBox(
        page, "cmbProtokol",
        latin({"http://", "https://", "file://", "ftp://", "ftps://", "gopher://",
               "mailto:", "news:", "nntp://", "smtp://", "telnet://", "view-source:", "wais://"}),
        QStringLiteral("http://"));
    edtCielOdkazu = named<QLineEdit>(page, "edtCielOdkazu");
    cbUrcitTabIndexOdkazu = named<QCheckBox>(page, "cbUrcitTabIndexOdkazu");
    sedTabIndexOdkazu = spinBox(page, "sedTabIndexOdkazu", 0, 100, 0);
    // The tab index stays disabled until its check box is ticked; cbUrcitTabIndexOdkazuChange
    // keeps the two in step.
    sedTabIndexOdkazu->setEnabled(false);
    edtTitulokOdkazu = named<QLineEdit>(page, "edtTitulokOdkazu");
    edtTextOdkazu = named<QLineEdit>(page, "edtTextOdkazu");

    auto *grid = new QGridLayout(page);
    // Creates a named label on the page and makes `buddy` the control its shortcut focuses.
    const auto label = [page](const char *name, QWidget *buddy) {
        auto *l = named<QLabel>(page, name);
        l->setBuddy(buddy);
        return l;
    };
    auto *target = new QHBoxLayout;
    target->addWidget(cmbProtokol);
    target->addWidget(edtCielOdkazu, 1);
    // The target's label focuses the protocol box, the first of the pair.
    grid->addWidget(label("lblCielOdkazu", cmbProtokol), 0, 0);
    grid->addLayout(target, 0, 1);
    auto *tabIndex = new QHBoxLayout;
    tabIndex->addWidget(cbUrcitTabIndexOdkazu);
    tabIndex->addWidget(sedTabIndexOdkazu);
    tabIndex->addStretch(1);
    grid->addWidget(label("lblTabIndexOdkazu", cbUrcitTabIndexOdkazu), 1, 0);
    grid->addLayout(tabIndex, 1, 1);
    grid->addWidget(label("lblTitulokOdkazu", edtTitulokOdkazu), 2, 0);
    grid->addWidget(edtTitulokOdkazu, 2, 1);
    grid->addWidget(label("lblTextOdkazu", edtTextOdkazu), 3, 0);
    grid->addWidget(edtTextOdkazu, 3, 1);
    // The stretch row below the last field keeps the fields at the top of the page.
    grid->setRowStretch(4, 1);

    connect(cbUrcitTabIndexOdkazu, &QCheckBox::toggled, this,
            [this] { handle(&TfmVkladat::cbUrcitTabIndexOdkazuChange); });
    return page;
}

QWidget *TfmVkladat::buildImagePage()
{
    auto *page = named<QWidget>(this, "tbsObrazok");
    auto *pnlObrazok = named<QFrame>(page, "pnlObrazok");
    pnlObrazok->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    imgObrazok = named<QLabel>(pnlObrazok, "imgObrazok");
    // The preview has a fixed 220 by 220 size, which btnNacitatObrazokClick uses as the bound for
    // the shown picture.
    imgObrazok->setFixedSize(220, 220);
    imgObrazok->setAlignment(Qt::AlignCenter);
    auto *frame = new QVBoxLayout(pnlObrazok);
    frame->setContentsMargins(1, 1, 1, 1);
    frame->addWidget(imgObrazok);

    btnNacitatObrazok = named<QPushButton>(page, "btnNacitatObrazok");
    edtSuborObrazka = named<QLineEdit>(page, "edtSuborObrazka");
    // Width and height are limited to PictureSizeLimit until a larger picture is loaded.
    sedSirkaObrazka = spinBox(page, "sedSirkaObrazka", 0, PictureSizeLimit, 0);
    sedVyskaObrazka = spinBox(page, "sedVyskaObrazka", 0, PictureSizeLimit, 0);
    edtAltTextObrazka = named<QLineEdit>(page, "edtAltTextObrazka");
    edtTitulokObrazka = named<QLineEdit>(page, "edtTitulokObrazka");
    cmbZarovnanieObrazka = choiceBox(page, "cmbZarovnanieObrazka",
                                     latin({"top", "middle", "bottom", "left", "right"}));
    cbRamcekObrazka = named<QCheckBox>(page, "cbRamcekObrazka");
    sedRamcekObrazka = spinBox(page, "sedRamcekObrazka", 0, 100, 0);
    // The border width is disabled until cbRamcekObrazka is ticked.
    sedRamcekObrazka->setEnabled(false);

    auto *fields = new QGridLayout;
    fields->setVerticalSpacing(2);
    int row = 0;
    // Captures row by reference: each call puts a label and its field on the current row, then
    // moves to the next one.
    const auto add = [&](const char *labelName, QWidget *field) {
        auto *l = named<QLabel>(page, labelName);
        l->setBuddy(field);
        fields->addWidget(l, row, 0);
        fields->addWidget(field, row++, 1);
    };
    // The load button spans both columns of row 0, so the fields start at row 1.
    fields->addWidget(btnNacitatObrazok, row++, 0, 1, 2);
    add("lblSuborObrazka", edtSuborObrazka);
    add("lblSirkaObrazka", sedSirkaObrazka);
    add("lblVyskaObrazka", sedVyskaObrazka);
    add("lblAltText", edtAltTextObrazka);
    add("lblTitulokObrazka", edtTitulokObrazka);
    add("lblZarovnanieObrazka", cmbZarovnanieObrazka);
    fields->addWidget(cbRamcekObrazka, row, 0);
    fields->addWidget(sedRamcekObrazka, row++, 1);
    fields->setRowStretch(row, 1);

    auto *side = new QHBoxLayout(page);
    // The preview panel is aligned to the top, and the fields take the remaining width.
    side->addWidget(pnlObrazok, 0, Qt::AlignTop);
    side->addLayout(fields, 1);

    connect(btnNacitatObrazok, &QPushButton::clicked, this,
            [this] { handle(&TfmVkladat::btnNacitatObrazokClick); });
    connect(cbRamcekObrazka, &QCheckBox::toggled, this,
            [this] { handle(&TfmVkladat::cbUrcitRamcekObrazkaChange); });
    return page;
}

QWidget *TfmVkladat::buildFormPage()
{
    auto *page = named<QWidget>(this, "tbsFormular");
    edtSpracovatelForm = named<QLineEdit>(page, "edtSpracovatelForm");
    edtNazovForm = named<QLineEdit>(page, "edtNazovForm");
    // The method and the encoding offer common values but accept any typed text.
    cmbMetodaForm = choiceBox(page, "cmbMetodaForm", latin({"get", "post"}));
    cmbZakodovanieForm = choiceBox(
        page, "cmbZakodovanieForm",
        latin({"application/x-www-form-urlencoded", "multipart/form-data", "text/plain"}));
    auto *grid = new QGridLayout(page);
    int row = 0;
    // Each label gets its field as buddy and goes into column 0 of its own row, with the field in
    // column 1.
    for (const auto &[labelName, field] : std::initializer_list<std::pair<const char *, QWidget *>>{
             {"lblSpracovatelForm", edtSpracovatelForm},
             {"lblNazovForm", edtNazovForm},
             {"lblMetodaForm", cmbMetodaForm},
             {"lblZakodovanieForm", cmbZakodovanieForm}}) {
        auto *l = named<QLabel>(page, labelName);
        l->setBuddy(field);
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row++, 1);
    }
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *TfmVkladat::buildTablePage()
{
    auto *page = named<QWidget>(this, "tbsTabulka");
    // Rows run from 0 to 100 and columns from 1 to 100, both starting at 5.
    sedRiadky = spinBox(page, "sedRiadky", 0, 100, 5);
    sedStlpce = spinBox(page, "sedStlpce", 1, 100, 5);
    sgdTabulka = named<QTableWidget>(page, "sgdTabulka");
    // The grid starts at 5 by 5 to match the spin boxes: valueChanged fires only on a change, so
    // the two must agree from the start.
    sgdTabulka->setRowCount(5);
    sgdTabulka->setColumnCount(5);
    sgdTabulka->horizontalHeader()->hide();
    sgdTabulka->verticalHeader()->hide();
    sgdTabulka->horizontalHeader()->setDefaultSectionSize(64);
    sgdTabulka->verticalHeader()->setDefaultSectionSize(22);
    // Tab leaves the grid instead of moving from cell to cell.
    sgdTabulka->setTabKeyNavigation(false);
    // Any edit trigger, typing included, opens the cell editor at once.
    sgdTabulka->setEditTriggers(QAbstractItemView::AllEditTriggers);

    auto *sizes = new QHBoxLayout;
    for (const auto &[labelName, field] : std::initializer_list<std::pair<const char *, QWidget *>>{
             {"lblRiadky", sedRiadky}, {"lblStlpce", sedStlpce}}) {
        auto *l = named<QLabel>(page, labelName);
        l->setBuddy(field);
        sizes->addWidget(l);
        sizes->addWidget(field);
    }
    sizes->addStretch(1);
    auto *column = new QVBoxLayout(page);
    column->addLayout(sizes);
    column->addWidget(sgdTabulka, 1);

    // Both spin boxes lead to sedRiadkyChange, which applies both counts together.
    connect(sedRiadky, &QSpinBox::valueChanged, this,
            [this] { handle(&TfmVkladat::sedRiadkyChange); });
    connect(sedStlpce, &QSpinBox::valueChanged, this,
            [this] { handle(&TfmVkladat::sedStlpceChange); });
    return page;
}

QWidget *TfmVkladat::buildMetaPage()
{
    auto *page = named<QWidget>(this, "tbsMetaInfo");
    edtPopisStranky = named<QLineEdit>(page, "edtPopisStranky");
    edtKlucoveSlova = named<QLineEdit>(page, "edtKlucoveSlova");
    edtAutor = named<QLineEdit>(page, "edtAutor");
    // The encoding box offers these names but takes any typed name as it stands.
    cmbKodovanie = choiceBox(
        page, "cmbKodovanie",
        latin({"iso-8859-1",   "iso-8859-15", "ibm-850",      "MacRoman",     "windows-1252",
               "iso-8859-14",  "iso-8859-7",  "MacGreek",     "windows-1253", "MacIcelandic",
               "iso-8859-10",  "iso-8859-3",  "iso-8859-4",   "iso-8859-13",  "windows-1257",
               "ibm-852",      "iso-8859-2",  "MacCE",        "windows-1250", "MacCroatian",
               "ibm-855",      "iso-8859-5",  "iso-ir-111",   "koi8-r",       "MacCyrillic",
               "windows-1251", "ibm-866",     "koi8-u",       "MacUkrainian", "iso-8859-16",
               "MacRomanian",  "gb2312",      "gbk",          "gb18030",      "hz",
               "iso-2022-cn",  "big5",        "big5-hkscs",   "euc-tw",       "euc-jp",
               "iso-2022-jp",  "Shift_JIS",   "euc-kr",       "uhc",          "johab",
               "iso-2022-kr",  "armscii-8",   "geostd8",      "tis-620",      "iso-8859-11",
               "windows-874",  "ibm-857",     "iso-8859-9",   "MacTurkish",   "windows-1254",
               "tcvn",         "viscii",      "vps",          "windows-1258", "MacDevanagari",
               "MacGujarati",  "MacGurmukhi", "iso-8859-6",   "windows-1256", "ibm-864",
               "MacArabic",    "MacFarsi",    "iso-8859-8-i", "windows-1255", "iso-8859-8",
               "ibm-862",      "MacHebrew",   "utf-8",        "utf-16",       "utf-32",
               "utf-7"}));
    cmbKodovanie->setMaxVisibleItems(12);
    cmbUkladanie =
        choiceBox(page, "cmbUkladanie", latin({"no-cache", "public", "private", "no-store"}));
    cmbUkladanie->setMaxVisibleItems(12);
    edtVyprsanie = named<QLineEdit>(page, "edtVyprsanie");
    cbPresmerovanie = named<QCheckBox>(page, "cbPresmerovanie");
    lblPocetSekund = named<QLabel>(page, "lblPocetSekund");
    // The redirect delay runs from 1 to 100 seconds and starts at 1.
    sedPocetSekund = spinBox(page, "sedPocetSekund", 1, 100, 1);
    lblPocetSekund->setBuddy(sedPocetSekund);
    cbAdresaPresmerovania = named<QCheckBox>(page, "cbAdresaPresmerovania");
    edtAdresaPresmerovania = named<QLineEdit>(page, "edtAdresaPresmerovania");
    edtAdresaPresmerovania->setText(QStringLiteral("http://"));
    for (QWidget *w : std::initializer_list<QWidget *>{
             lblPocetSekund, sedPocetSekund, cbAdresaPresmerovania, edtAdresaPresmerovania}) {
        // The delay, its label and the address stay disabled until cbPresmerovanie is ticked.
        w->setEnabled(false);
    }

    auto *grid = new QGridLayout(page);
    grid->setVerticalSpacing(2);
    int row = 0;
    for (const auto &[labelName, field] : std::initializer_list<std::pair<const char *, QWidget *>>{
             {"lblPopisStranky", edtPopisStranky},
             {"lblKlucoveSlova", edtKlucoveSlova},
             {"lblAutor", edtAutor},
             {"lblKodovanie", cmbKodovanie},
             {"lblUkladanie", cmbUkladanie},
             {"lblVyprsanie", edtVyprsanie}}) {
        auto *l = named<QLabel>(page, labelName);
        l->setBuddy(field);
        grid->addWidget(l, row, 0);
        // Each field spans columns 1 to 3; only the seconds box shares its row with other
        // controls.
        grid->addWidget(field, row++, 1, 1, 3);
    }
    grid->addWidget(cbPresmerovanie, row, 0);
    grid->addWidget(lblPocetSekund, row, 1);
    grid->addWidget(sedPocetSekund, row++, 2);
    grid->addWidget(cbAdresaPresmerovania, row, 0);
    grid->addWidget(edtAdresaPresmerovania, row++, 1, 1, 3);
    // Column 3 takes all the extra width, so the label and spin box in columns 1 and 2 keep their
    // natural width.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row, 1);

    connect(cbPresmerovanie, &QCheckBox::toggled, this,
            [this] { handle(&TfmVkladat::cbPresmerovanieChange); });
    connect(cbAdresaPresmerovania, &QCheckBox::toggled, this,
            [this] { handle(&TfmVkladat::cbAdresaPresmerovaniaChange); });
    return page;
}

void TfmVkladat::OpenInsertDialog(QWidget *page)
{
    // The page is chosen before the window opens, so the window first appears on it. The fields
    // keep their values from the last opening, because nothing resets them.
    pgcVkladat->setCurrentWidget(page);
    open();
    // Disabling the main window took the focus from the dialog it owns; Enter inserts at once.
    btnVlozit->setFocus();
}

InsertFields TfmVkladat::pageFields() const
{
    // The page is matched by pointer against the stored pages; the comment page, and any other
    // page, falls through to the comment fields at the end.
    QWidget *page = pgcVkladat->currentWidget();
    if (page == tbsOdkaz) {
        return LinkFields{cmbProtokol->currentText(),         edtCielOdkazu->text(),
                          cbUrcitTabIndexOdkazu->isChecked(), sedTabIndexOdkazu->value(),
                          edtTitulokOdkazu->text(),           edtTextOdkazu->text()};
    }
    if (page == tbsObrazok) {
        return ImageFields{edtSuborObrazka->text(),      sedSirkaObrazka->value(),
                           sedVyskaObrazka->value(),     cmbZarovnanieObrazka->currentText(),
                           cbRamcekObrazka->isChecked(), sedRamcekObrazka->value(),
                           edtAltTextObrazka->text(),    edtTitulokObrazka->text()};
    }
    if (page == tbsFormular) {
        return FormFields{edtSpracovatelForm->text(), edtNazovForm->text(),
                          cmbMetodaForm->currentText(), cmbZakodovanieForm->currentText()};
    }
    if (page == tbsTabulka) {
        // The sizes come from the grid itself, which sedRiadkyChange keeps equal to the spin
        // boxes.
        TableFields table{sgdTabulka->rowCount(), sgdTabulka->columnCount(), {}};
        for (int r = 0; r < table.rows; ++r) {
            QStringList row;
            for (int c = 0; c < table.columns; ++c) {
                const QTableWidgetItem *cell = sgdTabulka->item(r, c);
                // A cell never typed in has no item and counts as an empty string.
                row.append(cell ? cell->text() : QString());
            }
            table.cells.append(row);
        }
        return table;
    }
    if (page == tbsMetaInfo) {
        return MetaFields{edtPopisStranky->text(),
                          edtKlucoveSlova->text(),
                          edtAutor->text(),
                          cmbKodovanie->currentText(),
                          cmbUkladanie->currentText(),
                          edtVyprsanie->text(),
                          cbPresmerovanie->isChecked(),
                          sedPocetSekund->value(),
                          cbAdresaPresmerovania->isChecked(),
                          edtAdresaPresmerovania->text()};
    }
    return CommentFields{memTextPoznamky->toPlainText()};
}

void TfmVkladat::btnVlozitClick()
{
    // A cell still being typed in counts with what it shows.
    // (an open cell editor is a child of the grid's viewport; other children are passed over).
    const auto editors =
        sgdTabulka->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *editor : editors) {
        // commitData is a protected slot of the view, so it is reached by name through
        // invokeMethod.
        QMetaObject::invokeMethod(sgdTabulka, "commitData", Q_ARG(QWidget *, editor));
    }
    const InsertFields fields = pageFields();
    // The enclosing markup is offered first; only when wrapSelectionIn returns false is the plain
    // markup inserted, and with no m_insert nothing is inserted.
    if (!m_services.wrapSelectionIn(BuildEnclosingMarkup(fields)) && m_insert) {
        m_insert(BuildInsertMarkup(fields));
    }
    // The window closes whether or not anything was inserted. An exception thrown above skips this
    // line, so the dialog stays open with its fields as they were.
    hide();
}

void TfmVkladat::btnZrusitClick()
{
    hide();
}

void TfmVkladat::btnNacitatObrazokClick()
{
    FileDialogSpec spec;
    // The title and filter are read at each click, so they follow the texts in force at that
    // moment.
    spec.title =
        m_services.elementText(ElementWindow::Insert, "dlgObrazok", ElementTextKind::Title);
    spec.filter = pictureFilter(
        m_services.elementText(ElementWindow::Insert, "dlgObrazok", ElementTextKind::Filter));
    const std::optional<QStringList> chosen = m_services.prompts->openFiles(spec);
    // A cancelled dialog, or no file chosen, leaves the preview and the fields as they are.
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    const QString path = chosen->first();
    // An unreadable picture throws here, before the preview or any field is changed.
    const QImage picture = readPicture(path);
    // A picture that fits the preview keeps its own size; a larger one is scaled down, keeping its
    // proportions. Example: 440 by 110 in a 220 by 220 preview is shown at 220 by 55, and 100 by
    // 80 stays 100 by 80.
    const QSize shown = picture.size().boundedTo(imgObrazok->size()) == picture.size()
                            ? picture.size()
                            : picture.size().scaled(imgObrazok->size(), Qt::KeepAspectRatio);
    imgObrazok->setPixmap(
        QPixmap::fromImage(picture.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Only the file name goes into the field, without its folder.
    edtSuborObrazka->setText(QFileInfo(path).fileName());
    // A picture larger than the fields' usual limit keeps its true size, so that the markup
    // does not squeeze it out of shape.
    for (QSpinBox *size : {sedSirkaObrazka, sedVyskaObrazka}) {
        // The maxima are raised before the values are set so that the true size is not clamped.
        // Example: a 5000 by 300 picture sets both maxima to 5000 when that exceeds
        // PictureSizeLimit; a smaller picture loaded later brings them back down to
        // PictureSizeLimit.
        size->setMaximum(std::max(PictureSizeLimit, std::max(picture.width(), picture.height())));
    }
    sedSirkaObrazka->setValue(picture.width());
    sedVyskaObrazka->setValue(picture.height());
}

void TfmVkladat::cbUrcitTabIndexOdkazuChange()
{
    // The spin box follows the check box each time it is toggled.
    sedTabIndexOdkazu->setEnabled(cbUrcitTabIndexOdkazu->isChecked());
}

void TfmVkladat::cbUrcitRamcekObrazkaChange()
{
    sedRamcekObrazka->setEnabled(cbRamcekObrazka->isChecked());
}

void TfmVkladat::cbPresmerovanieChange()
{
    // The address field needs both the redirect and the address to be ticked; the seconds and the
    // address check box need only the redirect.
    const bool on = cbPresmerovanie->isChecked();
    lblPocetSekund->setEnabled(on);
    sedPocetSekund->setEnabled(on);
    cbAdresaPresmerovania->setEnabled(on);
    edtAdresaPresmerovania->setEnabled(on && cbAdresaPresmerovania->isChecked());
}

void TfmVkladat::cbAdresaPresmerovaniaChange()
{
    // The user can toggle this box only while it is enabled, that is, while cbPresmerovanie is
    // ticked.
    edtAdresaPresmerovania->setEnabled(cbAdresaPresmerovania->isChecked());
}

void TfmVkladat::sedRiadkyChange()
{
    // Both counts are applied from both spin boxes. Shrinking drops the cells beyond the new size
    // with their text, and growing adds empty cells with no item.
    sgdTabulka->setRowCount(sedRiadky->value());
    sgdTabulka->setColumnCount(sedStlpce->value());
}

void TfmVkladat::sedStlpceChange()
{
    // Columns and rows share one handler, so the grid always matches both spin boxes.
    sedRiadkyChange();
}

void TfmVkladat::showEvent(QShowEvent *event)
{
    // Wide enough for every page's tab in the language in force: the tabs never scroll.
    pgcVkladat->setUsesScrollButtons(false);
    // Recomputed at each showing: at least 450 by 300, wider when the tabs laid out without scroll
    // buttons need more room.
    setFixedSize(QSize(450, 300).expandedTo(minimumSizeHint()));
    // Only a show made by the program centres the window; a spontaneous show, such as a restore
    // from a minimise, keeps its position.
    if (!event->spontaneous()) {
        centreOver(this, mainWindow());
    }
    SecondaryWindow::showEvent(event);
}

void TfmVkladat::hideEvent(QHideEvent *event)
{
    // The base class runs first, so the main window is enabled again before it is raised and the
    // editor is given the focus.
    SecondaryWindow::hideEvent(event);
    // A spontaneous hide, such as a minimise, keeps the main window disabled and skips FormClose.
    if (!event->spontaneous()) {
        FormClose();
    }
}

void TfmVkladat::FormClose()
{
    // The focus goes to the editor widget from the window services; bringToFront does nothing when
    // there is no main window.
    bringToFront(mainWindow(), m_services.editorWidget());
}

} // namespace korvane
