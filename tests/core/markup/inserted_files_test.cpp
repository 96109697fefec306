// The texts that templates and files put into the editor.
#include "core/errors/errors.h"
#include "core/markup/file_insert_text.h"
#include "core/markup/template_files.h"

#include "support/param_name.h"
#include "support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct BytesCase
{
    const char *name;
    QByteArray file;
    QString expected;
};

class FileInsertTextTest :
    public testing::TestWithParam<BytesCase>,
    protected testing_support::TempFolder
{};

TEST_P(FileInsertTextTest, StartsANewLineAndEndsEveryLine)
{
    put(GetParam().file, QStringLiteral("part.html"));
    EXPECT_EQ(readFileInsertText(path(QStringLiteral("part.html"))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileInsertTextTest,
    testing::Values(BytesCase{"empty", "", QStringLiteral("\r")},
                    BytesCase{"twoLines", "<p>one</p>\r\n<p>two</p>",
                              QStringLiteral("\r<p>one</p>\r\n<p>two</p>\r\n")},
                    BytesCase{"finalBreakEndsTheLastLine", "a\r\nb\r\n",
                              QStringLiteral("\ra\r\nb\r\n")},
                    BytesCase{"lfAndLoneCr", "a\nb\rc", QStringLiteral("\ra\r\nb\r\nc\r\n")},
                    BytesCase{"emptyLineInside", "a\n\nb", QStringLiteral("\ra\r\n\r\nb\r\n")},
                    BytesCase{"tabIsEightBlanksWhateverItsColumn", "\tx\nabc\ty",
                              QStringLiteral("\r        x\r\nabc        y\r\n")},
                    BytesCase{"codePage1250", "\x9e\xe4\xf4", QStringLiteral("\ržäô\r\n")},
                    BytesCase{"utf8WithMark", "\xEF\xBB\xBFšíp", QStringLiteral("\ršíp\r\n")}),
    testing_support::ParamName());

TEST(FileInsertText, MissingFileIsAnOpenError)
{
    EXPECT_THROW(readFileInsertText(QDir::temp().filePath(QStringLiteral("korvane-none/x.html"))),
                 EFOpenError);
}

class TemplateTextTest : public testing::TestWithParam<BytesCase>
{};

TEST_P(TemplateTextTest, KeepsLinesAndTabs)
{
    EXPECT_EQ(QString::fromUtf8(templateEditorText(GetParam().file)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateTextTest,
    testing::Values(BytesCase{"empty", "", QString()},
                    BytesCase{"crLfLfAndCr", "a\r\nb\nc\rd", QStringLiteral("a\nb\nc\nd")},
                    BytesCase{"finalBreakDropped", "<html>\r\n</html>\r\n",
                              QStringLiteral("<html>\n</html>")},
                    BytesCase{"onlyTheLastBreak", "a\n\n", QStringLiteral("a\n")},
                    BytesCase{"tabKept", "\t<p>", QStringLiteral("\t<p>")},
                    BytesCase{"codePage1250", "\x8a\xe1\r\n", QStringLiteral("Šá")},
                    BytesCase{"utf8MarkDropped", "\xEF\xBB\xBFčaj", QStringLiteral("čaj")}),
    testing_support::ParamName());

class TemplateFolderTest : public testing::Test, protected testing_support::TempFolder
{};

TEST_F(TemplateFolderTest, ListsKvtFilesByNameOnly)
{
    put("x", QStringLiteral("HTML5.kvt"));
    put("y", QStringLiteral("My page.kvt"));
    put("z", QStringLiteral("notes.txt"));
    put("w", QStringLiteral("plain.kvt.bak"));
    put("v", QStringLiteral("apple.kvt"));
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.kvt"));
    // Listed by name, whatever the case.
    EXPECT_EQ(
        templateNames(m_dir.path()),
        (QStringList{QStringLiteral("apple"), QStringLiteral("HTML5"), QStringLiteral("My page")}));
    EXPECT_EQ(readTemplate(m_dir.path(), QStringLiteral("My page")), QByteArray("y"));
}

TEST_F(TemplateFolderTest, MissingFolderHasNoTemplatesAndIsNotMade)
{
    const QString missing = path(QStringLiteral("templates"));
    EXPECT_TRUE(templateNames(missing).isEmpty());
    EXPECT_FALSE(QDir(missing).exists());
}

TEST_F(TemplateFolderTest, RemovedTemplateIsAnOpenError)
{
    EXPECT_THROW(readTemplate(m_dir.path(), QStringLiteral("gone")), EFOpenError);
}

} // namespace
