/*
 * These tests cover the file dialog helpers. completedFileName decides whether a name typed in an
 * open dialog gets the default extension. setUpFileDialog fills a non-native QFileDialog from a
 * title, a filter string of alternating "label|patterns" parts, an optional file name and an
 * optional default suffix. fileTypeFor and fileTypeSuffix map a name to the index of the first
 * matching type, and a type index to its first extension. Each parameterised suite names its cases
 * through the struct's name field and ParamName.
 */
#include "platform/prompts.h"

#include "support/param_name.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace korvane {
namespace {

// One completion case: typed is what the user entered, suffix is the default extension (empty
// means none), and expected is what completedFileName must return.
struct CompletionCase
{
    std::string name;
    QString typed;
    QString suffix;
    QString expected;
};

class FileNameCompletion : public ::testing::TestWithParam<CompletionCase>
{
protected:
    void SetUp() override
    {
        // Five empty files are enough because only their names matter; "both" and "both.html"
        // exist together to decide precedence, and "Makefile" has no dot.
        for (const char *file : {"Makefile", "index.html", "both", "both.html", "notes.txt"}) {
            QFile f(m_dir.filePath(QString::fromUtf8(file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QTemporaryDir m_dir;
};

TEST_P(FileNameCompletion, TakesTheFileTheUserMeant)
{
    const CompletionCase &c = GetParam();
    // With the files from SetUp, "index" plus "html" becomes "index.html" because only that file
    // exists; "both" stays as typed because the typed name itself exists; "missing" stays because
    // neither name exists; a list of quoted names passes through unchanged.
    EXPECT_EQ(completedFileName(m_dir.path(), c.typed, c.suffix), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Open, FileNameCompletion,
    ::testing::Values(CompletionCase{"existingNameWithoutDot", "Makefile", "html", "Makefile"},
                      CompletionCase{"nameOfAnHtmlFile", "index", "html", "index.html"},
                      CompletionCase{"bothExistTheTypedNameWins", "both", "html", "both"},
                      CompletionCase{"nameWithADot", "notes.txt", "html", "notes.txt"},
                      CompletionCase{"neitherExists", "missing", "html", "missing"},
                      CompletionCase{"noDefaultExtension", "index", "", "index"},
                      CompletionCase{"severalQuotedNames", "\"index\" \"Makefile\"", "html",
                                     "\"index\" \"Makefile\""}),
    testing_support::ParamName());

// The filter string holds two label/pattern pairs, so the type combo must end up with exactly two
// entries, one per label.
TEST(FileDialogSetUp, ShowsEachFilterOnceAndFiltersEveryFileForAllFiles)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    setUpFileDialog(dialog, {QStringLiteral("Open"),
                             QStringLiteral("All Files (*.*)|*.*|HTML Files (*.htm;*.html)|"
                                            "*.htm;*.html"),
                             {},
                             {},
                             QStringLiteral("html")});
    // The combo can only be found by object name because DontUseNativeDialog makes Qt build its
    // own widgets.
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), "All Files (*.*)");
    EXPECT_EQ(types->itemText(1), "HTML Files (*.htm;*.html)");
    // "*.*" stands for every file: files without a dot ("Makefile") are listed too.
    EXPECT_EQ(dialog.nameFilters().first(), "All Files (*.*) (*)");
    // An open dialog does not add the extension itself; the typed name's completion does.
    EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
}

// Four types, by index: 0 HTML, 1 CSS, 2 JS, 3 All, whose "*.*" pattern is the catch-all.
const QString kSaveTypes =
    QStringLiteral("HTML (*.html;*.htm)|*.html;*.htm|CSS (*.css)|*.css|JS (*.js;*.jsp)|*.js;*.jsp|"
                   "All (*.*)|*.*");

// type is the index fileTypeFor must return for fileName, and suffix is what fileTypeSuffix must
// return for that index.
struct TypeCase
{
    std::string name;
    QString fileName;
    int type;
    QString suffix; // of that type
};

class FileTypeOfName : public ::testing::TestWithParam<TypeCase>
{};

// The suffix is the type's first pattern: "old.htm" matches type 0 through its second pattern yet
// yields "html". Matching ignores case ("STYLE.CSS" is 1), and "page.html.bak", "notes.txt" and
// "Makefile" all fall to the catch-all, whose suffix is empty.
TEST_P(FileTypeOfName, IsTheFirstTypeThatMatches)
{
    const TypeCase &c = GetParam();
    EXPECT_EQ(fileTypeFor(kSaveTypes, c.fileName), c.type);
    EXPECT_EQ(fileTypeSuffix(kSaveTypes, c.type), c.suffix);
}

INSTANTIATE_TEST_SUITE_P(Save, FileTypeOfName,
                         ::testing::Values(TypeCase{"html", "page.html", 0, "html"},
                                           TypeCase{"htmSecondPattern", "old.htm", 0, "html"},
                                           TypeCase{"upperCase", "STYLE.CSS", 1, "css"},
                                           TypeCase{"jsp", "x.jsp", 2, "js"},
                                           TypeCase{"otherExtension", "notes.txt", 3, ""},
                                           TypeCase{"noDot", "Makefile", 3, ""},
                                           TypeCase{"extensionInTheMiddle", "page.html.bak", 3,
                                                    ""}),
                         testing_support::ParamName());

// Indices outside 0..3 give an empty suffix, and a name that no type matches, including against an
// empty list, gives -1.
TEST(FileTypeOfName, TypesOutsideTheListHaveNoSuffix)
{
    EXPECT_EQ(fileTypeSuffix(kSaveTypes, -1), "");
    EXPECT_EQ(fileTypeSuffix(kSaveTypes, 4), "");
    EXPECT_EQ(fileTypeFor(QStringLiteral("HTML|*.html"), QStringLiteral("a.css")), -1);
    EXPECT_EQ(fileTypeFor(QString(), QStringLiteral("a.css")), -1);
}

// The file name "style.css" selects the CSS filter and its suffix. Each Down key in the combo
// moves to the next type, and the suffix follows: JS gives "js", All gives none.
TEST(FileDialogSetUp, ASaveDialogShowsTheFilesTypeAndGivesATypedNameItsExtension)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    setUpFileDialog(dialog,
                    {QStringLiteral("Save"), kSaveTypes, {}, QStringLiteral("style.css"), {}});
    EXPECT_EQ(dialog.selectedNameFilter(), "CSS (*.css)");
    EXPECT_EQ(dialog.defaultSuffix(), "css");
    // Another type chosen: its extension; every file: none.
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    QTest::keyClick(types, Qt::Key_Down);
    EXPECT_EQ(dialog.defaultSuffix(), "js");
    QTest::keyClick(types, Qt::Key_Down);
    EXPECT_EQ(dialog.defaultSuffix(), "");
}

// With no file name, the first type in the list and its first extension are chosen.
TEST(FileDialogSetUp, AnUntitledDocumentIsSavedAsTheFirstType)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    setUpFileDialog(dialog, {QStringLiteral("Save"), kSaveTypes, {}, {}, {}});
    EXPECT_EQ(dialog.selectedNameFilter(), "HTML (*.html;*.htm)");
    EXPECT_EQ(dialog.defaultSuffix(), "html");
}

} // namespace
} // namespace korvane
