#pragma once

#include "core/settings/settings_model.h"
#include "dialogs/secondary_window.h"
#include "settings/color_button.h"
#include "settings/settings_bindings.h"
#include "windows/window_services.h"

#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace korvane {

class Messages;
class ProgramSettings;
class SchemePage;
class SourceEditor;

// What the settings dialog is handed by the program that makes it.
struct SettingsDialogServices
{
    WindowServices dialog;
    // The one owner of the settings: the dialog shows its values after every load pass
    // (ProgramSettings::changed) and stores its controls into it when asked (storeSettings).
    ProgramSettings *settings = nullptr;
    // The messages in force, for the restart question.
    const Messages *messages = nullptr;
    // The folder of the language files ("lang" under the program folder).
    QString languageFolder;
    // The file name of the language the interface was opened in; it does not change in a run.
    std::function<QString()> languageInUse;
    // The main window's handler of the dialog's buttons: code 0 cancel, 1 apply, 2 OK. Apply and
    // OK store the dialog into the settings, save and load them; cancel loads them.
    std::function<void(QObject *sender, int code)> userInput;
    // Saves what the user wants saved, starts the program again and ends this run.
    std::function<void()> restart;
};

// The settings dialog. It lives for the whole run; its controls are the working copy of every
// setting it edits. The load pass of the settings owner fills them (and the preview), OK and
// Apply hand them to the owner through the main window's handler, Cancel and the close box let
// the owner load the stored values again. Enter and Escape press no button by themselves.
//
// Each control that holds a setting is named after the key table's field for it and registered
// against that key where it is made (SettingsBindings); loading and storing go over those
// registrations, so a new setting needs no line here. Controls are found by their names.
//
// Gutter group: unchecking "visible" (rule A) greys its labels and disables its other controls;
// the line-number options (rule B) enable either the fixed width or the digit controls. Each
// rule runs on every change of its own controls only, so the last one to run decides.
class TfmNastav : public SecondaryWindow
{
    Q_OBJECT

public:
    TfmNastav(QWidget *mainWindow, SettingsDialogServices services);
    ~TfmNastav() override;

    // Shows the settings in force, on the pages that were last active. Edits left in a dialog
    // that was hidden without OK, Apply or Cancel (the main window closing) are not kept.
    void open() override;

    // The dialog's share of the load pass: the controls from the settings, in the pass's order,
    // then the preview.
    void loadSettings(const SettingsModel &settings);
    // The controls into the settings (everything the dialog edits; nothing else is touched). With
    // no language line selected the language stays unset, so that it is not written.
    void storeSettings(SettingsModel &settings) const;

    // The language list in order: the file names its lines stand for, and the names they show.
    QStringList languageFiles() const;
    QStringList languageNames() const;
    // After Apply and OK: asks to restart when the stored language differs from the one in use.
    void LanguageCheck();

    void btnOKClick();
    void btnPouzitClick();
    void btnZrusitClick();
    void fmNastavClose();
    void btnNacitatPismoZDlgClick();
    void btnNastavitPovodnuFarbuOknaClick();
    // Enabling rules A and B.
    void cbViditelnyLavyOkrajChange();
    void rbZobrazitCislaRiadkovChange();

    // The working font (the font dialog's).
    const WorkingFont &workingFont() const { return m_dlgFont; }
    // The preview: the built-in HTML colouring in the settings' font and colours.
    SourceEditor *preview() const { return snmNahlad1; }
    SchemePage *schemePage(Highlighter language) const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildMainPages();
    QWidget *buildEditorPages();
    void buildFontPage(QTabWidget *pages);
    void buildMarginsPage(QTabWidget *pages);
    QWidget *buildSchemePages();
    QWidget *buildOtherPages();
    void wireHandlers();
    void fmNastavCreate();
    // The preview shows the working font and the four colours as the controls hold them.
    void refreshPreview();
    void run(const std::function<void()> &handler) const { m_services.dialog.run(handler); }
    std::optional<ColorValue> askColor(ColorValue current, const QString &title) const;
    void browseForProgram(QLineEdit *edit, const QString &title);

    SettingsDialogServices m_services;
    // Every control that holds a setting, registered against its key where it is made.
    SettingsBindings m_bindings;
    WorkingFont m_dlgFont;
    std::array<SchemePage *, 4> m_schemePages{};

    // What the handlers work on; the other controls are reached through m_bindings only.
    QTabWidget *pgcNastavenia = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnZrusit = nullptr;
    QPushButton *btnPouzit = nullptr;
    QListWidget *lbxJazyky = nullptr;
    QPushButton *btnNacitatPismoZDlg = nullptr;
    SourceEditor *snmNahlad1 = nullptr;
    // The colours the preview follows at once.
    ColorButton *clbFarbaTextu = nullptr;
    ColorButton *clbFarbaPozadiaEditora = nullptr;
    ColorButton *clbFarbaOznacenehoTextu = nullptr;
    ColorButton *clbFarbaPozadiaOznacenehoTextu = nullptr;
    QCheckBox *cbViditelnyLavyOkraj = nullptr;
    QLabel *lblFarbaLavehoOkraja = nullptr;
    ColorButton *clbFarbaLavehoOkraja = nullptr;
    QRadioButton *rbNezobrazitCislaRiadkov = nullptr;
    QRadioButton *rbZobrazitCislaRiadkov = nullptr;
    QLabel *lblSirkaLavehoOkraja = nullptr;
    QSpinBox *sedSirkaLavehoOkraja = nullptr;
    QLabel *lblPocetCislicNaOkraji = nullptr;
    QSpinBox *sedPocetCislicNaOkraji = nullptr;
    QCheckBox *cbPrisposobitVelkostOkraja = nullptr;
    QCheckBox *cbZacatNulou = nullptr;
    QCheckBox *cbZobrazitZaciatocneNuly = nullptr;
    ColorButton *clbFarbaPozadiaOkna = nullptr;
    QPushButton *btnNastavitPovodnuFarbuOkna = nullptr;
};

} // namespace korvane
