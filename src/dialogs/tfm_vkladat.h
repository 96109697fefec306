#pragma once

#include "core/markup/insert_markup.h"
#include "dialogs/secondary_window.h"
#include "windows/window_services.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace korvane {

// The insert dialog: six pages that each compose one piece of markup (a comment, a link, an
// image, a form, a table, meta information) and a button that puts the markup of the page showing
// into the document; a link without a text of its own and a form go around the selected text
// instead of replacing it (the services' wrapSelectionIn). It lives for the whole run; closing only
// hides it, so every field keeps what was typed until the next opening.
class TfmVkladat : public SecondaryWindow
{
    Q_OBJECT

public:
    // `insert` puts a text in place of the editor's selection, or at the caret, as one edit.
    TfmVkladat(QWidget *mainWindow, WindowServices services,
               std::function<void(const QString &)> insert);

    // Shows the dialog on one of its six pages (tbsPoznamka ... tbsMetaInfo).
    void OpenInsertDialog(QWidget *page);
    // The field values of the page showing.
    InsertFields pageFields() const;

    void btnVlozitClick();
    void btnZrusitClick();
    void btnNacitatObrazokClick();
    void cbUrcitTabIndexOdkazuChange();
    void cbUrcitRamcekObrazkaChange();
    void cbPresmerovanieChange();
    void cbAdresaPresmerovaniaChange();
    void sedRiadkyChange();
    void sedStlpceChange();

    QTabWidget *pgcVkladat = nullptr;
    QPushButton *btnVlozit = nullptr;
    QPushButton *btnZrusit = nullptr;

    QWidget *tbsPoznamka = nullptr;
    QPlainTextEdit *memTextPoznamky = nullptr;

    QWidget *tbsOdkaz = nullptr;
    QComboBox *cmbProtokol = nullptr;
    QLineEdit *edtCielOdkazu = nullptr;
    QCheckBox *cbUrcitTabIndexOdkazu = nullptr;
    QSpinBox *sedTabIndexOdkazu = nullptr;
    QLineEdit *edtTitulokOdkazu = nullptr;
    QLineEdit *edtTextOdkazu = nullptr;

    QWidget *tbsObrazok = nullptr;
    QLabel *imgObrazok = nullptr;
    QPushButton *btnNacitatObrazok = nullptr;
    QLineEdit *edtSuborObrazka = nullptr;
    QSpinBox *sedSirkaObrazka = nullptr;
    QSpinBox *sedVyskaObrazka = nullptr;
    QLineEdit *edtAltTextObrazka = nullptr;
    QLineEdit *edtTitulokObrazka = nullptr;
    QComboBox *cmbZarovnanieObrazka = nullptr;
    QCheckBox *cbRamcekObrazka = nullptr;
    QSpinBox *sedRamcekObrazka = nullptr;

    QWidget *tbsFormular = nullptr;
    QLineEdit *edtSpracovatelForm = nullptr;
    QLineEdit *edtNazovForm = nullptr;
    QComboBox *cmbMetodaForm = nullptr;
    QComboBox *cmbZakodovanieForm = nullptr;

    QWidget *tbsTabulka = nullptr;
    QSpinBox *sedRiadky = nullptr;
    QSpinBox *sedStlpce = nullptr;
    QTableWidget *sgdTabulka = nullptr;

    QWidget *tbsMetaInfo = nullptr;
    QLineEdit *edtPopisStranky = nullptr;
    QLineEdit *edtKlucoveSlova = nullptr;
    QLineEdit *edtAutor = nullptr;
    QComboBox *cmbKodovanie = nullptr;
    QComboBox *cmbUkladanie = nullptr;
    QLineEdit *edtVyprsanie = nullptr;
    QCheckBox *cbPresmerovanie = nullptr;
    QLabel *lblPocetSekund = nullptr;
    QSpinBox *sedPocetSekund = nullptr;
    QCheckBox *cbAdresaPresmerovania = nullptr;
    QLineEdit *edtAdresaPresmerovania = nullptr;

    // The largest width and height the size fields take before a bigger picture is loaded.
    static constexpr int PictureSizeLimit = 2000;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildCommentPage();
    QWidget *buildLinkPage();
    QWidget *buildImagePage();
    QWidget *buildFormPage();
    QWidget *buildTablePage();
    QWidget *buildMetaPage();
    // Runs a handler through the services' guard.
    void handle(void (TfmVkladat::*handler)());
    void FormClose();

    WindowServices m_services;
    std::function<void(const QString &)> m_insert;
};

} // namespace korvane
