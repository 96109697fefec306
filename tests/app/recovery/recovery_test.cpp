// Recovery copies of changed documents: written after a pause, removed when no longer needed,
// offered at the next start after the program was killed. The copies' owner is tested with the
// documents and their files alone; the window's ends (close, exit, a signal) and its start with
// the whole window.
#include "platform/source_editor.h"
#include "support/documents_host.h"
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

QStringList copiesIn(const QString &folder)
{
    return QDir(folder).entryList({"*.kvr"}, QDir::Files, QDir::Name);
}

QStringList locksIn(const QString &folder)
{
    return QDir(folder).entryList({"*.lock"}, QDir::Files | QDir::System | QDir::Hidden);
}

// What is left when the program is killed: its copies, and no lock of a running program.
void leaveCopiesOfAKilledRun(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList({"*.kvr"}, QDir::Files)) {
        const QString id = name.mid(name.indexOf('-'));
        ASSERT_TRUE(dir.rename(name, "999999999" + id));
    }
}

// Two changed documents: an untitled one and a.html.
template<class Window>
void changeTwoDocuments(Window &window, const QString &page)
{
    window.InsertAtCursor("draft");
    window.files().OpenDocument(page);
    window.InsertAtCursor("new ");
}

class Recovery : public testing::Test
{
protected:
    QStringList copies() const { return copiesIn(host->path("recovery")); }
    void changeTwoDocuments()
    {
        host->writeFile("site/a.html", "saved");
        ::changeTwoDocuments(*host, host->path("site/a.html"));
    }
    // The program killed and started again over the same folder.
    void killAndStartAgain()
    {
        const auto folder = host->folder();
        host.reset();
        leaveCopiesOfAKilledRun(folder->filePath("recovery"));
        host = std::make_unique<DocumentsHost>(folder);
    }

    std::unique_ptr<DocumentsHost> host = std::make_unique<DocumentsHost>();
};

// The ends and the start of the whole window.
class RecoveryWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        window = &program.createAndShow();
        program.writeFile("site/a.html", "saved");
    }
    QStringList copies() const { return copiesIn(program.path("recovery")); }
    void changeTwoDocuments() { ::changeTwoDocuments(*window, program.path("site/a.html")); }

    Program program;
    TF *window = nullptr;
};

TEST_F(Recovery, ACopyPerChangedDocumentGoesWhenSavedOrClosed)
{
    changeTwoDocuments();
    host->recovery().WriteRecoveryCopies();
    EXPECT_EQ(copies().size(), 2);

    host->guarded([&] { host->files().SaveDocument(); });
    EXPECT_EQ(copies().size(), 1);

    host->documents().GoToFirstDocument();
    host->prompts.boxAnswers.enqueue(BoxResult::No);
    host->guarded([&] { host->files().CloseDocument(); });
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(Recovery, ACopyThatCannotBeWrittenIsReportedOnceAndTheOthersAreWritten)
{
    host->InsertAtCursor("draft");
    host->guarded([&] { host->recovery().WriteRecoveryCopies(); });
    ASSERT_EQ(copies().size(), 1);
    // A folder where the untitled document's copy goes.
    const QString blocked = host->path("recovery/" + copies().first());
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked + "/inner"));
    host->writeFile("site/a.html", "saved");
    host->files().OpenDocument(host->path("site/a.html"));
    host->InsertAtCursor("new ");
    host->documents().tabBar()->setCurrentIndex(0);
    host->InsertAtCursor(" more");
    host->guarded([&] { host->recovery().WriteRecoveryCopies(); });
    ASSERT_EQ(host->prompts.boxes().size(), 1);
    EXPECT_EQ(host->prompts.boxes().first().kind, BoxKind::Error);
    EXPECT_EQ(copies().size(), 1); // a.html's
    // Every later pause tries again, quietly while it keeps failing.
    host->InsertAtCursor("!");
    host->guarded([&] { host->recovery().WriteRecoveryCopies(); });
    EXPECT_EQ(host->prompts.boxes().size(), 1);
    ASSERT_TRUE(QDir(blocked).removeRecursively());
    host->InsertAtCursor("?");
    host->guarded([&] { host->recovery().WriteRecoveryCopies(); });
    EXPECT_EQ(copies().size(), 2);
    // Written again: a new failure is news.
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    host->InsertAtCursor("#");
    host->guarded([&] { host->recovery().WriteRecoveryCopies(); });
    EXPECT_EQ(host->prompts.boxes().size(), 2);
}

TEST_F(Recovery, TypingWritesACopyAfterAPause)
{
    ASSERT_EQ(host->recovery().delay(), DocumentRecovery::DefaultDelayMs);
    typeText(host->editor(), "typed");
    EXPECT_TRUE(copies().isEmpty()); // not on the typing path
    // The pause cut short: the timer started by the typing runs again with the shorter wait.
    host->recovery().setDelay(kShortDelayMs);
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, kWaitMs);
}

TEST_F(Recovery, AnUndoIsCopiedAfterAPauseToo)
{
    host->recovery().setDelay(kShortDelayMs);
    typeText(host->editor(), "ab");
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, kWaitMs);
    const QString copy = host->path("recovery/" + copies().first());
    const auto copied = [&copy] {
        QFile file(copy);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(copied().endsWith("\n\nab"), kWaitMs);

    host->documents().Undo(true);
    QTRY_VERIFY_WITH_TIMEOUT(copied().endsWith("\n\na"), kWaitMs);
}

TEST_F(Recovery, TheNextStartRestoresKilledWorkAsChangedDocuments)
{
    changeTwoDocuments();
    host->recovery().WriteRecoveryCopies();
    killAndStartAgain();

    host->prompts.boxAnswers.enqueue(BoxResult::Yes);
    host->guarded([&] { host->recovery().OfferRecovery(); });

    ASSERT_EQ(host->prompts.boxes().size(), 1);
    EXPECT_TRUE(host->prompts.boxes().first().text.startsWith(
        "The program did not end normally last time"));
    ASSERT_EQ(host->documents().count(), 3);
    EXPECT_EQ(host->documents().text(1), "draft");
    EXPECT_EQ(host->documents().caption(1), "*NewFile");
    EXPECT_EQ(host->documents().text(2), "new saved");
    EXPECT_EQ(host->documents().caption(2), "*a.html");
    EXPECT_EQ(host->documents().current().fileName, host->path("site/a.html"));
    EXPECT_TRUE(host->documents().current().modified);
    for (const QString &name : copies()) {
        EXPECT_FALSE(name.startsWith("999999999")) << name.toStdString();
    }

    // Saved, the restored document is the file's text again, in the file's form.
    host->guarded([&] { host->files().SaveDocument(); });
    QFile file(host->path("site/a.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "new saved");
}

TEST_F(Recovery, AFileEmptiedBeforeTheKillIsRestoredAsAChange)
{
    host->writeFile("site/a.html", "saved");
    host->files().OpenDocument(host->path("site/a.html"));
    host->editor()->setSelectionRange({1, 1}, {1, 6});
    host->InsertAtCursor("");
    ASSERT_TRUE(host->documents().current().modified);
    host->recovery().WriteRecoveryCopies();
    killAndStartAgain();

    host->prompts.boxAnswers.enqueue(BoxResult::Yes);
    host->guarded([&] { host->recovery().OfferRecovery(); });

    ASSERT_EQ(host->documents().count(), 2);
    EXPECT_EQ(host->documents().text(1), "");
    EXPECT_EQ(host->documents().caption(1), "*a.html");
    EXPECT_TRUE(host->documents().current().modified);
}

TEST_F(RecoveryWindow, ANormalEndRemovesTheCopies)
{
    changeTwoDocuments();
    window->recovery().WriteRecoveryCopies();
    program.prompts.boxAnswers.enqueue(BoxResult::NoToAll);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_EQ(locksIn(program.path("recovery")), QStringList());
}

TEST_F(RecoveryWindow, ExitRemovesTheCopiesOfWhatWasNotSaved)
{
    changeTwoDocuments();
    window->recovery().WriteRecoveryCopies();
    program.prompts.boxAnswers.enqueue(BoxResult::NoToAll);
    window->action("mnKoniec")->trigger();
    EXPECT_EQ(program.eventLoopEnds, 1);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryWindow, NoRemovesTheCopies)
{
    changeTwoDocuments();
    window->recovery().WriteRecoveryCopies();
    program.window.reset();
    leaveCopiesOfAKilledRun(program.path("recovery"));

    // The start offers them.
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    window = &program.createAndShow();
    EXPECT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(window->documents().count(), 1);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryWindow, EndingOnASignalKeepsTheCopiesAndTheSettings)
{
    changeTwoDocuments();
    QFile::remove(program.path("settings/settings.ini"));
    window->EndOnSignal();
    EXPECT_EQ(program.eventLoopEnds, 1);
    EXPECT_TRUE(program.prompts.boxes().isEmpty());
    EXPECT_EQ(copies().size(), 2);
    EXPECT_TRUE(QFile::exists(program.path("settings/settings.ini")));
    // Nothing of the ended run is left but its copies, and the next start offers them at once.
    EXPECT_EQ(locksIn(program.path("recovery")), QStringList());
    program.window.reset();
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    window = &program.createAndShow();
    EXPECT_EQ(program.prompts.boxes().size(), 1);
}

} // namespace
