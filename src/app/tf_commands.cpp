// The command surface: menus, pop-up menus and the tool bar, each item wired to its operation.
#include "app/tf.h"

#include "app/tool_icons.h"
#include "core/l10n/menu_catalogue.h"
#include "panels/search_page.h"
#include "platform/source_editor.h"

#include "core/settings/highlighter_choice.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace korvane {

QAction *TF::addCommand(QMenu *menu, const char *name, const QKeySequence &shortcut,
                        std::function<void()> operation)
{
    auto *a = new QAction(builtInMenuCaption(name), this);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, op = std::move(operation)] { guarded(op); });
    if (menu) {
        menu->addAction(a);
    }
    addAction(a);
    return a;
}

QAction *TF::action(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TF::buildMenus()
{
    auto menu = [this](QMenu *parent, const char *name) {
        QMenu *m = parent ? parent->addMenu(builtInMenuCaption(name))
                          : menuBar()->addMenu(builtInMenuCaption(name));
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    m_mnSubor = menu(nullptr, "mnSubor");
    m_mnUpravy = menu(nullptr, "mnUpravy");
    m_mnZobrazit = menu(nullptr, "mnZobrazit");
    m_mnVlozit = menu(nullptr, "mnVlozit");
    m_mnNastroje = menu(nullptr, "mnNastroje");
    m_mnNahlad = menu(nullptr, "mnNahlad");
    m_mnPomocnik = menu(nullptr, "mnPomocnik");

    QMenu *f = m_mnSubor;
    addCommand(f, "mnNovy", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewDocument(); });
    f->addSeparator();
    addCommand(f, "mnOtvorit", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenWithDialog(); });
    m_mnOtvoritNedavny = menu(f, "mnOtvoritNedavny");
    m_mnOtvoritNedavny->menuAction()->setEnabled(false);
    for (int n = 1; n <= RecentFiles::MenuItems; ++n) {
        const QByteArray name = "mnNedavnySubor" + QByteArray::number(n);
        QAction *item =
            addCommand(m_mnOtvoritNedavny, name.constData(), {}, [this, n] { OpenRecent(n); });
        item->setText(QStringLiteral("N%1").arg(n));
        item->setVisible(false);
    }
    addCommand(f, "mnZnovuNacitat", {}, [this] { ReloadDocument(); });
    f->addSeparator();
    addCommand(f, "mnUlozit", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveDocument(); });
    addCommand(f, "mnUlozitAko", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { SaveDocumentAs(); });
    addCommand(f, "mnUlozitVsetky", {}, [this] { SaveAllDocuments(); });
    f->addSeparator();
    addCommand(f, "mnZatvorit", QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { CloseDocument(); });
    addCommand(f, "mnZatvoritVsetky", {}, [this] { CloseAllDocuments(); });
    f->addSeparator();
    addCommand(f, "mnKoniec", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { ExitProgram(); });

    QMenu *e = m_mnUpravy;
    addCommand(e, "mnSpat", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Undo(true); });
    addCommand(e, "mnDopredu", QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { Redo(); });
    e->addSeparator();
    addCommand(e, "mnVystrihnut", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { CutToClipboard(); });
    addCommand(e, "mnKopirovat", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyToClipboard(); });
    addCommand(e, "mnPrilepit", QKeySequence(Qt::CTRL | Qt::Key_V),
               [this] { PasteFromClipboard(); });
    e->addSeparator();
    addCommand(e, "mnOznacZatvorkyPriKurzore", {}, [this] { MarkBracketsAtCursor(); });
    addCommand(e, "mnOznacitVsetko", QKeySequence(Qt::CTRL | Qt::Key_A),
               [this] { SelectAllText(); });
    QMenu *convert = menu(e, "mnUpravitOznacenyText");
    addCommand(convert, "mnMalePismena", {}, [this] { SelectionToLowerCase(); });
    addCommand(convert, "mnVelkePismena", {}, [this] { SelectionToUpperCase(); });
    addCommand(convert, "mnOdsadit", {}, [this] { IndentSelection(); });
    addCommand(convert, "mnZrusitOdsadenie", {}, [this] { UnindentSelection(); });
    addCommand(e, "mnZmazat", {}, [this] { DeleteSelection(); });
    e->addSeparator();
    addCommand(e, "mnHladat", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { ShowSearchPage(); });
    addCommand(e, "mnHladatDalej", QKeySequence(Qt::Key_F3), [this] {
        FindNext(SearchPage::lines(m_searchPage->snmHladanyText), true, m_searchPage->downward());
    });
    addCommand(e, "mnNahradit", QKeySequence(Qt::CTRL | Qt::Key_H), [this] { ShowReplacePage(); });
    addCommand(e, "mnIstNaRiadok", {}, [this] { GoToLine(); });

    QMenu *v = m_mnZobrazit;
    QAction *toolBar =
        addCommand(v, "mnHlavnyPanelSNastrojmi", {}, [this] { ApplyToolBarVisibility(); });
    QAction *rightPanel =
        addCommand(v, "mnPravyPanel", {}, [this] { ApplyRightPanelVisibility(); });
    for (QAction *check : {toolBar, rightPanel}) {
        check->setCheckable(true);
        check->setChecked(true);
    }
    v->addSeparator();
    addCommand(v, "mnPrvyDokument", {}, [this] { GoToFirstDocument(); });
    addCommand(v, "mnPredchadzajuciSubor", {}, [this] { GoToPreviousDocument(); });
    addCommand(v, "mnStrednyDokument", {}, [this] { GoToMiddleDocument(); });
    addCommand(v, "mnNasledujuciSubor", {}, [this] { GoToNextDocument(); });
    addCommand(v, "mnPoslednyDokument", {}, [this] { GoToLastDocument(); });

    buildPopups();
    buildToolBar();

    const auto click = [this](QAbstractButton *button, std::function<void()> operation) {
        connect(button, &QAbstractButton::clicked, this,
                [this, op = std::move(operation)] { guarded(op); });
    };
    click(m_searchPage->btnHladatDalej,
          [this] { action(QStringLiteral("mnHladatDalej"))->trigger(); });
    click(m_searchPage->btnNahradit, [this] { ReplaceNext(); });
    click(m_searchPage->btnNahraditVsetko, [this] { ReplaceAll(); });
    click(m_searchPage->btnNahradVsetkoOdKurzora, [this] { ReplaceAllFromCaret(); });
    connect(m_searchPage, &SearchPage::directionPressed, this, [this](bool downward) {
        guarded([this, downward] { SwitchSearchDirection(downward); });
    });

    connect(m_btnPrvyPanel, &QToolButton::clicked, this,
            [this] { guarded([this] { GoToFirstDocument(); }); });
    connect(m_btnPoslednyPanel, &QToolButton::clicked, this,
            [this] { guarded([this] { GoToLastDocument(); }); });

    QList<QKeySequence> keys;
    for (QAction *a : actions()) {
        keys.append(a->shortcuts());
    }
    m_kod->releaseKeys(keys);
}

void TF::buildPopups()
{
    m_pmPanelov = new QMenu(this);
    m_pmPanelov->setObjectName(QStringLiteral("pmPanelov"));
    addCommand(m_pmPanelov, "pmNovy", {}, [this] { NewDocument(); });
    addCommand(m_pmPanelov, "pmUlozit", {}, [this] { SaveDocument(); });
    addCommand(m_pmPanelov, "pmZatvorit", {}, [this] { CloseDocument(); });
    addCommand(m_pmPanelov, "pmZatvoritVsetky", {}, [this] { CloseAllDocuments(); });
    connect(m_panely, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_pmPanelov->popup(m_panely->mapToGlobal(at)); });

    m_pmTextu = new QMenu(this);
    m_pmTextu->setObjectName(QStringLiteral("pmTextu"));
    addCommand(m_pmTextu, "pmSpat", {}, [this] { Undo(true); });
    addCommand(m_pmTextu, "pmDopredu", {}, [this] { Redo(); });
    m_pmTextu->addSeparator();
    addCommand(m_pmTextu, "pmVystrihnut", {}, [this] { CutToClipboard(); });
    addCommand(m_pmTextu, "pmKopirovat", {}, [this] { CopyToClipboard(); });
    addCommand(m_pmTextu, "pmPrilepit", {}, [this] { PasteFromClipboard(); });
    m_pmTextu->addSeparator();
    addCommand(m_pmTextu, "pmOznacitVsetko", {}, [this] { SelectAllText(); });
    connect(m_kod, &SourceEditor::contextMenuWanted, this,
            [this](const QPoint &at) { m_pmTextu->popup(at); });
}

QAction *TF::toolButton(const char *name, int picture, QAction *command)
{
    QAction *button = m_tbrHlavnaLista->addAction(toolIcon(picture, style()), QString());
    button->setObjectName(QLatin1String(name));
    connect(button, &QAction::triggered, command, &QAction::trigger);
    return button;
}

void TF::buildToolBar()
{
    m_tbrHlavnaLista->addSeparator();
    toolButton("tbtNovySubor", 0, action("mnNovy"));
    toolButton("tbtOtvoritSubor", 1, action("mnOtvorit"));
    toolButton("tbtUlozitSubor", 2, action("mnUlozit"));
    toolButton("tbtUlozitAko", 3, action("mnUlozitAko"));
    toolButton("tbtZatvoritSubor", 4, action("mnZatvorit"));
    m_tbrHlavnaLista->addSeparator();
    toolButton("tbtSpat", 5, action("mnSpat"));
    toolButton("tbtDopredu", 6, action("mnDopredu"));
    toolButton("tbtVystrihnut", 7, action("mnVystrihnut"));
    toolButton("tbtKopirovat", 8, action("mnKopirovat"));
    toolButton("tbtPrilepit", 9, action("mnPrilepit"));
    toolButton("tbtHladat", 10, action("mnHladat"));
    m_tbrHlavnaLista->addSeparator();
    m_cmbAktualnyZvyraznovac = new QComboBox(m_tbrHlavnaLista);
    m_cmbAktualnyZvyraznovac->setObjectName(QStringLiteral("cmbAktualnyZvyraznovac"));
    m_cmbAktualnyZvyraznovac->setFixedWidth(157);
    m_cmbAktualnyZvyraznovac->addItems(highlighterItemTexts(QString()));
    m_cmbAktualnyZvyraznovac->setCurrentIndex(int(Highlighter::Html));
    m_tbrHlavnaLista->addWidget(m_cmbAktualnyZvyraznovac);
    connect(m_cmbAktualnyZvyraznovac, &QComboBox::activated, this,
            [this] { guarded([this] { cmbAktualnyZvyraznovacChange(); }); });
}

} // namespace korvane
