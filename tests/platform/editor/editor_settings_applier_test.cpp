#include "platform/editor_settings.h"
#include "platform/source_editor.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

using namespace korvane;

namespace {

// Any editor takes the settings the same way, the settings dialog's preview as well as the main
// editor: nothing of the main window is needed.
TEST(EditorSettingsApplier, TheLookReachesAPlainEditorAndTheRestStaysForTheFullApply)
{
    SourceEditor preview;
    SettingsModel settings;
    settings.dlgFont.size = 17;
    settings.clbFarbaTextu = rgbColor(0x10, 0x20, 0x30);
    settings.clbFarbaPozadiaEditora = rgbColor(0xF0, 0xE0, 0xD0);
    settings.clbFarbaOznacenehoTextu = rgbColor(1, 2, 3);
    settings.clbFarbaPozadiaOznacenehoTextu = rgbColor(4, 5, 6);
    settings.sedMedzeryMedziRiadkami = 5;
    settings.cbViditelnyLavyOkraj = false;

    applyEditorLook(preview, settings);
    EXPECT_EQ(preview.font().pointSize(), 17);
    EXPECT_EQ(preview.color(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(preview.paper(), QColor(0xF0, 0xE0, 0xD0));
    // The look alone leaves the gutter and the spacing as they were.
    EXPECT_TRUE(preview.gutter().isVisible());
    EXPECT_EQ(preview.extraLineSpacing(), 0);

    applyEditorSettings(preview, settings, Highlighter::Css);
    EXPECT_EQ(preview.highlighter(), Highlighter::Css);
    EXPECT_FALSE(preview.gutter().isVisible());
    EXPECT_EQ(preview.gutterPixelWidth(), 0);
    EXPECT_EQ(preview.extraLineSpacing(), 5);
    EXPECT_EQ(preview.rightEdgeColumn(), 80);
}

TEST(EditorSettingsApplier, DefaultAndCourierAreTheSystemFixedFontAtFourteenPixels)
{
    for (const char *name : {"default", "Courier", "DEFAULT"}) {
        const QFont f = editorFont({1, QString::fromLatin1(name), 0, 96}, 96);
        EXPECT_EQ(f.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()) << name;
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 14 * 72.0 / 96) << name;
    }
    const QFont named = editorFont({1, QStringLiteral("DejaVu Sans Mono"), 11, 96}, 96);
    EXPECT_EQ(named.family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(named.pointSize(), 11);
}

} // namespace
