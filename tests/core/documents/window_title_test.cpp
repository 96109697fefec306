/*
 * Checks how windowTitleFor builds a window title from a document's caption, its file path and the
 * home folder. An untitled document gives only the caption and the program name. A saved one also
 * shows its folder, cleaned of "." and "..", with the home folder written as "~" when it is a
 * whole leading folder name, even if home ends in a slash.
 */
#include "core/documents/window_title.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct TitleCase
{
    const char *caption;
    const char *fileName;
    const char *home;
    const char *title;
};

// The home folder is shortened only as a whole folder name: /home/ann2 is not under /home/ann.
const TitleCase kTitles[] = {
    {"NewFile", "", "/home/ann", "NewFile — Korvane"},
    {"*NewFile", "", "/home/ann", "*NewFile — Korvane"},
    {"page.html", "/home/ann/site/page.html", "/home/ann", "page.html — ~/site — Korvane"},
    {"*page.html", "/home/ann/site/page.html", "/home/ann", "*page.html — ~/site — Korvane"},
    {"a.css", "/home/ann/a.css", "/home/ann/", "a.css — ~ — Korvane"},
    {"a.css", "/home/ann2/a.css", "/home/ann", "a.css — /home/ann2 — Korvane"},
    {"b.js", "/srv/www/b.js", "/home/ann", "b.js — /srv/www — Korvane"},
    {"c.php", "/c.php", "/", "c.php — / — Korvane"},
    {"d.html", "/var/./www/../d.html", "", "d.html — /var — Korvane"},
};

} // namespace

TEST(WindowTitle, NamesTheDocumentItsFolderAndTheProgram)
{
    for (const TitleCase &c : kTitles) {
        // Each case is checked on its own, and a failure names the file and home that produced it.
        EXPECT_EQ(windowTitleFor(QString::fromUtf8(c.caption), QString::fromUtf8(c.fileName),
                                 QString::fromUtf8(c.home)),
                  QString::fromUtf8(c.title))
            << c.fileName << " under " << c.home;
    }
}
