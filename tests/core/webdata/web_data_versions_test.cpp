// Which reference version each page starts on, and which it shows for a stored index.
#include "core/settings/settings_model.h"
#include "core/webdata/web_data_versions.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QFile>

#include <limits>

using namespace korvane;

namespace {

// KORVANE_SOURCE_DIR points into the source tree, where the shipped reference files lie.
const QString kWeb = QStringLiteral(KORVANE_SOURCE_DIR "/data/web");

struct NewestCase
{
    std::string name;
    WebDataKind kind;
    QString version; // the newest the program ships
    int index;       // its place in the drop-down, as settings.ini stores it
    // Points to the SettingsModel member that stores this page's index. A default-constructed
    // model must hold the newest index there.
    int SettingsModel::*field;
};

class FirstStartVersion : public testing::TestWithParam<NewestCase>
{};

TEST_P(FirstStartVersion, IsTheNewestShippedVersion)
{
    const NewestCase &c = GetParam();
    EXPECT_EQ(defaultWebDataVersion(c.kind), c.version);
    EXPECT_EQ(defaultWebDataVersionIndex(c.kind), c.index);
    const QStringList names = webDataVersionNames(c.kind);
    // The newest version is last, so for HTML five names end with "HTML 5" at index 4.
    ASSERT_EQ(names.size(), c.index + 1) << "the newest version is the last entry";
    EXPECT_EQ(names.at(c.index), c.version);
    EXPECT_TRUE(QFile::exists(webDataFilePath(kWeb, c.version)));
    // A fresh SettingsModel is what a first start reads, so its stored index must already be the
    // newest.
    EXPECT_EQ(SettingsModel().*c.field, c.index);
}

TEST_P(FirstStartVersion, AStoredIndexIsShownAndAnUnknownOneShowsTheNewest)
{
    const NewestCase &c = GetParam();
    for (int stored = 0; stored <= c.index; ++stored) {
        EXPECT_EQ(shownWebDataVersionIndex(c.kind, stored), stored);
    }
    // Out-of-range values fall back to the newest rather than being clamped: for CSS, -1 and 3
    // both show index 2.
    for (const int unknown : {-1, c.index + 1, 1000, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(shownWebDataVersionIndex(c.kind, unknown), c.index) << unknown;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FirstStartVersion,
    testing::Values(NewestCase{"html", WebDataKind::Html, "HTML 5", 4,
                               &SettingsModel::cmbHTMLVerzie},
                    NewestCase{"css", WebDataKind::Css, "CSS 3", 2, &SettingsModel::cmbCSSVerzie},
                    NewestCase{"script", WebDataKind::Script, "JavaScript ES2023", 1,
                               &SettingsModel::cmbScriptyVerzie},
                    NewestCase{"php", WebDataKind::Php, "PHP 8", 2, &SettingsModel::cmbPHPVerzie}),
    korvane::testing_support::ParamName());

} // namespace
