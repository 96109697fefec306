/*
 * Tests the HTML page against the fixture's tag files. They cover how tags are listed and sorted,
 * how their element names reach the CSS page's new-selector box, and what a version switch resets.
 * They also cover inserting a tag with its ticked attributes at the caret or around a plain,
 * backward, multi-line or column selection. Ticks must be written back into the version's tag file
 * and survive a restart, and missing, unreadable or unwritable files must be handled. Results are
 * read from the editor's lines and from the host's counters: edits for undo steps, errors for
 * reports and reportedCarets for caret notices.
 */
#include "markup_pages_fixture.h"

#include "panels/cut_row_tips.h"
#include "support/param_name.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// A tag whose element name is not ASCII, so it sorts after every ASCII tag.
const QString kCaj = QString::fromUtf8("<čaj></čaj>");

using HtmlPageTest = MarkupPages;

// The fixture file lists the tags unsorted; the page sorts them ignoring case. TABLE lands between
// p and x, and the classed p comes before the plain one because a blank sorts before '>'.
TEST_F(HtmlPageTest, ListsTheTagsCaseBlindAndPublishesTheirElementNames)
{
    EXPECT_EQ(
        texts(html->lbxHTMLTagy),
        QStringList({"<a></a>", "<br />", "<hr />", "<option></option>", "<p class=\"note\"></p>",
                     "<p></p>", "<TABLE></TABLE>", "<x></x>", kCaj}));
    // No tag is selected at start, so the attribute list below stays empty.
    EXPECT_TRUE(html->lbxHTMLTagy->selectedItems().isEmpty());
    EXPECT_EQ(html->cbxHTMLAtributy->count(), 0);
    // Two tags with one element name give two equal selectors, in the list's order.
    EXPECT_EQ(items(css->cmbCSSNovy), QStringList({"a", "br", "hr", "option", "p", "p", "TABLE",
                                                   "x", QString::fromUtf8("čaj")}));
    // The selector box is filled with names but its edit text starts empty.
    EXPECT_EQ(css->cmbCSSNovy->currentText(), "");
}

// The Strict file holds only em, so both the tag list and the selector box are rebuilt from it,
// and any typed text is dropped.
TEST_F(HtmlPageTest, AnotherVersionEmptiesTheSelectorBoxAndItsText)
{
    css->cmbCSSNovy->setEditText("typed");
    pickVersion(html->cmbHTMLVerzie, "XHTML 1.0 Strict");
    EXPECT_EQ(texts(html->lbxHTMLTagy), QStringList({"<em></em>"}));
    EXPECT_EQ(items(css->cmbCSSNovy), QStringList({"em"}));
    EXPECT_EQ(css->cmbCSSNovy->currentText(), "");
}

// One list to check and two versions whose files this test overwrites with long lists.
struct ListTopCase
{
    const char *name;
    bool styleFile; // the CSS page's property list, else the HTML page's tag list
    // Filled with rows named a100 to a299; the second version gets b100 to b299.
    const char *firstVersion;
    const char *secondVersion;
};

class AnotherVersionTest : public MarkupPages, public testing::WithParamInterface<ListTopCase>
{};

// The view would keep the old list's scroll position through the new list.
TEST_P(AnotherVersionTest, ShowsTheTopOfItsList)
{
    // Numbers from 100 to 299 all have three digits, so text order equals number order and a299 is
    // the last row.
    const ListTopCase &c = GetParam();
    const auto longFile = [&c](const char *prefix) {
        // A style file keeps its properties under one section; a tag file gets one section per
        // empty-element tag, shown as "<a123 />".
        QByteArray bytes = c.styleFile ? "[vlastnosti]\n" : "";
        for (int i = 100; i < 300; ++i) {
            const QByteArray name = prefix + QByteArray::number(i);
            bytes += c.styleFile ? name + ":=x\n" : "[<" + name + " />]\n";
        }
        return bytes;
    };
    writeWebFile(c.firstVersion, longFile("a"));
    writeWebFile(c.secondVersion, longFile("b"));
    QListWidget *list = c.styleFile ? css->lbxCSSVlastnosti : html->lbxHTMLTagy;
    QComboBox *versions = c.styleFile ? css->cmbCSSVerzie : html->cmbHTMLVerzie;
    // SetUp leaves the HTML page current, so the CSS page is brought up for its list to be the one
    // shown.
    if (c.styleFile) {
        host.panel->setCurrentWidget(css);
    }
    pickVersion(versions, c.secondVersion); // the first may be in force already
    // Switching away and back makes the list load from the "a" file.
    pickVersion(versions, c.firstVersion);
    // clickRow scrolls to the row before clicking it, so reaching the last row moves the scroll
    // bar off the top.
    clickRow(list, c.styleFile ? "a299:" : "<a299 />");
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    pickVersion(versions, c.secondVersion);
    // Lets queued layout and scroll updates run before the bar is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    // The bar at zero is not enough on its own: the first row must actually lie inside the
    // viewport.
    const QRect first = list->visualItemRect(list->item(0));
    EXPECT_TRUE(list->viewport()->rect().contains(first.topLeft()));
}

INSTANTIATE_TEST_SUITE_P(Lists, AnotherVersionTest,
                         testing::Values(ListTopCase{"tags", false, "HTML 5", "XHTML 1.0 Strict"},
                                         ListTopCase{"properties", true, "CSS 1", "CSS 2"}),
                         ParamName());

// With the a tag shown, Strict clears and disables the capitals box cbHTMLVelkePismena and empties
// the attributes, since its file has no a. Transitional enables the box again without ticking it.
TEST_F(HtmlPageTest, StrictTakesNoCapitalsAndTransitionalGivesTheSwitchBack)
{
    html->cbHTMLVelkePismena->setChecked(true);
    clickRow(html->lbxHTMLTagy, "<a></a>");
    pickVersion(html->cmbHTMLVerzie, "XHTML 1.0 Strict");
    EXPECT_FALSE(html->cbHTMLVelkePismena->isChecked());
    EXPECT_FALSE(html->cbHTMLVelkePismena->isEnabled());
    EXPECT_EQ(html->cbxHTMLAtributy->count(), 0);
    pickVersion(html->cmbHTMLVerzie, "XHTML 1.0 Transitional");
    EXPECT_FALSE(html->cbHTMLVelkePismena->isChecked());
    EXPECT_TRUE(html->cbHTMLVelkePismena->isEnabled());
    // Any other version keeps the tick as it is.
    html->cbHTMLVelkePismena->setChecked(true);
    pickVersion(html->cmbHTMLVerzie, "HTML 4.0 Transitional");
    EXPECT_TRUE(html->cbHTMLVelkePismena->isChecked());
}

// Index 3 picks XHTML 1.0 Strict, which overrides the stored capitals tick. Index 4 picks HTML 5,
// which keeps the tick. Storing into classic values proves the page writes both fields back.
TEST_F(HtmlPageTest, SettingsChooseTheVersionAndTheCapitals)
{
    SettingsModel settings;
    settings.cmbHTMLVerzie = 3;
    settings.cbHTMLVelkePismena = true;
    host.panel->loadSettings(settings);
    EXPECT_EQ(html->cmbHTMLVerzie->currentText(), "XHTML 1.0 Strict");
    EXPECT_EQ(texts(html->lbxHTMLTagy), QStringList({"<em></em>"}));
    EXPECT_FALSE(html->cbHTMLVelkePismena->isChecked());
    settings.cmbHTMLVerzie = 4;
    settings.cbHTMLVelkePismena = true;
    host.panel->loadSettings(settings);
    SettingsModel stored = classicVersions();
    host.panel->storeSettings(stored);
    EXPECT_EQ(stored.cmbHTMLVerzie, 4);
    EXPECT_TRUE(stored.cbHTMLVelkePismena);
    EXPECT_EQ(html->cmbHTMLVerzie->currentText(), "HTML 5");
}

// Settings loaded at start; the name labels the instance.
struct StartCase
{
    const char *name;
    SettingsModel settings;
};

class MarkupFirstStart : public MarkupPages, public testing::WithParamInterface<StartCase>
{};

// No stored versions, or stored ones the lists lack: both pages show the newest version and what
// its file lists, never an empty list.
TEST_P(MarkupFirstStart, ShowsTheNewestVersionsWithTheirLists)
{
    // The newest versions' files; the tag list sorts "<img>" before "<main></main>".
    writeWebFile("HTML 5", "[<main></main>]\n[<img>]\nsrc\xC3\xB7=\xC3\x97\n");
    writeWebFile("CSS 3", "[pseudo]\n:has(*)=\n[vlastnosti]\ngap:=*px\n");
    host.panel->loadSettings(GetParam().settings);
    EXPECT_EQ(html->cmbHTMLVerzie->currentText(), "HTML 5");
    EXPECT_EQ(texts(html->lbxHTMLTagy), QStringList({"<img>", "<main></main>"}));
    EXPECT_TRUE(html->cbHTMLVelkePismena->isEnabled());
    EXPECT_EQ(items(css->cmbCSSNovy), QStringList({"img", "main"}));
    EXPECT_EQ(css->cmbCSSVerzie->currentText(), "CSS 3");
    EXPECT_EQ(items(css->cmbCSSPseudo), QStringList({":has(*)"}));
    EXPECT_EQ(texts(css->lbxCSSVlastnosti), QStringList({"gap:"}));
    // No report, so the newest version's files load after the stored indexes are set aside.
    EXPECT_EQ(host.errors, 0);
    SettingsModel stored = classicVersions(); // the values the pages must overwrite
    host.panel->storeSettings(stored);
    // 4 and 2 are the positions of HTML 5 and CSS 3 in their version lists.
    EXPECT_EQ(stored.cmbHTMLVerzie, 4);
    EXPECT_EQ(stored.cmbCSSVerzie, 2);
}

// Default settings stand for a first start; 9 and -1 lie outside both version lists.
INSTANTIATE_TEST_SUITE_P(Settings, MarkupFirstStart,
                         testing::Values(StartCase{"firstStart", SettingsModel{}},
                                         StartCase{"unknownVersions",
                                                   [] {
                                                       SettingsModel m;
                                                       m.cmbHTMLVerzie = 9;
                                                       m.cmbCSSVerzie = -1;
                                                       return m;
                                                   }()}),
                         ParamName());

// One tag insertion: the row to click, the attribute rows to tick, the capitals box, the expected
// single line and the caret's column on it.
struct InsertCase
{
    const char *name;
    QString tag;
    QStringList tick; // attributes ticked by the user, besides those ticked in advance
    bool capitals;
    QString line;
    // Columns start at 1 and count characters. "<option>" has eight, so the caret between the tags
    // sits at 9.
    int caretColumn;
};

class InsertTagTest : public MarkupPages, public testing::WithParamInterface<InsertCase>
{};

TEST_P(InsertTagTest, InsertsTheTagWithItsTickedAttributes)
{
    const InsertCase &c = GetParam();
    html->cbHTMLVelkePismena->setChecked(c.capitals);
    clickRow(html->lbxHTMLTagy, c.tag);
    for (const QString &attribute : c.tick) {
        clickTick(html->cbxHTMLAtributy, attribute);
    }
    // Emptied so the last notice must come from this insertion.
    host.reportedCarets.clear();
    QTest::mouseClick(html->btnVlozitTagAtr, Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({c.line}));
    EXPECT_EQ(editor->caret(), (TextPosition{1, c.caretColumn}));
    ASSERT_FALSE(host.reportedCarets.isEmpty());
    EXPECT_EQ(host.reportedCarets.last(), (TextPosition{1, c.caretColumn}));
    EXPECT_EQ(host.edits.size(), 1) << "one insertion, one undo step";
    EXPECT_EQ(host.errors, 0);
}

// Caret columns follow the opening tag's length plus one. For "<a href=\"\">": 2 + 1 + 5 + 2 + 1 =
// 11, giving 12. For "<čAJ ýš=\"\">", 11 characters give 12, because č, ý and š each count once.
// Attributes go in with a leading blank just before "/>", which yields the two blanks in "<hr
// noshade/>". Capitals raise ASCII letters only, and a tag written in capitals in the file goes in
// as lower case when the box is off.
INSTANTIATE_TEST_SUITE_P(
    Tags, InsertTagTest,
    testing::Values(
        InsertCase{"pairCaretBetween", "<option></option>", {}, false, "<option></option>", 9},
        InsertCase{"tickedAttribute",
                   "<option></option>",
                   {"selected"},
                   false,
                   "<option selected></option>",
                   18},
        InsertCase{"emptyElementWithAttribute", "<hr />", {"noshade"}, false, "<hr  noshade/>", 15},
        InsertCase{"emptyElement", "<hr />", {}, false, "<hr />", 7},
        // href is ticked in advance; the caret goes before the closing tag, not into the quotes.
        InsertCase{"valueSuffix", "<a></a>", {}, false, "<a href=\"\"></a>", 12},
        InsertCase{"twoAttributesInListOrder",
                   "<a></a>",
                   {"title=\"\""},
                   false,
                   "<a href=\"\" title=\"\"></a>",
                   21},
        InsertCase{
            "capitals", "<option></option>", {"selected"}, true, "<OPTION SELECTED></OPTION>", 18},
        InsertCase{"capitalsLeaveDiacritics",
                   QString::fromUtf8("<čaj></čaj>"),
                   {QString::fromUtf8("ýš=\"\"")},
                   true,
                   QString::fromUtf8("<čAJ ýš=\"\"></čAJ>"),
                   12},
        InsertCase{"fileInCapitalsGoesInLowerCase",
                   "<TABLE></TABLE>",
                   {"BORDER=\"\""},
                   false,
                   "<table border=\"\"></table>",
                   18}),
    ParamName());

// Positions are line and column, both from 1.
struct SelectionCase
{
    const char *name;
    QString tag;
    TextPosition anchor;
    TextPosition caret;
    QStringList lines;
    // What is selected afterwards, anchor and caret; equal for a caret without a selection.
    TextPosition anchorAfter;
    TextPosition caretAfter;
};

class InsertTagOverSelectionTest :
    public MarkupPages,
    public testing::WithParamInterface<SelectionCase>
{};

// A tag with a closing partner goes around the selected text, which stays selected between the
// two tags; an empty element replaces it. Either way one edit, one undo step.
TEST_P(InsertTagOverSelectionTest, WrapsWithAPairAndReplacesWithAnEmptyElement)
{
    const SelectionCase &c = GetParam();
    // In "one two three", "two" spans columns 5 to 7, so a selection from column 5 to column 8
    // covers it.
    editor->insertAtCursor("one two three\nfour five");
    // Only the tag insertion should count as an edit.
    host.edits.clear();
    editor->setSelectionRange(c.anchor, c.caret);
    clickRow(html->lbxHTMLTagy, c.tag);
    QTest::mouseClick(html->btnVlozitTagAtr, Qt::LeftButton);
    EXPECT_EQ(lines(), c.lines);
    EXPECT_EQ(editor->selectionAnchor(), c.anchorAfter);
    EXPECT_EQ(editor->caret(), c.caretAfter);
    EXPECT_EQ(host.edits.size(), 1) << "one edit, one undo step";
    EXPECT_EQ(host.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, InsertTagOverSelectionTest,
    testing::Values(SelectionCase{"pairWraps",
                                  "<p></p>",
                                  {1, 5},
                                  {1, 8},
                                  {"one <p>two</p> three", "four five"},
                                  {1, 8},
                                  {1, 11}},
                    SelectionCase{"backwardsSelectionKeepsItsDirection",
                                  "<p></p>",
                                  {1, 8},
                                  {1, 5},
                                  {"one <p>two</p> three", "four five"},
                                  {1, 11},
                                  {1, 8}},
                    // href is ticked in advance: the attributes stay in the opening tag.
                    SelectionCase{"pairWithAttributes",
                                  "<a></a>",
                                  {1, 1},
                                  {1, 4},
                                  {"<a href=\"\">one</a> two three", "four five"},
                                  {1, 12},
                                  {1, 15}},
                    SelectionCase{"overLines",
                                  "<p class=\"note\"></p>",
                                  {1, 9},
                                  {2, 5},
                                  {"one two <p class=\"note\">three", "four</p> five"},
                                  {1, 25},
                                  {2, 5}},
                    SelectionCase{"emptyElementReplaces",
                                  "<br />",
                                  {1, 5},
                                  {1, 8},
                                  {"one <br /> three", "four five"},
                                  {1, 11},
                                  {1, 11}}),
    ParamName());

TEST_F(HtmlPageTest, EachPieceOfAColumnSelectionIsWrappedOnItsLine)
{
    editor->insertAtCursor("ab cd\nef gh\nx");
    host.edits.clear();
    editor->setColumnSelection({1, 4}, {3, 6});
    clickRow(html->lbxHTMLTagy, "<p></p>");
    QTest::mouseClick(html->btnVlozitTagAtr, Qt::LeftButton);
    // The short last line holds nothing of the column: it gets no tags.
    EXPECT_EQ(lines(), QStringList({"ab <p>cd</p>", "ef <p>gh</p>", "x"}));
    // Each piece stays selected; the main one is the last that held text.
    EXPECT_TRUE(editor->hasColumnSelection());
    EXPECT_EQ(editor->selectionAnchor(), (TextPosition{2, 7}));
    EXPECT_EQ(editor->caret(), (TextPosition{2, 9}));
    EXPECT_EQ(host.edits.size(), 1) << "one edit, one undo step";
}

// The first click shows a's attributes with href ticked in advance. The double-click inserts using
// those ticks plus title, with the caret before the closing tag.
TEST_F(HtmlPageTest, DoubleClickInsertsWithTheTicksOfTheListShown)
{
    clickRow(html->lbxHTMLTagy, "<a></a>");
    clickTick(html->cbxHTMLAtributy, "title=\"\"");
    doubleClickRow(html->lbxHTMLTagy, "<a></a>");
    EXPECT_EQ(lines(), QStringList({"<a href=\"\" title=\"\"></a>"}));
    EXPECT_EQ(editor->caret(), (TextPosition{1, 21}));
}

// Clearing the tag selection keeps a's attributes shown, so only the ticked href goes in, with its
// leading blank.
TEST_F(HtmlPageTest, WithoutATagOnlyTheTickedAttributesGoIn)
{
    clickRow(html->lbxHTMLTagy, "<a></a>");
    html->lbxHTMLTagy->clearSelection();
    QTest::mouseClick(html->btnVlozitTagAtr, Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({" href=\"\""}));
    // Unticking href leaves nothing ticked, so the emptied editor keeps its single empty line.
    clickTick(html->cbxHTMLAtributy, "href=\"\"");
    editor->loadBytes("");
    QTest::mouseClick(html->btnVlozitTagAtr, Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({""}));
}

// Arrow keys move the tag selection without changing the attributes shown; they still belong to a.
// Space on the tag list shows hr's attributes.
TEST_F(HtmlPageTest, OnlyAClickOrSpaceShowsTheAttributesAndEnterInserts)
{
    clickRow(html->lbxHTMLTagy, "<a></a>");
    html->lbxHTMLTagy->setFocus();
    QTest::keyClick(html->lbxHTMLTagy, Qt::Key_Down);
    EXPECT_EQ(html->lbxHTMLTagy->selectedItems().front()->text(), "<br />");
    EXPECT_EQ(texts(html->cbxHTMLAtributy), QStringList({"href=\"\"", "title=\"\""}));
    QTest::keyClick(html->lbxHTMLTagy, Qt::Key_Down);
    QTest::keyClick(html->lbxHTMLTagy, Qt::Key_Space);
    EXPECT_EQ(texts(html->cbxHTMLAtributy), QStringList({"noshade"}));
    // Moves the current row onto noshade, the list's only row, so Space then ticks it.
    QTest::keyClick(html->cbxHTMLAtributy, Qt::Key_Down);
    html->cbxHTMLAtributy->setFocus();
    QTest::keyClick(html->cbxHTMLAtributy, Qt::Key_Space);
    EXPECT_EQ(ticked(html->cbxHTMLAtributy), QStringList({"noshade"}));
    html->lbxHTMLTagy->setFocus();
    // Enter on the tag list inserts hr with the ticked attribute.
    QTest::keyClick(html->lbxHTMLTagy, Qt::Key_Return);
    EXPECT_EQ(lines(), QStringList({"<hr  noshade/>"}));
}

// A tick is written into the version's tag file at once, under the tag's section.
TEST_F(HtmlPageTest, TicksAreRememberedInTheFileAndOutliveTheProgram)
{
    clickRow(html->lbxHTMLTagy, "<option></option>");
    clickTick(html->cbxHTMLAtributy, "selected");
    EXPECT_TRUE(webFile("XHTML 1.0 Transitional").contains("selected=\xC3\x97\n"));
    // Unticking keeps the attribute in the file and in the list.
    clickTick(html->cbxHTMLAtributy, "value=\"\"");
    clickTick(html->cbxHTMLAtributy, "value=\"\"");
    EXPECT_TRUE(webFile("XHTML 1.0 Transitional").contains("value\xC3\xB7=\n"));
    // Keys marked as taking a value are listed with an empty value suffix, in the file's order.
    EXPECT_EQ(texts(html->cbxHTMLAtributy), QStringList({"value=\"\"", "selected"}));
    // Comments and the other tags are written back as they were.
    EXPECT_TRUE(webFile("XHTML 1.0 Transitional").startsWith("; tags for the tests\n[<a></a>]\n"));

    // Another tag, and back: ticked again.
    clickRow(html->lbxHTMLTagy, "<a></a>");
    // Coming back reads the ticks again rather than keeping a stale list.
    clickRow(html->lbxHTMLTagy, "<option></option>");
    EXPECT_EQ(ticked(html->cbxHTMLAtributy), QStringList({"selected"}));

    // A program started afterwards on the same folder.
    PageHost restarted{kMarkupRows};
    // The restarted host has a folder of its own, so the web folder is created and the written
    // file copied into it.
    QDir(restarted.folder.path()).mkpath("web");
    ASSERT_TRUE(QFile::copy(webPath("XHTML 1.0 Transitional"),
                            restarted.folder.filePath("web/XHTML 1.0 Transitional.kvw")));
    // Classic settings pick XHTML 1.0 Transitional, so the copied file is the one read.
    restarted.panel->loadSettings(classicVersions());
    auto *again = restarted.panel->page<HtmlPage>();
    clickRow(again->lbxHTMLTagy, "<option></option>");
    EXPECT_EQ(ticked(again->cbxHTMLAtributy), QStringList({"selected"}));
}

TEST_F(HtmlPageTest, ATickIsRememberedUnderTheKeyTheFileHas)
{
    // The listed form holds the value suffix twice; turning back only its first would name a
    // key the file does not have.
    clickRow(html->lbxHTMLTagy, "<x></x>");
    // Listed with the value suffix twice, matching the two marks on the key in the file.
    clickTick(html->cbxHTMLAtributy, "x=\"\"=\"\"");
    const QByteArray file = webFile("XHTML 1.0 Transitional");
    // The key must be written back with the same marks it had, now ticked; the check after it
    // rules out a form with only one suffix turned back.
    EXPECT_TRUE(file.endsWith("[<x></x>]\nx\xC3\xB7\xC3\xB7=\xC3\x97\n")) << file.toStdString();
    EXPECT_FALSE(file.contains("x\xC3\xB7=\"\""));
}

// The arrow key moves the selection to the classed p, but the option's attributes stay shown, so
// the tick belongs to option.
TEST_F(HtmlPageTest, TicksGoToTheTagShownNotTheOneTheKeysMovedTo)
{
    clickRow(html->lbxHTMLTagy, "<option></option>");
    html->lbxHTMLTagy->setFocus();
    QTest::keyClick(html->lbxHTMLTagy, Qt::Key_Down);
    clickTick(html->cbxHTMLAtributy, "selected");
    const QByteArray file = webFile("XHTML 1.0 Transitional");
    EXPECT_TRUE(file.contains("[<option></option>]\nvalue\xC3\xB7=\nselected=\xC3\x97\n"));
    EXPECT_FALSE(file.contains("[<p class=\"note\"></p>]\nselected"));
}

TEST_F(HtmlPageTest, AFailedWriteIsReportedAndTheTickKept)
{
    clickRow(html->lbxHTMLTagy, "<option></option>");
    // A folder where the file should be: no rename can put a file over it.
    ASSERT_TRUE(QFile::remove(webPath("XHTML 1.0 Transitional")));
    ASSERT_TRUE(QDir().mkpath(webPath("XHTML 1.0 Transitional")));
    clickTick(html->cbxHTMLAtributy, "selected");
    // One report for the failed write; the tick stays in memory across a tag switch.
    EXPECT_EQ(host.errors, 1);
    EXPECT_EQ(ticked(html->cbxHTMLAtributy), QStringList({"selected"}));
    clickRow(html->lbxHTMLTagy, "<a></a>");
    clickRow(html->lbxHTMLTagy, "<option></option>");
    EXPECT_EQ(ticked(html->cbxHTMLAtributy), QStringList({"selected"}));
}

// No file exists for HTML 4.0 Strict. That gives empty lists, an empty selector box and nothing
// inserted, without any report.
TEST_F(HtmlPageTest, AVersionWithoutFileListsNothingAndInsertsNothing)
{
    clickRow(html->lbxHTMLTagy, "<a></a>");
    pickVersion(html->cmbHTMLVerzie, "HTML 4.0 Strict");
    EXPECT_EQ(html->lbxHTMLTagy->count(), 0);
    EXPECT_EQ(html->cbxHTMLAtributy->count(), 0);
    EXPECT_EQ(css->cmbCSSNovy->count(), 0);
    QTest::mouseClick(html->btnVlozitTagAtr, Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({""}));
    EXPECT_EQ(host.errors, 0);
}

TEST_F(HtmlPageTest, AnUnreadableTagFileIsReportedAndListsNothing)
{
    // A folder at the file's path makes it unreadable, which must be reported.
    QDir().mkpath(webPath("HTML 5"));
    clickRow(html->lbxHTMLTagy, "<a></a>");
    pickVersion(html->cmbHTMLVerzie, "HTML 5");
    EXPECT_EQ(host.errors, 1);
    EXPECT_EQ(html->lbxHTMLTagy->count(), 0);
    EXPECT_EQ(html->cbxHTMLAtributy->count(), 0);
    EXPECT_EQ(css->cmbCSSNovy->count(), 0);
}

// A row too long for the list gets a tip with its whole text, kept on one line and with its quotes
// escaped. A short row like id gets no tip text.
TEST_F(HtmlPageTest, ALongAttributeShowsItsWholeTextWhereTheRowIsCut)
{
    writeWebFile("HTML 5",
                 "[<div></div>]\naria-describedby-and-a-good-deal-more\xC3\xB7=\nid\xC3\xB7=\n");
    pickVersion(html->cmbHTMLVerzie, "HTML 5");
    clickRow(html->lbxHTMLTagy, "<div></div>");
    QListWidget *list = html->cbxHTMLAtributy;
    EXPECT_EQ(
        CutRowTips::tipText(list, list->model()->index(0, 0)),
        "<p style=\"white-space:pre\">aria-describedby-and-a-good-deal-more=&quot;&quot;</p>");
    EXPECT_EQ(CutRowTips::tipText(list, list->model()->index(1, 0)), "");
}

} // namespace
