#pragma once

#include "core/settings/settings_model.h"

#include <QString>

#include <span>
#include <variant>

namespace korvane {

class IniFile;

// How a key's value is written in settings.ini and read back (see IniFile for the text rules).
enum class SettingKind {
    Boolean, // "1" / "0"; true exactly when the text starts with "1"
    Integer, // decimal, or hexadecimal after "$"; other text reads as the default
    Color,   // ColorToText / TextToColor; a text that is no colour raises EConvertError
    Text,    // as it stands
};

// Which pass reads a key into the model. Window keys are read once at start-up and then live in
// the main window, its tool panel and pages; settings keys are what the settings dialog edits,
// read again after every Apply, OK or Cancel. The save pass writes both.
enum class SettingPass { Window, Settings };

// What a key does beyond its kind.
enum class SettingRule {
    Plain,
    Clamped,       // an integer is brought into `range`
    InRangeOnly,   // an integer outside `range` is ignored: the field keeps its value
    Option,        // one of two option buttons: reading it as set clears `partner`
    KeepWhenEmpty, // an empty text is written as one blank, so that it stays empty
    SkipWhenEmpty, // an empty text is not written; the key keeps what it had
    Placement,     // the window's normal placement: written only in the normal state
    PlacementState // the window's state: written in the normal and maximised states
};

using SettingValue = std::variant<bool, int, QString>;

// Reads and writes one field of the model (or a value derived from one, like the font height).
struct SettingField
{
    SettingValue (*get)(const SettingsModel &);
    void (*set)(SettingsModel &, const SettingValue &);
};

// One key of settings.ini. `field` names the control or property that holds the value while the
// program runs, as the settings dialog and the main window name it. A control of the settings
// dialog carries it as its object name and is bound to the key by it (settings_bindings.h), which
// also gives a number field its range: a range is stated here once. The four keys of the font
// share the field "dlgFont", the font dialog's font. Window keys are moved by the widgets that
// hold them (ProgramSettings::addHolder), not by their field.
//
// A new setting of the dialog is a field of SettingsModel (its first-start value), a row of
// settingKeys() where the file should hold it, its control made through
// SettingsBindings::control in the dialog's pages, and the code that applies it.
struct SettingKey
{
    const char *section;
    const char *key;
    const char *field;
    SettingKind kind;
    SettingPass pass;
    SettingRule rule;
    SettingField access;
    IntRange range{0, 0};                   // Clamped and InRangeOnly
    const char *partner = nullptr;          // Option: the partner's key in the same section
    Highlighter scheme = Highlighter::None; // the scheme file read and written after this key
    const char *fixedDefault = nullptr;     // read default; null: the field's current value
};

// Every key of settings.ini in file order, which is also the order of reading and writing.
std::span<const SettingKey> settingKeys();
// The key of that section and name (letter case ignored), or nullptr.
const SettingKey *findSettingKey(const QString &section, const QString &key);
// The first key whose value is held by `field` (e.g. "sedPocetCislicNaOkraji"), or nullptr.
const SettingKey *findSettingField(const QString &field);

// Reads one key into the model by its kind and rule, with the field's current value as the
// default. A colour text that is no colour raises EConvertError naming the key; the field keeps
// its value then.
void readSetting(const SettingKey &key, const IniFile &ini, SettingsModel &model);
// Writes one key from the model by its kind and rule (placement rules are the caller's).
void writeSetting(const SettingKey &key, IniFile &ini, const SettingsModel &model);

} // namespace korvane
