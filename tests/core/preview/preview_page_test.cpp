/*
 * Checks how a preview page is made from the editor text, and which browser paths are offered by
 * default. withBaseElement places a base element where it rules the page's relative addresses, and
 * baseElementFor builds that element from a folder. previewPageBytes turns a document into the
 * bytes written for the browser. previewPageName names temp pages after a program tag, and
 * removePreviewPages clears them. The browser-default functions look for executables on PATH.
 */
#include "core/preview/browser_defaults.h"
#include "core/preview/preview_page.h"

#include "support/param_name.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korvane;
using korvane::testing_support::ParamName;

namespace {

// The base element that every BaseElement row inserts at the place its "@" marks.
constexpr char kBase[] = "<base href=\"file:///site/\">";

struct BaseCase
{
    const char *name;
    QByteArray page;
    QByteArray expected; // "@" marks where the base element goes; no "@": the page stays as it is
};

class BaseElement : public testing::TestWithParam<BaseCase>
{};

TEST_P(BaseElement, GoesWhereItRulesEveryAddress)
{
    const BaseCase &c = GetParam();
    QByteArray expected = c.expected;
    expected.replace("@", kBase);
    EXPECT_EQ(withBaseElement(c.page, kBase), expected);
}

// The element goes right after the "<head>" tag, found in any case and past a quoted ">" among its
// attributes. With no head it goes after the "<html>" tag. With neither, it goes before the first
// element, after any XML declaration or doctype. With no element at all it goes after the doctype,
// or else at the very start. A "<head>" inside a comment does not count, and a lone "<" is text. A
// page with its own base element, in any case, comes back unchanged, and "<basefont" is not taken
// for one.
INSTANTIATE_TEST_SUITE_P(
    Pages, BaseElement,
    testing::Values(
        BaseCase{"afterTheHeadTag", "<html>\n<head>\n<title>t</title>",
                 "<html>\n<head>@\n<title>t</title>"},
        BaseCase{"headInCapitalsWithAttributes", "<HTML><HEAD profile=\"p\"><LINK>",
                 "<HTML><HEAD profile=\"p\">@<LINK>"},
        BaseCase{"quotedGreaterThanInsideTheHeadTag", "<head data-x='a>b'><link>",
                 "<head data-x='a>b'>@<link>"},
        BaseCase{"xhtmlWithDeclarationAndDoctype",
                 "<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0//EN\">\n"
                 "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n",
                 "<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0//EN\">\n"
                 "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>@\n"},
        BaseCase{"noHeadAfterTheHtmlTag", "<!DOCTYPE html><html lang=sk><body><img src=a.png>",
                 "<!DOCTYPE html><html lang=sk>@<body><img src=a.png>"},
        BaseCase{"noHtmlNoHeadBeforeTheFirstElement", "<!DOCTYPE html>\n<title>x</title>",
                 "<!DOCTYPE html>\n@<title>x</title>"},
        BaseCase{"headTagInACommentCountsForNothing", "<!-- <head> --><html><head><link>",
                 "<!-- <head> --><html><head>@<link>"},
        BaseCase{"doctypeStaysFirstWithoutAnyElement", "<!DOCTYPE html>\ntext",
                 "<!DOCTYPE html>@\ntext"},
        BaseCase{"plainStyleSheetAtTheStart", "a > b { color: red }", "@a > b { color: red }"},
        BaseCase{"emptyText", "", "@"}, BaseCase{"loneLessThanIsText", "1 < 2 <p>", "1 < 2 @<p>"},
        BaseCase{"ownBaseIsKept", "<html><head><base href=\"http://x/\"><link>",
                 "<html><head><base href=\"http://x/\"><link>"},
        BaseCase{"ownBaseInCapitalsIsKept", "<HEAD><BASE HREF=x></HEAD>",
                 "<HEAD><BASE HREF=x></HEAD>"},
        BaseCase{"basefontIsNoBase", "<head><basefont size=3>", "<head>@<basefont size=3>"}),
    ParamName());

TEST(BaseElementFor, QuotesTheFolderAsAFileAddress)
{
    // A trailing "/" is added unless the folder already ends in one. Blanks, double quotes and
    // angle brackets are percent-escaped, and non-ASCII letters are percent-escaped as their UTF-8
    // bytes. "&" becomes "&amp;", which keeps the address valid inside the quoted attribute.
    EXPECT_EQ(baseElementFor("/home/eva/site"), "<base href=\"file:///home/eva/site/\">");
    EXPECT_EQ(baseElementFor("/home/eva/My Site/"), "<base href=\"file:///home/eva/My%20Site/\">");
    EXPECT_EQ(baseElementFor("/srv/a&b \"q\" <x>"),
              "<base href=\"file:///srv/a&amp;b%20%22q%22%20%3Cx%3E/\">");
    EXPECT_EQ(baseElementFor(QString::fromUtf8("/home/eva/stránka")),
              "<base href=\"file:///home/eva/str%C3%A1nka/\">");
}

// Whoever can write the shared temp folder must not be able to foresee a page's name.
TEST(PreviewPage, IsNamedAfterItsProgramWithLettersNobodyForesees)
{
    // A name is "temp/", the program tag, "-", sixteen lowercase letters or digits, then ".html".
    // All 50 calls must give different names.
    const QRegularExpression form(QStringLiteral("^temp/tag1-[a-z0-9]{16}\\.html$"));
    QSet<QString> names;
    for (int i = 0; i < 50; ++i) {
        const QString name = previewPageName(QStringLiteral("tag1"));
        EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 50);
}

// Two windows over one program folder: closing one removes its own pages and those of programs
// that ended, never the pages of the one still running, nor what a planted link names.
TEST(PreviewPage, ClosingRemovesOwnAndEndedProgramsPagesOnly)
{
    QTemporaryDir dir;
    const QString temp = dir.filePath("temp");
    ASSERT_TRUE(QDir().mkpath(temp));
    const auto put = [&](const QString &name) {
        QFile f(temp + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    // Besides the pages of three program tags, the folder holds ".html" files without a tag, files
    // of other extensions, and a symbolic link named like one of the caller's own pages that
    // points at a file outside the temp folder.
    for (const char *name : {"mine-a1.html", "mine-b2.html", "live-c3.html", "dead-d4.html",
                             "1234567.html", "a.html", "b.txt", "live-e5.txt"}) {
        put(QString::fromLatin1(name));
    }
    QFile victim(dir.filePath("victim.html"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep me");
    victim.close();
    ASSERT_TRUE(QFile::link(dir.filePath("victim.html"), temp + "/mine-link.html"));

    QStringList asked;
    // The callback tells whether the program with a given tag still runs. It must never be asked
    // about the caller's own tag, whose pages go anyway.
    removePreviewPages(temp, QStringLiteral("mine"), [&asked](const QString &tag) {
        asked.append(tag);
        return tag == QLatin1String("live");
    });
    // Only the running program's page and the files that are not ".html" remain, even
    // "live-e5.txt". QDir::System also lists links whose target is gone, so a link left behind
    // would fail this check.
    EXPECT_EQ(QDir(temp).entryList(QDir::Files | QDir::System, QDir::Name),
              (QStringList{"b.txt", "live-c3.html", "live-e5.txt"}));
    EXPECT_FALSE(asked.contains("mine"));
    // The link was removed without being followed, so the file it named still holds its text.
    QFile kept(dir.filePath("victim.html"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
}

TEST(PreviewPage, NeverSavedDocumentIsItsLinesWithCrLf)
{
    // Every line ends in "\r\n", the last one included, so "a\n" gives two breaks, while an empty
    // document gives no bytes at all. With no file path, no base element is added.
    EXPECT_EQ(previewPageBytes({"<p>a</p>\n<img src=\"x.png\">", {}, TextEncoding::Utf8}),
              "<p>a</p>\r\n<img src=\"x.png\">\r\n");
    EXPECT_EQ(previewPageBytes({"", {}, TextEncoding::Utf8}), "");
    EXPECT_EQ(previewPageBytes({"a\n", {}, TextEncoding::Utf8}), "a\r\n\r\n");
}

TEST(PreviewPage, SavedDocumentReachesItsFolder)
{
    // With a saved path, the base element for the file's folder is placed right after "<head>", on
    // the same line.
    const QByteArray page = previewPageBytes({"<html><head>\n<link rel=stylesheet href=style.css>",
                                              "/home/eva/web site/index.html", TextEncoding::Utf8});
    EXPECT_EQ(page, "<html><head><base href=\"file:///home/eva/web%20site/\">\r\n"
                    "<link rel=stylesheet href=style.css>\r\n");
}

TEST(PreviewPage, KeepsTheDocumentsEncoding)
{
    // "čaj" in the editor; blanks are never turned into tabs as a save would.
    const QByteArray editor = "\xC4\x8D"
                              "aj" +
                              QByteArray(8, ' ') + "x";
    EXPECT_EQ(previewPageBytes({editor, {}, TextEncoding::Windows1250}), "\xE8"
                                                                         "aj" +
                                                                             QByteArray(8, ' ') +
                                                                             "x\r\n");
    // Windows1250 writes "č" as a single byte. Utf8Bom puts the UTF-8 mark in front of the text.
    EXPECT_EQ(previewPageBytes({"x", {}, TextEncoding::Utf8Bom}), "\xEF\xBB\xBFx\r\n");
}

// ---- the browsers installed here ------------------------------------------------------------

class BrowserDefaults : public testing::Test
{
protected:
    // PATH is saved here and restored in TearDown, because usePathOfFakeFolderOnly replaces it for
    // the whole process.
    void SetUp() override { m_path = qgetenv("PATH"); }
    void TearDown() override { qputenv("PATH", m_path); }

    // Makes an executable `name` in the fake PATH folder.
    QString install(const QString &name)
    {
        QFile f(m_bin.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        // The owner-execute bit is what lets the file count as a browser, as
        // AFileThatCannotRunIsNoBrowser shows.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return f.fileName();
    }
    void usePathOfFakeFolderOnly() { qputenv("PATH", m_bin.path().toLocal8Bit()); }

    QTemporaryDir m_bin;
    QByteArray m_path;
};

TEST_F(BrowserDefaults, NoBrowserInstalledKeepsTheFirstStartTexts)
{
    usePathOfFakeFolderOnly();
    // With nothing on PATH, only this default keeps a fixed path text; the other three are empty.
    EXPECT_EQ(defaultInternetExplorerPath(), "C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE");
    EXPECT_EQ(defaultMozillaFirefoxPath(), "");
    EXPECT_EQ(defaultOperaPath(), "");
    EXPECT_EQ(defaultNetscapePath(), "");
}

TEST_F(BrowserDefaults, InstalledBrowsersAreFoundOnThePath)
{
    usePathOfFakeFolderOnly();
    const QString opera = install("opera");
    const QString esr = install("firefox-esr");
    // The full path of the file on PATH is returned. Once both names exist, the plain "firefox"
    // wins over "firefox-esr".
    EXPECT_EQ(defaultOperaPath(), opera);
    EXPECT_EQ(defaultMozillaFirefoxPath(), esr);
    const QString firefox = install("firefox");
    EXPECT_EQ(defaultMozillaFirefoxPath(), firefox);
}

TEST_F(BrowserDefaults, AFileThatCannotRunIsNoBrowser)
{
    usePathOfFakeFolderOnly();
    QFile f(m_bin.filePath("opera"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The name matches, but without execute permission the file is passed over.
    EXPECT_EQ(defaultOperaPath(), "");
}

} // namespace
