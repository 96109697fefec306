/*
 * Applies the settings model to a SourceEditor. The look (font, text, paper and selection colours)
 * is resolved against the palette that the settings' scheme set stands for. applyEditorSettings
 * then adds the colouring and, in order, the gutter, right edge, spacing and display switches.
 * makeSampleEditor turns an editor into a still preview.
 */
#include "platform/editor_settings.h"

#include "platform/colors.h"
#include "platform/editor_component.h"
#include "platform/line_number_gutter.h"
#include "platform/source_editor.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>

namespace korvane {

QFont editorFont(const WorkingFont &font, int dpi)
{
    // Starts from the system's fixed-pitch font. A name of "default" or "courier", in any letter
    // case, keeps that family and only sets the size.
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (font.name.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0 &&
        font.name.compare(QLatin1String("courier"), Qt::CaseInsensitive) != 0) {
        f.setFamily(font.name);
    }
    if (font.size > 0) {
        f.setPointSize(font.size);
    } else {
        // A size of 0 or less means 14 pixels, converted to points at the given dpi: at 96 dpi, 14
        // * 72 / 96 = 10.5 pt. The max keeps a dpi of 0 from dividing by zero.
        f.setPointSizeF(14 * 72.0 / std::max(1, dpi));
    }
    return f;
}

void applyEditorLook(SourceEditor &editor, const SettingsModel &settings)
{
    // System colours in the settings are read from this palette, so a Dark set on a light desktop
    // resolves them against the fixed dark palette.
    const QPalette palette = paletteForSchemeSet(settings.schemesSet, QGuiApplication::palette());
    editor.setFont(editorFont(settings.dlgFont, editor.logicalDpiY()));
    editor.setColor(editorTextColor(settings.clbFarbaTextu, palette));
    editor.setPaper(editorBackgroundColor(settings.clbFarbaPozadiaEditora, palette));
    // Unlike the text and paper colours, these have no fallback: a value with no colour of its own
    // is passed on as an invalid QColor.
    editor.setSelectionColors(colorFromValue(settings.clbFarbaOznacenehoTextu, palette),
                              colorFromValue(settings.clbFarbaPozadiaOznacenehoTextu, palette));
}

void makeSampleEditor(SourceEditor &editor)
{
    editor.setReadOnly(true);
    editor.gutter().setVisible(false);
    editor.setScrollBarsShown(false);
    // The policy is set on the component, which receives the input, so clicks and Tab do not give
    // the sample the keyboard.
    editorComponent(editor).setFocusPolicy(Qt::NoFocus);
}

void applyEditorSettings(SourceEditor &editor, const SettingsModel &settings, Highlighter colouring)
{
    applyEditorLook(editor, settings);
    editor.setHighlighter(colouring, settings.schemes);

    // After the font: the gutter's width is measured in it.
    const QPalette palette = paletteForSchemeSet(settings.schemesSet, QGuiApplication::palette());
    editor.gutter().setColor(colorFromValue(settings.clbFarbaLavehoOkraja, palette));
    // The numbers in the gutter's own text colour, readable on it whatever the background.
    editorComponent(editor).setMarginsForegroundColor(palette.color(QPalette::ButtonText));
    editor.gutter().setSettings({settings.cbViditelnyLavyOkraj, settings.rbZobrazitCislaRiadkov,
                                 settings.sedSirkaLavehoOkraja, settings.sedPocetCislicNaOkraji,
                                 settings.cbPrisposobitVelkostOkraja, settings.cbZacatNulou,
                                 settings.cbZobrazitZaciatocneNuly});
    editor.setRightEdgeColumn(settings.sedZnakyDoPravehoOkraja);
    // The first-start silver would glare on a dark background; a colour the user chose stays.
    const bool darkPaper = isDarkColor(editor.paper());
    // Only the exact clSilver value on dark paper is swapped for a fixed dark grey. Every other
    // value, and silver on light paper, goes through colorFromValue. The paper is read back from
    // the editor, as applyEditorLook set it.
    editor.setRightEdgeColor(settings.clbFarbaPravehoOkraja == colors::clSilver && darkPaper
                                 ? QColor(0x44, 0x44, 0x44)
                                 : colorFromValue(settings.clbFarbaPravehoOkraja, palette));
    editor.setExtraLineSpacing(settings.sedMedzeryMedziRiadkami);
    editor.setWordWrap(settings.cbZalamovatRiadky);
    editor.setBlanksShown(settings.cbZobrazitMedzery);
    editor.setLineEndsShown(settings.cbZobrazitKonceRiadkov);
    editor.setFoldMarginShown(settings.cbOkrajSkladania);
    editor.setTagsClosed(settings.cbUzatvaratTagy);
    editor.setCompletionAutomatic(settings.cbDoplnatPriPisani);
}

} // namespace korvane
