// The help pages beside the program: every command, tool page and dialog has its entry in both
// languages, every link reaches a page and an anchor that exist, and all pages share one style.
#include "core/l10n/menu_catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// The help is read straight from the source tree, whose path is fixed at build time, so the tests
// check the pages as they stand there.
const QString kHelp = QStringLiteral(KORVANE_SOURCE_DIR "/data/help");

// A missing or unreadable page reads as an empty string. The link test treats an empty page as a
// failure.
QString readPage(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Collects capture group 1 of every match in document order, so each pattern given here must have
// exactly that group.
QStringList captures(const QString &html, const char *pattern)
{
    QStringList out;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QLatin1String(pattern)).globalMatch(html);
    while (it.hasNext()) {
        out.append(it.next().captured(1));
    }
    return out;
}

QStringList idsOf(const QString &path)
{
    // For example, id="top" gives "top". This picks up ids from any element, not only anchors.
    return captures(readPage(path), R"re(\bid="([^"]+)")re");
}

// Every page of one language.
QStringList pagesOf(const QString &language)
{
    // Gives names without paths, so lists from two languages can be compared directly.
    return QDir(kHelp + '/' + language).entryList({QStringLiteral("*.html")}, QDir::Files);
}

// The names that must have an entry: every command of the menus, the four browsers of the
// preview menu (their captions are not translated, so they are not in the catalogue), the tool
// pages and the windows of their own.
QStringList requiredEntries()
{
    QStringList names;
    // The key is taken with an explicit length instead of up to a terminator.
    for (const MenuEntry &e : menuCatalogue()) {
        names.append(QString::fromUtf8(e.key.data(), qsizetype(e.key.size())));
    }
    names << "mnInternetExplorer"
          << "mnMozillaFirefox"
          << "mnOpera"
          << "mnNetscape";
    names << "tbsSubory"
          << "tbsHladat"
          << "tbsHTML"
          << "tbsCSS"
          << "tbsScripty"
          << "tbsPHP"
          << "tbsZnaky"
          << "tbsFarby";
    names << "fmNastav"
          << "fmPredlohy"
          << "fmVkladat";
    return names;
}

class HelpLanguage : public testing::TestWithParam<const char *>
{};

TEST_P(HelpLanguage, HasAnEntryForEveryCommandToolPageAndDialog)
{
    // Ids from all of a language's pages are pooled, so an entry may sit on any page.
    QSet<QString> ids;
    for (const QString &page : pagesOf(GetParam())) {
        for (const QString &id : idsOf(kHelp + '/' + GetParam() + '/' + page)) {
            ids.insert(id);
        }
    }
    for (const QString &name : requiredEntries()) {
        EXPECT_TRUE(ids.contains(name))
            << GetParam() << " help has no entry id=\"" << name.toStdString() << "\"";
    }
}

TEST_P(HelpLanguage, HasTheSamePagesAsTheEnglishHelp)
{
    // Both lists come from the same kind of call, so names and order must match for every
    // language.
    EXPECT_EQ(pagesOf(GetParam()), pagesOf("en"));
    // Without this, two empty folders would pass the equality check.
    EXPECT_GE(pagesOf("en").size(), 5);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpLanguage, testing::Values("en", "sk"));

// Every page of the help, the start page included.
QStringList allPages()
{
    QStringList pages{kHelp + "/index.html"};
    for (const char *language : {"en", "sk"}) {
        for (const QString &page : pagesOf(language)) {
            pages.append(kHelp + '/' + language + '/' + page);
        }
    }
    return pages;
}

TEST(HelpPages, EveryLinkReachesAPageAndAnAnchorThatExist)
{
    for (const QString &page : allPages()) {
        const QString html = readPage(page);
        ASSERT_FALSE(html.isEmpty()) << page.toStdString();
        const QStringList ownIds = idsOf(page);
        // The set drops duplicates, so its size falls below the list's when an id repeats.
        EXPECT_EQ(QSet<QString>(ownIds.begin(), ownIds.end()).size(), ownIds.size())
            << "an id used twice in " << page.toStdString();
        for (const QString &link : captures(html, R"re(<(?:a|link)\s[^>]*\bhref="([^"]+)")re")) {
            // Skips scheme links such as http: or mailto:, and also any local path that contains a
            // colon.
            if (link.contains(':')) {
                continue; // an address elsewhere
            }
            // Takes "a.html#x" apart into file "a.html" and anchor "x". A plain "#x" has an empty
            // file, so it points to the linking page itself.
            const QString file = link.section('#', 0, 0);
            const QString anchor = link.section('#', 1);
            // Relative links resolve against the folder of the page that holds them.
            const QString target =
                file.isEmpty() ? page : QFileInfo(page).dir().absoluteFilePath(file);
            EXPECT_TRUE(QFileInfo(target).isFile())
                << page.toStdString() << " links to a missing " << link.toStdString();
            if (!anchor.isEmpty() && target.endsWith(".html")) {
                EXPECT_TRUE(idsOf(target).contains(anchor))
                    << page.toStdString() << " links to a missing anchor " << link.toStdString();
            }
        }
    }
}

TEST(HelpPages, ShareOneStyleSheetAndNameTheirLanguage)
{
    for (const QString &page : allPages()) {
        const QString html = readPage(page);
        // Matches only this exact attribute order, so a stylesheet written another way counts as
        // missing.
        const QStringList sheets = captures(html, R"re(<link rel="stylesheet" href="([^"]+)")re");
        ASSERT_EQ(sheets.size(), 1) << page.toStdString();
        // Canonical paths make "../help.css" from a language page and "help.css" from the start
        // page compare equal.
        EXPECT_EQ(QFileInfo(QFileInfo(page).dir().absoluteFilePath(sheets[0])).canonicalFilePath(),
                  QFileInfo(kHelp + "/help.css").canonicalFilePath());
        EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">")) << page.toStdString();
        // index.html sits in the help folder itself, so its folder name matches neither language
        // and the lang check is skipped for it.
        const QString language = QFileInfo(page).dir().dirName();
        if (language == "sk" || language == "en") {
            EXPECT_TRUE(html.contains("<html lang=\"" + language + "\">")) << page.toStdString();
        }
    }
}

TEST(HelpPages, TheStartPageListsEveryPageInBothLanguages)
{
    // The capture stops at '#', so a link carrying an anchor still counts as listing its page.
    const QStringList links =
        captures(readPage(kHelp + "/index.html"), R"re(<a\s[^>]*\bhref="([^"#]+))re");
    for (const char *language : {"en", "sk"}) {
        for (const QString &page : pagesOf(language)) {
            EXPECT_TRUE(links.contains(QString(language) + '/' + page))
                << "index.html does not list " << language << '/' << page.toStdString();
        }
    }
}

} // namespace
