// The reference versions the four pages show at the first show of the window: the newest ones
// without settings, the stored ones when there are, and the newest again for a stored version the
// program does not ship; the settings written at that show name what the pages show.
#include "core/ini/ini_file.h"
#include "core/webdata/web_data_versions.h"
#include "panels/css_page.h"
#include "panels/html_page.h"
#include "panels/outline_page.h"
#include "panels/tool_panel.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

struct VersionsCase
{
    std::string name;
    const char *settings; // settings.ini before the start, or nullptr for none
    QStringList shown;    // HTML, CSS, JavaScript, PHP
};

class FirstShowVersions : public testing::TestWithParam<VersionsCase>
{};

// The version's name as a tag or property name could spell it: "JavaScript 1.3" gives
// "javascript13".
QString markOf(const QString &version)
{
    QString mark;
    for (const QChar c : version.toLower()) {
        if (c.isLetterOrNumber()) {
            mark += c;
        }
    }
    return mark;
}

// A file for every version of every page, each listing one name that tells which was loaded.
void writeEveryVersion(const Program &program)
{
    for (const WebDataVersion &version : webDataVersions()) {
        const QString name = version.name.toString();
        const QByteArray mark = markOf(name).toUtf8();
        QByteArray bytes;
        switch (version.kind) {
        case WebDataKind::Html:
            bytes = "[<t" + mark + "></t" + mark + ">]\n";
            break;
        case WebDataKind::Css:
            bytes = "[vlastnosti]\np" + mark + ":=x\n";
            break;
        case WebDataKind::Script:
        case WebDataKind::Php:
            bytes = "Group\n n" + mark + "\n";
            break;
        }
        program.writeFile(webDataFilePath(QStringLiteral("web"), name), bytes);
    }
}

TEST_P(FirstShowVersions, PagesShowTheirVersionsAndTheSettingsNameThem)
{
    const VersionsCase &c = GetParam();
    Program program;
    writeEveryVersion(program);
    if (c.settings) {
        program.writeFile(QStringLiteral("settings/settings.ini"), c.settings);
    }
    TF &window = program.createAndShow();
    ToolPanel *panel = window.toolPanel();
    auto *html = panel->page<HtmlPage>();
    auto *css = panel->page<CssPage>();
    auto *script = panel->page<ScriptPage>();
    auto *php = panel->page<PhpPage>();

    EXPECT_EQ(html->cmbHTMLVerzie->currentText(), c.shown[0]);
    ASSERT_EQ(html->lbxHTMLTagy->count(), 1);
    EXPECT_EQ(html->lbxHTMLTagy->item(0)->text(),
              "<t" + markOf(c.shown[0]) + "></t" + markOf(c.shown[0]) + ">");
    EXPECT_EQ(css->cmbCSSVerzie->currentText(), c.shown[1]);
    ASSERT_EQ(css->lbxCSSVlastnosti->count(), 1);
    EXPECT_EQ(css->lbxCSSVlastnosti->item(0)->text(), "p" + markOf(c.shown[1]) + ":");
    const std::pair<OutlinePage *, QString> outlines[] = {{script, c.shown[2]}, {php, c.shown[3]}};
    for (const auto &[page, version] : outlines) {
        EXPECT_EQ(page->versions()->currentText(), version);
        ASSERT_EQ(page->tree()->topLevelItemCount(), 1);
        EXPECT_EQ(page->tree()->topLevelItem(0)->child(0)->text(0), "n" + markOf(version));
    }
    EXPECT_TRUE(program.prompts.boxes().isEmpty());

    const IniFile written(program.path(QStringLiteral("settings/settings.ini")));
    const std::pair<const char *, WebDataKind> keys[] = {{"VerziaHTML", WebDataKind::Html},
                                                         {"VerziaCSS", WebDataKind::Css},
                                                         {"VerziaScriptov", WebDataKind::Script},
                                                         {"VerziaPHP", WebDataKind::Php}};
    for (int i = 0; i < 4; ++i) {
        const auto &[key, kind] = keys[i];
        EXPECT_EQ(written.readInteger(QStringLiteral("PanelNastroje"), QLatin1String(key), -9),
                  webDataVersionNames(kind).indexOf(c.shown[i]))
            << key;
    }
}

const QStringList kNewest = {"HTML 5", "CSS 3", "JavaScript ES2023", "PHP 8"};

INSTANTIATE_TEST_SUITE_P(
    Settings, FirstShowVersions,
    testing::Values(
        VersionsCase{"noSettingsFile", nullptr, kNewest},
        VersionsCase{"settingsWithoutVersions", "[PanelNastroje]\nAktivnaStrana=2\n", kNewest},
        VersionsCase{"classicVersionsStored",
                     "[PanelNastroje]\nVerziaHTML=2\nVerziaCSS=0\nVerziaScriptov=0\nVerziaPHP=1\n",
                     {"XHTML 1.0 Transitional", "CSS 1", "JavaScript 1.3", "PHP 4"}},
        VersionsCase{"otherVersionsStored",
                     "[PanelNastroje]\nVerziaHTML=0\nVerziaCSS=1\nVerziaScriptov=1\nVerziaPHP=0\n",
                     {"HTML 4.0 Transitional", "CSS 2", "JavaScript ES2023", "PHP 3"}},
        VersionsCase{"unknownVersionsStored",
                     "[PanelNastroje]\nVerziaHTML=5\nVerziaCSS=CSS 4\nVerziaScriptov=-1\n"
                     "VerziaPHP=12\n",
                     kNewest}),
    ParamName());

} // namespace
