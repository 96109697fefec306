// A save killed at every step it takes: the program is stopped dead (SIGKILL) right after each
// call that writes, syncs, cuts, renames or removes, and during each write with half its bytes
// out. Whatever the step, the file must be the old bytes or the new, or the old bytes must wait
// in a kept copy that the next start offers, and restoring it gives them back. Nothing a save
// left half done may stay once the next save runs there.
#include "core/documents/recovery_copies.h"
#include "core/errors/errors.h"
#include "core/text/file_bytes.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The calls left before the process is killed; below zero nothing is counted.
std::atomic<int> g_callsLeft{-1};

bool killNow()
{
    return g_callsLeft.load() >= 0 && g_callsLeft.fetch_sub(1) == 0;
}

template<typename F>
F real(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// The program's own calls resolve to these in this test, so each can be the last one it makes.
extern "C" {

ssize_t pwrite(int fd, const void *bytes, size_t size, off_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    if (killNow()) {
        if (size > 1) {
            next(fd, bytes, size / 2, offset);
        }
        ::raise(SIGKILL);
    }
    return next(fd, bytes, size, offset);
}

int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    const int result = next(fd);
    if (killNow()) {
        ::raise(SIGKILL);
    }
    return result;
}

int ftruncate(int fd, off_t length) noexcept
{
    static const auto next = real<int (*)(int, off_t)>("ftruncate");
    const int result = next(fd, length);
    if (killNow()) {
        ::raise(SIGKILL);
    }
    return result;
}

int rename(const char *from, const char *to) noexcept
{
    static const auto next = real<int (*)(const char *, const char *)>("rename");
    const int result = next(from, to);
    if (killNow()) {
        ::raise(SIGKILL);
    }
    return result;
}

int unlink(const char *name) noexcept
{
    static const auto next = real<int (*)(const char *)>("unlink");
    const int result = next(name);
    if (killNow()) {
        ::raise(SIGKILL);
    }
    return result;
}

} // extern "C"

using namespace korvane;

namespace {

QByteArray pattern(char first, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = char(first + i % 23);
    }
    return bytes;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct KilledSave
{
    const char *name;
    bool hardLinked; // written in place to keep the link, else through a new file renamed over
    qsizetype oldSize;
    qsizetype newSize;
};

class KilledSaves : public testing::TestWithParam<KilledSave>
{
protected:
    QString page() const { return m_dir.filePath("site/page.html"); }
    QString notes() const { return m_dir.filePath("recovery"); }

    // Saves the new bytes in a child that is killed after `calls` calls; true when it was.
    bool saveKilledAfter(int calls, const QByteArray &bytes)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            RecoveryCopies copies(notes());
            g_callsLeft = calls;
            try {
                writeFileSafely(page(), bytes);
            } catch (const Exception &) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
            return true;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return false;
    }

    QTemporaryDir m_dir;
};

TEST_P(KilledSaves, LeaveTheOldBytesTheNewOrAKeptCopyOfTheOld)
{
    const KilledSave &c = GetParam();
    const QByteArray old = pattern('a', c.oldSize);
    const QByteArray fresh = pattern('A', c.newSize);
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("site")));
    int tried = 0;
    int torn = 0;
    for (int calls = 0;; ++calls) {
        writeFileSafely(page(), old);
        if (c.hardLinked) {
            QFile::remove(m_dir.filePath("site/link.html"));
            ASSERT_EQ(::link(QFile::encodeName(page()).constData(),
                             QFile::encodeName(m_dir.filePath("site/link.html")).constData()),
                      0);
        }
        if (!saveKilledAfter(calls, fresh)) {
            EXPECT_EQ(contentOf(page()), fresh);
            break;
        }
        ++tried;
        const QByteArray left = contentOf(page());
        // The next start: the killed program's lock is gone, so its kept copies are offered.
        RecoveryCopies next(notes());
        const QList<KeptCopyNote> kept = next.keptCopies();
        if (left != old && left != fresh) {
            ++torn;
            ASSERT_EQ(kept.size(), 1) << "killed after " << calls << " calls, nothing kept";
            EXPECT_EQ(kept[0].file, page());
            EXPECT_EQ(contentOf(kept[0].copy), old) << calls;
        }
        for (const KeptCopyNote &note : kept) {
            next.restoreKeptCopy(note);
            EXPECT_EQ(contentOf(page()), old) << calls;
        }
        EXPECT_TRUE(next.keptCopies().isEmpty()) << calls;
        next.removeAll();
        // The next save in the folder takes away what the killed one left.
        writeFileSafely(m_dir.filePath("site/other.html"), "x");
        QStringList expected{"other.html", "page.html"};
        if (c.hardLinked) {
            expected = QStringList{"link.html", "other.html", "page.html"};
        }
        EXPECT_EQ(
            QDir(m_dir.filePath("site"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name),
            expected)
            << calls;
        QFile::remove(m_dir.filePath("site/other.html"));
        ASSERT_LT(calls, 1000) << "the save never ends";
    }
    EXPECT_GT(tried, 2);
    std::printf("%s: killed at %d points, %d of them left the file torn and its old bytes kept\n",
                c.name, tried, torn);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, KilledSaves,
    testing::Values(KilledSave{"inPlaceGrowing", true, 300 * 1024, 500 * 1024},
                    KilledSave{"inPlaceShrinking", true, 500 * 1024, 200 * 1024},
                    KilledSave{"inPlaceSameSize", true, 256 * 1024, 256 * 1024},
                    KilledSave{"besideGrowing", false, 300 * 1024, 500 * 1024},
                    KilledSave{"besideShrinking", false, 500 * 1024, 200 * 1024}),
    testing_support::ParamName());

} // namespace
