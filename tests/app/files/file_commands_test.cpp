/*
 * Drives the file commands: open, save, save as, close, close all, reload, checks for changes on
 * disk, recent files and start-up arguments. FileCommands uses a DocumentsHost, which has
 * documents and an editor but no main window, and FileWindow uses a full Program window. Each test
 * writes fixture files, queues answers for boxes and file dialogs in program.prompts before
 * running the command that asks, and then checks the boxes shown, the dialogs asked for, the tab
 * captions, the modified flags and the bytes on disk. Parameterized suites put each answer and its
 * expected outcome in a small struct.
 */
#include "platform/source_editor.h"
#include "support/documents_host.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// The file commands of the files' owner, with the documents and an editor but no main window, as
// the program always had them: every file in the Windows form.
class FileCommands : public testing::Test
{
protected:
    // The form is chosen before any file is opened, so every save here writes CRLF line ends and a
    // final line end.
    void SetUp() override { program.chooseWindowsForm(); }

    // Writes the bytes under site/ and returns the full path. The name may include a subfolder, as
    // "deeper/same.css" does below.
    QString fixture(const QString &name, const QByteArray &bytes)
    {
        program.writeFile("site/" + name, bytes);
        return program.path("site/" + name);
    }

    DocumentsHost program;
    // Points at the host itself, so tests written as window->... read the same as in FileWindow.
    DocumentsHost *window = &program;
};

// What the whole window adds: its close box, its exit, its recent-files menu.
class FileWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        // The form is chosen before createAndShow, so the window starts with it.
        program.chooseWindowsForm();
        window = &program.createAndShow();
    }

    QString fixture(const QString &name, const QByteArray &bytes)
    {
        program.writeFile("site/" + name, bytes);
        return program.path("site/" + name);
    }

    Program program;
    TF *window = nullptr;
};

TEST_F(FileCommands, OpeningAFileAddsASavedTabBesideTheUntitledOne)
{
    // The fixture holds a tab, a CRLF and no final line end, to show how each one reaches the
    // editor.
    const QString path = fixture("page one.html", "<p>\ta</p>\r\n<br>");
    window->files().OpenDocument(path);

    ASSERT_EQ(window->documents().count(), 2);
    EXPECT_EQ(window->documents().currentIndex(), 1);
    EXPECT_EQ(window->documents().caption(1), "page one.html");
    const Document &d = window->documents().current();
    EXPECT_EQ(d.fileName, path);
    EXPECT_TRUE(d.hasFile);
    EXPECT_FALSE(d.modified);
    // Position 1 with the document not modified: the open counts as the starting point of the
    // history, not as an edit.
    EXPECT_EQ(d.history.position(), 1);
    // The tab is shown as eight spaces and the CRLF as a plain line feed. No line end is added
    // after "<br>".
    EXPECT_EQ(window->editor()->bytes(), "<p>        a</p>\n<br>");

    // At position 1 there is nothing to undo, so the text and the unmarked caption stay as they
    // were.
    window->documents().Undo(true);
    EXPECT_EQ(window->editor()->bytes(), "<p>        a</p>\n<br>");
    EXPECT_EQ(window->documents().caption(1), "page one.html");
}

TEST_F(FileCommands, SavingUnchangedKeepsTheBytesApartFromTabsAndLineEnds)
{
    // The UTF-8 file holds a tab, a single LF and a last line without a line end.
    const QString utf8 = fixture("a.html", "<p>\tčaj</p>\nlast");
    // This file is not valid UTF-8, so it is opened in a single-byte code page. Its lines already
    // end in CRLF, so its bytes must come back unchanged.
    const QString single = fixture("b.html", "\xE8"
                                             "aj\r\n\tx\r\n");
    window->files().OpenDocument(utf8);
    window->files().SaveDocument();
    // The tab is restored from the editor's spaces, the LF becomes CRLF, and "last" gains a final
    // CRLF.
    EXPECT_EQ(fileBytes(utf8), "<p>\tčaj</p>\r\nlast\r\n");
    window->files().OpenDocument(single);
    window->files().SaveDocument();
    EXPECT_EQ(fileBytes(single), "\xE8"
                                 "aj\r\n\tx\r\n");
}

// Every way of opening reaches a file already open as its tab, whatever the name it is given by.
TEST_F(FileCommands, AnOpenFileIsSelectedNotOpenedTwice)
{
    const QString path = fixture("same.css", "a {}");
    const QString other = fixture("other.css", "b {}");
    // The symbolic link gives a third name for the same file, alongside the plain path and the one
    // through "..".
    ASSERT_TRUE(QFile::link(path, program.path("site/link.css")));
    window->files().OpenDocument(path);
    // This edit makes same.css modified as "xa {}". A second open that reloaded the file would
    // lose it, and each check below would see that.
    window->InsertAtCursor("x"); // the edit must survive every attempt below
    window->files().OpenDocument(other);
    // Three tabs: the untitled document, same.css and other.css.
    ASSERT_EQ(window->documents().count(), 3);

    // Each way of opening is paired with a name, which is streamed into the failure messages.
    const std::vector<std::pair<const char *, std::function<void()>>> ways = {
        {"by name", [&] { window->files().OpenDocument(path); }},
        {"through ..",
         [&] { window->files().OpenDocument(program.path("site/../site/same.css")); }},
        {"through a link", [&] { window->files().OpenDocument(program.path("site/link.css")); }},
        {"recent files", [&] { window->files().OpenRecent(1); }},
        {"the open dialog",
         [&] {
             program.prompts.openAnswers.enqueue(QStringList{path});
             window->files().OpenWithDialog();
         }},
        {"a drop", [&] { window->files().OpenDropped({path}); }},
    };
    for (const auto &[way, open] : ways) {
        // Starting from other.css on each pass means that landing on tab 1 can only be the work of
        // the way under test.
        window->documents().selectTab(2);
        open();
        EXPECT_EQ(window->documents().count(), 3) << way;
        EXPECT_EQ(window->documents().currentIndex(), 1) << way;
        EXPECT_EQ(window->editor()->bytes(), "xa {}") << way;
        EXPECT_TRUE(window->documents().current().modified) << way;
    }
    // A file of the same name elsewhere is another file.
    const QString elsewhere = fixture("deeper/same.css", "c {}");
    // The same file name in another folder is a different file, so a fourth tab opens.
    window->files().OpenDocument(elsewhere);
    EXPECT_EQ(window->documents().count(), 4);
}

TEST_F(FileCommands, UnreadableFileIsReportedAndOpensNoTab)
{
    // A folder with an .html name exists on disk but cannot be read as a file.
    QDir().mkpath(program.path("site/folder.html"));
    window->guarded([this] { window->files().OpenDocument(program.path("site/folder.html")); });
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    // The report starts with the message text, followed by "\r" and further detail.
    EXPECT_TRUE(program.prompts.boxes().first().text.startsWith(
        window->messages().text(Msg::NemoznoOtvoritSubor) + "\r"));
    EXPECT_EQ(window->documents().count(), 1);
    // A failed open leaves no entry in the recent list, so its menu stays disabled.
    EXPECT_FALSE(window->files().recent().menuEnabled());
}

TEST_F(FileCommands, FailedSaveLeavesTheOldFileAndTheDocumentAsTheyWere)
{
    const QString path = fixture("keep.html", "old\r\n");
    window->files().OpenDocument(path);
    // The edit makes the document modified before the save that will fail.
    window->InsertAtCursor("new ");
    // Replace the file by a folder: the new text cannot be renamed over it.
    QFile::remove(path);
    QDir().mkpath(path);
    // A file inside keeps the folder non-empty, and the check at the end shows that the save
    // leaves it untouched.
    program.writeFile("site/keep.html/inside", "x");

    // The folder is a change on disk: overwriting it is asked first, and then it fails.
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    window->guarded([&] { window->files().SaveDocument(); });

    ASSERT_EQ(program.prompts.boxes().size(), 2);
    const QString text = program.prompts.boxes().last().text;
    EXPECT_TRUE(text.startsWith(window->messages().text(Msg::VstupnoVystupnaChyba)))
        << text.toStdString();
    // After the failed save the document is still modified, and its caption keeps the "*".
    EXPECT_TRUE(window->documents().current().modified);
    EXPECT_EQ(window->documents().caption(1), "*keep.html");
    EXPECT_EQ(fileBytes(path + "/inside"), "x");
}

// A save under a new name that fails must not count as a save: with a full recent list even the
// trimming of the list would lose an entry.
TEST(SaveFailure, NewDocumentThatCannotBeWrittenChangesNothing)
{
    // Builds eight entries of the form "[/p/1]\r\n = \r\n", joined by "\r\n". The test's own
    // comment calls this a full recent list.
    QByteArray recent;
    for (int i = 1; i <= 8; ++i) {
        recent +=
            (i > 1 ? "\r\n" : "") + QByteArray("[/p/") + QByteArray::number(i) + "]\r\n = \r\n";
    }
    // The folder is shared with the host so that settings/recent.ini is in place before the host
    // is constructed.
    const auto folder = std::make_shared<QTemporaryDir>();
    ASSERT_TRUE(QDir(folder->path()).mkpath("settings"));
    QFile list(folder->filePath("settings/recent.ini"));
    // Both the open and a complete write are checked before the test relies on the file.
    ASSERT_TRUE(list.open(QIODevice::WriteOnly) && list.write(recent) == recent.size());
    list.close();
    DocumentsHost program(folder);
    DocumentsHost &window = program;
    window.InsertAtCursor("draft");
    // The save dialog answers with a file in a folder that does not exist, so the write fails.
    program.prompts.saveAnswers.enqueue(program.path("missing/out.html"));

    window.guarded([&] { window.files().SaveDocument(); });

    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_TRUE(program.prompts.boxes().first().text.startsWith(
        window.messages().text(Msg::VstupnoVystupnaChyba)));
    const Document &d = window.documents().current();
    EXPECT_EQ(d.fileName, "");
    EXPECT_FALSE(d.hasFile);
    EXPECT_TRUE(d.modified);
    EXPECT_EQ(window.documents().caption(0), "*NewFile");
    // Neither the recent file nor the first menu entry changes, and no folder is created for the
    // failed path.
    EXPECT_EQ(fileBytes(program.path("settings/recent.ini")), recent);
    EXPECT_EQ(window.files().recent().menuItem(1).caption, "/p/1");
    EXPECT_FALSE(QFileInfo::exists(program.path("missing")));
}

TEST_F(FileCommands, SaveAsWritesTheNewNameAndCancelChangesNothing)
{
    window->InsertAtCursor("<b>\n        x</b>");
    // nullopt stands for a cancelled save dialog: the document stays untitled and modified.
    program.prompts.saveAnswers.enqueue(std::nullopt);
    window->guarded([&] { window->files().SaveDocument(); });
    EXPECT_EQ(window->documents().caption(0), "*NewFile");
    EXPECT_FALSE(window->documents().current().hasFile);

    program.prompts.saveAnswers.enqueue(program.path("out.html"));
    window->guarded([&] { window->files().SaveDocument(); });
    // The eight spaces go back as a tab, and every line end is written as CRLF, including a final
    // one.
    EXPECT_EQ(fileBytes(program.path("out.html")), "<b>\r\n\tx</b>\r\n");
    EXPECT_EQ(window->documents().caption(0), "out.html");
    EXPECT_TRUE(window->documents().current().hasFile);
    // asked[0] is the cancelled dialog and asked[1] the one that was answered.
    const auto asked = program.prompts.asked;
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1].dialog.title, "Save File...");
    // The web's file types, then every file.
    EXPECT_TRUE(asked[1].dialog.filter.startsWith(
        "HTML Files (*.html;*.htm)|*.html;*.htm|CSS Files (*.css)|*.css|JavaScript"));
    EXPECT_TRUE(asked[1].dialog.filter.contains("|PHP ("));
    EXPECT_TRUE(asked[1].dialog.filter.endsWith("|All Files (*.*)|*.*"));
    // Unlike the open dialog, which proposes "html", the save dialog proposes no default suffix.
    EXPECT_TRUE(asked[1].dialog.defaultSuffix.isEmpty());
    // The name saved to becomes recent item 1 and is shown.
    EXPECT_EQ(window->files().recent().menuItem(1).caption, program.path("out.html"));
    EXPECT_TRUE(window->files().recent().menuItem(1).visible);
}

TEST_F(FileCommands, OpenDialogUsesItsTitleAndFilterAndOpensEveryChosenFile)
{
    const QString a = fixture("a.js", "var a;");
    const QString b = fixture("b.php", "<?php ?>");
    // Both chosen files open. b.php, opened last, ends at index 2.
    program.prompts.openAnswers.enqueue(QStringList{a, b});
    window->guarded([&] { window->files().OpenWithDialog(); });
    ASSERT_EQ(window->documents().count(), 3);
    EXPECT_EQ(window->documents().caption(2), "b.php");
    const auto dialog = program.prompts.asked.first().dialog;
    EXPECT_EQ(dialog.title, "Open File...");
    EXPECT_TRUE(dialog.filter.startsWith("All Files (*.*)|*.*|HTML Files"));
    EXPECT_TRUE(dialog.filter.contains("|CSS Files (*.css)|*.css|"));
    EXPECT_EQ(dialog.defaultSuffix, "html");
}

TEST_F(FileCommands, FileDialogsStartWhereTheUserWorks)
{
    // The first dialog of all starts in the home folder, even when it is cancelled.
    program.prompts.openAnswers.enqueue(std::nullopt);
    window->guarded([&] { window->files().OpenWithDialog(); });
    EXPECT_EQ(program.prompts.asked.last().dialog.folder, QDir::homePath());

    QDir().mkpath(program.path("site"));
    const QString page = program.path("site/page.html");
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    program.prompts.openAnswers.enqueue(QStringList{page});
    // Opening through the dialog is what makes site the folder of the last dialog.
    window->guarded([&] { window->files().OpenWithDialog(); });
    ASSERT_EQ(window->documents().count(), 2);

    // Save As starts in the document's folder with its name filled in.
    program.prompts.saveAnswers.enqueue(std::nullopt);
    window->guarded([&] { window->files().SaveDocumentAs(); });
    EXPECT_EQ(program.prompts.asked.last().dialog.folder, program.path("site"));
    EXPECT_EQ(program.prompts.asked.last().dialog.fileName, "page.html");

    // An untitled document's dialogs start in the folder of the last file dialog.
    window->documents().GoToFirstDocument();
    program.prompts.saveAnswers.enqueue(std::nullopt);
    window->guarded([&] { window->files().SaveDocumentAs(); });
    EXPECT_EQ(program.prompts.asked.last().dialog.folder, program.path("site"));
    EXPECT_TRUE(program.prompts.asked.last().dialog.fileName.isEmpty());
}

// One answer to the save question and its expected result: whether the file was written and
// whether the tab was closed.
struct AskCase
{
    const char *name;
    BoxResult answer;
    bool saved;
    bool closed;
};

class AskSaveCurrentTest : public FileCommands, public testing::WithParamInterface<AskCase>
{};

TEST_P(AskSaveCurrentTest, ClosingAModifiedDocumentAsksOnce)
{
    const AskCase &c = GetParam();
    const QString path = fixture("x.html", "x");
    window->files().OpenDocument(path);
    // The insert goes in front of the file's "x", so a saved file reads "yx\r\n".
    window->InsertAtCursor("y");
    program.prompts.boxAnswers.enqueue(c.answer);

    window->guarded([&] { window->files().CloseDocument(); });

    ASSERT_EQ(program.prompts.boxes().size(), 1);
    const MessageBoxSpec box = program.prompts.boxes().first();
    EXPECT_EQ(box.caption, "Confirmation");
    // The question names the file by its path with native separators.
    EXPECT_EQ(box.text, "Do you want to save the file?\n\n" + QDir::toNativeSeparators(path));
    EXPECT_EQ(box.kind, BoxKind::Plain);
    // Three buttons, matching the Yes, No and Cancel answers; Closed stands for a box dismissed
    // without one.
    EXPECT_EQ(box.buttons.size(), 3);
    EXPECT_EQ(fileBytes(path), c.saved ? QByteArray("yx\r\n") : QByteArray("x"));
    // A closed tab leaves only the untitled document. A kept tab leaves two.
    EXPECT_EQ(window->documents().count(), c.closed ? 1 : 2);
}

// Yes saves and closes, and No closes without saving. Cancel and a closed box both keep the
// document and the file as they were.
INSTANTIATE_TEST_SUITE_P(Answers, AskSaveCurrentTest,
                         testing::Values(AskCase{"yes", BoxResult::Yes, true, true},
                                         AskCase{"no", BoxResult::No, false, true},
                                         AskCase{"cancel", BoxResult::Cancel, false, false},
                                         AskCase{"closedBox", BoxResult::Closed, false, false}),
                         ParamName());

TEST_F(FileWindow, ClosingTheWindowAsksForEveryModifiedDocumentUntilNoToAll)
{
    // Three untitled documents, each with text, so each of them is modified.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            window->documents().NewDocument();
        }
        window->InsertAtCursor("text");
    }
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    program.prompts.boxAnswers.enqueue(BoxResult::NoToAll);
    // After No on the first document, NoToAll on the second ends the questions: the third is never
    // asked about, and the window closes.
    EXPECT_TRUE(window->close());
    ASSERT_EQ(program.prompts.boxes().size(), 2);
    // Each question names its document; the untitled ones by their caption, without the mark.
    EXPECT_EQ(program.prompts.boxes().first().text, "Do you want to save the file(s)?\n\nNewFile");
    EXPECT_EQ(program.prompts.boxes().first().buttons.last().caption, " No to all ");
}

TEST_F(FileWindow, CancelKeepsTheWindowOpenAndExitDoesNotEnd)
{
    window->InsertAtCursor("text");
    // The second Cancel is for the exit command below. The first keeps the window open.
    program.prompts.boxAnswers.enqueue(BoxResult::Cancel);
    program.prompts.boxAnswers.enqueue(BoxResult::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    window->action("mnKoniec")->trigger();
    // No event loop end was requested, so the exit command did not quit.
    EXPECT_EQ(program.eventLoopEnds, 0);
}

TEST_F(FileCommands, CloseAllWithNoToAllLeavesOneFreshDocument)
{
    const QString path = fixture("kept.html", "kept");
    window->files().OpenDocument(path);
    window->InsertAtCursor("changed ");
    window->documents().NewDocument();
    window->InsertAtCursor("draft");
    // A single NoToAll covers both modified documents.
    program.prompts.boxAnswers.enqueue(BoxResult::NoToAll);

    window->guarded([&] { window->files().CloseAllDocuments(); });

    EXPECT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(window->documents().count(), 1);
    EXPECT_EQ(window->documents().caption(0), "NewFile");
    EXPECT_EQ(window->editor()->bytes(), "");
    // The kept file still holds its old bytes, which shows that NoToAll saved nothing.
    EXPECT_EQ(fileBytes(path), "kept");
}

// The questions over all documents. The window holds the untitled document and a.html, b.html
// and c.html, c current; `modified` marks which of the three files are edited ("m").
struct ManyCase
{
    const char *name;
    bool closeAll; // CloseAllDocuments, else AskSaveAll
    // Three characters, one for each of a, b and c: 'm' marks an edited file and any other
    // character an unedited one.
    const char *modified;
    // Queued in order, one answer for each question expected.
    QList<BoxResult> answers;
    // How many boxes the command must show.
    qsizetype asked;
    SaveAnswer answer;    // AskSaveAll only
    QStringList captions; // the tabs afterwards
    // The caption of the selected tab afterwards.
    QString current;
    QString saved; // the files written, by their first letters
};

class SeveralDocuments : public FileCommands, public testing::WithParamInterface<ManyCase>
{};

TEST_P(SeveralDocuments, AskInOrderAndKeepTheRightSelection)
{
    const ManyCase &c = GetParam();
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        // 'a' + i gives a.html, b.html and c.html. Each is edited right after it opens, while it
        // is still the current tab.
        const QString name = QString(QLatin1Char('a' + i)) + ".html";
        paths.append(fixture(name, "x"));
        window->files().OpenDocument(paths.last());
        if (c.modified[i] == 'm') {
            window->InsertAtCursor("edit ");
        }
    }
    // All answers are queued before the command runs, since it asks them one after another.
    program.prompts.boxAnswers.append(c.answers);

    if (c.closeAll) {
        window->guarded([&] { window->files().CloseAllDocuments(); });
    } else {
        EXPECT_EQ(window->files().AskSaveAll(), c.answer);
    }

    ASSERT_EQ(program.prompts.boxes().size(), c.asked);
    // The questions come for the edited files in tab order, each naming its file.
    QStringList edited;
    for (int i = 0; i < 3; ++i) {
        if (c.modified[i] == 'm') {
            edited.append(QDir::toNativeSeparators(paths[i]));
        }
    }
    // Box i must name the i-th edited file. value() returns an empty string when there are fewer
    // edited files than boxes.
    for (qsizetype i = 0; i < c.asked; ++i) {
        EXPECT_TRUE(program.prompts.boxes()[i].text.endsWith("\n\n" + edited.value(i)))
            << program.prompts.boxes()[i].text.toStdString();
    }
    QStringList captions;
    for (int i = 0; i < window->documents().count(); ++i) {
        captions.append(window->documents().caption(i));
    }
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(window->documents().caption(window->documents().currentIndex()), c.current);
    QString saved;
    for (int i = 0; i < 3; ++i) {
        // Any bytes other than the fixture's "x" show that the file was written.
        if (fileBytes(paths[i]) != "x") {
            saved += QLatin1Char('a' + i);
        }
    }
    EXPECT_EQ(saved, c.saved);
}

using R = BoxResult;
const SaveAnswer kGoOn = SaveAnswer::Continue;
const SaveAnswer kStop = SaveAnswer::Stop;

// Worked case closeAllNoThenCancel: close all walks the tabs in order. It closes the unmodified
// untitled document, answers No for a.html and closes it, then stops at Cancel on b.html, so
// "*b.html" and "c.html" remain with b selected. In askAllCancelAtSecond, Yes saves a.html (its
// "*" goes), Cancel returns Stop before c.html is asked about, and b.html stays selected.
INSTANTIATE_TEST_SUITE_P(Questions, SeveralDocuments,
                         testing::Values(ManyCase{"closeAllNoToAllFirst",
                                                  true,
                                                  "mmm",
                                                  {R::NoToAll},
                                                  1,
                                                  kGoOn,
                                                  {"NewFile"},
                                                  "NewFile",
                                                  ""},
                                         ManyCase{"closeAllNoThenCancel",
                                                  true,
                                                  "mm-",
                                                  {R::No, R::Cancel},
                                                  2,
                                                  kGoOn,
                                                  {"*b.html", "c.html"},
                                                  "*b.html",
                                                  ""},
                                         ManyCase{"closeAllClosedBoxStops",
                                                  true,
                                                  "-m-",
                                                  {R::Closed},
                                                  1,
                                                  kGoOn,
                                                  {"*b.html", "c.html"},
                                                  "*b.html",
                                                  ""},
                                         ManyCase{"closeAllYesSavesEach",
                                                  true,
                                                  "m-m",
                                                  {R::Yes, R::Yes},
                                                  2,
                                                  kGoOn,
                                                  {"NewFile"},
                                                  "NewFile",
                                                  "ac"},
                                         ManyCase{"askAllNothingModified",
                                                  false,
                                                  "---",
                                                  {},
                                                  0,
                                                  kGoOn,
                                                  {"NewFile", "a.html", "b.html", "c.html"},
                                                  "c.html",
                                                  ""},
                                         ManyCase{"askAllNoToAllStopsAsking",
                                                  false,
                                                  "mmm",
                                                  {R::No, R::NoToAll},
                                                  2,
                                                  kGoOn,
                                                  {"NewFile", "*a.html", "*b.html", "*c.html"},
                                                  "*b.html",
                                                  ""},
                                         ManyCase{"askAllCancelAtSecond",
                                                  false,
                                                  "mmm",
                                                  {R::Yes, R::Cancel},
                                                  2,
                                                  kStop,
                                                  {"NewFile", "a.html", "*b.html", "*c.html"},
                                                  "*b.html",
                                                  "a"},
                                         ManyCase{"askAllClosedBoxIsStop",
                                                  false,
                                                  "m--",
                                                  {R::Closed},
                                                  1,
                                                  kStop,
                                                  {"NewFile", "*a.html", "b.html", "c.html"},
                                                  "*a.html",
                                                  ""},
                                         ManyCase{"askAllYesAndNo",
                                                  false,
                                                  "m-m",
                                                  {R::Yes, R::No},
                                                  2,
                                                  kGoOn,
                                                  {"NewFile", "a.html", "b.html", "*c.html"},
                                                  "*c.html",
                                                  "a"}),
                         ParamName());

// Yes to the save question, then Cancel in the save dialog, keeps the document: the same answer
// as Cancel in the question, for closing one document, closing all and closing the window.
struct CancelledSaveCase
{
    const char *name;
    // The name of the action to trigger, or an empty string for the window's close box.
    const char *command; // empty: the window's close box
};

class CancelledSaveAfterYes :
    public FileWindow,
    public testing::WithParamInterface<CancelledSaveCase>
{};

TEST_P(CancelledSaveAfterYes, KeepsTheDocumentAndItsText)
{
    window->InsertAtCursor("draft");
    // The document is untitled, so Yes leads to the save dialog, which is cancelled here.
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    program.prompts.saveAnswers.enqueue(std::nullopt);

    // A non-empty command string triggers that action. The empty one closes the window directly.
    if (*GetParam().command) {
        window->action(GetParam().command)->trigger();
    } else {
        EXPECT_FALSE(window->close());
    }

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(program.eventLoopEnds, 0);
    ASSERT_EQ(window->documents().count(), 1);
    EXPECT_EQ(window->editor()->bytes(), "draft");
    EXPECT_TRUE(window->documents().current().modified);
    // An empty queue shows that the save dialog really was asked for.
    EXPECT_TRUE(program.prompts.saveAnswers.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, CancelledSaveAfterYes,
                         testing::Values(CancelledSaveCase{"close", "mnZatvorit"},
                                         CancelledSaveCase{"closeAll", "mnZatvoritVsetky"},
                                         CancelledSaveCase{"exit", "mnKoniec"},
                                         CancelledSaveCase{"closeBox", ""}),
                         ParamName());

// Characters a Windows-1250 file cannot hold are asked about before the file is written.
struct CodePageCase
{
    const char *name;
    BoxResult answer;
    QByteArray file; // the file afterwards
    bool modified;   // the document afterwards
};

class CodePageQuestion : public FileCommands, public testing::WithParamInterface<CodePageCase>
{};

TEST_P(CodePageQuestion, AsksBeforeReplacingCharacters)
{
    const CodePageCase &c = GetParam();
    // This file is not valid UTF-8, so it opens in the single-byte code page that the question
    // below is about.
    const QString path = fixture("cp.html", "\xE8"
                                            "aj\r\n");
    window->files().OpenDocument(path);
    // Only the characters that the box below names, ñ and →, are outside the code page. The € is
    // written later as a byte of its own.
    window->InsertAtCursor(QStringLiteral("ñ→€"));
    program.prompts.boxAnswers.enqueue(c.answer);

    window->guarded([&] { window->files().SaveDocument(); });

    ASSERT_EQ(program.prompts.boxes().size(), 1);
    // The box names only the characters the code page lacks, in their order of appearance.
    EXPECT_EQ(program.prompts.boxes().first().text,
              QStringLiteral("The code page of this file cannot hold these characters: ñ→. Yes "
                             "saves the file as UTF-8, No saves it with these characters replaced "
                             "by \"?\", Cancel does not save it."));
    EXPECT_EQ(fileBytes(path), c.file);
    EXPECT_EQ(window->documents().current().modified, c.modified);

    // Text the code page holds is written without a question.
    program.prompts.boxAnswers.clear();
    window->files().OpenDocument(fixture("plain.html", "\xE8"
                                                       "aj"));
    window->InsertAtCursor(QStringLiteral("€"));
    window->guarded([&] { window->files().SaveDocument(); });
    EXPECT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(fileBytes(program.path("site/plain.html")), QByteArray("\x80\xE8"
                                                                     "aj\r\n"));
}

// Yes writes the whole text as UTF-8. No writes "?" for each missing character and keeps the code
// page. Cancel and a closed box write nothing and leave the document modified.
INSTANTIATE_TEST_SUITE_P(Answers, CodePageQuestion,
                         testing::Values(CodePageCase{"yesSavesUtf8", BoxResult::Yes, "ñ→€čaj\r\n",
                                                      false},
                                         CodePageCase{"noReplaces", BoxResult::No,
                                                      "??\x80\xE8"
                                                      "aj\r\n",
                                                      false},
                                         CodePageCase{"cancelWritesNothing", BoxResult::Cancel,
                                                      "\xE8"
                                                      "aj\r\n",
                                                      true},
                                         CodePageCase{"closedBoxWritesNothing", BoxResult::Closed,
                                                      "\xE8"
                                                      "aj\r\n",
                                                      true}),
                         ParamName());

// A redo after a save that leads away from the saved text marks the document changed.
TEST_F(FileCommands, RedoAwayFromTheSavedTextMarksTheDocument)
{
    const QString path = fixture("z.html", "x");
    window->files().OpenDocument(path);
    window->InsertAtCursor("Z");
    // Undo returns the text to the opened "x", and the save then stores exactly that text.
    window->documents().Undo(true);
    window->guarded([&] { window->files().SaveDocument(); });
    EXPECT_FALSE(window->documents().current().modified);

    // Redo brings back "Zx", which differs from what was saved, so the "*" returns and closing
    // asks again.
    window->documents().Redo();
    EXPECT_EQ(window->editor()->bytes(), "Zx");
    EXPECT_TRUE(window->documents().current().modified);
    EXPECT_EQ(window->documents().caption(1), "*z.html");
    program.prompts.boxAnswers.enqueue(BoxResult::Cancel);
    window->guarded([&] { window->files().CloseDocument(); });
    EXPECT_EQ(program.prompts.boxes().size(), 1);
}

TEST_F(FileCommands, AFileHoldingNulCharactersOpensWithAWarning)
{
    // Three bytes with a NUL between two letters.
    const QString path = fixture("binary.dat", QByteArray("a\0b", 3));
    window->files().OpenDocument(path);
    ASSERT_EQ(window->documents().count(), 2);
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(program.prompts.boxes().first().kind, BoxKind::Warning);
    EXPECT_TRUE(program.prompts.boxes().first().text.startsWith("The file holds NUL characters"));
    // The warning ends with the file's path.
    EXPECT_TRUE(program.prompts.boxes().first().text.endsWith(path));

    window->files().OpenDocument(fixture("text.html", "text"));
    // A file without NUL opens without a box.
    EXPECT_EQ(program.prompts.boxes().size(), 1);
}

TEST_F(FileCommands, AFileWithLinesTooLongForTheEditorIsShownBrokenReadOnlyAndNeverWritten)
{
    // The 25000-byte line exceeds the 10000-byte limit that the warning names.
    const QByteArray file = "<p>short</p>\r\n" + QByteArray(25000, 'x') + "\r\n";
    const QString path = fixture("minified.html", file);
    window->files().OpenDocument(path);
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(program.prompts.boxes().first().kind, BoxKind::Warning);
    EXPECT_TRUE(program.prompts.boxes().first().text.startsWith(
        "The file has lines longer than 10000 bytes"));
    EXPECT_TRUE(program.prompts.boxes().first().text.endsWith(path));
    SourceEditor *editor = window->editor();
    // The long line is shown broken over several editor lines, so the count exceeds the file's two
    // lines.
    EXPECT_EQ(editor->lineCount(), 4);
    EXPECT_TRUE(editor->isReadOnly());
    const QByteArray shown = editor->bytes();

    // Neither keys nor commands change it.
    editor->setCaret({2, 1});
    // Typing, Return, an insert command and a paste are all refused, and the check below confirms
    // the bytes shown are unchanged.
    QTest::keyClicks(editor, "abc");
    QTest::keyClick(editor, Qt::Key_Return);
    window->InsertAtCursor("<b>");
    window->editor()->pasteFromClipboard();
    EXPECT_EQ(editor->bytes(), shown);
    EXPECT_FALSE(window->documents().current().modified);

    // The file keeps its own lines: no save writes it, and no file dialog is shown for one.
    EXPECT_FALSE(window->files().SaveDocument());
    EXPECT_FALSE(window->files().SaveDocumentAs());
    ASSERT_EQ(program.prompts.boxes().size(), 3);
    EXPECT_EQ(program.prompts.boxes().last().kind, BoxKind::Error);
    EXPECT_TRUE(program.prompts.boxes().last().text.startsWith("This document is shown with"));
    EXPECT_EQ(fileBytes(path), file);
    // A reload shows the same broken lines and leaves the document unmodified.
    window->files().ReloadDocument();
    EXPECT_EQ(editor->bytes(), shown);
    EXPECT_FALSE(window->documents().current().modified);

    // Only that document is read-only.
    window->documents().NewDocument();
    EXPECT_FALSE(editor->isReadOnly());
    QTest::keyClicks(editor, "ok");
    EXPECT_EQ(editor->bytes(), "ok");
    window->documents().tabBar()->setCurrentIndex(1);
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_EQ(editor->bytes(), shown);
    window->documents().tabBar()->setCurrentIndex(2);
    EXPECT_FALSE(editor->isReadOnly());
    EXPECT_EQ(editor->bytes(), "ok");
    // Closing the "ok" document leaves the long-line tab at index 1, which is still read-only.
    window->documents().CloseCurrentDocument();
    window->documents().tabBar()->setCurrentIndex(1);
    EXPECT_TRUE(editor->isReadOnly());
    window->files().CloseDocument();
    EXPECT_EQ(window->documents().count(), 1);
    EXPECT_EQ(program.prompts.boxes().size(), 3); // closing it asks nothing
}

TEST_F(FileCommands, AFileChangedOnDiskIsNotOverwrittenWithoutAsking)
{
    const QString path = fixture("x.html", "one");
    window->files().OpenDocument(path);
    window->InsertAtCursor("mine ");
    // Another writer replaces the file behind the edited document.
    program.writeFile("site/x.html", "theirs");

    // No keeps the other program's bytes and leaves the document modified.
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    window->guarded([&] { window->files().SaveDocument(); });
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_TRUE(program.prompts.boxes().first().text.startsWith(
        "Another program has changed this file on disk since it was opened or saved."));
    EXPECT_EQ(fileBytes(path), "theirs");
    EXPECT_TRUE(window->documents().current().modified);

    // Yes writes the document's text, "mine " before "one", over "theirs".
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    window->guarded([&] { window->files().SaveDocument(); });
    EXPECT_EQ(fileBytes(path), "mine one\r\n");
    EXPECT_FALSE(window->documents().current().modified);

    // Our own save is no change of another program's.
    window->InsertAtCursor("again ");
    window->guarded([&] { window->files().SaveDocument(); });
    // The count stays at 2: the save asks nothing, because only another program's change counts.
    EXPECT_EQ(program.prompts.boxes().size(), 2);
    EXPECT_EQ(fileBytes(path), "mine again one\r\n");
}

TEST_F(FileCommands, ComingBackAsksOnceAboutEachFileChangedOnDisk)
{
    const QString a = fixture("a.html", "one");
    const QString b = fixture("b.html", "two");
    window->files().OpenDocument(a);
    window->files().OpenDocument(b);
    // With nothing changed on disk, the check asks no question.
    window->files().CheckFilesChangedOnDisk();
    EXPECT_TRUE(program.prompts.boxes().isEmpty());

    program.writeFile("site/a.html", "changed");
    // Yes reloads a.html. The question first selects its tab, index 1.
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    window->files().CheckFilesChangedOnDisk();
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_TRUE(program.prompts.boxes().first().text.endsWith(a));
    EXPECT_EQ(window->documents().currentIndex(), 1);
    EXPECT_EQ(window->editor()->bytes(), "changed");

    program.writeFile("site/b.html", "their two");
    // No keeps the editor's "two" but still selects b.html's tab. The next check does not ask
    // again about the same change.
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    window->files().CheckFilesChangedOnDisk();
    ASSERT_EQ(program.prompts.boxes().size(), 2);
    EXPECT_EQ(window->documents().currentIndex(), 2);
    EXPECT_EQ(window->editor()->bytes(), "two");
    window->files().CheckFilesChangedOnDisk();
    EXPECT_EQ(program.prompts.boxes().size(), 2);
}

TEST_F(FileCommands, ReloadIsRecordedAtTheNextChangeCheck)
{
    const QString path = fixture("r.html", "one");
    window->files().OpenDocument(path);
    program.writeFile("site/r.html", "two");
    window->guarded([&] { window->files().ReloadDocument(); });
    EXPECT_EQ(window->editor()->bytes(), "two");
    EXPECT_FALSE(window->documents().current().modified);
    // The reload is recorded as a history step at the first change check. That makes position 2,
    // and an undo goes back to "one".
    window->documents().KodChange(ChangeReason::Edit);
    EXPECT_TRUE(window->documents().current().modified);
    EXPECT_EQ(window->documents().current().history.position(), 2);
    window->documents().Undo(true);
    EXPECT_EQ(window->editor()->bytes(), "one");
}

// Saving right after a reload writes what the editor shows, even before any change check ran,
// and in the encoding the file now has.
TEST_F(FileCommands, SaveAfterReloadWritesTheReloadedText)
{
    const QString path = fixture("r.html", "one\r\n");
    window->files().OpenDocument(path);
    window->files().OpenDocument(fixture("other.html", "other"));
    // Goes back to r.html, so the reload and the save act on it rather than on other.html.
    window->documents().GoToPreviousDocument();
    program.writeFile("site/r.html", "\xE8"
                                     "aj\r\n");
    window->guarded([&] { window->files().ReloadDocument(); });
    window->guarded([&] { window->files().SaveDocument(); });
    // The reloaded bytes, which are not UTF-8, are written back unchanged, so the save used the
    // encoding the reload found.
    EXPECT_EQ(fileBytes(path), QByteArray("\xE8"
                                          "aj\r\n"));
}

TEST_F(FileWindow, RecentFilesReopenFromTheMenu)
{
    const QString a = fixture("a.html", "A");
    const QString b = fixture("b.html", "B");
    window->files().OpenDocument(a);
    window->files().OpenDocument(b);
    EXPECT_TRUE(window->action("mnOtvoritNedavny")->isEnabled());
    // Recent items follow the order the files were opened: a.html first, b.html second.
    EXPECT_EQ(window->action("mnNedavnySubor1")->text(), a);
    EXPECT_EQ(window->action("mnNedavnySubor2")->text(), b);
    window->documents().selectTab(1);
    window->files().CloseDocument();
    // Closing a.html and reopening it from item 1 moves it behind b.html, which becomes item 1.
    window->action("mnNedavnySubor1")->trigger();
    EXPECT_EQ(window->documents().count(), 3);
    EXPECT_EQ(window->editor()->bytes(), "A");
    EXPECT_EQ(window->action("mnNedavnySubor1")->text(), b);
}

TEST(StartUp, FirstArgumentOpensBesideTheUntitledDocument)
{
    Program program;
    program.writeFile("site/start.html", "<html>");
    // The argument must be set before createAndShow, which opens it.
    program.arguments = {program.path("site/start.html")};
    TF &window = program.createAndShow();
    ASSERT_EQ(window.documents().count(), 2);
    EXPECT_EQ(window.documents().currentIndex(), 1);
    EXPECT_EQ(window.documents().caption(1), "start.html");
    EXPECT_EQ(window.editor()->bytes(), "<html>");

    // A name in a folder that does not exist cannot be written: nothing opens.
    Program missing;
    // A path in a folder that does not exist opens nothing, leaving only the untitled document.
    missing.arguments = {missing.path("nowhere/nothing.html")};
    EXPECT_EQ(missing.createAndShow().documents().count(), 1);
}

TEST(StartUp, RecentFilesSurviveARestartAndGarbageIsShownAsFarAsPossible)
{
    Program program;
    // A junk line, a duplicated "/a.html" and a 100000-character entry.
    program.writeFile("settings/recent.ini", "junk line\r\n[/a.html]\r\n[/a.html]\r\n[" +
                                                 QByteArray(100000, 'x') + "]\r\n");
    TF &window = program.createAndShow();
    EXPECT_TRUE(window.action("mnOtvoritNedavny")->isEnabled());
    EXPECT_EQ(window.action("mnNedavnySubor1")->text(), "/a.html");
    EXPECT_TRUE(window.action("mnNedavnySubor2")->isVisible());
    // The duplicate is listed once, so only two items are visible and the third stays hidden.
    EXPECT_FALSE(window.action("mnNedavnySubor3")->isVisible());
}

} // namespace
