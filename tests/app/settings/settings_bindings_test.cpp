// The settings dialog on its own, without the main window: every setting it edits goes through
// one control and comes back from it.
#include "core/settings/settings_keys.h"
#include "platform/scripted_prompts.h"
#include "settings/color_button.h"
#include "settings/settings_bindings.h"
#include "settings/tfm_nastav.h"
#include "support/named_child.h"
#include "support/printers.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Builds the "section/key" text used to label failing keys.
QString keyName(const SettingKey &key)
{
    return QLatin1String(key.section) + QLatin1Char('/') + QLatin1String(key.key);
}

// A value of the key's kind that differs from `first`, and from every other key's changed value,
// so that two controls bound the wrong way round cannot pass.
SettingValue changedValue(const SettingKey &key, const SettingValue &first, int n)
{
    // Booleans are flipped. Clamped and InRangeOnly integers jump to an end of their range so the
    // value stays accepted: the max, or the min when the value already is the max. For example,
    // range 0..9 with first 9 gives 0. Other integers get 7 added. Colours and texts are built
    // from n, so key 3 gets rgbColor(3, 6, 9).
    switch (key.kind) {
    case SettingKind::Boolean:
        return !std::get<bool>(first);
    case SettingKind::Integer: {
        const int v = std::get<int>(first);
        if (key.rule == SettingRule::Clamped || key.rule == SettingRule::InRangeOnly) {
            return v == key.range.max ? key.range.min : key.range.max;
        }
        return v + 7;
    }
    case SettingKind::Color:
        return rgbColor(n, 2 * n, 3 * n);
    case SettingKind::Text:
        return QStringLiteral("%1 %2").arg(QLatin1String(key.key)).arg(n);
    }
    // Reached only for a kind outside the four handled above; the value is left as it was.
    return first;
}

// A first start's model with every key of `pass` changed.
SettingsModel everyValueChanged(SettingPass pass)
{
    SettingsModel model;
    // n counts every key of the table, not only those of `pass`, so a key's changed colour or text
    // depends on its place in the whole table.
    int n = 0;
    for (const SettingKey &key : settingKeys()) {
        ++n;
        if (key.pass == pass) {
            // Only keys of `pass` are changed. Every other key keeps its first-start value.
            key.access.set(model, changedValue(key, key.access.get(model), n));
        }
    }
    return model;
}

class SettingsDialogAlone : public testing::Test
{
protected:
    SettingsDialogAlone()
    {
        // Two empty .kvl files in a temporary folder give the language list two lines to choose
        // from.
        for (const char *name : {"aaa.kvl", "zzz.kvl"}) {
            QFile file(languages.filePath(QLatin1String(name)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        SettingsDialogServices services;
        services.dialog.prompts = &prompts;
        services.languageFolder = languages.path();
        // The dialog is created with a plain QWidget as its parent and scripted prompts, with no
        // main window involved.
        dialog = new TfmNastav(&main, std::move(services));
    }

    QWidget main;
    QTemporaryDir languages;
    ScriptedPrompts prompts;
    TfmNastav *dialog = nullptr;
};

TEST_F(SettingsDialogAlone, EveryValueItEditsComesBackFromItsControl)
{
    // A control bound to the wrong key, or not bound at all, shows up below as a key whose value
    // did not come back.
    SettingsModel changed = everyValueChanged(SettingPass::Settings);
    // The language is a line of the list, not any text.
    changed.lbxJazyky = QStringLiteral("zzz.kvl");
    // Scheme attributes are no keys of the table, so they are changed by hand and compared as a
    // whole further down.
    changed.schemes.shlHTML.attribute(TokenKind::Value)->foreground = rgbColor(9, 8, 7);
    changed.schemes.shlHTML.attribute(TokenKind::Value)->style = StyleItalic | StyleStrikeOut;
    changed.schemes.shlPHP.attribute(TokenKind::Variable)->background = colors::clWindow;
    dialog->loadSettings(changed);

    SettingsModel back;
    dialog->storeSettings(back);
    for (const SettingKey &key : settingKeys()) {
        if (key.pass == SettingPass::Settings) {
            EXPECT_TRUE(key.access.get(back) == key.access.get(changed))
                << keyName(key).toStdString();
        }
    }
    EXPECT_EQ(back.dlgFont, changed.dlgFont);
    EXPECT_TRUE(back.schemes == changed.schemes);
}

TEST_F(SettingsDialogAlone, ATypedTextIsTakenAsSettingsIniGivesItBack)
{
    dialog->loadSettings(SettingsModel{});
    auto *browser = dialog->findChild<QLineEdit *>(QStringLiteral("fneMozillaFirefox"));
    ASSERT_NE(browser, nullptr);
    // Spaces around the path and the quotes that enclose it are removed on store.
    browser->setText(QStringLiteral("  \"/opt/my browser/firefox\" "));
    SettingsModel back;
    dialog->storeSettings(back);
    EXPECT_EQ(back.fneMozillaFirefox, "/opt/my browser/firefox");
}

TEST_F(SettingsDialogAlone, TheWindowsValuesAreLeftToTheWindow)
{
    const SettingsModel window = everyValueChanged(SettingPass::Window);
    dialog->loadSettings(window);
    // Storing starts from a copy of the window's model. Window-pass keys must come back unchanged,
    // so the dialog writes none of them.
    SettingsModel back = window;
    dialog->storeSettings(back);
    for (const SettingKey &key : settingKeys()) {
        if (key.pass == SettingPass::Window) {
            EXPECT_TRUE(key.access.get(back) == key.access.get(window))
                << keyName(key).toStdString();
        }
    }
}

TEST_F(SettingsDialogAlone, NumberFieldsTakeTheRangeOfTheirKey)
{
    for (const SettingKey &key : settingKeys()) {
        auto *field = dialog->findChild<QSpinBox *>(QLatin1String(key.field));
        // Keys with no spin box of their field's name are skipped.
        if (!field) {
            continue;
        }
        EXPECT_EQ(field->minimum(), key.range.min) << key.field;
        EXPECT_EQ(field->maximum(), key.range.max) << key.field;
        // A first start shows the model's first values.
        EXPECT_EQ(field->value(), std::get<int>(key.access.get(SettingsModel{}))) << key.field;
    }
}

// With no current line, storing writes an empty language.
TEST_F(SettingsDialogAlone, WithNoLanguageSelectedTheLanguageIsLeftUnset)
{
    child<QListWidget>(*dialog, "lbxJazyky").clearSelection();
    SettingsModel back;
    dialog->storeSettings(back);
    EXPECT_EQ(back.lbxJazyky, "");
    // A stored name that is no line leaves the selection as it is.
    SettingsModel other;
    other.lbxJazyky = QStringLiteral("gone.kvl");
    QListWidget &lines = child<QListWidget>(*dialog, "lbxJazyky");
    lines.setCurrentItem(lines.findItems("zzz.kvl", Qt::MatchExactly).first());
    // Loading a name that matches no line keeps the line that was current, "zzz.kvl".
    dialog->loadSettings(other);
    dialog->storeSettings(back);
    EXPECT_EQ(back.lbxJazyky, "zzz.kvl");
}

// ---- the bindings themselves ----------------------------------------------------------------

TEST(SettingsBindings, LoadFollowsTheKeyTableWhateverOrderTheControlsWereMadeIn)
{
    SettingsBindings bindings;
    QStringList order;
    const auto record = [&order](const char *what) {
        // Each loader appends its label to `order` when called, which records the sequence that
        // load follows.
        return [&order, what](const SettingsModel &) { order.append(QLatin1String(what)); };
    };
    const SettingsBindings::Store none = [](SettingsModel &) {};
    // The bind order differs on purpose from the key table. Two loaders on one field run in the
    // order they were bound.
    bindings.bind("clbFarbaPozadiaOkna", record("window colour"), none);
    bindings.bind("cbZacatNulou", record("zero"), none);
    bindings.bind("cbViditelnyLavyOkraj", record("gutter"), none);
    bindings.bind("cbViditelnyLavyOkraj", record("gutter again"), none);
    bindings.bind("lbxJazyky", record("language"), none);
    bindings.load(SettingsModel{});
    EXPECT_EQ(order, QStringList({"language", "gutter", "gutter again", "zero", "window colour"}));
}

TEST(SettingsBindings, ANameWithoutADialogKeyIsRefused)
{
    SettingsBindings bindings;
    QWidget parent;
    // Misspelt, a window value, and no name at all.
    for (const char *name : {"cbZacatNulu", "cbHladatRozlisVelkost", ""}) {
        EXPECT_THROW(bindings.control<QCheckBox>(&parent, name), std::logic_error) << name;
    }
    EXPECT_FALSE(bindings.isBound(*findSettingField("cbZacatNulou")));
    bindings.control<QCheckBox>(&parent, "cbZacatNulou");
    EXPECT_TRUE(bindings.isBound(*findSettingField("cbZacatNulou")));
}

} // namespace
