/*
 * Tests parseCommandLine, which turns raw argument bytes into an action and three lists. These are
 * absolute file paths, names that give no usable file, and names that are not valid text. It also
 * tests commandLineHelp, which builds the usage text. Each fixture test works in a fresh temporary
 * start folder from TempFolder. Relative names resolve against that folder, so existing and absent
 * names can be told apart.
 */
#include "core/shell/command_line.h"

#include "support/param_name.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

namespace korvane {
namespace {

using testing_support::TempFolder;

// A start folder holding a.html, b.css, "-reverse", "two words.js" and the folder "sub".
class CommandLineTest : public ::testing::Test, protected TempFolder
{
protected:
    void SetUp() override
    {
        // Two of the file names look like options. Tests can then tell a name taken as an option
        // from one taken as a file.
        for (const char *name : {"a.html", "b.css", "-reverse", "two words.js", "--help"}) {
            put("x", QString::fromUtf8(name));
        }
        QDir(m_dir.path()).mkdir(QStringLiteral("sub"));
    }
    // Parses with the temporary folder as the start folder, the role the working folder plays at a
    // real start.
    CommandLine parse(std::vector<QByteArray> arguments) const
    {
        return parseCommandLine(arguments, m_dir.path());
    }
    QString abs(const char *name) const { return path(QString::fromUtf8(name)); }
};

TEST_F(CommandLineTest, FilesOpenInTheOrderGivenRelativeToTheStartFolder)
{
    const CommandLine line = parse({"b.css", abs("a.html").toUtf8(), "two words.js"});
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.files, QStringList({abs("b.css"), abs("a.html"), abs("two words.js")}));
    EXPECT_TRUE(line.missing.isEmpty());
}

TEST_F(CommandLineTest, NamesGoingUpOrAbsoluteAreMadeClean)
{
    const QString site = path("sub");
    EXPECT_EQ(parseCommandLine({"../a b.htm"}, site).files, QStringList({abs("a b.htm")}));
    EXPECT_EQ(parseCommandLine({"../a.html"}, site).files, QStringList({abs("a.html")}));
    EXPECT_EQ(parseCommandLine({"./../sub/../b.css"}, site).files, QStringList({abs("b.css")}));
}

TEST_F(CommandLineTest, ToolkitOptionsAreFileNames)
{
    // The toolkit would take "-reverse" and mirror the window; here it is a file like any other.
    EXPECT_EQ(parse({"-reverse"}).files, QStringList({abs("-reverse")}));
    // An unknown dash word that names no file goes to missing rather than being taken as an
    // option.
    EXPECT_EQ(parse({"-style", "a.html"}).missing, QStringList({"-style"}));
}

TEST_F(CommandLineTest, OptionsEndAtDoubleDash)
{
    EXPECT_EQ(parse({"--help"}).action, CommandLine::Action::ShowHelp);
    EXPECT_EQ(parse({"a.html", "-h"}).action, CommandLine::Action::ShowHelp);
    EXPECT_EQ(parse({"--version"}).action, CommandLine::Action::ShowVersion);
    // After the first "--" every argument is a name. "--help" becomes the file made in SetUp. The
    // second "--" exists as no file, so it is reported as missing.
    const CommandLine line = parse({"--", "--help", "--"});
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.files, QStringList({abs("--help")}));
    EXPECT_EQ(line.missing, QStringList({"--"}));
}

TEST_F(CommandLineTest, FileAddressesNameLocalFiles)
{
    // The encoded address carries %20 for the space. The parsed path must come back decoded.
    const QByteArray url = QUrl::fromLocalFile(abs("two words.js")).toEncoded();
    ASSERT_TRUE(url.contains("%20"));
    EXPECT_EQ(parse({url}).files, QStringList({abs("two words.js")}));
    EXPECT_EQ(parse({"file:///no/such/file.html"}).missing,
              QStringList({"file:///no/such/file.html"}));
}

// A new name in a folder that exists is a file to be written; one in no folder cannot be.
TEST_F(CommandLineTest, NewNamesAreFilesAndNamesInNoFolderAreReported)
{
    ASSERT_TRUE(QFile::link(abs("nowhere/x.html"), abs("dangling.html")));
    // The folder "sub" and the empty argument land in neither list. The dangling link points into
    // the absent folder "nowhere", so it is reported like nowhere/b.html.
    const CommandLine line = parse(
        {"new.html", "sub", "a.html", "", "nowhere/b.html", "sub/new.css", "dangling.html", "-x"});
    EXPECT_EQ(line.files, QStringList({abs("new.html"), abs("a.html"), abs("sub/new.css")}));
    EXPECT_EQ(line.missing, QStringList({"nowhere/b.html", "dangling.html", "-x"}));
    EXPECT_FALSE(QFileInfo::exists(abs("new.html"))); // nothing is made before the first save
}

TEST_F(CommandLineTest, NamesThatAreNotTextAreReportedWithTheirBytes)
{
    // A lone 0xe9 byte is not valid UTF-8. The name stays out of both files and missing, and is
    // reported with that byte written as an escape.
    const CommandLine line = parse({QByteArray("caf\xe9.html"), "a.html"});
    EXPECT_EQ(line.files, QStringList({abs("a.html")}));
    EXPECT_EQ(line.undecodable, QStringList({"caf\\xe9.html"}));
    EXPECT_TRUE(line.missing.isEmpty());
}

TEST(CommandLineHelp, NamesTheOptionsAndTheFolderInUse)
{
    const ProgramFolder installed{"/home/u/.local/share/korvane-user", false,
                                  "/opt/k/share/korvane", "/home/u/.local/share/korvane"};
    const QString help = commandLineHelp(QStringLiteral("korvane"), installed);
    EXPECT_TRUE(help.startsWith(QLatin1String("Usage: korvane ")));
    for (const char *option : {"--help", "--version", "--", "$XDG_DATA_HOME/korvane"}) {
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    }
    EXPECT_TRUE(help.contains("keeps your files in /home/u/.local/share/korvane-user\n"));
    EXPECT_TRUE(help.contains("installed data is in /opt/k/share/korvane\n"));

    // A portable folder yields a line naming its own folder and no line about installed data.
    const QString portable = commandLineHelp(QStringLiteral("korvane"),
                                             ProgramFolder{"/media/stick/korvane", true, {}, {}});
    EXPECT_TRUE(portable.contains("portable; its files are in /media/stick/korvane\n"));
    EXPECT_FALSE(portable.contains("installed data is in"));
}

} // namespace
} // namespace korvane
