// The last session: the files open at a normal end come back at the next start without file
// names, with the one in front in front again; the file dialogs start where the user last was.
#include "core/documents/session.h"
#include "core/text/file_bytes.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

class Sessions : public testing::Test
{
protected:
    void SetUp() override { window = &program.createAndShow(); }

    QString fixture(const QString &name, const QByteArray &bytes = "text")
    {
        program.writeFile("site/" + name, bytes);
        return program.path("site/" + name);
    }
    // The window made again over the same program folder, as the next run.
    void startAgain()
    {
        program.window.reset();
        program.prompts.asked.clear();
        window = &program.createAndShow();
    }
    QStringList captions() const
    {
        QStringList all;
        for (int i = 0; i < window->documents().count(); ++i) {
            all.append(window->documents().caption(i));
        }
        return all;
    }
    QString front() const
    {
        return window->documents().caption(window->documents().currentIndex());
    }
    QString sessionPath() const { return program.path("settings/session.ini"); }

    Program program;
    TF *window = nullptr;
};

TEST_F(Sessions, TheFilesOfANormalCloseComeBackWithTheOneInFront)
{
    window->files().OpenDocument(fixture("a.html"));
    window->files().OpenDocument(fixture("b.css"));
    window->files().OpenDocument(fixture("c.js"));
    window->InsertAtCursor("changed"); // not kept: what the user said No to is gone
    window->documents().selectTab(2);
    // The questions show each document in turn; b.css stays the one in front all the same.
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    ASSERT_TRUE(window->close());
    EXPECT_EQ(readSession(sessionPath()),
              (Session{{fixture("a.html"), fixture("b.css")}, fixture("b.css")}));

    startAgain();
    EXPECT_EQ(captions(), QStringList({"NewFile", "a.html", "b.css"}));
    EXPECT_EQ(front(), "b.css");
    EXPECT_FALSE(window->documents().current().modified);
    EXPECT_TRUE(program.prompts.asked.isEmpty());
}

TEST_F(Sessions, ExitASignalAndARestartKeepTheSessionToo)
{
    window->files().OpenDocument(fixture("a.html"));
    window->action("mnKoniec")->trigger();
    EXPECT_EQ(readSession(sessionPath()).files, QStringList{fixture("a.html")});

    startAgain();
    window->files().OpenDocument(fixture("b.html"));
    window->EndOnSignal();
    EXPECT_EQ(readSession(sessionPath()).files,
              QStringList({fixture("a.html"), fixture("b.html")}));

    // Written before the new run is started, which reads it at once: a start that fails finds
    // it written all the same.
    startAgain();
    window->files().OpenDocument(fixture("c.html"));
    program.launcher.result = false;
    window->guarded([&] { window->RestartProgram(); });
    EXPECT_EQ(readSession(sessionPath()).current, fixture("c.html"));
}

struct ReopenCase
{
    std::string name;
    // The session file; "%1" stands for the folder of the fixtures.
    QByteArray session;
    QStringList captions;
    QString front;
};

class SessionReopen : public Sessions, public testing::WithParamInterface<ReopenCase>
{
protected:
    void SetUp() override
    {
        fixture("a.html");
        fixture("b.css");
        fixture("binary.html", QByteArray("GIF89a\0\0\x01", 9));
        fixture("empty.html", "");
        QDir().mkpath(program.path("site/folder.html"));
        ASSERT_EQ(mkfifo(QFile::encodeName(program.path("site/fifo.html")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(program.path("site/a.html"), program.path("site/link.html")));
        QFile huge(program.path("site/huge.html"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(MaxDocumentBytes + 1)); // sparse: nothing is written
        huge.close();
        QByteArray session = GetParam().session;
        session.replace("%1", program.path("site").toUtf8());
        program.writeFile("settings/session.ini", session);
        Sessions::SetUp();
    }
};

TEST_P(SessionReopen, OpensWhatIsStillThereWithoutAWord)
{
    const ReopenCase &c = GetParam();
    EXPECT_EQ(captions(), c.captions);
    EXPECT_EQ(front(), c.front);
    EXPECT_TRUE(program.prompts.boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SessionReopen,
    testing::Values(ReopenCase{"both",
                               "[Relacia]\nAktualny=\"%1/a.html\"\nSubor1=\"%1/a.html\"\n"
                               "Subor2=\"%1/b.css\"\n",
                               {"NewFile", "a.html", "b.css"},
                               "a.html"},
                    ReopenCase{"aMissingOneIsPassedOver",
                               "[Relacia]\nAktualny=\"%1/gone.html\"\nSubor1=\"%1/a.html\"\n"
                               "Subor2=\"%1/gone.html\"\nSubor3=\"%1/empty.html\"\n",
                               {"NewFile", "a.html", "empty.html"},
                               "empty.html"},
                    ReopenCase{"oddThingsArePassedOver",
                               "[Relacia]\nSubor1=\"%1/folder.html\"\nSubor2=\"%1/fifo.html\"\n"
                               "Subor3=\"%1/binary.html\"\nSubor4=/dev/zero\nSubor5=site/a.html\n"
                               "Subor6=\"%1/huge.html\"\n",
                               {"NewFile"},
                               "NewFile"},
                    ReopenCase{"aFileUnderTwoNamesOpensOnce",
                               "[Relacia]\nAktualny=\"%1/link.html\"\nSubor1=\"%1/a.html\"\n"
                               "Subor2=\"%1/link.html\"\nSubor3=\"%1/b.css\"\n",
                               {"NewFile", "a.html", "b.css"},
                               "a.html"},
                    ReopenCase{"aBrokenFile",
                               QByteArray("\xff\xfe\x00[Relacia\n\x01=\x02\n", 16),
                               {"NewFile"},
                               "NewFile"}),
    testing_support::ParamName());

TEST_F(Sessions, AListLongerThanTheTabsThereAreRoomForOpensWhatFitsWithoutABox)
{
    Session session;
    for (int i = 0; i < 1100; ++i) {
        session.files.append(fixture(QStringLiteral("%1.html").arg(i, 4, 10, QLatin1Char('0'))));
    }
    session.current = session.files[5];
    program.writeFile("settings/session.ini", "");
    writeSession(sessionPath(), session);
    startAgain();
    EXPECT_EQ(window->documents().count(), DocumentSet::MaxDocuments);
    EXPECT_EQ(front(), "0005.html");
    EXPECT_TRUE(program.prompts.boxes().isEmpty());
}

TEST_F(Sessions, FileNamesOnTheCommandLineLeaveTheSessionForLater)
{
    writeSession(sessionPath(), {{fixture("a.html")}, fixture("a.html")});
    program.arguments = {fixture("b.html")};
    startAgain();
    EXPECT_EQ(captions(), QStringList({"NewFile", "b.html"}));

    // A name that could not be opened was still a name given.
    program.arguments.clear();
    program.unopened = {"/nowhere/x.html"};
    startAgain();
    EXPECT_EQ(captions(), QStringList({"NewFile"}));

    program.unopened.clear();
    startAgain();
    EXPECT_EQ(captions(), QStringList({"NewFile", "a.html"}));
}

TEST_F(Sessions, ASecondWindowLeavesTheSessionToTheFirst)
{
    writeSession(sessionPath(), {{fixture("a.html")}, fixture("a.html")});
    {
        TF second(ProgramContext{program.folder.path(),
                                 {},
                                 &program.prompts,
                                 &program.launcher,
                                 &program.system,
                                 [] {},
                                 {},
                                 {}});
        second.show();
        EXPECT_EQ(second.documents().count(), 1);
    }             // gone without a close: it wrote nothing
    startAgain(); // the only window now
    EXPECT_EQ(captions(), QStringList({"NewFile", "a.html"}));
}

TEST_F(Sessions, TurnedOffNothingIsReopenedOrKept)
{
    writeSession(sessionPath(), {{fixture("a.html")}, {}});
    program.window.reset();
    program.writeFile("settings/settings.ini", "[Hlavne]\r\nObnovitRelaciu=0\r\n");
    window = &program.createAndShow();
    EXPECT_EQ(captions(), QStringList({"NewFile"}));
    window->files().OpenDocument(fixture("b.html"));
    ASSERT_TRUE(window->close());
    EXPECT_FALSE(QFile::exists(sessionPath()));
}

TEST_F(Sessions, ACopyRestoredAtStartIsNotOpenedASecondTime)
{
    const QString a = fixture("a.html", "saved");
    window->files().OpenDocument(a);
    window->files().OpenDocument(fixture("b.html"));
    ASSERT_TRUE(window->close());
    startAgain();
    window->documents().selectTab(1);
    window->InsertAtCursor("new ");
    window->recovery().WriteRecoveryCopies();
    // Killed: the copy stays, its program's lock does not.
    program.window.reset();
    QDir recovery(program.path("recovery"));
    for (const QString &name : recovery.entryList({"*.kvr"}, QDir::Files)) {
        ASSERT_TRUE(recovery.rename(name, "999999999" + name.mid(name.indexOf('-'))));
    }

    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    window = &program.createAndShow();
    EXPECT_EQ(captions(), QStringList({"NewFile", "*a.html", "b.html"}));
    EXPECT_EQ(window->documents().text(1), "new saved");
}

TEST_F(Sessions, TheDialogsStartInTheFolderLastUsedAfterARestart)
{
    const QString page = fixture("page.html");
    program.prompts.openAnswers.enqueue(QStringList{page});
    window->guarded([&] { window->files().OpenWithDialog(); });
    // Kept at once: Exit, which writes no settings, keeps it too.
    EXPECT_TRUE(fileBytes(program.path("settings/settings.ini"))
                    .contains(("PoslednyPriecinok=" + program.path("site")).toUtf8()));
    window->action("mnKoniec")->trigger();

    startAgain();
    // The untitled document has no folder of its own.
    window->documents().GoToFirstDocument();
    program.prompts.openAnswers.enqueue(std::nullopt);
    window->guarded([&] { window->files().OpenWithDialog(); });
    EXPECT_EQ(program.prompts.asked.last().dialog.folder, program.path("site"));

    // A folder gone since, or a name that is no folder, is passed over.
    for (const QByteArray &stored : {program.path("gone").toUtf8(), QByteArray("relative")}) {
        program.window.reset();
        program.writeFile("settings/settings.ini", "[Hlavne]\r\nPoslednyPriecinok=" + stored);
        startAgain();
        window->documents().GoToFirstDocument();
        program.prompts.saveAnswers.enqueue(std::nullopt);
        window->guarded([&] { window->files().SaveDocumentAs(); });
        EXPECT_EQ(program.prompts.asked.last().dialog.folder, QDir::homePath());
    }
}

} // namespace
