/*
 * Tests ProgramSettings, which reads and writes the file given to open() through a SettingsModel
 * and asks registered holders for their values. A holder gives a store callback, which copies its
 * values into the model, and a load callback, which takes them back. Its QObject context bounds
 * the registration. The tests fix which pass calls which callback, when a bad value is raised, and
 * that nothing happens without an open file.
 */
#include "core/errors/errors.h"
#include "core/ini/ini_file.h"
#include "core/settings/program_settings.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// TempFolder gives each test a scratch file through put() and path().
class ProgramSettingsTest : public korvane::testing_support::TempFolder, public testing::Test
{};

// Stands for a widget that holds some values while the program runs.
struct Holder
{
    bool checked = false;
    int page = 3;
    QStringList calls;
};

TEST_F(ProgramSettingsTest, HoldersGiveTheDefaultsOfTheStartPassAndTheirValuesToEverySave)
{
    put("[PanelNastroje]\r\nHladatLenCeleSlova=1\r\n");
    ProgramSettings settings;
    settings.open(path());
    QObject context;
    Holder holder;
    settings.addHolder(
        &context,
        [&](const SettingsModel &m) {
            holder.calls.append("load");
            holder.checked = m.cbHladatLenCeleSlova;
            holder.page = m.pgcNastroje;
        },
        [&](SettingsModel &m) {
            holder.calls.append("store");
            m.cbHladatLenCeleSlova = holder.checked;
            m.pgcNastroje = holder.page;
        });

    // The window-state pass first stores the holders' values into the model, so keys missing from
    // the file keep them. It then reads the file and loads the result back.
    settings.LoadWindowState();
    EXPECT_EQ(holder.calls, QStringList({"store", "load"}));
    EXPECT_TRUE(holder.checked);
    EXPECT_EQ(holder.page, 3); // missing from the file: the holder's own value stays

    holder.checked = false;
    // The save gathers from the holders first, so the cleared box is written as 0. The page goes
    // under AktivnaStrana.
    settings.SaveSettings();
    EXPECT_EQ(IniFile(path()).readString("PanelNastroje", "HladatLenCeleSlova"), "0");
    EXPECT_EQ(IniFile(path()).readString("PanelNastroje", "AktivnaStrana"), "3");

    // The settings pass leaves what the holders hold alone.
    settings.LoadSettings();
    EXPECT_EQ(holder.calls, QStringList({"store", "load", "store"}));
}

TEST_F(ProgramSettingsTest, AGoneHolderIsNotAsked)
{
    ProgramSettings settings;
    settings.open(path());
    int asked = 0;
    {
        // The context is destroyed at the closing brace, which must drop the holder before any
        // pass runs.
        QObject context;
        settings.addHolder(
            &context, [&](const SettingsModel &) { ++asked; }, [&](SettingsModel &) { ++asked; });
    }
    settings.LoadWindowState();
    settings.SaveSettings();
    EXPECT_EQ(asked, 0);
}

TEST_F(ProgramSettingsTest, ABadValueIsRaisedAfterTheValuesAreShown)
{
    put("[Editor]\r\nFarbaTextu=clReed\r\nMedzeryMedziRiadkami=5\r\n");
    ProgramSettings settings;
    settings.open(path());
    int spacingShown = -1;
    // The lambda records the model when changed fires. Seeing 5 shows that the good values were
    // applied before EConvertError left LoadSettings.
    QObject::connect(&settings, &ProgramSettings::changed,
                     [&] { spacingShown = settings.model().sedMedzeryMedziRiadkami; });
    EXPECT_THROW(settings.LoadSettings(), EConvertError);
    EXPECT_EQ(spacingShown, 5);
}

// At the start a bad value must not keep the rest from being read and written back, or the next
// close would write defaults over what the user set.
TEST_F(ProgramSettingsTest, TheStartPassWritesEverythingBackBeforeABadValueIsRaised)
{
    put("[Editor]\r\nFarbaTextu=clReed\r\nMedzeryMedziRiadkami=5\r\n");
    ProgramSettings settings;
    settings.open(path());
    EXPECT_THROW(settings.LoadAtStart(), EConvertError);
    EXPECT_EQ(settings.model().sedMedzeryMedziRiadkami, 5);
    const IniFile written(path());
    EXPECT_EQ(written.readString("Editor", "MedzeryMedziRiadkami"), "5");
    // HladatLenCeleSlova was absent from the file yet is written with its default, so the
    // write-back covers every setting.
    EXPECT_EQ(written.readString("PanelNastroje", "HladatLenCeleSlova"), "0");
}

TEST_F(ProgramSettingsTest, WithoutAStoreThePassesDoNothing)
{
    ProgramSettings settings;
    int changed = 0;
    QObject::connect(&settings, &ProgramSettings::changed, [&] { ++changed; });
    settings.LoadWindowState();
    settings.LoadSettings();
    settings.SaveSettings();
    EXPECT_FALSE(settings.isOpen());
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(settings.model(), SettingsModel());
}

} // namespace
