// Test entry for window tests: one application object for the whole run, offscreen unless
// KORVANE_TEST_PLATFORM names another platform (such as xcb under a virtual display).
#include "platform/korvane_application.h"
#include "platform/source_editor.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const QByteArray platform = qgetenv("KORVANE_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    testing::InitGoogleTest(&argc, argv);
    korvane::KorvaneApplication app(argc, argv);
    korvane::SourceEditor::installAccessibilityFactory();
    return RUN_ALL_TESTS();
}
