/*
 * Moves settings between an IniFile store, a SettingsModel and registered holders of widget
 * values, and announces new values through changed(). open() has to come first; every pass returns
 * at once while there is no store.
 */
#include "core/settings/program_settings.h"

#include "core/errors/errors.h"
#include "core/ini/ini_file.h"

#include <exception>

namespace korvane {

ProgramSettings::ProgramSettings(QObject *parent)
    : QObject(parent)
{}

ProgramSettings::~ProgramSettings() = default;

void ProgramSettings::open(const QString &settingsPath)
{
    // The old store is dropped first. If the new IniFile constructor throws, m_store stays null
    // and the object reads as not open.
    m_store.reset();
    m_store = std::make_unique<IniFile>(settingsPath);
}

void ProgramSettings::addHolder(QObject *context, LoadValues load, StoreValues store)
{
    m_holders.push_back({context, std::move(load), std::move(store)});
}

void ProgramSettings::collectFromHolders()
{
    for (const Holder &h : m_holders) {
        // A destroyed context nulls its QPointer, so its holder is skipped here; entries are never
        // removed from the list.
        if (h.context && h.store) {
            h.store(m_model);
        }
    }
}

void ProgramSettings::LoadWindowState()
{
    if (!m_store) {
        return;
    }
    // What the widgets hold now is the default of every key the file lacks.
    collectFromHolders();
    m_model.loadWindowState(*m_store);
    for (const Holder &h : m_holders) {
        if (h.context && h.load) {
            h.load(m_model);
        }
    }
}

void ProgramSettings::LoadSettings()
{
    if (!m_store) {
        return;
    }
    // Bad colour texts are held back so that changed() still reaches listeners with every value
    // that did read. Any other exception type propagates at once and skips the signal.
    std::exception_ptr badValues;
    try {
        m_model.load(*m_store);
    } catch (const EConvertError &) {
        badValues = std::current_exception();
    }
    Q_EMIT changed();
    if (badValues) {
        std::rethrow_exception(badValues);
    }
}

void ProgramSettings::LoadAtStart()
{
    LoadWindowState();
    std::exception_ptr badValues;
    try {
        LoadSettings();
    } catch (const EConvertError &) {
        badValues = std::current_exception();
    }
    // Saving runs even after bad values, so the file is rewritten with the values now in force. An
    // exception from the save propagates in place of the held EConvertError.
    SaveSettings();
    if (badValues) {
        std::rethrow_exception(badValues);
    }
}

ColorSchemes ProgramSettings::schemesOf(SchemeSet set) const
{
    if (m_store) {
        return m_model.schemesOf(set, *m_store);
    }
    // Without a store, only the set in force has edited schemes; any other set gives its built-in
    // look.
    return set == m_model.schemesSet ? m_model.schemes : ColorSchemes(set);
}

bool ProgramSettings::followDesktop(bool dark)
{
    // Set before the store check, so the desktop's lightness is remembered even when nothing else
    // happens.
    m_model.desktopDark = dark;
    if (!m_store || !m_model.followChosenSchemeSet(*m_store)) {
        return false;
    }
    Q_EMIT changed();
    return true;
}

void ProgramSettings::SaveSettings()
{
    if (!m_store) {
        return;
    }
    // Holders go first, so the values living in widgets are written rather than the model's older
    // copies.
    collectFromHolders();
    m_model.save(*m_store);
}

} // namespace korvane
