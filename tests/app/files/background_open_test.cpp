// Big files are read on a worker thread while the window answers: a bar with Cancel shows, a
// cancelled read opens nothing (a cancelled reload keeps the document as it was), and the user's
// keys wait for the read to end.
#include "app/document_files.h"
#include "app/document_tabs.h"
#include "core/errors/errors.h"
#include "core/text/document_file.h"
#include "platform/source_editor.h"
#include "support/test_support.h"

#include <QPushButton>
#include <QSemaphore>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

class BackgroundOpen : public testing::Test
{
protected:
    void SetUp() override
    {
        window = &program.createAndShow();
        window->InsertAtCursor("draft");
        program.writeFile("site/big.html", "<p>big page</p>");
        page = program.path("site/big.html");
    }
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    // Every file read in the background, the bar shown at once.
    void readEverythingInBackground(DocumentFiles::FileReader reader = {})
    {
        window->files().setBackgroundReading(window->statusBar(), 0, 0, std::move(reader));
    }
    // Runs `act` from inside the read's wait, again and again while its Cancel button shows
    // (a click before the bar is laid out misses it); ends with the returned guard.
    std::unique_ptr<QTimer> whileBarShows(const std::function<void(QPushButton *)> &act)
    {
        auto poll = std::make_unique<QTimer>();
        QObject::connect(poll.get(), &QTimer::timeout, window, [this, act] {
            auto *cancel = window->findChild<QPushButton *>("btnZrusitCitanie");
            if (cancel && cancel->isVisible() && !cancel->rect().isEmpty()) {
                act(cancel);
            }
        });
        poll->start(1);
        return poll;
    }
    QStringList tabs() const
    {
        QStringList names;
        const auto *bar = window->findChild<QTabBar *>(QStringLiteral("Panely"));
        for (int i = 0; i < bar->count(); ++i) {
            names << bar->tabText(i);
        }
        return names;
    }

    Program program;
    TF *window = nullptr;
    QString page;
};

TEST_F(BackgroundOpen, CancelOpensNothingAndTheKeysMeanwhileWait)
{
    // Still reading until the test has cancelled; the read may start only after that.
    const auto release = std::make_shared<QSemaphore>();
    readEverythingInBackground([release](const QString &path, const FormChoice &choice,
                                         std::optional<TextEncoding> encoding) {
        release->acquire();
        return loadDocumentFile(path, choice, encoding);
    });
    const QStringList before = tabs();
    const auto poll = whileBarShows([&](QPushButton *cancel) {
        QTest::keyClick(window->editor(), Qt::Key_X);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    window->files().OpenDocument(page);
    release->release();

    EXPECT_EQ(tabs(), before);
    EXPECT_EQ(window->documents().count(), 1);
    EXPECT_EQ(window->editor()->bytes(), "draft");
    EXPECT_FALSE(window->files().recent().list().contains(page));
    EXPECT_EQ(window->findChild<QPushButton *>("btnZrusitCitanie"), nullptr);
}

TEST_F(BackgroundOpen, AFinishedReadOpensTheFileAndTheBarGoes)
{
    readEverythingInBackground();
    window->files().OpenDocument(page);
    EXPECT_EQ(window->documents().count(), 2);
    EXPECT_EQ(window->editor()->bytes(), "<p>big page</p>");
    EXPECT_EQ(tabs().last(), "big.html");
    EXPECT_EQ(window->findChild<QPushButton *>("btnZrusitCitanie"), nullptr);
}

TEST_F(BackgroundOpen, AFailedReadIsRaisedAndOpensNothing)
{
    readEverythingInBackground([](const QString &path, const FormChoice &,
                                  std::optional<TextEncoding>) -> DocumentFileText {
        throw EInOutError("Cannot read file " + path);
    });
    const QStringList before = tabs();
    EXPECT_THROW(window->files().OpenDocument(page), EInOutError);
    EXPECT_EQ(tabs(), before);
    EXPECT_EQ(window->editor()->bytes(), "draft");
}

// A big file goes into the editor in pieces as it is read, in a tab of its own that is the
// file's document only once the whole text is there.
class OpenInPieces : public BackgroundOpen
{
protected:
    void SetUp() override
    {
        BackgroundOpen::SetUp();
        readEverythingInBackground();
    }
    // Reads the page as the program does, but waits after its first piece until let go, and
    // then answers `answer` (the whole read when nothing).
    void streamFirstPieceThenWait(std::function<std::optional<FileForm>()> answer)
    {
        window->files().setStreamer(
            [this, answer](const QString &, const FormChoice &,
                           const std::function<void(qsizetype)> &begin,
                           const std::function<bool(QByteArray)> &take) -> std::optional<FileForm> {
                begin(12);
                take("<p>half</p>");
                release->acquire();
                if (!take("\n")) {
                    return std::nullopt;
                }
                return answer();
            });
    }
    std::shared_ptr<QSemaphore> release = std::make_shared<QSemaphore>();
};

TEST_F(OpenInPieces, CancelLeavesNoHalfDocument)
{
    streamFirstPieceThenWait([] { return FileForm{}; });
    const QStringList before = tabs();
    bool sawHalf = false;
    const auto poll = whileBarShows([&](QPushButton *cancel) {
        sawHalf = sawHalf || window->editor()->bytes() == "<p>half</p>";
        if (sawHalf) {
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    window->files().OpenDocument(page);
    release->release();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();

    EXPECT_TRUE(sawHalf);
    EXPECT_EQ(tabs(), before);
    EXPECT_EQ(window->documents().currentIndex(), 0);
    EXPECT_EQ(window->editor()->bytes(), "draft");
    EXPECT_FALSE(window->files().recent().list().contains(page));
    EXPECT_EQ(window->findChild<QPushButton *>("btnZrusitCitanie"), nullptr);
}

TEST_F(OpenInPieces, AFinishedReadIsTheFilesSavedDocument)
{
    release->release();
    streamFirstPieceThenWait([] {
        FileForm form;
        form.encoding = TextEncoding::Windows1250;
        return form;
    });
    window->files().OpenDocument(page);
    EXPECT_EQ(tabs().last(), "big.html");
    EXPECT_EQ(window->editor()->bytes(), "<p>half</p>\n");
    EXPECT_FALSE(window->documents().current().modified);
    EXPECT_EQ(window->documents().current().form.encoding, TextEncoding::Windows1250);
    EXPECT_EQ(window->documents().current().history.position(), 1);
    QTest::keyClick(window->editor(), Qt::Key_X);
    EXPECT_EQ(window->editor()->bytes(), "x<p>half</p>\n");
    EXPECT_TRUE(window->documents().current().modified);
}

TEST_F(OpenInPieces, AFileToBeReadWholeOpensOnceWhole)
{
    release->release();
    streamFirstPieceThenWait([] { return std::nullopt; });
    const QStringList before = tabs();
    window->files().OpenDocument(page);
    EXPECT_EQ(tabs(), before + QStringList{"big.html"});
    EXPECT_EQ(window->editor()->bytes(), "<p>big page</p>");
}

TEST_F(OpenInPieces, AFailedReadIsRaisedAndLeavesNoTab)
{
    release->release();
    streamFirstPieceThenWait(
        []() -> std::optional<FileForm> { throw EInOutError("Cannot read file"); });
    const QStringList before = tabs();
    EXPECT_THROW(window->files().OpenDocument(page), EInOutError);
    EXPECT_EQ(tabs(), before);
    EXPECT_EQ(window->editor()->bytes(), "draft");
}

// The page opened and edited, then changed by another program: what a reload starts from.
class BackgroundReload : public BackgroundOpen
{
protected:
    void SetUp() override
    {
        BackgroundOpen::SetUp();
        window->files().OpenDocument(page);
        window->editor()->setCaret({1, 16});
        QTest::keyClicks(window->editor(), " edited");
        program.writeFile("site/big.html", "<p>changed outside</p>");
        historyBefore = window->documents().current().history.position();
    }
    // Every read waits until the test lets it go, and notes the thread it ran on.
    void holdReads()
    {
        readEverythingInBackground([this](const QString &path, const FormChoice &choice,
                                          std::optional<TextEncoding> encoding) {
            readThread = QThread::currentThread();
            release->acquire();
            return loadDocumentFile(path, choice, encoding);
        });
    }
    void expectDocumentAsBefore()
    {
        EXPECT_EQ(window->editor()->bytes(), "<p>big page</p> edited");
        EXPECT_TRUE(window->documents().current().modified);
        EXPECT_EQ(tabs().last(), "*big.html");
        EXPECT_EQ(window->documents().current().history.position(), historyBefore);
        EXPECT_EQ(window->findChild<QPushButton *>("btnZrusitCitanie"), nullptr);
    }

    std::shared_ptr<QSemaphore> release = std::make_shared<QSemaphore>();
    std::atomic<QThread *> readThread = nullptr;
    int historyBefore = 0;
};

TEST_F(BackgroundReload, CancelKeepsTheDocumentAsItWas)
{
    holdReads();
    const auto poll = whileBarShows([&](QPushButton *cancel) {
        QTest::keyClick(window->editor(), Qt::Key_X);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    window->files().ReloadDocument();
    release->release();
    expectDocumentAsBefore();

    // Nothing of the cancelled read arrives later, and the document still saves what it holds.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    expectDocumentAsBefore();
    window->documents().KodChange(ChangeReason::Edit);
    EXPECT_EQ(window->documents().current().history.position(), historyBefore);
}

TEST_F(BackgroundReload, AFinishedReloadShowsTheFileAsTheNextChange)
{
    holdReads();
    release->release();
    window->files().ReloadDocument();
    EXPECT_NE(readThread.load(), QThread::currentThread());
    EXPECT_EQ(window->editor()->bytes(), "<p>changed outside</p>");
    window->documents().KodChange(ChangeReason::Edit);
    EXPECT_EQ(window->documents().current().history.position(), historyBefore + 1);
    window->documents().Undo(true);
    EXPECT_EQ(window->editor()->bytes(), "<p>big page</p> edited");
}

TEST_F(BackgroundReload, TheReloadOfferedForAChangedFileIsReadInTheBackground)
{
    holdReads();
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    release->release();
    window->files().CheckFilesChangedOnDisk();
    EXPECT_NE(readThread.load(), QThread::currentThread());
    EXPECT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(window->editor()->bytes(), "<p>changed outside</p>");
}

TEST_F(BackgroundReload, TheWindowActivatedDuringAReadAsksNothingUnderIt)
{
    holdReads();
    // The file changes once more while it is read; the check an activation runs waits.
    const auto poll = whileBarShows([&](QPushButton *) {
        if (release->available() == 0) {
            program.writeFile("site/big.html", "<p>changed outside again</p>");
            window->files().CheckFilesChangedOnDisk();
            release->release();
        }
    });
    window->files().ReloadDocument();
    EXPECT_TRUE(program.prompts.boxes().isEmpty());
    EXPECT_EQ(window->editor()->bytes(), "<p>changed outside again</p>");
}

TEST_F(BackgroundReload, AFailedReloadIsRaisedAndKeepsTheDocument)
{
    readEverythingInBackground([](const QString &path, const FormChoice &,
                                  std::optional<TextEncoding>) -> DocumentFileText {
        throw EInOutError("Cannot read file " + path);
    });
    EXPECT_THROW(window->files().ReloadDocument(), EInOutError);
    expectDocumentAsBefore();
}

} // namespace
