/*
 * Tests the settings dialog inside the running program. Opening it disables the main window. Apply
 * writes settings.ini and updates the editor while the dialog stays open, OK does the same and
 * closes it, and Cancel or the close box brings the controls back to what was last stored. Other
 * tests cover the gutter enable rules, range limits on load, scheme pages and their .kvh files,
 * the window state, layout and captions in each language, accessible names, tab order, browse
 * buttons, and closing the window under an open dialog. Colour, font, file and box answers are
 * queued on program.prompts before the click that asks for them.
 */
#include "core/ini/ini_file.h"
#include "platform/colors.h"
#include "platform/source_editor.h"
#include "settings/scheme_page.h"
#include "settings/tfm_nastav.h"
#include "support/named_child.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

TfmNastav &openSettings(TF &window)
{
    // The window keeps one dialog across openings, so a reference taken once still reads its
    // controls after a later Cancel or OK.
    window.OpenSettingsDialog();
    return *window.settingsDialog();
}

QString stored(const Program &program, const char *section, const char *key)
{
    // The file is opened anew on each call, so it sees what the program wrote last.
    return IniFile(program.path("settings/settings.ini"))
        .readString(QLatin1String(section), QLatin1String(key));
}

TEST(SettingsDialog, ApplyKeepsWhatItStoredWhenCancelDropsTheLaterChange)
{
    Program program;
    TF &window = program.createAndShow();
    TfmNastav &dialog = openSettings(window);
    // The main window stays disabled while the dialog is shown.
    EXPECT_FALSE(window.isEnabled());
    const QColor paper = window.editor()->paper();

    // The queued colour is taken by the next colour dialog, the one the text button opens.
    program.prompts.colorAnswers.enqueue(QColor(0x12, 0x34, 0x56));
    child<ColorButton>(dialog, "clbFarbaTextu").click();
    // The editor takes nothing before Apply.
    EXPECT_NE(window.editor()->color(), QColor(0x12, 0x34, 0x56));
    child<QPushButton>(dialog, "btnPouzit").click();
    EXPECT_TRUE(dialog.isVisible());
    // Apply keeps the dialog open and the main window disabled.
    EXPECT_FALSE(window.isEnabled());
    EXPECT_EQ(window.editor()->color(), QColor(0x12, 0x34, 0x56));
    // RGB 0x12, 0x34, 0x56 is written in $00BBGGRR form.
    EXPECT_EQ(stored(program, "Editor", "FarbaTextu"), "$00563412");

    program.prompts.colorAnswers.enqueue(QColor(1, 2, 3));
    child<ColorButton>(dialog, "clbFarbaPozadiaEditora").click();
    // Cancel drops the unapplied background colour and keeps the applied text colour, both on the
    // buttons and in the file.
    child<QPushButton>(dialog, "btnZrusit").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(child<ColorButton>(dialog, "clbFarbaTextu").color(), rgbColor(0x12, 0x34, 0x56));
    EXPECT_EQ(child<ColorButton>(dialog, "clbFarbaPozadiaEditora").color(), colors::clWindow);
    EXPECT_EQ(window.editor()->color(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(window.editor()->paper(), paper);
    EXPECT_EQ(stored(program, "Editor", "FarbaPozadiaEditora"), "clWindow");
}

TEST(SettingsDialog, TheColourDialogSaysWhichColourIsChosen)
{
    Program program;
    TF &window = program.createAndShow();
    TfmNastav &dialog = openSettings(window);
    QStringList titles;
    for (const char *name : {"clbFarbaTextu", "clbFarbaPozadiaEditora"}) {
        // The list is cleared on each pass, so first() is the request of this button alone.
        program.prompts.asked.clear();
        child<ColorButton>(dialog, name).click();
        ASSERT_EQ(program.prompts.asked.size(), 1);
        titles.append(program.prompts.asked.first().caption);
    }
    // The label beside each button, without its shortcut mark.
    QString label = child<QLabel>(dialog, "lblFarbaTextu").text();
    // The caption is the label's text without its '&' shortcut mark or surrounding spaces.
    EXPECT_EQ(titles[0], label.remove('&').trimmed());
    EXPECT_FALSE(titles[0].isEmpty());
    EXPECT_NE(titles[0], titles[1]);
    // Nothing was queued, so both colour dialogs went unanswered. Closing ends the dialog as
    // Cancel does.
    dialog.close();
}

TEST(SettingsDialog, AColourShowsInThePreviewAtOnceAndCancelTakesItBack)
{
    Program program;
    TF &window = program.createAndShow();
    TfmNastav &dialog = openSettings(window);
    const QColor editorText = window.editor()->color();
    const QColor previewText = dialog.preview()->color();

    program.prompts.colorAnswers.enqueue(QColor(Qt::red));
    child<ColorButton>(dialog, "clbFarbaTextu").click();
    // The preview takes the colour at once. The editor waits for Apply or OK.
    EXPECT_EQ(dialog.preview()->color(), QColor(Qt::red));
    EXPECT_EQ(window.editor()->color(), editorText);

    dialog.close(); // the close box is Cancel
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(window.isEnabled());
    // Cancel returns the button to its stored default, clBtnText, and the preview to its earlier
    // colour.
    EXPECT_EQ(child<ColorButton>(dialog, "clbFarbaTextu").color(), colors::clBtnText);
    EXPECT_EQ(dialog.preview()->color(), previewText);
    EXPECT_EQ(window.editor()->color(), editorText);
    // The preview keeps the built-in HTML colouring of its two sample lines.
    EXPECT_EQ(dialog.preview()->highlighter(), Highlighter::Html);
    EXPECT_EQ(dialog.preview()->lineCount(), 2);
    EXPECT_EQ(dialog.preview()->lineAt(2), "Yyá <a href=\"x.htm\">z</a>");
    EXPECT_TRUE(dialog.preview()->isReadOnly());
}

TEST(SettingsDialog, TheFontDialogOffersFixedFontsAndTheEditorTakesTheFontAtOK)
{
    Program program;
    TF &window = program.createAndShow();
    TfmNastav &dialog = openSettings(window);
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(15);
    program.prompts.fontAnswers.enqueue(chosen);
    child<QPushButton>(dialog, "btnNacitatPismoZDlg").click();
    ASSERT_EQ(program.prompts.asked.size(), 1);
    // The font dialog is limited to fixed-pitch fonts.
    EXPECT_TRUE(program.prompts.asked.first().fixedPitchOnly);
    // The toolkit's own title, which speaks the interface language.
    EXPECT_EQ(program.prompts.asked.first().caption, "");
    // As with colours, the preview takes the new size at once and the editor only at OK.
    EXPECT_EQ(dialog.preview()->font().pointSize(), 15);
    EXPECT_NE(window.editor()->font().pointSize(), 15);

    child<QPushButton>(dialog, "btnOK").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(window.editor()->font().pointSize(), 15);
    // Both the font's name and its point size are written to the file.
    EXPECT_EQ(stored(program, "Editor", "NazovPisma"), "DejaVu Sans Mono");
    EXPECT_EQ(stored(program, "Editor", "VelkostPisma"), "15");
}

TEST(SettingsDialog, EnterAndEscapePressNoButton)
{
    Program program;
    TF &window = program.createAndShow();
    TfmNastav &dialog = openSettings(window);
    program.prompts.colorAnswers.enqueue(QColor(Qt::blue));
    child<ColorButton>(dialog, "clbFarbaTextu").click();
    // Return, Enter and Escape sent to the language list must neither accept nor cancel the
    // dialog.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(&child<QListWidget>(dialog, "lbxJazyky"), key);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    // The unapplied blue stays on the button, and the file still holds the default.
    EXPECT_EQ(child<ColorButton>(dialog, "clbFarbaTextu").color(), rgbColor(0, 0, 255));
    EXPECT_EQ(stored(program, "Editor", "FarbaTextu"), "clBtnText");
}

// The three labels and the eight controls of the gutter group.
struct Gutter
{
    // These widgets are disabled with the whole group when the gutter is hidden.
    std::vector<QWidget *> labels;
    std::vector<QWidget *> controls;
};

// The widgets are looked up anew on each call, by object name.
Gutter gutter(const TfmNastav &d)
{
    return {
        {&child<QLabel>(d, "lblFarbaLavehoOkraja"), &child<QLabel>(d, "lblSirkaLavehoOkraja"),
         &child<QLabel>(d, "lblPocetCislicNaOkraji")},
        {&child<ColorButton>(d, "clbFarbaLavehoOkraja"),
         &child<QRadioButton>(d, "rbNezobrazitCislaRiadkov"),
         &child<QRadioButton>(d, "rbZobrazitCislaRiadkov"),
         &child<QSpinBox>(d, "sedSirkaLavehoOkraja"), &child<QSpinBox>(d, "sedPocetCislicNaOkraji"),
         &child<QCheckBox>(d, "cbPrisposobitVelkostOkraja"), &child<QCheckBox>(d, "cbZacatNulou"),
         &child<QCheckBox>(d, "cbZobrazitZaciatocneNuly")}};
}

TEST(SettingsDialog, TheGutterRulesFollowWhicheverControlChangedLast)
{
    Program program;
    TF &window = program.createAndShow();
    TfmNastav &d = openSettings(window);
    // Line numbers shown: the fixed width is not entered.
    EXPECT_FALSE(child<QSpinBox>(d, "sedSirkaLavehoOkraja").isEnabled());
    EXPECT_FALSE(child<QLabel>(d, "lblSirkaLavehoOkraja").isEnabled());
    EXPECT_TRUE(child<QSpinBox>(d, "sedPocetCislicNaOkraji").isEnabled());

    // Hiding the gutter disables all three labels and all eight controls.
    child<QCheckBox>(d, "cbViditelnyLavyOkraj").click();
    for (QWidget *w : gutter(d).labels) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    for (QWidget *w : gutter(d).controls) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    // Visible again: all eight, the width too, although line numbers are still chosen.
    child<QCheckBox>(d, "cbViditelnyLavyOkraj").click();
    for (QWidget *w : gutter(d).controls) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    EXPECT_TRUE(child<QRadioButton>(d, "rbZobrazitCislaRiadkov").isChecked());

    // "No numbers" enables the fixed width and disables the digit count with its label and three
    // check boxes.
    child<QRadioButton>(d, "rbNezobrazitCislaRiadkov").click();
    EXPECT_TRUE(child<QSpinBox>(d, "sedSirkaLavehoOkraja").isEnabled());
    EXPECT_TRUE(child<QLabel>(d, "lblSirkaLavehoOkraja").isEnabled());
    for (QWidget *w :
         std::initializer_list<QWidget *>{&child<QLabel>(d, "lblPocetCislicNaOkraji"),
                                          &child<QSpinBox>(d, "sedPocetCislicNaOkraji"),
                                          &child<QCheckBox>(d, "cbPrisposobitVelkostOkraja"),
                                          &child<QCheckBox>(d, "cbZacatNulou"),
                                          &child<QCheckBox>(d, "cbZobrazitZaciatocneNuly")}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    // Choosing numbers again reverses the two spin boxes.
    child<QRadioButton>(d, "rbZobrazitCislaRiadkov").click();
    EXPECT_FALSE(child<QSpinBox>(d, "sedSirkaLavehoOkraja").isEnabled());
    EXPECT_TRUE(child<QSpinBox>(d, "sedPocetCislicNaOkraji").isEnabled());
}

// `editor` holds the key lines written after [Editor]. The two flags are the enable states
// expected of the width and digit spin boxes after the first show. `name` labels the instance
// through ParamName.
struct LoadOrderCase
{
    const char *name;
    const char *editor;
    bool widthEnabled;
    bool digitsEnabled;
};

class GutterLoadOrder : public testing::TestWithParam<LoadOrderCase>
{};

// The load pass sets the gutter controls in the order of the file's keys; each change runs its
// rule, so the last change decides.
TEST_P(GutterLoadOrder, TheLastRuleToRunDecides)
{
    Program program;
    program.writeFile("settings/settings.ini",
                      QByteArray("[Editor]\r\n") + GetParam().editor + "\r\n");
    TF &window = program.createAndShow();
    const TfmNastav &d = *window.settingsDialog();
    EXPECT_EQ(child<QSpinBox>(d, "sedSirkaLavehoOkraja").isEnabled(), GetParam().widthEnabled);
    EXPECT_EQ(child<QSpinBox>(d, "sedPocetCislicNaOkraji").isEnabled(), GetParam().digitsEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GutterLoadOrder,
    testing::Values(LoadOrderCase{"hiddenOnly", "ViditelnyLavyOkraj=0", false, false},
                    LoadOrderCase{"hiddenThenNoNumbers",
                                  "ViditelnyLavyOkraj=0\r\nNezobrazitCislaRiadkov=1", true, false},
                    LoadOrderCase{"noNumbers", "NezobrazitCislaRiadkov=1", true, false},
                    LoadOrderCase{"numbers", "ZobrazitCislaRiadkov=1", false, true}),
    ParamName());

// Each stored value outside its range is shown at the nearest end: 20 becomes 9, -5 becomes 0, 0
// becomes 1, and 500 becomes 100.
TEST(SettingsDialog, ValuesOutsideTheirRangeAreShownLimited)
{
    Program program;
    program.writeFile("settings/settings.ini", "[Editor]\r\n"
                                               "PocetCiselNaOkraji=20\r\n"
                                               "SirkaLavehoOkraja=-5\r\n"
                                               "ZnakyDoPravehoOkraja=0\r\n"
                                               "MedzeryMedziRiadkami=500\r\n");
    TF &window = program.createAndShow();
    const TfmNastav &d = *window.settingsDialog();
    EXPECT_EQ(child<QSpinBox>(d, "sedPocetCislicNaOkraji").value(), 9);
    EXPECT_EQ(child<QSpinBox>(d, "sedSirkaLavehoOkraja").value(), 0);
    EXPECT_EQ(child<QSpinBox>(d, "sedZnakyDoPravehoOkraja").value(), 1);
    EXPECT_EQ(child<QSpinBox>(d, "sedMedzeryMedziRiadkami").value(), 100);
    // The editor uses the same limited digit count as the spin box.
    EXPECT_EQ(window.editor()->gutter().digits(), 9);
}

TEST(SettingsDialog, AnEmptiedExtensionListIsKeptAsABlank)
{
    Program program;
    TF &window = program.createAndShow();
    TfmNastav &d = openSettings(window);
    // An emptied HTML extension list is stored as a single space, which both the field and the
    // program's settings then hold.
    d.schemePage(Highlighter::Html)->filterEdit()->clear();
    child<QPushButton>(d, "btnPouzit").click();
    EXPECT_EQ(d.schemePage(Highlighter::Html)->filterEdit()->text(), " ");
    EXPECT_EQ(window.settings().filters.html, " ");
}

TEST(SettingsDialog, TheWindowColourResetIsUndoneByCancelAndTakenByOK)
{
    Program program;
    program.writeFile("settings/settings.ini", "[Ostatne]\r\nFarbaPozadiaOkna=$00336699\r\n");
    TF &window = program.createAndShow();
    TfmNastav &d = openSettings(window);
    // The reset button only sets the window colour button to clBtnFace; nothing is applied yet.
    child<QPushButton>(d, "btnNastavitPovodnuFarbuOkna").click();
    EXPECT_EQ(child<ColorButton>(d, "clbFarbaPozadiaOkna").color(), colors::clBtnFace);
    child<QPushButton>(d, "btnZrusit").click();
    // 0x336699 is the stored $00BBGGRR value, so the window keeps RGB 0x99, 0x66, 0x33.
    EXPECT_EQ(child<ColorButton>(d, "clbFarbaPozadiaOkna").color(), 0x336699);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));

    openSettings(window);
    // Reset followed by OK gives the window the application's Button colour and stores clBtnFace.
    child<QPushButton>(d, "btnNastavitPovodnuFarbuOkna").click();
    child<QPushButton>(d, "btnOK").click();
    EXPECT_EQ(window.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(stored(program, "Ostatne", "FarbaPozadiaOkna"), "clBtnFace");
}

TEST(SettingsDialog, SchemeRowsShowTheFileAndTheCssStringRowIsStoredTwice)
{
    Program program;
    TF &window = program.createAndShow();
    // Hand edits to the scheme files the first show wrote.
    {
        // The first show has already written the scheme files. These edits are made by hand and
        // scoped, so each IniFile ends before the dialog reads them.
        IniFile html(program.path("settings/html.kvh"));
        html.writeString("Value", "Style", "12");
        IniFile css(program.path("settings/css.kvh"));
        css.writeString("String", "Foreground", "65280");
        css.writeString("Symbol", "Foreground", "255");
        css.writeString("Symbol", "Style", "1");
    }
    TfmNastav &d = openSettings(window);
    child<QPushButton>(d, "btnZrusit").click(); // loads the files again
    const SchemePage &htmlPage = *d.schemePage(Highlighter::Html);
    // The hand-edited Value style shows on the four style boxes of row 7.
    EXPECT_FALSE(htmlPage.styleBox(SchemePage::Bold, 7)->isChecked());
    EXPECT_FALSE(htmlPage.styleBox(SchemePage::Italic, 7)->isChecked());
    EXPECT_TRUE(htmlPage.styleBox(SchemePage::Underlined, 7)->isChecked());
    EXPECT_TRUE(htmlPage.styleBox(SchemePage::StruckOut, 7)->isChecked());
    EXPECT_EQ(htmlPage.styleBox(SchemePage::StruckOut, 7)->objectName(), "chgHTMLPreskrtnute7");
    const SchemePage &cssPage = *d.schemePage(Highlighter::Css);
    // Row 4 of the CSS page is the string-and-brackets row. Its text button shows String's 65280,
    // not Symbol's 255.
    EXPECT_EQ(cssPage.textButton(4)->objectName(), "clbCSSPismoRetazecAZatvorky");
    EXPECT_EQ(cssPage.textButton(4)->color(), 65280);

    openSettings(window);
    // Apply writes that one row to both String and Symbol, so the hand edits to Symbol are
    // overwritten by String's values.
    child<QPushButton>(d, "btnPouzit").click();
    const IniFile css(program.path("settings/css.kvh"));
    for (const char *key : {"Foreground", "Background", "Style"}) {
        EXPECT_EQ(css.readString("Symbol", QLatin1String(key)),
                  css.readString("String", QLatin1String(key)))
            << key;
    }
    EXPECT_EQ(css.readString("Symbol", "Foreground"), "65280");
    // A colour picked on a row reaches the colouring of the editor at once.
    program.prompts.colorAnswers.enqueue(QColor(0, 0, 0xFF));
    d.schemePage(Highlighter::Html)->textButton(3)->click(); // "Tag"
    child<QPushButton>(d, "btnOK").click();
    EXPECT_EQ(window.settings().schemes.shlHTML.attribute(TokenKind::ReservedWord)->foreground,
              rgbColor(0, 0, 0xFF));
}

struct WindowStateCase
{
    const char *name;
    const char *file;
    bool remember;
};

class WindowState : public testing::TestWithParam<WindowStateCase>
{};

// Both files start the window maximised. When the size is remembered, the stored 600 x 450 is kept
// as the normal geometry behind it.
TEST_P(WindowState, TheWindowStartsMaximisedWithTheNormalPlacementBehind)
{
    Program program;
    program.writeFile("settings/settings.ini", GetParam().file);
    TF &window = program.createAndShow();
    EXPECT_TRUE(window.isMaximized());
    if (GetParam().remember) {
        EXPECT_EQ(window.normalGeometry().size(), QSize(600, 450));
    }
    const TfmNastav &d = *window.settingsDialog();
    // The two radio buttons follow ZapamatatVelkost.
    EXPECT_EQ(child<QRadioButton>(d, "rbZapamatatVelkost").isChecked(), GetParam().remember);
    EXPECT_EQ(child<QRadioButton>(d, "rbVzdySpustatMaximalizovane").isChecked(),
              !GetParam().remember);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WindowState,
    testing::Values(
        WindowStateCase{"rememberedMaximised",
                        "[Hlavne]\r\nZapamatatVelkost=1\r\n[Program]\r\nStavOkna=Maximalizovane\r\n"
                        "Sirka=600\r\nVyska=450\r\nVlavo=30\r\nHore=40\r\n",
                        true},
        WindowStateCase{"alwaysMaximised",
                        "[Hlavne]\r\nZapamatatVelkost=0\r\nVzdySpustatMaximalizovane=1\r\n"
                        "[Program]\r\nStavOkna=Normalne\r\nSirka=600\r\nVyska=450\r\n",
                        false}),
    ParamName());

struct LanguageCase
{
    const char *name;
    const char *settings;
};

class DialogLayout : public testing::TestWithParam<LanguageCase>
{};

// Every page fits a 1024 x 768 screen and gives each caption the room it asks for.
TEST_P(DialogLayout, NothingIsClippedOnAnyPage)
{
    Program program;
    program.writeFile("settings/settings.ini", GetParam().settings);
    TF &window = program.createAndShow();
    TfmNastav &d = openSettings(window);
    // The frame must fit 1024 pixels wide and 740 high.
    EXPECT_LE(d.frameGeometry().width(), 1024);
    EXPECT_LE(d.frameGeometry().height(), 740);
    const std::vector<QTabWidget *> inner = {
        &child<QTabWidget>(d, "pgcHlavne"), &child<QTabWidget>(d, "pgcEditor"),
        &child<QTabWidget>(d, "pgcZvyraznovanie"), &child<QTabWidget>(d, "pgcVzhlad")};
    // The four outer tabs are taken to follow the order of `inner`.
    for (int outer = 0; outer < 4; ++outer) {
        child<QTabWidget>(d, "pgcNastavenia").setCurrentIndex(outer);
        for (int page = 0; page < inner[std::size_t(outer)]->count(); ++page) {
            inner[std::size_t(outer)]->setCurrentIndex(page);
            // Events are processed so the layout of the newly shown page settles before sizes are
            // read.
            QApplication::processEvents();
            for (QWidget *w : d.findChildren<QWidget *>()) {
                // Only visible labels, buttons and group boxes are checked. Each must be as wide
                // as its minimum size hint and lie wholly inside the dialog.
                if (!w->isVisible() ||
                    !(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) ||
                      qobject_cast<QGroupBox *>(w))) {
                    continue;
                }
                EXPECT_GE(w->width(), w->minimumSizeHint().width())
                    << w->objectName().toStdString();
                EXPECT_TRUE(d.rect().contains(QRect(w->mapTo(&d, QPoint(0, 0)), w->size())))
                    << w->objectName().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogLayout,
                         testing::Values(LanguageCase{"english", ""},
                                         LanguageCase{"slovak",
                                                      "[Hlavne]\r\n"
                                                      "JazykProgramu=slovencina.kvl\r\n"}),
                         ParamName());

TEST(SettingsDialog, CaptionsComeFromTheLanguageInUse)
{
    Program program;
    // With no settings file, the captions come out in English.
    TF &english = program.createAndShow();
    TfmNastav &d = *english.settingsDialog();
    EXPECT_EQ(d.windowTitle(), "Settings");
    EXPECT_EQ(d.findChild<QGroupBox *>("gpbLavyOkraj")->title(), "Gutter");
    EXPECT_EQ(d.findChild<QLabel *>("lblHTMLASP")->text(), "ASP");
    EXPECT_EQ(child<QPushButton>(d, "btnPouzit").text(), "Apply");

    Program slovak;
    slovak.writeFile("settings/settings.ini", "[Hlavne]\r\nJazykProgramu=slovencina.kvl\r\n");
    TfmNastav &s = *slovak.createAndShow().settingsDialog();
    EXPECT_EQ(s.windowTitle(), "Nastavenia");
    EXPECT_EQ(s.findChild<QGroupBox *>("gpbLavyOkraj")->title(), "Ľavý okraj");
    // The double space is part of the expected caption.
    EXPECT_EQ(s.findChild<QLabel *>("lblFarbaPozadiaOznacenehoTextu")->text(),
              "Farba pozadia označeného  textu");
}

struct AccessibleCase
{
    const char *name;
    QByteArray settings;
    // The HTML page's comment line: its two colour buttons and its bold box.
    QString text, background, bold;
};

class ColouringPageNames : public testing::TestWithParam<AccessibleCase>
{};

// A screen reader (and a test reading the window) names every button and box of the colouring
// pages by its line and column, in the language in force, each differently.
TEST_P(ColouringPageNames, FollowTheLineAndTheColumnInTheLanguage)
{
    const AccessibleCase &c = GetParam();
    Program program;
    program.writeFile("settings/settings.ini", c.settings);
    TfmNastav &d = *program.createAndShow().settingsDialog();
    const auto name = [&d](const char *component) {
        QWidget &w = child<QWidget>(d, component);
        return QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Name);
    };
    EXPECT_EQ(name("clbHTMLPismoPoznamka"), c.text);
    EXPECT_EQ(name("clbHTMLPozadiePoznamka"), c.background);
    // The comment row is found by its text button's object name rather than by a fixed index.
    const int commentLine = [&d] {
        SchemePage *page = d.schemePage(Highlighter::Html);
        for (int r = 0; r < page->rowCount(); ++r) {
            if (page->textButton(r)->objectName() == "clbHTMLPismoPoznamka") {
                return r;
            }
        }
        return -1;
    }();
    ASSERT_GE(commentLine, 0);
    // The bold box of a row is named chgHTMLTucne followed by the row number.
    EXPECT_EQ(name(qPrintable(QStringLiteral("chgHTMLTucne%1").arg(commentLine))), c.bold);

    // On each of the four pages, every row has six controls. Each control must be named "line,
    // column", and no name may repeat within a page; the set is made anew for each page.
    for (const Highlighter language :
         {Highlighter::Html, Highlighter::Css, Highlighter::JavaScript, Highlighter::Php}) {
        SchemePage *page = d.schemePage(language);
        QSet<QString> names;
        for (int r = 0; r < page->rowCount(); ++r) {
            QList<QWidget *> controls = {page->textButton(r), page->backgroundButton(r)};
            for (int column = 0; column < 4; ++column) {
                controls.append(page->styleBox(SchemePage::Column(column), r));
            }
            for (QWidget *w : controls) {
                const QString n = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
                EXPECT_TRUE(n.contains(", ")) << w->objectName().toStdString();
                EXPECT_FALSE(names.contains(n)) << n.toStdString();
                names.insert(n);
            }
        }
    }
    // The colour dialog says which colour it chooses by the same name.
    program.prompts.asked.clear();
    child<ColorButton>(d, "clbHTMLPozadiePoznamka").click();
    ASSERT_EQ(program.prompts.asked.size(), 1);
    // The colour dialog's caption is the button's accessible name.
    EXPECT_EQ(program.prompts.asked.first().caption, c.background);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ColouringPageNames,
    testing::Values(AccessibleCase{"english", "", "Comment, Font Color",
                                   "Comment, Background Color", "Comment, Bold"},
                    AccessibleCase{"slovak", "[Hlavne]\r\nJazykProgramu=slovencina.kvl\r\n",
                                   QStringLiteral("Poznámka, Farba písma"),
                                   QStringLiteral("Poznámka, Farba pozadia"),
                                   QStringLiteral("Poznámka, Tučné")}),
    ParamName());

// Tab walks every control of the dialog, page by page in reading order, and ends on the buttons.
TEST(SettingsDialog, TheKeyboardReachesEveryControlInReadingOrder)
{
    Program program;
    TF &window = program.createAndShow();
    TfmNastav &d = openSettings(window);
    QStringList chain;
    // The walk follows nextInFocusChain until it returns to the dialog. It keeps widgets that
    // accept Tab focus and skips the internal qt_ and Scroll names.
    for (QWidget *w = d.nextInFocusChain(); w != &d; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith("qt_") &&
            !w->objectName().startsWith("Scroll")) {
            chain << w->objectName();
        }
    }
    for (QWidget *control : d.findChildren<QWidget *>()) {
        const QString name = control->objectName();
        // Every button, spin box, fne and edt field, and the language list must be reachable by
        // Tab.
        if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QSpinBox *>(control) ||
            name.startsWith("fne") || name.startsWith("edt") || name == "lbxJazyky") {
            if (!name.startsWith("qt_") && !name.startsWith("Scroll")) {
                EXPECT_TRUE(chain.contains(name)) << name.toStdString();
            }
        }
    }
    const QStringList reading = {"lbxJazyky",
                                 "rbZapamatatVelkost",
                                 "btnNacitatPismoZDlg",
                                 "clbFarbaTextu",
                                 "clbFarbaPozadiaOznacenehoTextu",
                                 "cbViditelnyLavyOkraj",
                                 "clbFarbaLavehoOkraja",
                                 "rbNezobrazitCislaRiadkov",
                                 "sedSirkaLavehoOkraja",
                                 "rbZobrazitCislaRiadkov",
                                 "sedPocetCislicNaOkraji",
                                 "cbZobrazitZaciatocneNuly",
                                 "sedZnakyDoPravehoOkraja",
                                 "sedMedzeryMedziRiadkami",
                                 "edtFilterHTML",
                                 "clbHTMLPismoASP",
                                 "chgHTMLPreskrtnute7",
                                 "edtFilterPHP",
                                 "clbFarbaPozadiaOkna",
                                 "btnNastavitPovodnuFarbuOkna",
                                 "fneInternetExplorer",
                                 "btnInternetExplorer",
                                 "fneNetscape",
                                 "btnOK",
                                 "btnZrusit",
                                 "btnPouzit"};
    // `at` starts at -1. A name missing from the chain gives indexOf -1, which fails the
    // greater-than check, so each sample must be present and come after the one before it.
    qsizetype at = -1;
    for (const QString &name : reading) {
        const qsizetype next = chain.indexOf(name);
        EXPECT_GT(next, at) << name.toStdString();
        at = next;
    }
    EXPECT_EQ(chain.last(), "btnPouzit");
}

TEST(SettingsDialog, ABrowseButtonPutsTheChosenProgramIntoItsField)
{
    Program program;
    TF &window = program.createAndShow();
    TfmNastav &d = openSettings(window);
    child<QLineEdit>(d, "fneOpera").setText("/usr/local/bin/opera");
    program.prompts.openAnswers.enqueue(QStringList{"/opt/opera/opera"});
    d.findChild<QAbstractButton *>("btnOpera")->click();
    ASSERT_EQ(program.prompts.asked.size(), 1);
    // The file dialog opens at the folder and file name of the field's current text.
    EXPECT_EQ(program.prompts.asked.first().dialog.folder, "/usr/local/bin");
    EXPECT_EQ(program.prompts.asked.first().dialog.fileName, "opera");
    EXPECT_EQ(child<QLineEdit>(d, "fneOpera").text(), "/opt/opera/opera");
    // No answer is queued for this click, which the scripted prompts take as a cancelled dialog.
    d.findChild<QAbstractButton *>("btnOpera")->click(); // cancelled: the field stays
    EXPECT_EQ(child<QLineEdit>(d, "fneOpera").text(), "/opt/opera/opera");
    child<QPushButton>(d, "btnOK").click();
    // OK carries the field into the program's settings.
    EXPECT_EQ(window.settings().fneOpera, "/opt/opera/opera");
}

// Edits never confirmed with Apply or OK are not written when the main window closes under the
// open dialog.
TEST(SettingsDialog, ClosingTheWindowDropsWhatTheOpenDialogHolds)
{
    Program program;
    {
        TF &window = program.createAndShow();
        TfmNastav &d = openSettings(window);
        program.prompts.colorAnswers.enqueue(QColor(Qt::green));
        child<ColorButton>(d, "clbFarbaTextu").click();
        // The dialog disabled the window. Enabling it here lets close() run while the dialog is
        // still open.
        window.setEnabled(true);
        // A document the user does not want to lose keeps the window open.
        typeText(window.editor(), "x");
        // Cancel at the save question keeps the window open. The dialog is hidden anyway and its
        // edit is dropped, as the reopened button shows.
        program.prompts.boxAnswers.enqueue(BoxResult::Cancel);
        EXPECT_FALSE(window.close());
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(window.isEnabled());
        openSettings(window);
        EXPECT_EQ(child<ColorButton>(d, "clbFarbaTextu").color(), colors::clBtnText);
        program.prompts.colorAnswers.enqueue(QColor(Qt::green));
        child<ColorButton>(d, "clbFarbaTextu").click();
        window.setEnabled(true);
        // This time the document is dropped and the window closes. The unapplied green never
        // reaches the file.
        program.prompts.boxAnswers.enqueue(BoxResult::No);
        EXPECT_TRUE(window.close());
    }
    EXPECT_EQ(stored(program, "Editor", "FarbaTextu"), "clBtnText");
}

TEST(SettingsDialog, TheMenuAndTheToolButtonOpenIt)
{
    Program program;
    TF &window = program.createAndShow();
    // The menu command and the tool button both open the dialog and disable the window. Cancel
    // enables the window again.
    for (const char *command : {"mnNastavenia", "tbtNastavenia"}) {
        window.action(QLatin1String(command))->trigger();
        EXPECT_TRUE(window.settingsDialog()->isVisible()) << command;
        EXPECT_FALSE(window.isEnabled()) << command;
        child<QPushButton>(*window.settingsDialog(), "btnZrusit").click();
        EXPECT_TRUE(window.isEnabled()) << command;
    }
}

} // namespace
