/*
 * Tests the JS and PHP outline pages, which build trees from indented name files, one per version,
 * and insert a node's text into the editor. The fixture writes the PHP 4 and JavaScript 1.3 files
 * and then loads settings naming them. node() walks a path of texts down the tree. insertVia()
 * selects a node and then either clicks the insert button or double-clicks the row. Further tests
 * cover version switching, reports for missing or badly indented files, first start with no
 * settings, and every shipped data file.
 */
#include "core/settings/settings_model.h"
#include "core/webdata/web_data_versions.h"
#include "panels/outline_page.h"
#include "platform/source_editor.h"
#include "support/page_host.h"
#include "support/param_name.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Only the script and PHP pages are built.
constexpr ToolPageRow kRows[] = {
    {"tbsScripty", "JS", makeToolPage<ScriptPage>},
    {"tbsPHP", "PHP", makeToolPage<PhpPage>},
};

// Two groups of functions under "Functions", a constants group, and a name with trailing blanks.
constexpr char kPhp[] = "Functions\n"
                        " Array functions\n"
                        "  array_pop\n"
                        "  array_push\n"
                        " String functions\n"
                        "  strlen\n"
                        "Constants\n"
                        " Math\n"
                        "  M_PI\n"
                        " PHP_EOL  \n";
constexpr char kScript[] = "Objects\n"
                           " window\n"
                           "  alert()\n"
                           "Events\n"
                           " onclick\n";

// Creates the parent folders first; a failed open ends only this helper.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Settings stored by a program that started on the classic versions, which the files above are
// written for; a first start would show the newest instead.
SettingsModel classicVersions()
{
    // Indexes are looked up by name, so they follow the order webDataVersionNames gives.
    SettingsModel settings;
    settings.cmbScriptyVerzie =
        int(webDataVersionNames(WebDataKind::Script).indexOf(u"JavaScript 1.3"));
    settings.cmbPHPVerzie = int(webDataVersionNames(WebDataKind::Php).indexOf(u"PHP 4"));
    return settings;
}

QStringList itemTexts(const QComboBox *box)
{
    QStringList all;
    for (int i = 0; i < box->count(); ++i) {
        all << box->itemText(i);
    }
    return all;
}

class OutlinePageTest : public testing::Test
{
protected:
    // Files are written before the pages are fetched and the settings loaded; no report means both
    // loaded.
    void SetUp() override
    {
        writeFile(web("PHP 4"), kPhp);
        writeFile(web("JavaScript 1.3"), kScript);
        php = host.panel->page<PhpPage>();
        script = host.panel->page<ScriptPage>();
        ASSERT_TRUE(php && script);
        host.panel->loadSettings(classicVersions());
        ASSERT_EQ(host.errors, 0);
    }
    QString web(const QString &version) const
    {
        return webDataFilePath(host.folder.filePath(QStringLiteral("web")), version);
    }
    // The node reached by a path of texts from the top.
    QTreeWidgetItem *node(OutlinePage *page, const QStringList &path)
    {
        QTreeWidgetItem *found = nullptr;
        for (const QString &text : path) {
            // The first step searches the top level; each later step searches the children of the
            // node found so far.
            const int n = found ? found->childCount() : page->tree()->topLevelItemCount();
            QTreeWidgetItem *next = nullptr;
            for (int i = 0; i < n && !next; ++i) {
                QTreeWidgetItem *c = found ? found->child(i) : page->tree()->topLevelItem(i);
                next = c->text(0) == text ? c : nullptr;
            }
            // A missing step is reported with its text and leaves a null node.
            EXPECT_NE(next, nullptr) << text.toStdString();
            found = next;
        }
        return found;
    }
    // Expands the ancestors of the node, selects it and clicks the page's insert button.
    QString insertVia(OutlinePage *page, const QStringList &path, bool expand = true,
                      bool doubleClick = false)
    {
        // The editor is emptied so the returned text is only what this insertion put in.
        host.editor->loadBytes({});
        QTreeWidgetItem *n = node(page, path);
        // With expand false the ancestors stay as they are, collapsed after a load, which leaves
        // the node hidden.
        for (QTreeWidgetItem *p = n->parent(); p && expand; p = p->parent()) {
            p->setExpanded(true);
        }
        page->tree()->setCurrentItem(n);
        // A double-click needs the page shown and the row scrolled into view, with events
        // processed so the row has on-screen geometry.
        if (doubleClick) {
            host.panel->setCurrentWidget(page);
            page->tree()->scrollToItem(n);
            QCoreApplication::processEvents();
            const QRect r = page->tree()->visualItemRect(n);
            doubleClickAt(page->tree()->viewport(), r.center());
        } else {
            QTest::mouseClick(page->insertButton(), Qt::LeftButton);
        }
        return QString::fromUtf8(host.editor->bytes());
    }

    PageHost host{kRows};
    PhpPage *php = nullptr;
    ScriptPage *script = nullptr;
};

// Lists put the classic versions before the newest, and the stored ones are shown with their
// trees.
TEST_F(OutlinePageTest, VersionListsKeepTheClassicEntriesFirstAndShowTheStoredOne)
{
    EXPECT_EQ(itemTexts(script->versions()), (QStringList{"JavaScript 1.3", "JavaScript ES2023"}));
    EXPECT_EQ(itemTexts(php->versions()), (QStringList{"PHP 3", "PHP 4", "PHP 8"}));
    EXPECT_EQ(script->versions()->currentText(), "JavaScript 1.3");
    EXPECT_EQ(php->versions()->currentText(), "PHP 4");
    EXPECT_EQ(script->tree()->topLevelItem(0)->text(0), "Objects");
    EXPECT_EQ(php->tree()->topLevelItem(0)->text(0), "Functions");
}

// Both pages already show the newest version before any settings load, and empty settings leave
// them there. 1 and 2 are the newest positions in the two lists.
TEST(OutlineFirstStart, BothPagesShowTheNewestVersionWithItsNames)
{
    PageHost host(kRows);
    const auto web = [&host](const QString &version) {
        return webDataFilePath(host.folder.filePath(QStringLiteral("web")), version);
    };
    writeFile(web("JavaScript ES2023"), "Objects\n globalThis\n");
    writeFile(web("PHP 8"), "Classes\n Closure\n");
    auto *script = host.panel->page<ScriptPage>();
    auto *php = host.panel->page<PhpPage>();
    EXPECT_EQ(script->versions()->currentText(), "JavaScript ES2023");
    EXPECT_EQ(php->versions()->currentText(), "PHP 8");
    host.panel->loadSettings(SettingsModel{});
    EXPECT_EQ(host.errors, 0);
    EXPECT_EQ(script->versions()->currentText(), "JavaScript ES2023");
    EXPECT_EQ(php->versions()->currentText(), "PHP 8");
    ASSERT_EQ(script->tree()->topLevelItemCount(), 1);
    EXPECT_EQ(script->tree()->topLevelItem(0)->child(0)->text(0), "globalThis");
    ASSERT_EQ(php->tree()->topLevelItemCount(), 1);
    EXPECT_EQ(php->tree()->topLevelItem(0)->child(0)->text(0), "Closure");
    SettingsModel stored = classicVersions(); // the values the pages must overwrite
    host.panel->storeSettings(stored);
    EXPECT_EQ(stored.cmbScriptyVerzie, 1);
    EXPECT_EQ(stored.cmbPHPVerzie, 2);
}

// Nodes keep the file's order, not sorted order, and start collapsed with nothing selected.
TEST_F(OutlinePageTest, TreeIsUnsortedAndCollapsed)
{
    ASSERT_EQ(php->tree()->topLevelItemCount(), 2);
    EXPECT_EQ(php->tree()->topLevelItem(0)->text(0), "Functions");
    EXPECT_EQ(php->tree()->topLevelItem(1)->text(0), "Constants");
    EXPECT_EQ(node(php, {"Functions", "String functions"})
                  ->parent()
                  ->indexOfChild(node(php, {"Functions", "String functions"})),
              1);
    for (QTreeWidgetItem *n : {php->tree()->topLevelItem(0), php->tree()->topLevelItem(1)}) {
        EXPECT_FALSE(n->isExpanded());
    }
    EXPECT_EQ(php->tree()->selectedItems().size(), 0);
}

// One insertion: the page, the node's path, whether its ancestors are expanded, double-click or
// button, and the expected text.
struct InsertCase
{
    const char *name;
    bool phpPage;
    QStringList path;
    bool expand;
    bool doubleClick;
    QString inserted;
};

class OutlineInsertTest : public OutlinePageTest, public testing::WithParamInterface<InsertCase>
{};

TEST_P(OutlineInsertTest, InsertsWhatThePageAllows)
{
    const InsertCase &c = GetParam();
    // The cast gives both branches one pointer type, which the conditional operator needs.
    OutlinePage *page = c.phpPage ? static_cast<OutlinePage *>(php) : script;
    EXPECT_EQ(insertVia(page, c.path, c.expand, c.doubleClick), c.inserted);
    EXPECT_EQ(host.errors, 0);
}

// Top-level nodes and function groups insert nothing, by button or double-click. Names under them
// insert their text, and so does a group under Constants. Trailing blanks are kept. A node under a
// collapsed parent inserts nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutlineInsertTest,
    testing::Values(
        InsertCase{"PhpTopLevelNothing", true, {"Functions"}, true, false, ""},
        InsertCase{"ScriptTopLevelNothing", false, {"Objects"}, true, false, ""},
        InsertCase{"FunctionGroupNothing", true, {"Functions", "Array functions"}, true, false, ""},
        InsertCase{"FunctionGroupDoubleClickNothing",
                   true,
                   {"Functions", "Array functions"},
                   true,
                   true,
                   ""},
        InsertCase{"FunctionName",
                   true,
                   {"Functions", "Array functions", "array_push"},
                   true,
                   false,
                   "array_push"},
        InsertCase{"ConstantsGroupInserted", true, {"Constants", "Math"}, true, false, "Math"},
        InsertCase{
            "TrailingBlanksKept", true, {"Constants", "PHP_EOL  "}, true, false, "PHP_EOL  "},
        InsertCase{"HiddenNodeNothing",
                   true,
                   {"Functions", "Array functions", "array_pop"},
                   false,
                   false,
                   ""},
        InsertCase{"ScriptDepthOne", false, {"Events", "onclick"}, true, false, "onclick"},
        InsertCase{
            "ScriptDoubleClick", false, {"Objects", "window", "alert()"}, true, true, "alert()"},
        InsertCase{"PhpDoubleClick",
                   true,
                   {"Functions", "String functions", "strlen"},
                   true,
                   true,
                   "strlen"}),
    ParamName());

// With no node selected the editor keeps its text.
TEST_F(OutlinePageTest, NothingSelectedInsertsNothing)
{
    host.editor->loadBytes("x");
    php->tree()->clearSelection();
    QTest::mouseClick(php->insertButton(), Qt::LeftButton);
    EXPECT_EQ(host.editor->bytes(), "x");
}

// Bytes 2 up to 5 of "a OLD b" are "OLD", so the inserted "Math" replaces just that word.
TEST_F(OutlinePageTest, InsertReplacesTheSelection)
{
    host.editor->loadBytes("a OLD b");
    host.editor->selectBytes(2, 5);
    // The parent is expanded so the node counts as visible.
    node(php, {"Constants"})->setExpanded(true);
    php->tree()->setCurrentItem(node(php, {"Constants", "Math"}));
    QTest::mouseClick(php->insertButton(), Qt::LeftButton);
    EXPECT_EQ(host.editor->bytes(), "a Math b");
}

// Index 2 is PHP 8. Its tree replaces the expanded one and starts collapsed, and storing writes 2
// for PHP and 0, JavaScript 1.3, for the script page.
TEST_F(OutlinePageTest, ChangingTheVersionReloadsCollapsedAndStoresIt)
{
    writeFile(web("PHP 8"), "Classes\n Closure\n");
    node(php, {"Functions"})->setExpanded(true);
    php->versions()->setCurrentIndex(2);
    ASSERT_EQ(php->tree()->topLevelItemCount(), 1);
    EXPECT_EQ(php->tree()->topLevelItem(0)->text(0), "Classes");
    EXPECT_FALSE(php->tree()->topLevelItem(0)->isExpanded());
    SettingsModel stored;
    stored.cmbPHPVerzie = stored.cmbScriptyVerzie = -1; // neither a version nor a default
    host.panel->storeSettings(stored);
    EXPECT_EQ(stored.cmbPHPVerzie, 2);
    EXPECT_EQ(stored.cmbScriptyVerzie, 0);
}

// One report, and the tree keeps the PHP 4 nodes rather than emptying.
TEST_F(OutlinePageTest, MissingFileIsReportedAndTheTreeKeepsItsNodes)
{
    php->versions()->setCurrentIndex(0); // no "PHP 3" in the test folder
    EXPECT_EQ(host.errors, 1);
    EXPECT_EQ(php->tree()->topLevelItemCount(), 2);
    EXPECT_EQ(php->tree()->topLevelItem(0)->text(0), "Functions");
}

// Three blanks under a one-blank line go two levels deeper. The load stops there with a report, so
// " Other" after it is not added.
TEST_F(OutlinePageTest, LineTooDeepIsReportedAfterTheNodesBeforeIt)
{
    writeFile(web("PHP 8"), "Classes\n Closure\n   TooDeep\n Other\n");
    php->versions()->setCurrentIndex(2);
    EXPECT_EQ(host.errors, 1);
    ASSERT_EQ(php->tree()->topLevelItemCount(), 1);
    EXPECT_EQ(php->tree()->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(php->tree()->topLevelItem(0)->child(0)->text(0), "Closure");
}

// Loading the same settings again does not rebuild the tree, so the expanded node stays open.
TEST_F(OutlinePageTest, LoadingSettingsAgainKeepsTheTreeAsTheUserLeftIt)
{
    node(php, {"Functions"})->setExpanded(true);
    SettingsModel settings = classicVersions();
    host.panel->loadSettings(settings);
    EXPECT_TRUE(node(php, {"Functions"})->isExpanded());
    // An index the list lacks shows the newest version, never an empty tree.
    writeFile(web("PHP 8"), "Classes\n Closure\n");
    settings.cmbPHPVerzie = 9;
    host.panel->loadSettings(settings);
    EXPECT_EQ(php->versions()->currentText(), "PHP 8");
    ASSERT_EQ(php->tree()->topLevelItemCount(), 1);
    EXPECT_EQ(php->tree()->topLevelItem(0)->text(0), "Classes");
    // The script page keeps its version when only the PHP index is out of range.
    EXPECT_EQ(script->versions()->currentText(), "JavaScript 1.3");
    EXPECT_EQ(host.errors, 0);
}

// Every shipped data file in the source tree must load into at least one top-level node without a
// report.
TEST(ShippedOutlines, EveryVersionLoadsWithoutError)
{
    PageHost host(kRows);
    const QString web = QStringLiteral(KORVANE_SOURCE_DIR "/data/web");
    QDir().mkpath(host.folder.filePath("web"));
    for (const QString &name : QDir(web).entryList({"*.kvw"}, QDir::Files)) {
        QFile::copy(web + u'/' + name, host.folder.filePath("web/" + name));
    }
    for (OutlinePage *page : {static_cast<OutlinePage *>(host.panel->page<ScriptPage>()),
                              static_cast<OutlinePage *>(host.panel->page<PhpPage>())}) {
        for (int i = 0; i < page->versions()->count(); ++i) {
            page->versions()->setCurrentIndex(i);
            // Called directly because setting the index already shown sends no change signal.
            page->LoadVersion();
            EXPECT_GT(page->tree()->topLevelItemCount(), 0)
                << page->versions()->currentText().toStdString();
        }
    }
    EXPECT_EQ(host.errors, 0);
}

} // namespace
