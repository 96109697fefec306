// Recovery copies of changed documents: written after a pause, removed when no longer needed,
// offered at the next start after the program was killed.
#include "platform/source_editor.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

constexpr int kShortDelayMs = 10;
constexpr int kWaitMs = 10000; // only how long to poll before giving up

class Recovery : public testing::Test
{
protected:
    void SetUp() override { window = &program.createAndShow(); }

    QStringList copies() const
    {
        return QDir(program.path("recovery")).entryList({"*.kvr"}, QDir::Files, QDir::Name);
    }
    // What is left when the program is killed: its copies, and no lock of a running program.
    void kill()
    {
        program.window.reset();
        QDir dir(program.path("recovery"));
        for (const QString &name : dir.entryList({"*.kvr"}, QDir::Files)) {
            const QString id = name.mid(name.indexOf('-'));
            ASSERT_TRUE(dir.rename(name, "999999999" + id));
        }
    }
    // Two changed documents: an untitled one and a.html.
    void changeTwoDocuments()
    {
        program.writeFile("site/a.html", "saved");
        window->InsertAtCursor("draft");
        window->files().OpenDocument(program.path("site/a.html"));
        window->InsertAtCursor("new ");
    }

    Program program;
    TF *window = nullptr;
};

TEST_F(Recovery, ACopyPerChangedDocumentGoesWhenSavedOrClosed)
{
    changeTwoDocuments();
    window->recovery().WriteRecoveryCopies();
    EXPECT_EQ(copies().size(), 2);

    window->action("mnUlozit")->trigger();
    EXPECT_EQ(copies().size(), 1);

    window->documents().GoToFirstDocument();
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    window->action("mnZatvorit")->trigger();
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(Recovery, ACopyThatCannotBeWrittenIsReportedOnceAndTheOthersAreWritten)
{
    window->InsertAtCursor("draft");
    window->guarded([&] { window->recovery().WriteRecoveryCopies(); });
    ASSERT_EQ(copies().size(), 1);
    // A folder where the untitled document's copy goes.
    const QString blocked = program.path("recovery/" + copies().first());
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked + "/inner"));
    program.writeFile("site/a.html", "saved");
    window->files().OpenDocument(program.path("site/a.html"));
    window->InsertAtCursor("new ");
    window->documents().tabBar()->setCurrentIndex(0);
    window->InsertAtCursor(" more");
    window->guarded([&] { window->recovery().WriteRecoveryCopies(); });
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(program.prompts.boxes().first().kind, BoxKind::Error);
    EXPECT_EQ(copies().size(), 1); // a.html's
    // Every later pause tries again, quietly while it keeps failing.
    window->InsertAtCursor("!");
    window->guarded([&] { window->recovery().WriteRecoveryCopies(); });
    EXPECT_EQ(program.prompts.boxes().size(), 1);
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    window->InsertAtCursor("?");
    window->guarded([&] { window->recovery().WriteRecoveryCopies(); });
    EXPECT_EQ(copies().size(), 2);
    // Written again: a new failure is news.
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    window->InsertAtCursor("#");
    window->guarded([&] { window->recovery().WriteRecoveryCopies(); });
    EXPECT_EQ(program.prompts.boxes().size(), 2);
}

TEST_F(Recovery, TypingWritesACopyAfterAPause)
{
    ASSERT_EQ(window->recovery().delay(), DocumentRecovery::DefaultDelayMs);
    typeText(window->editor(), "typed");
    EXPECT_TRUE(copies().isEmpty()); // not on the typing path
    // The pause cut short: the timer started by the typing runs again with the shorter wait.
    window->recovery().setDelay(kShortDelayMs);
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, kWaitMs);
}

TEST_F(Recovery, AnUndoIsCopiedAfterAPauseToo)
{
    window->recovery().setDelay(kShortDelayMs);
    typeText(window->editor(), "ab");
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, kWaitMs);
    const QString copy = program.path("recovery/" + copies().first());
    const auto copied = [&copy] {
        QFile file(copy);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(copied().endsWith("\n\nab"), kWaitMs);

    window->action("mnSpat")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(copied().endsWith("\n\na"), kWaitMs);
}

TEST_F(Recovery, ANormalEndRemovesTheCopies)
{
    changeTwoDocuments();
    window->recovery().WriteRecoveryCopies();
    program.prompts.boxAnswers.enqueue(BoxResult::NoToAll);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(Recovery, ExitRemovesTheCopiesOfWhatWasNotSaved)
{
    changeTwoDocuments();
    window->recovery().WriteRecoveryCopies();
    program.prompts.boxAnswers.enqueue(BoxResult::NoToAll);
    window->action("mnKoniec")->trigger();
    EXPECT_EQ(program.eventLoopEnds, 1);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(Recovery, TheNextStartRestoresKilledWorkAsChangedDocuments)
{
    changeTwoDocuments();
    window->recovery().WriteRecoveryCopies();
    kill();

    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    window = &program.createAndShow();

    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_TRUE(program.prompts.boxes().first().text.startsWith(
        "The program did not end normally last time"));
    ASSERT_EQ(window->documents().count(), 3);
    EXPECT_EQ(window->documents().text(1), "draft");
    EXPECT_EQ(window->documents().caption(1), "*NewFile");
    EXPECT_EQ(window->documents().text(2), "new saved");
    EXPECT_EQ(window->documents().caption(2), "*a.html");
    EXPECT_EQ(window->documents().current().fileName, program.path("site/a.html"));
    EXPECT_TRUE(window->documents().current().modified);
    for (const QString &name : copies()) {
        EXPECT_FALSE(name.startsWith("999999999")) << name.toStdString();
    }

    // Saved, the restored document is the file's text again.
    window->action("mnUlozit")->trigger();
    QFile file(program.path("site/a.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "new saved\r\n");
}

TEST_F(Recovery, NoRemovesTheCopies)
{
    changeTwoDocuments();
    window->recovery().WriteRecoveryCopies();
    kill();

    program.prompts.boxAnswers.enqueue(BoxResult::No);
    window = &program.createAndShow();
    EXPECT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(window->documents().count(), 1);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(Recovery, EndingOnASignalKeepsTheCopiesAndTheSettings)
{
    changeTwoDocuments();
    QFile::remove(program.path("settings/settings.ini"));
    window->EndOnSignal();
    EXPECT_EQ(program.eventLoopEnds, 1);
    EXPECT_TRUE(program.prompts.boxes().isEmpty());
    EXPECT_EQ(copies().size(), 2);
    EXPECT_TRUE(QFile::exists(program.path("settings/settings.ini")));
}

} // namespace
