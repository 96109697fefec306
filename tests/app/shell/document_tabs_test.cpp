// The documents' owner on its own: an editor, the tab strip and the histories, no main window.
#include "app/document_tabs.h"
#include "app/error_reporter.h"
#include "platform/scripted_prompts.h"
#include "platform/source_editor.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// Builds a DocumentTabs by hand around a bare QWidget. Members are constructed in declaration
// order, so messages and prompts exist before errors and all of them before docs; editor is
// parented to window, which deletes it after docs is gone.
class DocumentTabsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        docs.createFirst();
        window.show();
    }

    QWidget window;
    SourceEditor *editor = new SourceEditor(&window);
    Messages messages;
    ScriptedPrompts prompts;
    ErrorReporter errors{prompts, messages};
    DocumentTabs docs{editor, &window, messages, prompts, errors};
};

TEST_F(DocumentTabsTest, TypedKeysReachTheShownDocumentsHistory)
{
    testing_support::typeText(editor, "ab");
    // Each typed key is its own history step, so "ab" leaves position 2 and one undo removes only
    // the b.
    EXPECT_EQ(docs.current().history.position(), 2);
    EXPECT_TRUE(docs.current().modified);
    EXPECT_EQ(docs.caption(0), "*NovySubor");

    docs.Undo(true);
    EXPECT_EQ(editor->bytes(), "a");
    docs.Redo();
    EXPECT_EQ(editor->bytes(), "ab");
    EXPECT_EQ(docs.current().history.position(), 2);
}

TEST_F(DocumentTabsTest, AnAmpersandInAFileNameIsShownAsItStands)
{
    const QString name = QStringLiteral("page #1 & co.html");
    docs.setCaption(0, name);
    testing_support::typeText(editor, "a");
    EXPECT_EQ(docs.caption(0), "*" + name);
    docs.markSaved(0);
    EXPECT_EQ(docs.caption(0), name);
    // What the strip shows, as a screen reader is told it: no letter taken as a shortcut.
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(docs.tabBar());
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->childCount(), 1);
    EXPECT_EQ(strip->child(0)->text(QAccessible::Name), name);
}

TEST_F(DocumentTabsTest, TellsWhenAChangedStateFlips)
{
    QSignalSpy flips(&docs, &DocumentTabs::modifiedChanged);
    testing_support::typeText(editor, "abc");
    docs.NewDocument();
    testing_support::typeText(editor, "x");
    docs.markSaved(0);
    docs.markSaved(0); // already saved: no flip
    docs.selectTab(0);
    docs.Undo(true); // undo marks the saved document changed again

    // Traced: typing in document 0 gives {0, true}; typing in the new document 1 gives {1, true};
    // the first markSaved(0) gives {0, false} and the second nothing; undo back in document 0
    // gives {0, true}.
    const QList<QList<QVariant>> expected = {{0, true}, {1, true}, {0, false}, {0, true}};
    EXPECT_EQ(QList<QList<QVariant>>(flips.begin(), flips.end()), expected);
}

TEST_F(DocumentTabsTest, SwitchingShowsEachDocumentWithItsCaret)
{
    QSignalSpy shown(&docs, &DocumentTabs::documentShown);
    editor->insertAtCursor("first\nline");
    docs.NewDocument();
    editor->insertAtCursor("second");
    editor->setCaret({1, 3});
    // Stores the caret just set, which GoToLastDocument must later restore as {1, 3}.
    docs.recordCaret();

    docs.GoToFirstDocument();
    EXPECT_EQ(editor->bytes(), "first\nline");
    EXPECT_EQ(editor->caret(), (TextPosition{2, 5}));
    EXPECT_EQ(docs.text(1), "second");
    docs.GoToLastDocument();
    EXPECT_EQ(editor->caret(), (TextPosition{1, 3}));
    EXPECT_EQ(docs.current().history.position(), 1);

    // One signal per switch: NewDocument shows 1, GoToFirstDocument 0, GoToLastDocument 1.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0).at(0).toInt(), 1);
    EXPECT_EQ(shown.at(1).at(0).toInt(), 0);
    EXPECT_EQ(shown.at(2).at(0).toInt(), 1);
}

// A file's text is its first state: nothing to undo, and a reload counts only once checked.
TEST_F(DocumentTabsTest, OpenedAndReloadedTextsAreStatesOfTheirOwn)
{
    docs.current().fileName = "a.html";
    docs.showOpenedText("one");
    docs.markSaved(0);
    EXPECT_EQ(docs.current().history.position(), 1);
    docs.Undo(true);
    EXPECT_EQ(editor->bytes(), "one");

    docs.showReloadedText("two");
    EXPECT_EQ(docs.text(0), "two");
    // The reload replaces the text but stays at position 1 until KodChange records it as an edit
    // at position 2.
    EXPECT_EQ(docs.current().history.position(), 1);
    docs.KodChange(ChangeReason::Edit);
    EXPECT_EQ(docs.current().history.position(), 2);
    docs.Undo(true);
    EXPECT_EQ(editor->bytes(), "one");
}

} // namespace
