// Every page template that ships in data/templates must be a page its checker accepts: HTML 4.01
// through OpenSP against the W3C DTDs, XHTML through xmllint against its DTD, HTML 5 through HTML
// Tidy and PHP through "php -l" (and its output through Tidy). The tools come from Debian packages
// that scripts/ensure-packages.sh installs for test.sh.
#include "core/webdata/style_file.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace korvane;

namespace {

const QString kData = QStringLiteral(KORVANE_SOURCE_DIR "/data");
const QString kTemplates = kData + QStringLiteral("/templates");
// Where Debian's w3c-sgml-lib puts the SGML catalog of the W3C DTDs.
const QString kW3cSgmlCatalog = QStringLiteral("/usr/share/xml/w3c-sgml-lib/schema/dtd/sgml.soc");

enum class Checker { Html4, Xhtml, Html5, Php, Css };

struct TemplateCase
{
    std::string name;
    QString file;
    Checker checker;
};

struct ToolRun
{
    int exitCode = -1;
    QString output;
};

// Runs a checker program on a file (or on the given input), all its output in one text. A program
// that is not installed fails the test with the package to install.
ToolRun runTool(const QString &program, const QStringList &arguments, const QString &package,
                const QByteArray &input = {}, const QProcessEnvironment &environment = {})
{
    ToolRun run;
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is missing: install the Debian package "
                      << package.toStdString() << " (scripts/ensure-packages.sh)";
        return run;
    }
    QProcess process;
    if (!environment.isEmpty()) {
        process.setProcessEnvironment(environment);
    }
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << program.toStdString() << " does not start";
        return run;
    }
    if (!input.isNull()) {
        process.write(input);
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        ADD_FAILURE() << program.toStdString() << " does not finish";
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// Tidy answers 0 for a clean page, 1 for warnings and 2 for errors; a template should give none.
void expectTidyAccepts(const QString &file, const QByteArray &input = {})
{
    const QStringList arguments = {"-q", "-e", "--gnu-emacs", "yes"};
    const ToolRun run = input.isNull() ? runTool("tidy", arguments + QStringList{file}, "tidy")
                                       : runTool("tidy", arguments, "tidy", input);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

// The properties of a style sheet must be ones the CSS 3 reference offers, and its braces match.
void expectStyleSheetAccepted(const QString &file)
{
    QFile sheet(file);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sheet.readAll());
    EXPECT_EQ(text.count(u'{'), text.count(u'}'));
    const StyleFile css = StyleFile::load(kData + QStringLiteral("/web/CSS 3.kvw"));
    const QStringList properties = css.properties();
    static const QRegularExpression declaration(QStringLiteral(R"(^\s+([a-z-]+):\s+[^;{}]+;$)"),
                                                QRegularExpression::MultilineOption);
    int declarations = 0;
    for (auto match = declaration.globalMatch(text); match.hasNext(); ++declarations) {
        const QString property = match.next().captured(1) + u':';
        EXPECT_TRUE(properties.contains(property)) << property.toStdString();
    }
    EXPECT_GT(declarations, 0);
}

class ShippedTemplate : public testing::TestWithParam<TemplateCase>
{};

TEST_P(ShippedTemplate, IsAcceptedByItsChecker)
{
    const TemplateCase &c = GetParam();
    const QString file = kTemplates + u'/' + c.file;
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    switch (c.checker) {
    case Checker::Html4: {
        ASSERT_TRUE(QFile::exists(kW3cSgmlCatalog)) << "install w3c-sgml-lib";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SP_CHARSET_FIXED", "YES");
        environment.insert("SP_ENCODING", "utf-8");
        const ToolRun run =
            runTool("onsgmls", {"-s", "-c", kW3cSgmlCatalog, file}, "opensp", {}, environment);
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        // The page declares the version its name gives ("HTML 4.0 Strict" is "HTML 4.0//EN").
        QFile page(file);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString version = c.file.section(u' ', 1, 1);
        const QString kind = c.file.section(u' ', 2, 2).section(u'.', 0, 0);
        const QString publicId = QStringLiteral("\"-//W3C//DTD HTML %1%2//EN\"")
                                     .arg(version, kind == u"Strict" ? QString() : u' ' + kind);
        EXPECT_TRUE(page.readLine().contains(publicId.toUtf8())) << publicId.toStdString();
        break;
    }
    case Checker::Xhtml: {
        const ToolRun run =
            runTool("xmllint", {"--valid", "--nonet", "--noout", file}, "libxml2-utils");
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        break;
    }
    case Checker::Html5:
        expectTidyAccepts(file);
        break;
    case Checker::Php: {
        const ToolRun lint = runTool("php", {"-l", file}, "php-cli");
        EXPECT_EQ(lint.exitCode, 0) << lint.output.toStdString();
        const ToolRun output = runTool("php", {"-n", file}, "php-cli");
        ASSERT_EQ(output.exitCode, 0) << output.output.toStdString();
        EXPECT_TRUE(output.output.startsWith(u"<!DOCTYPE html>")) << output.output.toStdString();
        expectTidyAccepts({}, output.output.toUtf8());
        break;
    }
    case Checker::Css:
        expectStyleSheetAccepted(file);
        break;
    }
}

const TemplateCase kTemplateCases[] = {
    {"html40Strict", "HTML 4.0 Strict.kvt", Checker::Html4},
    {"html40Transitional", "HTML 4.0 Transitional.kvt", Checker::Html4},
    {"html401Strict", "HTML 4.01 Strict.kvt", Checker::Html4},
    {"html5WithStyleSheetAndScript", "HTML5 with style sheet and script.kvt", Checker::Html5},
    {"html5", "HTML5.kvt", Checker::Html5},
    {"phpPage", "PHP page.kvt", Checker::Php},
    {"styleSheet", "Style sheet.kvt", Checker::Css},
    {"xhtml10Strict", "XHTML 1.0 Strict.kvt", Checker::Xhtml},
    {"xhtml10Transitional", "XHTML 1.0 Transitional.kvt", Checker::Xhtml},
};

INSTANTIATE_TEST_SUITE_P(Templates, ShippedTemplate, testing::ValuesIn(kTemplateCases),
                         korvane::testing_support::ParamName());

TEST(ShippedTemplates, EveryTemplateHasAChecker)
{
    QStringList checked;
    for (const TemplateCase &c : kTemplateCases) {
        checked << c.file;
    }
    EXPECT_EQ(QDir(kTemplates).entryList({"*.kvt"}, QDir::Files, QDir::Name), checked);
}

} // namespace
