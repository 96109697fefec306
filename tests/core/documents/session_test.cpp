// The session file: what a run keeps of its documents at its end, and what the next start reads
// back, whatever the file holds by then.
#include "core/documents/session.h"
#include "core/errors/errors.h"

#include "support/param_name.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace korvane;
using korvane::testing_support::TempFolder;

namespace korvane {
// gtest finds this overload in the type's own namespace and uses it to print a Session in failure
// messages: the files joined with " | " inside braces, then the current file.
void PrintTo(const Session &session, std::ostream *out)
{
    *out << "{" << session.files.join(QStringLiteral(" | ")).toStdString() << "} current "
         << session.current.toStdString();
}
} // namespace korvane

namespace {

// Each fixture test writes and reads the session under this name inside its own temporary folder.
const QString kName = QStringLiteral("session.ini");

// One read case: the raw bytes put in the file, and the files and current entry the read must give
// back; name labels the case.
struct ReadCase
{
    std::string name;
    QByteArray file;
    QStringList files;
    QString current;
};

class SessionRead : public TempFolder, public testing::TestWithParam<ReadCase>
{};

// The raw bytes go in untouched, so a case can hold anything, hand edits and binary included.
TEST_P(SessionRead, TakesWhatCanBeOpened)
{
    const ReadCase &c = GetParam();
    put(c.file, kName);
    const Session session = readSession(path(kName));
    EXPECT_EQ(session.files, c.files);
    EXPECT_EQ(session.current, c.current);
}

// Traced cases: "written" keeps Subor1 then Subor2 and keeps b.css as current because it is among
// the files. Section and key names match in any case, blanks around '=' are trimmed, and numbering
// need not start at 1. In "relativeEmptyAndRepeated", a.html and ../up.html are relative, Subor2
// and Subor3 are empty and Subor5 repeats Subor4, so only /s/a is left. A current entry that is
// not among the files reads as empty, and binary bytes read as no session.
INSTANTIATE_TEST_SUITE_P(
    Files, SessionRead,
    testing::Values(
        ReadCase{"written",
                 "[Relacia]\r\nAktualny=\"/s/b.css\"\r\nSubor1=\"/s/a.html\"\r\n"
                 "Subor2=\"/s/b.css\"\r\n",
                 {"/s/a.html", "/s/b.css"},
                 "/s/b.css"},
        ReadCase{"byHandWithoutQuotesInOtherCase",
                 "[relacia]\nsubor7=/s/a.html\nSUBOR2 = /s/b\n",
                 {"/s/a.html", "/s/b"},
                 ""},
        ReadCase{"blanksAndQuotesInNamesKept",
                 "[Relacia]\nSubor1=\"/s/x y.html \"\nSubor2=\"/s/\"q\"\"\n",
                 {"/s/x y.html ", "/s/\"q\""},
                 ""},
        ReadCase{"relativeEmptyAndRepeatedLeftOut",
                 "[Relacia]\nSubor1=a.html\nSubor2=\nSubor3=\"\"\nSubor4=/s/a\nSubor5=/s/a\n"
                 "Subor6=../up.html\n",
                 {"/s/a"},
                 ""},
        ReadCase{
            "currentNotAmongTheFiles", "[Relacia]\nAktualny=/s/gone\nSubor1=/s/a\n", {"/s/a"}, ""},
        ReadCase{"otherSectionsAndKeysIgnored",
                 "[Hlavne]\nSubor1=/s/x\n[Relacia]\nIny=/s/y\nSubor1=/s/a\n",
                 {"/s/a"},
                 ""},
        ReadCase{"empty", "", {}, ""},
        ReadCase{"binaryBytes", QByteArray("\x00\xff\xfe[\x01]\n=\x00/\n\x80\x81", 14), {}, ""}),
    testing_support::ParamName());

class SessionFile : public TempFolder, public testing::Test
{};

TEST_F(SessionFile, WhatIsWrittenComesBack)
{
    // Blanks, a trailing space, '=', quotes and non-ASCII letters must all survive the round trip
    // unchanged, the current entry included.
    const Session session{{"/home/me/a b.html", "/trail.css ", "/x=y/\"q\".js", "/ž/č.php"},
                          "/x=y/\"q\".js"};
    writeSession(path(kName), session);
    EXPECT_EQ(readSession(path(kName)), session);
    // Rewritten whole: an empty session leaves nothing of the last one.
    writeSession(path(kName), {});
    EXPECT_EQ(readSession(path(kName)), Session{});
}

TEST_F(SessionFile, ANameWithALineBreakIsLeftOut)
{
    // Both the LF and the CR name are dropped. The current entry named the LF one, so it is no
    // longer among the files and reads back empty.
    writeSession(path(kName), {{"/s/a", "/s/line\nbreak", "/s/cr\rname"}, "/s/line\nbreak"});
    EXPECT_EQ(readSession(path(kName)), (Session{{"/s/a"}, ""}));
}

// Each of these reads gives an empty Session rather than raising.
TEST_F(SessionFile, WhatIsNoSessionFileReadsAsNone)
{
    EXPECT_EQ(readSession(path(kName)), Session{}); // missing
    ASSERT_TRUE(QDir().mkpath(path(kName)));
    EXPECT_EQ(readSession(path(kName)), Session{}); // a folder
    // A FIFO nobody writes to would block a reader: it is not read at all.
    const QString fifo = path(QStringLiteral("fifo.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(readSession(fifo), Session{});
    // Larger than any session the program writes.
    QFile big(path(QStringLiteral("big.ini")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("[Relacia]\nSubor1=/s/a\n");
    // The valid head alone would give /s/a, so an empty result can only come from the size limit:
    // one byte over MaxSessionFileBytes.
    ASSERT_TRUE(big.resize(MaxSessionFileBytes + 1));
    big.close();
    EXPECT_EQ(readSession(big.fileName()), Session{});
}

TEST_F(SessionFile, AHugeListIsCutToWhatCanBeOpen)
{
    QByteArray file = "[Relacia]\n";
    // Three times the limit is written, numbered from 0. The read keeps the first MaxSessionFiles
    // in file order, so the last kept is /s/ followed by MaxSessionFiles - 1.
    for (int i = 0; i < 3 * MaxSessionFiles; ++i) {
        file += "Subor" + QByteArray::number(i) + "=/s/" + QByteArray::number(i) + "\n";
    }
    put(file, kName);
    const Session session = readSession(path(kName));
    ASSERT_EQ(session.files.size(), MaxSessionFiles);
    EXPECT_EQ(session.files.last(), QStringLiteral("/s/%1").arg(MaxSessionFiles - 1));
}

TEST_F(SessionFile, AFileThatCannotBeWrittenRaises)
{
    // A folder with content at the session's path cannot be replaced, so the write has to raise
    // Exception.
    ASSERT_TRUE(QDir().mkpath(path(kName) + "/inside"));
    EXPECT_THROW(writeSession(path(kName), {{"/s/a"}, ""}), Exception);
}

// ---- which documents a session keeps ------------------------------------------------------------

struct KeptCase
{
    std::string name;
    struct Doc
    {
        QString fileName;
        bool hasFile;
        bool modified;
    };
    std::vector<Doc> documents;
    // Index into documents of the tab in front.
    int front;
    // The session sessionOf must produce for these documents.
    Session kept;
};

class SessionKeeps : public testing::TestWithParam<KeptCase>
{};

TEST_P(SessionKeeps, TheFilesAsTheyAreOnDisk)
{
    const KeptCase &c = GetParam();
    // Documents are appended in the listed order, which is the tab order sessionOf walks.
    DocumentSet set;
    for (const KeptCase::Doc &d : c.documents) {
        Document *doc = set.append();
        doc->fileName = d.fileName;
        doc->hasFile = d.hasFile;
        doc->modified = d.modified;
    }
    EXPECT_EQ(sessionOf(set, c.front), c.kept);
}

// A document is kept only when hasFile is set and modified is not, and kept documents stay in tab
// order. current is the front document's file only if that document is kept, and empty otherwise.
INSTANTIATE_TEST_SUITE_P(
    Documents, SessionKeeps,
    testing::Values(
        KeptCase{"filesInTabOrder",
                 {{"/s/b", true, false}, {"/s/a", true, false}},
                 1,
                 {{"/s/b", "/s/a"}, "/s/a"}},
        KeptCase{
            "untitledLeftOut", {{"", false, false}, {"/s/a", true, false}}, 1, {{"/s/a"}, "/s/a"}},
        KeptCase{
            "changedLeftOut", {{"/s/a", true, true}, {"/s/b", true, false}}, 1, {{"/s/b"}, "/s/b"}},
        KeptCase{
            "inFrontButChanged", {{"/s/a", true, true}, {"/s/b", true, false}}, 0, {{"/s/b"}, ""}},
        KeptCase{"untitledInFront", {{"", false, true}, {"/s/a", true, false}}, 0, {{"/s/a"}, ""}},
        KeptCase{"nameWithoutItsFile", {{"/s/a", false, false}}, 0, {{}, ""}},
        KeptCase{"nothingToKeep", {{"", false, false}}, 0, {{}, ""}}),
    testing_support::ParamName());

} // namespace
