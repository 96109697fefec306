// Big files are read on a worker thread while the window answers: a bar with Cancel shows, a
// cancelled read opens nothing, and the user's keys wait for the read to end.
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
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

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
        const auto *bar = window->findChild<QTabBar *>();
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
    readEverythingInBackground([release](const QString &path, const FormChoice &choice) {
        release->acquire();
        return loadDocumentFile(path, choice);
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
    readEverythingInBackground([](const QString &path, const FormChoice &) -> DocumentFileText {
        throw EInOutError("Cannot read file " + path);
    });
    const QStringList before = tabs();
    EXPECT_THROW(window->files().OpenDocument(page), EInOutError);
    EXPECT_EQ(tabs(), before);
    EXPECT_EQ(window->editor()->bytes(), "draft");
}

} // namespace
