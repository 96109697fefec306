// Settings: the first show's settings step, writing them back, and the colouring choice.
#include "app/tf.h"

#include "core/ini/ini_file.h"
#include "core/settings/highlighter_choice.h"
#include "panels/search_page.h"
#include "platform/colors.h"
#include "platform/source_editor.h"
#include "platform/syntax_highlighting.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QPalette>
#include <QRadioButton>
#include <QTabWidget>

namespace korvane {

namespace {

// The editor's font from the settings: "default" or size 0 is the system's fixed-pitch font at
// the designed 14 pixels.
QFont editorFont(const WorkingFont &font, int dpi)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (font.name.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0 &&
        font.name.compare(QLatin1String("courier"), Qt::CaseInsensitive) != 0) {
        f.setFamily(font.name);
    }
    if (font.size > 0) {
        f.setPointSize(font.size);
    } else {
        f.setPointSizeF(14 * 72.0 / std::max(1, dpi));
    }
    return f;
}

} // namespace

void TF::showHighlighter(Highlighter highlighter)
{
    m_cmbAktualnyZvyraznovac->blockSignals(true);
    m_cmbAktualnyZvyraznovac->setCurrentIndex(int(highlighter));
    m_cmbAktualnyZvyraznovac->blockSignals(false);
    cmbAktualnyZvyraznovacChange();
}

void TF::cmbAktualnyZvyraznovacChange()
{
    const auto chosen = Highlighter(std::max(0, m_cmbAktualnyZvyraznovac->currentIndex()));
    m_highlighting->apply(chosen, m_settings.schemes);
    CurrentDocument().highlighter = chosen;
}

void TF::ChooseHighlighterByExtension()
{
    showHighlighter(
        korvane::ChooseHighlighterByExtension(CurrentDocument().fileName, m_settings.filters));
}

void TF::ApplyEditorSettings()
{
    m_highlighting->setEditorFont(editorFont(m_settings.dlgFont, m_kod->logicalDpiY()));
    m_highlighting->setEditorColors(colorFromValue(m_settings.clbFarbaTextu),
                                    colorFromValue(m_settings.clbFarbaPozadiaEditora));
    m_kod->setSelectionForegroundColor(colorFromValue(m_settings.clbFarbaOznacenehoTextu));
    m_kod->setSelectionBackgroundColor(colorFromValue(m_settings.clbFarbaPozadiaOznacenehoTextu));
    m_highlighting->apply(CurrentDocument().highlighter, m_settings.schemes);

    // After the font: the gutter's width is measured in it.
    m_kod->setGutterVisible(m_settings.cbViditelnyLavyOkraj);
    m_kod->setGutterColor(colorFromValue(m_settings.clbFarbaLavehoOkraja));
    m_kod->setLineNumbersVisible(m_settings.rbZobrazitCislaRiadkov);
    m_kod->setGutterWidth(m_settings.sedSirkaLavehoOkraja);
    m_kod->setGutterDigits(m_settings.sedPocetCislicNaOkraji);
    m_kod->setGutterAutoSize(m_settings.cbPrisposobitVelkostOkraja);
    m_kod->setLineNumbersFromZero(m_settings.cbZacatNulou);
    m_kod->setLineNumbersLeadingZeros(m_settings.cbZobrazitZaciatocneNuly);
    m_kod->setRightEdgeColumn(m_settings.sedZnakyDoPravehoOkraja);
    m_kod->setRightEdgeColor(colorFromValue(m_settings.clbFarbaPravehoOkraja));
    m_kod->setExtraLineSpacing(m_settings.sedMedzeryMedziRiadkami);

    const QColor windowColor = colorFromValue(m_settings.clbFarbaPozadiaOkna);
    if (windowColor.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, windowColor);
        setPalette(p);
        setAutoFillBackground(true);
    }
}

void TF::ApplyStartSettings()
{
    m_settings.windowWidth = width();
    m_settings.windowHeight = height();
    m_settings.windowLeft = x();
    m_settings.windowTop = y();
    m_settings.loadWindowState(*m_settingsIni);
    // The normal placement first, so that un-maximizing returns to it.
    if (m_settings.windowWidth > 0 && m_settings.windowHeight > 0) {
        setGeometry(m_settings.windowLeft, m_settings.windowTop, m_settings.windowWidth,
                    m_settings.windowHeight);
    }
    if (m_settings.rbVzdySpustatMaximalizovane ||
        m_settings.windowState == WindowShowState::Maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    action(QStringLiteral("mnHlavnyPanelSNastrojmi"))
        ->setChecked(m_settings.mnHlavnyPanelSNastrojmi);
    action(QStringLiteral("mnPravyPanel"))->setChecked(m_settings.mnPravyPanel);
    ApplyToolBarVisibility();
    ApplyRightPanelVisibility();
    m_pgcNastroje->setCurrentIndex(m_settings.pgcNastroje);
    m_searchPage->cbHladatRozlisVelkost->setChecked(m_settings.cbHladatRozlisVelkost);
    m_searchPage->cbHladatLenCeleSlova->setChecked(m_settings.cbHladatLenCeleSlova);
    m_searchPage->cbPotvrditNahradenie->setChecked(m_settings.cbPotvrditNahradenie);
    (m_settings.rbHladatNahor ? m_searchPage->rbHladatNahor : m_searchPage->rbHladatNadol)
        ->setChecked(true);

    m_settings.load(*m_settingsIni);
    ApplyEditorSettings();
    WriteSettings();
}

void TF::CollectWindowSettings()
{
    const Qt::WindowStates state = windowState();
    m_settings.windowState = state & Qt::WindowMinimized   ? WindowShowState::Minimized
                             : state & Qt::WindowMaximized ? WindowShowState::Maximized
                                                           : WindowShowState::Normal;
    if (m_settings.windowState == WindowShowState::Normal) {
        m_settings.windowWidth = width();
        m_settings.windowHeight = height();
        m_settings.windowLeft = x();
        m_settings.windowTop = y();
    }
    m_settings.mnHlavnyPanelSNastrojmi =
        action(QStringLiteral("mnHlavnyPanelSNastrojmi"))->isChecked();
    m_settings.mnPravyPanel = action(QStringLiteral("mnPravyPanel"))->isChecked();
    m_settings.pgcNastroje = m_pgcNastroje->currentIndex();
    m_settings.cbHladatRozlisVelkost = m_searchPage->cbHladatRozlisVelkost->isChecked();
    m_settings.cbHladatLenCeleSlova = m_searchPage->cbHladatLenCeleSlova->isChecked();
    m_settings.cbPotvrditNahradenie = m_searchPage->cbPotvrditNahradenie->isChecked();
    m_settings.rbHladatNadol = m_searchPage->rbHladatNadol->isChecked();
    m_settings.rbHladatNahor = m_searchPage->rbHladatNahor->isChecked();
}

void TF::WriteSettings()
{
    CollectWindowSettings();
    m_settings.save(*m_settingsIni);
}

} // namespace korvane
