// What keeps typed text and files whole when the program is stopped the hard way: copies while
// the user never pauses, an end on a signal that waits for no box, the old bytes of a file torn
// by a killed save offered back at the next start, and another window's preview pages left alone.
#include "app/document_recovery.h"
#include "core/documents/recovery_copies.h"
#include "core/text/file_bytes.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

QStringList copiesIn(const Program &program)
{
    return QDir(program.path("recovery")).entryList({"*.kvr"}, QDir::Files);
}

// A word every moment and never a pause as long as the delay: the copy is still written, within
// the longest wait.
TEST(NeverLose, TypingWithoutAPauseIsCopiedWithinTheLongestWait)
{
    Program program;
    TF &window = program.createAndShow();
    window.recovery().setDelay(3600 * 1000); // a pause the user never makes
    window.recovery().setLongestWait(50);
    QDeadlineTimer deadline(10000); // only how long to poll before giving up
    while (copiesIn(program).isEmpty() && !deadline.hasExpired()) {
        window.InsertAtCursor("w");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(copiesIn(program).size(), 1);
    EXPECT_TRUE(fileBytes(program.path("recovery/" + copiesIn(program).first())).endsWith("w"));
}

// Ended on a signal while the settings cannot be written (a full disk): the copies are written,
// the error goes to standard error and no box waits for an answer nobody gives.
TEST(NeverLose, ASignalEndsWithoutABoxWhateverFails)
{
    Program program;
    TF &window = program.createAndShow();
    window.InsertAtCursor("typed");
    QFile::remove(program.path("settings/settings.ini"));
    ASSERT_TRUE(QDir().mkpath(program.path("settings/settings.ini/blocked")));
    const qsizetype boxes = program.prompts.boxes().size();
    testing::internal::CaptureStderr();
    window.EndOnSignal();
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(program.prompts.boxes().size(), boxes);
    EXPECT_NE(written.find("settings.ini"), std::string::npos) << written;
    EXPECT_EQ(program.eventLoopEnds, 1);
    ASSERT_EQ(copiesIn(program).size(), 1);
    EXPECT_TRUE(fileBytes(program.path("recovery/" + copiesIn(program).first())).endsWith("typed"));
}

struct KeptAnswer
{
    const char *name;
    BoxResult answer;
    QByteArray fileAfter;
    bool copyStays;
};

class KeptCopyOffer : public testing::TestWithParam<KeptAnswer>
{};

// A save in place killed midway left the file torn and its old bytes aside: the next start asks
// about the file, and puts the old bytes back, drops them, or asks again at the start after.
TEST_P(KeptCopyOffer, TheNextStartOffersTheOldBytes)
{
    Program program;
    program.writeFile("site/page.html", "torn new b");
    program.writeFile("site/.korvoldab12cd", "old bytes");
    const QString note = program.path("recovery/deadprogram-x1.kvk");
    program.writeFile(
        "recovery/deadprogram-x1.kvk",
        keptCopyNoteBytes(
            {program.path("site/page.html"), program.path("site/.korvoldab12cd"), {}, 9}));
    program.prompts.boxAnswers.enqueue(GetParam().answer);
    program.createAndShow();

    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_TRUE(program.prompts.boxes().first().text.contains(program.path("site/page.html")));
    EXPECT_EQ(fileBytes(program.path("site/page.html")), GetParam().fileAfter);
    EXPECT_EQ(QFile::exists(program.path("site/.korvoldab12cd")), GetParam().copyStays);
    EXPECT_EQ(QFile::exists(note), GetParam().copyStays);

    program.window.reset();
    program.createAndShow();
    EXPECT_EQ(program.prompts.boxes().size(), GetParam().copyStays ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KeptCopyOffer,
    testing::Values(KeptAnswer{"yesRestoresTheOldFile", BoxResult::Yes, "old bytes", false},
                    KeptAnswer{"noKeepsTheCurrentOne", BoxResult::No, "torn new b", false},
                    KeptAnswer{"cancelDecidesLater", BoxResult::Cancel, "torn new b", true}),
    ParamName());

// Two windows over one program folder: closing one removes its own preview pages, never those
// of the other one while it runs.
TEST(NeverLose, ClosingKeepsThePreviewPagesOfAnotherRunningWindow)
{
    Program program;
    TF &window = program.createAndShow();
    const RecoveryCopies other(program.path("recovery"));
    program.writeFile("temp/" + other.instanceTag() + "-page.html", "theirs");
    window.InsertAtCursor("<p>mine</p>");
    window.action("mnSystemovyPrehliadac")->trigger();
    ASSERT_EQ(QDir(program.path("temp")).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(QDir(program.path("temp")).entryList(QDir::Files),
              QStringList{other.instanceTag() + "-page.html"});
}

} // namespace
