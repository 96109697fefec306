// Test entry for window tests: one application object, offscreen, for the whole run.
#include "app/korvane_application.h"
#include "platform/source_editor.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    korvane::KorvaneApplication app(argc, argv);
    korvane::SourceEditor::installAccessibilityFactory();
    return RUN_ALL_TESTS();
}
