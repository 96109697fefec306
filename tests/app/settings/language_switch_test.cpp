/*
 * Tests the language list of the settings dialog and what happens when the chosen language differs
 * from the one in use. That path runs through a restart question, an optional save question and a
 * relaunch through the program's launcher. Bilingual prepares a lang folder and adds helpers that
 * open the dialog, select a line, and read back the selection, the stored JazykProgramu and
 * whether a restart box was raised. Message-box answers are queued on prompts.boxAnswers before
 * the click that raises the boxes and are taken in order. launcher.started and eventLoopEnds
 * record what a restart did.
 */
#include "core/ini/ini_file.h"
#include "platform/source_editor.h"
#include "settings/tfm_nastav.h"
#include "support/named_child.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// A program whose lang folder holds English and Slovak, started in English.
struct Bilingual : Program
{
    // withEnglish=false leaves English, the language the program starts in, without a file.
    // ALanguageInUseWithoutItsFileNeverAsks depends on this.
    explicit Bilingual(bool withEnglish = true)
    {
        if (withEnglish) {
            // The English file carries only a menu caption and no [Jazyk] name, so the list shows
            // it by its file name.
            writeFile("lang/english.kvl", "[Menu]\r\nmnSubor=&File\r\n");
        }
        // Slovak is built in, so even an empty file lists under the name Slovenčina.
        writeFile("lang/slovencina.kvl", "");
        // A file with another extension must stay out of both lists.
        writeFile("lang/notes.txt", "not a language");
    }

    TfmNastav &dialog() { return *window->settingsDialog(); }
    // Selects the line of the language file `language`.
    void choose(const QString &language)
    {
        window->OpenSettingsDialog();
        // This relies on languageFiles following the order of the list's lines, so that the index
        // found here is the row to select.
        const int row = dialog().languageFiles().indexOf(language);
        ASSERT_GE(row, 0) << language.toStdString();
        child<QListWidget>(dialog(), "lbxJazyky").setCurrentRow(row);
    }
    QString selectedLanguage()
    {
        const QListWidgetItem *line = child<QListWidget>(dialog(), "lbxJazyky").currentItem();
        // Each line keeps its file name under Qt::UserRole while showing the language name. With
        // no current line, the result is an empty string.
        return line ? line->data(Qt::UserRole).toString() : QString();
    }
    QString storedLanguage() const
    {
        return IniFile(path("settings/settings.ini")).readString("Hlavne", "JazykProgramu");
    }
    bool askedRestart() const
    {
        for (const MessageBoxSpec &box : prompts.boxes()) {
            // A restart question is recognised by its caption alone, compared with the Restart
            // text of the language in use.
            if (box.caption == window->messages().text(Msg::Restart)) {
                return true;
            }
        }
        return false;
    }
};

TEST(LanguageSwitch, TheListShowsTheLanguagesByNameAndStoresTheirFiles)
{
    Bilingual program;
    // deutsch.kvl carries its own [Jazyk] name, so it lists as "Deutsch". The stored JazykProgramu
    // makes it the selected line.
    program.writeFile("lang/deutsch.kvl", "[Jazyk]\r\nNazov=Deutsch\r\nKod=de\r\n");
    program.writeFile("settings/settings.ini", "[Hlavne]\r\nJazykProgramu=deutsch.kvl\r\n");
    program.createAndShow();
    // The English file of this program folder has no name of its own: its file name stands in.
    EXPECT_EQ(program.dialog().languageNames(),
              QStringList({"Deutsch", "english.kvl", QStringLiteral("Slovenčina")}));
    // The file list lines up index by index with the name list above.
    EXPECT_EQ(program.dialog().languageFiles(),
              QStringList({"deutsch.kvl", "english.kvl", "slovencina.kvl"}));
    EXPECT_EQ(program.selectedLanguage(), "deutsch.kvl");

    program.choose("slovencina.kvl");
    // No declines the restart, yet OK still stores the new choice.
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    child<QPushButton>(program.dialog(), "btnOK").click();
    EXPECT_EQ(program.storedLanguage(), "slovencina.kvl");

    // A second Program has an empty lang folder.
    Program bare;
    bare.createAndShow();
    // The built-in language needs no file.
    EXPECT_EQ(bare.window->settingsDialog()->languageFiles(), QStringList({"slovencina.kvl"}));
    EXPECT_EQ(bare.window->settingsDialog()->languageNames(),
              QStringList({QStringLiteral("Slovenčina")}));
}

TEST(LanguageSwitch, TheShippedLanguagesAreListedAsEnglishAndSlovencina)
{
    Program program;
    for (const char *name : {"english.kvl", "slovencina.kvl"}) {
        // The shipped files are read from the source tree, so the names checked come from the real
        // language files.
        QFile shipped(QStringLiteral(KORVANE_SOURCE_DIR "/data/lang/") + QLatin1String(name));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        program.writeFile(QStringLiteral("lang/") + QLatin1String(name), shipped.readAll());
    }
    program.createAndShow();
    EXPECT_EQ(program.window->settingsDialog()->languageNames(),
              QStringList({"English", QStringLiteral("Slovenčina")}));
}

TEST(LanguageSwitch, TheLanguageInUseAsksNothing)
{
    Bilingual program;
    program.createAndShow();
    // English is already in use, so Apply has nothing new to restart for.
    program.choose("english.kvl");
    child<QPushButton>(program.dialog(), "btnPouzit").click();
    EXPECT_FALSE(program.askedRestart());
}

TEST(LanguageSwitch, NoKeepsTheChoiceAndApplyAsksAgain)
{
    Bilingual program;
    program.createAndShow();
    program.choose("slovencina.kvl");
    // The No answers this Apply. Closed waits for the second Apply further down, which asks the
    // same question again.
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    program.prompts.boxAnswers.enqueue(BoxResult::Closed);
    child<QPushButton>(program.dialog(), "btnPouzit").click();
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    const MessageBoxSpec box = program.prompts.boxes().first();
    EXPECT_EQ(box.text, program.window->messages().text(Msg::RestartTeraz));
    EXPECT_EQ(box.kind, BoxKind::Confirmation);
    ASSERT_EQ(box.buttons.size(), 2);
    EXPECT_EQ(box.buttons[0].result, BoxResult::Yes);
    EXPECT_EQ(box.buttons[1].result, BoxResult::No);
    // Answering No neither closes the dialog nor clears the selection.
    EXPECT_TRUE(program.dialog().isVisible());
    EXPECT_EQ(program.selectedLanguage(), "slovencina.kvl");
    EXPECT_EQ(program.storedLanguage(), "slovencina.kvl");

    child<QPushButton>(program.dialog(), "btnPouzit").click();
    EXPECT_EQ(program.prompts.boxes().size(), 2);
    // Neither No nor a closed box starts the program again.
    EXPECT_TRUE(program.launcher.started.isEmpty());
    // The choice survives the save pass of an ordinary close.
    EXPECT_TRUE(program.window->close());
    EXPECT_EQ(program.storedLanguage(), "slovencina.kvl");
}

TEST(LanguageSwitch, CancellingTheSaveQuestionAbandonsTheRestart)
{
    Bilingual program;
    TF &window = program.createAndShow();
    typeText(window.editor(), "unsaved");
    program.choose("slovencina.kvl");
    // Yes answers the restart question. Cancel answers the save question raised by the unsaved
    // text.
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    program.prompts.boxAnswers.enqueue(BoxResult::Cancel);
    child<QPushButton>(program.dialog(), "btnOK").click();
    EXPECT_EQ(program.prompts.boxes().size(), 2);
    EXPECT_TRUE(program.launcher.started.isEmpty());
    // After the cancel, the event loop is not ended, the dialog is gone, and the window is usable
    // with its document still modified. The choice stays stored.
    EXPECT_EQ(program.eventLoopEnds, 0);
    EXPECT_FALSE(program.dialog().isVisible());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(window.documents().current().modified);
    EXPECT_EQ(program.storedLanguage(), "slovencina.kvl");
}

TEST(LanguageSwitch, YesStartsTheProgramAgainAndEndsThisRunWithoutTheCloseSteps)
{
    Bilingual program;
    // The relaunch uses system.executable as it stands, with no arguments.
    program.system.executable = QStringLiteral("/opt/korvane/korvane");
    TF &window = program.createAndShow();
    // A temp file written after the show must still exist after the restart, showing that the
    // ordinary close steps were skipped.
    program.writeFile("temp/1000.html", "preview");
    program.choose("slovencina.kvl");
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    child<QPushButton>(program.dialog(), "btnOK").click();
    // Nothing modified: no save question.
    EXPECT_EQ(program.prompts.boxes().size(), 1);
    ASSERT_EQ(program.launcher.started.size(), 1);
    EXPECT_EQ(program.launcher.started.first().program, "/opt/korvane/korvane");
    EXPECT_TRUE(program.launcher.started.first().arguments.isEmpty());
    // This run ends through exactly one end of the event loop.
    EXPECT_EQ(program.eventLoopEnds, 1);
    EXPECT_FALSE(program.dialog().isVisible());
    EXPECT_TRUE(QFile::exists(program.path("temp/1000.html")));
    EXPECT_EQ(program.storedLanguage(), "slovencina.kvl");
    (void)window;
}

TEST(LanguageSwitch, ADocumentNotSavedBeforeTheRestartIsNotOfferedBack)
{
    Bilingual program;
    TF &window = program.createAndShow();
    typeText(window.editor(), "dropped");
    window.recovery().WriteRecoveryCopies();
    const auto copies = [&] {
        // QDir::Hidden counts recovery copies whose names start with a dot.
        return QDir(program.path("recovery")).entryList(QDir::Files | QDir::Hidden).size();
    };
    ASSERT_GT(copies(), 0);
    program.choose("slovencina.kvl");
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    // The document is dropped unsaved, so the restart must also delete its recovery copies,
    // leaving nothing to offer back at the next start.
    program.prompts.boxAnswers.enqueue(BoxResult::No); // do not save
    child<QPushButton>(program.dialog(), "btnOK").click();
    EXPECT_EQ(program.launcher.started.size(), 1);
    EXPECT_EQ(copies(), 0);
}

TEST(LanguageSwitch, AFailedStartIsReportedAndTheWindowStaysUsable)
{
    Bilingual program;
    // The launch is made to fail.
    program.launcher.result = false;
    TF &window = program.createAndShow();
    program.choose("slovencina.kvl");
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    child<QPushButton>(program.dialog(), "btnOK").click();
    ASSERT_EQ(program.prompts.boxes().size(), 2);
    // The second box reports the failure with the ChybaOS text in front. The run is not ended and
    // the window stays enabled.
    EXPECT_TRUE(
        program.prompts.boxes()[1].text.startsWith(program.window->messages().text(Msg::ChybaOS)))
        << program.prompts.boxes()[1].text.toStdString();
    EXPECT_EQ(program.eventLoopEnds, 0);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(program.dialog().isVisible());
}

TEST(LanguageSwitch, ALanguageInUseWithoutItsFileNeverAsks)
{
    // English is in use but has no file, so choosing the built-in Slovak neither asks for a
    // restart nor loses the stored choice.
    Bilingual program(false);
    program.createAndShow();
    program.choose("slovencina.kvl");
    child<QPushButton>(program.dialog(), "btnOK").click();
    EXPECT_FALSE(program.askedRestart());
    EXPECT_EQ(program.storedLanguage(), "slovencina.kvl");
}

} // namespace
