/*
 * Checks how a locale name picks the interface language file, and which environment variable
 * decides that name.
 */
#include "core/l10n/interface_language.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace korvane;

TEST(DesktopLanguage, SlovakLocalesPickTheBuiltInLanguageEveryOtherEnglish)
{
    const struct
    {
        const char *locale;
        const char *file;
    } cases[] = {
        {"sk", "slovencina.kvl"},
        {"sk_SK.UTF-8", "slovencina.kvl"},
        {"sk_SK@euro", "slovencina.kvl"},
        {"sk.ISO-8859-2", "slovencina.kvl"},
        {"skr_IN", "english.kvl"},
        {"cs_CZ.UTF-8", "english.kvl"},
        {"C.UTF-8", "english.kvl"},
        {"POSIX", "english.kvl"},
        {"", "english.kvl"},
        {"en_SK.UTF-8", "english.kvl"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(languageFileForLocale(QString::fromUtf8(c.locale)), QString::fromUtf8(c.file))
            << c.locale;
    }
}

// LC_ALL decides over LC_MESSAGES, which decides over LANG; an empty one does not count.
TEST(DesktopLanguage, TheMessagesLocaleIsReadInTheOrderOfTheSystem)
{
    const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // The three variables are saved and restored when the test ends, because qputenv changes the
    // environment of the whole process.
    QList<QByteArray> saved;
    for (const char *n : names) {
        saved.append(qgetenv(n));
    }
    const auto restore = qScopeGuard([&] {
        for (int i = 0; i < 3; ++i) {
            qputenv(names[i], saved[i]);
        }
    });
    const struct
    {
        const char *all, *messages, *lang, *file;
    } cases[] = {
        {"", "", "sk_SK.UTF-8", "slovencina.kvl"},
        {"", "en_GB.UTF-8", "sk_SK.UTF-8", "english.kvl"},
        {"", "sk_SK.UTF-8", "en_GB.UTF-8", "slovencina.kvl"},
        {"C", "sk_SK.UTF-8", "sk_SK.UTF-8", "english.kvl"},
        {"", "", "", "english.kvl"},
    };
    for (const auto &c : cases) {
        // An empty string leaves the variable set but empty, which the order rule treats as not
        // set.
        qputenv("LC_ALL", c.all);
        qputenv("LC_MESSAGES", c.messages);
        qputenv("LANG", c.lang);
        EXPECT_EQ(desktopLanguageFile(), QString::fromUtf8(c.file))
            << c.all << c.messages << c.lang;
    }
}
