#include "core/errors/errors.h"
#include "core/text/document_file.h"
#include "core/text/file_bytes.h"

#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace korvane;

namespace {

class FileBytes : public testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray get(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // No file of the folder but `name` is left behind, such as a half-written copy.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
};

// Names a user may give a page, each stored and read back under exactly that name.
TEST_F(FileBytes, NamesWithBlanksQuotesAndLettersRoundTrip)
{
    for (const QString &name :
         {QStringLiteral("my page.html"), QStringLiteral("\"quoted\" 'name'.htm"),
          QStringLiteral("stránka čaj €.php"), QStringLiteral("[draft] a&b.css")}) {
        const QByteArray bytes("<p>\t\xC4\x8D</p>\r\n");
        writeFileSafely(path(name), bytes);
        EXPECT_EQ(readFileBytes(path(name)), bytes) << name.toStdString();
        const DocumentFileText d = loadDocumentFile(path(name));
        saveDocumentFile(path(name), d.editorText, d.form);
        EXPECT_EQ(get(name), bytes) << name.toStdString();
    }
}

TEST_F(FileBytes, ReadingWhatIsNoFileRaisesFileOpenError)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.html")));
    for (const QString &name : {QStringLiteral("missing.html"), QStringLiteral("folder.html"),
                                QStringLiteral("no/such/folder/x.html")}) {
        try {
            readFileBytes(path(name));
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const EFOpenError &e) {
            EXPECT_EQ(e.className(), QStringLiteral("EFOpenError"));
            EXPECT_TRUE(e.message().contains(path(name))) << e.message().toStdString();
        }
    }
}

TEST_F(FileBytes, EmptyFileReadsAsNoBytes)
{
    put(QStringLiteral("empty.txt"), {});
    EXPECT_TRUE(readFileBytes(path(QStringLiteral("empty.txt"))).isEmpty());
}

TEST_F(FileBytes, WriteReplacesTheWholeOldFile)
{
    put(QStringLiteral("a.html"), QByteArray(10000, 'x'));
    writeFileSafely(path(QStringLiteral("a.html")), "short");
    EXPECT_EQ(get(QStringLiteral("a.html")), "short");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("a.html")});
}

TEST_F(FileBytes, WriteKeepsTheOldFilesPermissions)
{
    put(QStringLiteral("a.html"), "old");
    const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("a.html")), perms));
    writeFileSafely(path(QStringLiteral("a.html")), "new");
    // Owner, group and others; the "user" bits describe whoever runs the test.
    const QFile::Permissions mask = QFile::Permissions::fromInt(0x7077);
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("a.html"))) & mask, perms);
}

// A page reached through a link is saved into the file the link names; the link stays a link.
TEST_F(FileBytes, WriteThroughALinkKeepsTheLink)
{
    put(QStringLiteral("real.html"), "old");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("real.html")), path(QStringLiteral("link.html"))));
    writeFileSafely(path(QStringLiteral("link.html")), "new");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.html"))).isSymLink());
    EXPECT_EQ(get(QStringLiteral("real.html")), "new");
}

// Where the file should be there is a folder, or the folder for it is missing: nothing can be
// created, and whatever was there stays as it was.
TEST_F(FileBytes, WriteThatCannotCreateRaisesFileCreateError)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("page.html/inner")));
    for (const QString &name : {QStringLiteral("page.html"), QStringLiteral("gone/page.html")}) {
        EXPECT_THROW(writeFileSafely(path(name), "text"), EFCreateError) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("page.html/inner"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone"))));
}

// A page that cannot be saved is an input/output error, whatever step failed; only the exact
// class is reported, so the base class must not do.
TEST_F(FileBytes, DocumentThatCannotBeSavedRaisesInOutError)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("page.html/inner")));
    put(QStringLiteral("full.html"), "old");
    for (const QString &name : {QStringLiteral("page.html"), QStringLiteral("gone/page.html"),
                                QStringLiteral("full.html")}) {
        testing_support::FileSizeLimit limit(3);
        try {
            saveDocumentFile(path(name), QByteArray(100, 'y'), FileForm{});
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const Exception &e) {
            EXPECT_EQ(e.className(), QStringLiteral("EInOutError")) << name.toStdString();
        }
    }
    EXPECT_EQ(get(QStringLiteral("full.html")), "old");
}

// A small text fails only when it is flushed on commit, a large one while it is written; either
// way the old file must stay.
TEST_F(FileBytes, WriteThatRunsOutOfSpaceKeepsTheOldFile)
{
    const QByteArray old("<p>saved</p>\r\n");
    for (const qsizetype size : {qsizetype(100), qsizetype(1) << 20}) {
        put(QStringLiteral("page.html"), old);
        {
            testing_support::FileSizeLimit limit(old.size());
            EXPECT_THROW(writeFileSafely(path(QStringLiteral("page.html")), QByteArray(size, 'y')),
                         EInOutError)
                << size;
        }
        EXPECT_EQ(get(QStringLiteral("page.html")), old) << size;
        EXPECT_EQ(entries(), QStringList{QStringLiteral("page.html")}) << size;
    }
}

} // namespace
