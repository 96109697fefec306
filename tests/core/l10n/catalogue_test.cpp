/*
 * Checks the static tables of messages, menus and interface elements: their sizes, which keys may
 * repeat, and that each element entry has English and built-in text and a target no other entry
 * sets. It also checks the window order of element entries, and the lookups elementEntriesFor and
 * windowName built on these tables.
 */
#include "core/l10n/element_catalogue.h"
#include "core/l10n/menu_catalogue.h"
#include "core/l10n/messages.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

using namespace korvane;

namespace {

// Counts how often each key appears in any table whose entries expose a key member.
template<class Table>
std::map<std::string_view, int> keyCounts(const Table &table)
{
    std::map<std::string_view, int> counts;
    for (const auto &e : table) {
        ++counts[e.key];
    }
    return counts;
}

TEST(Catalogue, TablesAreCompleteAndKeysRepeatOnlyWhereShared)
{
    // messageTable has exactly one entry for each message id, MessageCount in all.
    EXPECT_EQ(messageTable().size(), std::size_t(MessageCount));
    EXPECT_EQ(menuCatalogue().size(), 94u);
    EXPECT_EQ(elementCatalogue().size(), 225u);

    for (const auto &[key, count] : keyCounts(messageTable())) {
        EXPECT_EQ(count, 1) << key;
    }
    for (const auto &[key, count] : keyCounts(menuCatalogue())) {
        EXPECT_EQ(count, 1) << key;
    }

    // These keys are used by more than one element entry, each with its number of uses; every
    // other element key must appear once.
    const std::map<std::string_view, int> shared{
        {"OtvoritSubor", 2}, {"Nastavenia", 2}, {"Cislo", 4},        {"Poznamka", 5},
        {"Farby", 2},        {"Filter", 4},     {"Pismo", 4},        {"FarbaPisma", 4},
        {"FarbaPozadia", 4}, {"Symbol", 3},     {"KlucoveSlovo", 2}, {"Retazec", 2},
        {"Tucne", 4},        {"Kurziva", 4},    {"Podciarknute", 4}, {"Preskrtnute", 4}};
    for (const auto &[key, count] : keyCounts(elementCatalogue())) {
        const auto it = shared.find(key);
        EXPECT_EQ(count, it == shared.end() ? 1 : it->second) << key;
    }
}

TEST(Catalogue, EveryEntryHasTextsAndItsOwnTarget)
{
    // A target is identified by window, component, text kind and index. The second member of
    // insert's result tells whether the tuple was new.
    std::set<std::tuple<ElementWindow, std::string_view, ElementTextKind, int>> targets;
    for (const ElementEntry &e : elementCatalogue()) {
        EXPECT_FALSE(e.english.empty()) << e.key;
        EXPECT_FALSE(e.builtIn.empty()) << e.key;
        const ElementTarget &t = e.target;
        EXPECT_TRUE(targets.insert({t.window, t.component, t.kind, t.index}).second)
            << "two entries set the same text of " << t.component;
    }
    for (const MenuEntry &e : menuCatalogue()) {
        // Every menu key begins with "mn" or "pm".
        EXPECT_TRUE(e.key.starts_with("mn") || e.key.starts_with("pm")) << e.key;
    }
}

TEST(Catalogue, EntriesAreInWindowOrder)
{
    // The main window first, then the templates, insert and settings dialogs, never mixed.
    ElementWindow last = ElementWindow::Main;
    for (const ElementEntry &e : elementCatalogue()) {
        // The window value never decreases down the table, so each window's entries form one block
        // in the enum's order.
        EXPECT_GE(int(e.target.window), int(last)) << e.key;
        last = e.target.window;
    }
    EXPECT_EQ(elementCatalogue().front().key, "NovySubor");
    EXPECT_EQ(elementCatalogue().back().key, "MedzeryAkoTabulator");
}

TEST(Catalogue, SharedKeysKeepTheirOwnEnglishDefaults)
{
    // OtvoritSubor serves both entries but with different English defaults, so a shared key does
    // not force one default text.
    const auto openFile = elementEntriesFor("tbtOtvoritSubor");
    const auto pictureTitle = elementEntriesFor(ElementWindow::Insert, "dlgObrazok");
    ASSERT_EQ(openFile.size(), 1u);
    ASSERT_EQ(pictureTitle.size(), 2u);
    EXPECT_EQ(openFile[0]->key, "OtvoritSubor");
    EXPECT_EQ(openFile[0]->english, "Open File");
    EXPECT_EQ(pictureTitle[0]->key, "OtvoritSubor");
    EXPECT_EQ(pictureTitle[0]->target.kind, ElementTextKind::Title);
    EXPECT_EQ(pictureTitle[0]->english, "Open File...");
    EXPECT_EQ(pictureTitle[1]->target.kind, ElementTextKind::Filter);
}

struct FilledCase
{
    const char *component;
    const char *sameAs;
};

TEST(Catalogue, PagesWithoutTextsRepeatTheFirstPage)
{
    // The CSS, JavaScript and PHP pages repeat the texts of the HTML page (or of a key's first
    // appearance) for the keys they share with it.
    const FilledCase cases[] = {
        {"gpbFilterCSS", "gpbFilterHTML"},
        {"gpbPismoPHP", "gpbPismoHTML"},
        {"lblJavaScriptFarbaPisma", "lblHTMLFarbaPisma"},
        {"lblPHPFarbaPozadia", "lblHTMLFarbaPozadia"},
        {"lblCSSPoznamka", "lblHTMLPoznamka"},
        {"lblPHPSymbol", "lblHTMLSymbol"},
        {"lblJavaScriptCislo", "lsvZnaky"},
        {"lblPHPKlucoveSlovo", "lblJavaScriptKlucoveSlovo"},
        {"lblPHPRetazec", "lblJavaScriptRetazec"},
    };
    for (const FilledCase &c : cases) {
        const auto entry = elementEntriesFor(c.component);
        const auto first = elementEntriesFor(c.sameAs);
        ASSERT_EQ(entry.size(), 1u) << c.component;
        ASSERT_GE(first.size(), 1u) << c.sameAs;
        // Each page's entry must match the sameAs entry in key, English text and built-in text.
        EXPECT_EQ(entry[0]->key, first[0]->key) << c.component;
        EXPECT_EQ(entry[0]->english, first[0]->english) << c.component;
        EXPECT_EQ(entry[0]->builtIn, first[0]->builtIn) << c.component;
    }
}

TEST(Catalogue, LookupByComponentSpansWindowsUnlessOneIsNamed)
{
    // Without a window, the lookup returns the component's entries from every window, three for
    // btnZrusit; naming Settings narrows this to one.
    EXPECT_EQ(elementEntriesFor("btnZrusit").size(), 3u);
    const auto settingsCancel = elementEntriesFor(ElementWindow::Settings, "btnZrusit");
    ASSERT_EQ(settingsCancel.size(), 1u);
    EXPECT_EQ(settingsCancel[0]->key, "NastavZrusit");

    // One component can have several entries told apart by index; lsvZnaky has one entry for each
    // of its two columns.
    const auto chars = elementEntriesFor("lsvZnaky");
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0]->target.index, 0);
    EXPECT_EQ(chars[1]->target.index, 1);
    EXPECT_EQ(chars[1]->key, "Znak");

    // A component with no texts gives an empty list.
    EXPECT_TRUE(elementEntriesFor("tbsHTML").empty());
    EXPECT_EQ(windowName(ElementWindow::Settings), "fmNastav");
}

} // namespace
