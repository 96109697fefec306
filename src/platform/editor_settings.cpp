#include "platform/editor_settings.h"

#include "platform/colors.h"
#include "platform/editor_component.h"
#include "platform/line_number_gutter.h"
#include "platform/source_editor.h"

#include <QFontDatabase>

#include <algorithm>

namespace korvane {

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

void applyEditorLook(SourceEditor &editor, const SettingsModel &settings)
{
    editor.setFont(editorFont(settings.dlgFont, editor.logicalDpiY()));
    editor.setColor(editorTextColor(settings.clbFarbaTextu));
    editor.setPaper(editorBackgroundColor(settings.clbFarbaPozadiaEditora));
    editor.setSelectionColors(colorFromValue(settings.clbFarbaOznacenehoTextu),
                              colorFromValue(settings.clbFarbaPozadiaOznacenehoTextu));
}

void makeSampleEditor(SourceEditor &editor)
{
    editor.setReadOnly(true);
    editor.gutter().setVisible(false);
    editor.setScrollBarsShown(false);
    editorComponent(editor).setFocusPolicy(Qt::NoFocus);
}

void applyEditorSettings(SourceEditor &editor, const SettingsModel &settings, Highlighter colouring)
{
    applyEditorLook(editor, settings);
    editor.setHighlighter(colouring, settings.schemes);

    // After the font: the gutter's width is measured in it.
    editor.gutter().setColor(colorFromValue(settings.clbFarbaLavehoOkraja));
    editor.gutter().setSettings({settings.cbViditelnyLavyOkraj, settings.rbZobrazitCislaRiadkov,
                                 settings.sedSirkaLavehoOkraja, settings.sedPocetCislicNaOkraji,
                                 settings.cbPrisposobitVelkostOkraja, settings.cbZacatNulou,
                                 settings.cbZobrazitZaciatocneNuly});
    editor.setRightEdgeColumn(settings.sedZnakyDoPravehoOkraja);
    editor.setRightEdgeColor(colorFromValue(settings.clbFarbaPravehoOkraja));
    editor.setExtraLineSpacing(settings.sedMedzeryMedziRiadkami);
    editor.setWordWrap(settings.cbZalamovatRiadky);
    editor.setBlanksShown(settings.cbZobrazitMedzery);
    editor.setLineEndsShown(settings.cbZobrazitKonceRiadkov);
    editor.setFoldMarginShown(settings.cbOkrajSkladania);
}

} // namespace korvane
