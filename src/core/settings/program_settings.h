#pragma once

#include "core/settings/settings_model.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace korvane {

class IniFile;

// The settings while the program runs: the store of "settings/settings.ini" (with the scheme files
// beside it) and the model of every value, moved between them by three passes.
//
// - LoadWindowState, once at the first show: the window's placement, tool bar, tool panel, search
//   options and reference versions. These values then live in widgets; whoever holds them is a
//   holder (addHolder), asked to put them into the model before each save and to take them from
//   the model after this pass. No other list of them exists.
// - LoadSettings: every other value, from the file into the model; then changed() tells the
//   editors, the settings dialog and the window to show them.
// - SaveSettings: the holders put their values into the model, then everything is written.
//
// Before the store is open (or when opening it failed) the passes do nothing and the model keeps
// its first-start values.
//
// Errors: open() raises EFOpenError for a file that exists but cannot be read. LoadSettings reads
// every key even when some colour texts are bad, emits changed(), and then raises one
// EConvertError naming the bad keys. SaveSettings raises EFCreateError when the file cannot be
// written; nothing after that key is written.
class ProgramSettings : public QObject
{
    Q_OBJECT

public:
    explicit ProgramSettings(QObject *parent = nullptr);
    ~ProgramSettings() override;

    void open(const QString &settingsPath);
    bool isOpen() const { return m_store != nullptr; }
    // The open store, or nullptr.
    IniFile *store() const { return m_store.get(); }

    const SettingsModel &model() const { return m_model; }
    // The working copy. What is changed here is written by the next SaveSettings, and reaches the
    // editors at the next LoadSettings.
    SettingsModel &model() { return m_model; }

    using LoadValues = std::function<void(const SettingsModel &)>;
    using StoreValues = std::function<void(SettingsModel &)>;
    // Registers what holds some of the values in its widgets; forgotten when `context` is
    // destroyed. Holders are asked in the order they were added.
    void addHolder(QObject *context, LoadValues load, StoreValues store);

    void LoadWindowState();
    void LoadSettings();
    void SaveSettings();
    // The start's pass: the window's placement and panels, then every other setting, then all of
    // them written back. A value that cannot be read is raised (EConvertError) only after that,
    // so the rest are in force and the file holds them.
    void LoadAtStart();

    // The schemes of `set` as the user has them (SettingsModel::schemesOf); before the store is
    // open, those in force or the set's built-in look.
    ColorSchemes schemesOf(SchemeSet set) const;
    // The desktop turned dark or light. When the colours follow it and so another set is chosen,
    // that set's scheme files are read (nothing else) and changed() is emitted; returns whether
    // it was. Before the store is open only the desktop's lightness is kept.
    bool followDesktop(bool dark);

Q_SIGNALS:
    // The values in force changed (after each LoadSettings, and when the desktop chose other
    // schemes); show them.
    void changed();

private:
    struct Holder
    {
        QPointer<QObject> context;
        LoadValues load;
        StoreValues store;
    };
    void collectFromHolders();

    std::unique_ptr<IniFile> m_store;
    SettingsModel m_model;
    std::vector<Holder> m_holders;
};

} // namespace korvane
