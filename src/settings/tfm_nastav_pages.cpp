// The pages of the settings dialog: every group and control, named as the language files name
// them. Captions come from the interface texts; only the texts the language files leave alone are
// set here.
#include "settings/tfm_nastav.h"

#include "platform/named_widget.h"
#include "platform/source_editor.h"
#include "settings/scheme_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

// With scroll buttons off, the tab bar shows no scroll arrows.
QTabWidget *pageControl(QWidget *parent, const char *name)
{
    auto *pages = named<QTabWidget>(parent, name);
    pages->setUsesScrollButtons(false);
    return pages;
}

// A page of a page control holding the given groups one under another.
QWidget *page(QTabWidget *pages, const char *name, std::initializer_list<QWidget *> groups,
              const QString &caption = {})
{
    // Each group is reparented to the sheet, and the final stretch keeps the groups at the top.
    // The caption is empty unless one is given.
    auto *sheet = named<QWidget>(pages, name);
    auto *column = new QVBoxLayout(sheet);
    for (QWidget *g : groups) {
        g->setParent(sheet);
        column->addWidget(g);
    }
    column->addStretch(1);
    pages->addTab(sheet, caption);
    return sheet;
}

// A number field of the key `name`, which gives its range.
QSpinBox *numberField(SettingsBindings &bindings, QWidget *parent, const char *name)
{
    // control() makes and binds the field, and the binding sets its range from the key. 80 is only
    // a minimum width.
    auto *field = bindings.control<QSpinBox>(parent, name);
    field->setMinimumWidth(80);
    return field;
}

// The buddy sends the label's mnemonic focus to the control.
QLabel *label(QWidget *parent, const char *name, QWidget *buddy)
{
    auto *l = named<QLabel>(parent, name);
    l->setBuddy(buddy);
    return l;
}

} // namespace

QWidget *TfmNastav::buildMainPages()
{
    // The control has no parent here; outerPage reparents it into its sheet. Binding order across
    // pages does not matter, because load and store follow the key table.
    QTabWidget *pgcHlavne = pageControl(nullptr, "pgcHlavne");

    auto *gpbJazykProgramu = named<QGroupBox>(nullptr, "gpbJazykProgramu");
    // The list is bound while still empty; fmNastavCreate adds its lines after the first load.
    lbxJazyky = m_bindings.control<QListWidget>(gpbJazykProgramu, "lbxJazyky");
    (new QVBoxLayout(gpbJazykProgramu))->addWidget(lbxJazyky);
    page(pgcHlavne, "tbsJazyk", {gpbJazykProgramu});

    auto *gpbVelkostHlavnehoOkna = named<QGroupBox>(nullptr, "gpbVelkostHlavnehoOkna");
    auto *options = new QVBoxLayout(gpbVelkostHlavnehoOkna);
    // Each option is bound on its own. A value read as unset leaves that button alone, so its
    // partner decides which one is checked.
    options->addWidget(
        m_bindings.control<QRadioButton>(gpbVelkostHlavnehoOkna, "rbZapamatatVelkost"));
    options->addWidget(
        m_bindings.control<QRadioButton>(gpbVelkostHlavnehoOkna, "rbVzdySpustatMaximalizovane"));
    auto *gpbRelacia = named<QGroupBox>(nullptr, "gpbRelacia");
    (new QVBoxLayout(gpbRelacia))
        ->addWidget(m_bindings.control<QCheckBox>(gpbRelacia, "cbObnovitRelaciu"));
    page(pgcHlavne, "tbsOkna", {gpbVelkostHlavnehoOkna, gpbRelacia});
    return pgcHlavne;
}

void TfmNastav::buildFontPage(QTabWidget *pgcEditor)
{
    auto *gpbTypPisma = named<QGroupBox>(nullptr, "gpbTypPisma");
    // The font button is not bound; its handler edits m_dlgFont, which the dlgFont binding below
    // loads and stores.
    btnNacitatPismoZDlg = named<QPushButton>(gpbTypPisma, "btnNacitatPismoZDlg");
    auto *fontRow = new QHBoxLayout(gpbTypPisma);
    fontRow->addWidget(btnNacitatPismoZDlg);
    fontRow->addStretch(1);

    auto *gpbNahladPisma = named<QGroupBox>(nullptr, "gpbNahladPisma");
    // The preview holds no setting and is not bound.
    snmNahlad1 = named<SourceEditor>(gpbNahladPisma, "snmNahlad1");
    snmNahlad1->setFixedHeight(128);
    snmNahlad1->setMinimumWidth(560);
    (new QVBoxLayout(gpbNahladPisma))->addWidget(snmNahlad1);
    // The font dialog's font is the working font: no control of its own.
    m_bindings.bind(
        QStringLiteral("dlgFont"), [this](const SettingsModel &s) { m_dlgFont = s.dlgFont; },
        [this](SettingsModel &s) { s.dlgFont = m_dlgFont; });

    auto *gpbFarby = named<QGroupBox>(nullptr, "gpbFarby");
    auto *grid = new QGridLayout(gpbFarby);
    // Label and button names come in pairs. The array of member addresses lets the loop fill the
    // four members that wireHandlers and refreshPreview use.
    const std::pair<const char *, const char *> kColours[] = {
        {"lblFarbaTextu", "clbFarbaTextu"},
        {"lblFarbaPozadiaEditora", "clbFarbaPozadiaEditora"},
        {"lblFarbaOznacenehoTextu", "clbFarbaOznacenehoTextu"},
        {"lblFarbaPozadiaOznacenehoTextu", "clbFarbaPozadiaOznacenehoTextu"},
    };
    ColorButton **buttons[] = {&clbFarbaTextu, &clbFarbaPozadiaEditora, &clbFarbaOznacenehoTextu,
                               &clbFarbaPozadiaOznacenehoTextu};
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = m_bindings.control<ColorButton>(gpbFarby, kColours[i].second);
        // Two colours go on each row: i/2 is the row and (i%2)*2 the label column. For i = 3 that
        // is row 1, with the label in column 2 and the button in column 3.
        grid->addWidget(label(gpbFarby, kColours[i].first, *buttons[i]), i / 2, (i % 2) * 2);
        grid->addWidget(*buttons[i], i / 2, (i % 2) * 2 + 1);
    }
    // Only the label columns stretch, so the buttons keep their size.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    page(pgcEditor, "tbsPismoAFarby", {gpbTypPisma, gpbNahladPisma, gpbFarby});
}

void TfmNastav::buildMarginsPage(QTabWidget *pgcEditor)
{
    auto *gpbLavyOkraj = named<QGroupBox>(nullptr, "gpbLavyOkraj");
    SettingsBindings &b = m_bindings;
    // Each control is made before its label, because label() needs the buddy. The rule-A and
    // rule-B controls are kept as members for the enabling handlers.
    cbViditelnyLavyOkraj = b.control<QCheckBox>(gpbLavyOkraj, "cbViditelnyLavyOkraj");
    clbFarbaLavehoOkraja = b.control<ColorButton>(gpbLavyOkraj, "clbFarbaLavehoOkraja");
    lblFarbaLavehoOkraja = label(gpbLavyOkraj, "lblFarbaLavehoOkraja", clbFarbaLavehoOkraja);
    rbNezobrazitCislaRiadkov = b.control<QRadioButton>(gpbLavyOkraj, "rbNezobrazitCislaRiadkov");
    sedSirkaLavehoOkraja = numberField(b, gpbLavyOkraj, "sedSirkaLavehoOkraja");
    lblSirkaLavehoOkraja = label(gpbLavyOkraj, "lblSirkaLavehoOkraja", sedSirkaLavehoOkraja);
    rbZobrazitCislaRiadkov = b.control<QRadioButton>(gpbLavyOkraj, "rbZobrazitCislaRiadkov");
    sedPocetCislicNaOkraji = numberField(b, gpbLavyOkraj, "sedPocetCislicNaOkraji");
    lblPocetCislicNaOkraji = label(gpbLavyOkraj, "lblPocetCislicNaOkraji", sedPocetCislicNaOkraji);
    cbPrisposobitVelkostOkraja = b.control<QCheckBox>(gpbLavyOkraj, "cbPrisposobitVelkostOkraja");
    cbZacatNulou = b.control<QCheckBox>(gpbLavyOkraj, "cbZacatNulou");
    cbZobrazitZaciatocneNuly = b.control<QCheckBox>(gpbLavyOkraj, "cbZobrazitZaciatocneNuly");

    // One row for each control, with the checkboxes and radio buttons spanning both columns, in
    // the same order the rules list them.
    auto *gutter = new QGridLayout(gpbLavyOkraj);
    gutter->setVerticalSpacing(3);
    gutter->addWidget(cbViditelnyLavyOkraj, 0, 0, 1, 2);
    gutter->addWidget(lblFarbaLavehoOkraja, 1, 0);
    gutter->addWidget(clbFarbaLavehoOkraja, 1, 1);
    gutter->addWidget(rbNezobrazitCislaRiadkov, 2, 0, 1, 2);
    gutter->addWidget(lblSirkaLavehoOkraja, 3, 0);
    gutter->addWidget(sedSirkaLavehoOkraja, 3, 1);
    gutter->addWidget(rbZobrazitCislaRiadkov, 4, 0, 1, 2);
    gutter->addWidget(lblPocetCislicNaOkraji, 5, 0);
    gutter->addWidget(sedPocetCislicNaOkraji, 5, 1);
    gutter->addWidget(cbPrisposobitVelkostOkraja, 6, 0, 1, 2);
    gutter->addWidget(cbZacatNulou, 7, 0, 1, 2);
    gutter->addWidget(cbZobrazitZaciatocneNuly, 8, 0, 1, 2);
    // The fixed width is entered only without line numbers: greyed at first.
    lblSirkaLavehoOkraja->setEnabled(false);
    sedSirkaLavehoOkraja->setEnabled(false);

    auto *gpbPravyOkraj = named<QGroupBox>(nullptr, "gpbPravyOkraj");
    // The right-edge controls are only bound; no handler needs them, so they stay local.
    auto *sedZnakyDoPravehoOkraja = numberField(b, gpbPravyOkraj, "sedZnakyDoPravehoOkraja");
    auto *clbFarbaPravehoOkraja = b.control<ColorButton>(gpbPravyOkraj, "clbFarbaPravehoOkraja");
    auto *edge = new QGridLayout(gpbPravyOkraj);
    edge->addWidget(label(gpbPravyOkraj, "lblZnakyDoPravehoOkraja", sedZnakyDoPravehoOkraja), 0, 0);
    edge->addWidget(sedZnakyDoPravehoOkraja, 0, 1);
    edge->addWidget(label(gpbPravyOkraj, "lblFarbaPravehoOkraja", clbFarbaPravehoOkraja), 1, 0);
    edge->addWidget(clbFarbaPravehoOkraja, 1, 1);
    edge->setColumnStretch(0, 1);

    auto *gpbMedzery = named<QGroupBox>(nullptr, "gpbMedzery");
    auto *sedMedzeryMedziRiadkami = numberField(b, gpbMedzery, "sedMedzeryMedziRiadkami");
    auto *spacing = new QGridLayout(gpbMedzery);
    spacing->addWidget(label(gpbMedzery, "lblMedzeryMedziRiadkami", sedMedzeryMedziRiadkami), 0, 0);
    spacing->addWidget(sedMedzeryMedziRiadkami, 0, 1);
    spacing->setColumnStretch(0, 1);

    auto *gpbPomocky = named<QGroupBox>(nullptr, "gpbPomocky");
    auto *aids = new QVBoxLayout(gpbPomocky);
    // The six aid checkboxes are found only through m_bindings, by their object names.
    for (const char *aid : {"cbZalamovatRiadky", "cbZobrazitMedzery", "cbZobrazitKonceRiadkov",
                            "cbOkrajSkladania", "cbUzatvaratTagy", "cbDoplnatPriPisani"}) {
        aids->addWidget(b.control<QCheckBox>(gpbPomocky, aid));
    }

    // This sheet is built by hand instead of with page(), because it has two columns: the gutter
    // group aligned to the top on the left, and three stacked groups on the right.
    auto *sheet = named<QWidget>(pgcEditor, "tbsOkrajeAMedzery");
    auto *row = new QHBoxLayout(sheet);
    auto *right = new QVBoxLayout;
    gpbLavyOkraj->setParent(sheet);
    gpbPravyOkraj->setParent(sheet);
    gpbMedzery->setParent(sheet);
    gpbPomocky->setParent(sheet);
    row->addWidget(gpbLavyOkraj, 1, Qt::AlignTop);
    right->addWidget(gpbPravyOkraj);
    right->addWidget(gpbMedzery);
    right->addWidget(gpbPomocky);
    right->addStretch(1);
    row->addLayout(right, 1);
    pgcEditor->addTab(sheet, QString());
}

QWidget *TfmNastav::buildEditorPages()
{
    // Building the font page first makes it the first tab of pgcEditor.
    QTabWidget *pgcEditor = pageControl(nullptr, "pgcEditor");
    buildFontPage(pgcEditor);
    buildMarginsPage(pgcEditor);
    return pgcEditor;
}

QWidget *TfmNastav::buildSchemePages()
{
    // A plain widget holds the scheme choice above the inner page control. The choice is bound
    // like any other control.
    auto *pages = new QWidget;
    // Which set of colours the pages below show and edit; it takes effect at Apply or OK.
    auto *cmbSadaFarieb = m_bindings.control<QComboBox>(pages, "cmbSadaFarieb");
    // The entries' texts come from the language; there is one entry for each choice.
    cmbSadaFarieb->addItems({QStringLiteral("Light"), QStringLiteral("Dark"),
                             QStringLiteral("Follow the desktop"), QStringLiteral("Classic")});
    auto *choice = new QHBoxLayout;
    choice->addWidget(label(pages, "lblSadaFarieb", cmbSadaFarieb));
    choice->addWidget(cmbSadaFarieb);
    choice->addStretch(1);
    auto *column = new QVBoxLayout(pages);
    column->addLayout(choice);
    QTabWidget *pgcZvyraznovanie = pageControl(pages, "pgcZvyraznovanie");
    column->addWidget(pgcZvyraznovanie, 1);
    // The order here is the index into m_schemePages, which has exactly four slots for these four
    // entries.
    constexpr std::pair<Highlighter, const char *> kPages[] = {
        {Highlighter::Html, "HTML"},
        {Highlighter::Css, "CSS"},
        {Highlighter::JavaScript, "JavaScript"},
        {Highlighter::Php, "PHP"},
    };
    const ColorButton::Chooser chooser = [this](ColorValue c, const QString &title) {
        return askColor(c, title);
    };
    for (std::size_t i = 0; i < std::size(kPages); ++i) {
        const QString word = QLatin1String(kPages[i].second);
        auto *p = new SchemePage(kPages[i].first, word, chooser, pgcZvyraznovanie);
        // The page captions are the languages' names in every language.
        pgcZvyraznovanie->addTab(p, word);
        m_schemePages[i] = p;
        // The extension list, then the lines of its scheme, as the scheme file follows the list.
        m_bindings.bind(p->filterEdit());
        const Highlighter language = p->language();
        m_bindings.bind(
            p->filterEdit()->objectName(),
            [p, language](const SettingsModel &s) {
                // forLanguage's result is dereferenced without a check, for both loading and
                // storing.
                p->loadScheme(*s.schemes.forLanguage(language));
            },
            [p, language](SettingsModel &s) { p->storeScheme(*s.schemes.forLanguage(language)); });
    }
    return pages;
}

QWidget *TfmNastav::buildOtherPages()
{
    QTabWidget *pgcVzhlad = pageControl(nullptr, "pgcVzhlad");

    auto *gpbFarbyProstredia = named<QGroupBox>(nullptr, "gpbFarbyProstredia");
    // The window background colour, together with a button that resets it to clBtnFace.
    clbFarbaPozadiaOkna =
        m_bindings.control<ColorButton>(gpbFarbyProstredia, "clbFarbaPozadiaOkna");
    btnNastavitPovodnuFarbuOkna =
        named<QPushButton>(gpbFarbyProstredia, "btnNastavitPovodnuFarbuOkna");
    auto *colours = new QGridLayout(gpbFarbyProstredia);
    colours->addWidget(label(gpbFarbyProstredia, "lblFarbaPozadiaOkna", clbFarbaPozadiaOkna), 0, 0);
    colours->addWidget(clbFarbaPozadiaOkna, 0, 1);
    colours->addWidget(btnNastavitPovodnuFarbuOkna, 1, 0, 1, 2, Qt::AlignLeft);
    colours->setColumnStretch(2, 1);
    page(pgcVzhlad, "tbsFarby", {gpbFarbyProstredia});

    auto *gpbCestyKPrehliadacom = named<QGroupBox>(nullptr, "gpbCestyKPrehliadacom");
    auto *paths = new QGridLayout(gpbCestyKPrehliadacom);
    // The browsers' names are the same in every language.
    constexpr std::pair<const char *, const char *> kBrowsers[] = {
        {"InternetExplorer", "Internet Explorer"},
        {"MozillaFirefox", "Mozilla Firefox"},
        {"Opera", "Opera"},
        {"Netscape", "Netscape"},
    };
    for (int i = 0; i < 4; ++i) {
        // The first word builds the three object names: "Opera" gives fneOpera, which is the bound
        // key, plus lblOpera and btnOpera.
        const QString word = QLatin1String(kBrowsers[i].first);
        const char *browser = kBrowsers[i].second;
        auto *edit = new QLineEdit(gpbCestyKPrehliadacom);
        edit->setObjectName(QStringLiteral("fne") + word);
        m_bindings.bind(edit);
        auto *caption = new QLabel(QLatin1String(browser), gpbCestyKPrehliadacom);
        caption->setObjectName(QStringLiteral("lbl") + word);
        caption->setBuddy(edit);
        auto *browse = new QToolButton(gpbCestyKPrehliadacom);
        browse->setText(QStringLiteral("..."));
        browse->setObjectName(QStringLiteral("btn") + word);
        // The button shows only "...", so the accessible name adds the browser's name.
        browse->setAccessibleName(QLatin1String(browser) + QStringLiteral(" ..."));
        browse->setFocusPolicy(Qt::StrongFocus);
        // Each browser takes two rows: the caption on row i*2 across both columns, then the edit
        // and the browse button on row i*2+1. For i = 2 that is rows 4 and 5.
        paths->addWidget(caption, i * 2, 0, 1, 2);
        paths->addWidget(edit, i * 2 + 1, 0);
        paths->addWidget(browse, i * 2 + 1, 1);
        const QString title = QLatin1String(browser);
        // The edit and title are captured by value, so each browse button fills its own field.
        connect(browse, &QToolButton::clicked, this,
                [this, e = edit, title] { run([this, e, title] { browseForProgram(e, title); }); });
    }
    page(pgcVzhlad, "tbsPrehliadace", {gpbCestyKPrehliadacom});

    // How new documents are written, or every file in the Windows form.
    auto *gpbNoveDokumenty = named<QGroupBox>(nullptr, "gpbNoveDokumenty");
    // As with the scheme choice, the index is the stored value: LF is 0, CR LF is 1 and Windows is
    // 2.
    auto *cmbKonceRiadkov = m_bindings.control<QComboBox>(gpbNoveDokumenty, "cmbKonceRiadkov");
    // The entries' texts come from the language; there is one entry for each choice.
    cmbKonceRiadkov->addItems(
        {QStringLiteral("LF"), QStringLiteral("CR LF"), QStringLiteral("Windows")});
    auto *cbMedzeryAkoTabulator =
        m_bindings.control<QCheckBox>(gpbNoveDokumenty, "cbMedzeryAkoTabulator");
    auto *files = new QGridLayout(gpbNoveDokumenty);
    files->addWidget(label(gpbNoveDokumenty, "lblKonceRiadkov", cmbKonceRiadkov), 0, 0);
    files->addWidget(cmbKonceRiadkov, 0, 1);
    files->addWidget(cbMedzeryAkoTabulator, 1, 0, 1, 2);
    files->setColumnStretch(2, 1);
    page(pgcVzhlad, "tbsSubory", {gpbNoveDokumenty});
    return pgcVzhlad;
}

} // namespace korvane
