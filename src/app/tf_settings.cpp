// Settings: the window's share of the settings, applying them, and the colouring choice.
#include "app/tf.h"

#include "app/caret_status.h"
#include "app/editing_aid_commands.h"
#include "app/palette_follower.h"
#include "app/tool_panel_splitter.h"
#include "app/window_values.h"
#include "core/errors/errors.h"
#include "core/ini/ini_file.h"
#include "core/settings/highlighter_choice.h"
#include "core/settings/settings_keys.h"
#include "dialogs/dialog_placement.h"
#include "panels/tool_panel.h"
#include "platform/colors.h"
#include "platform/editor_settings.h"
#include "platform/launcher.h"
#include "platform/source_editor.h"
#include "platform/system_info.h"
#include "settings/tfm_nastav.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QPalette>

namespace korvane {

void TF::showHighlighter(Highlighter highlighter)
{
    m_cmbAktualnyZvyraznovac->blockSignals(true);
    m_cmbAktualnyZvyraznovac->setCurrentIndex(int(highlighter));
    m_cmbAktualnyZvyraznovac->blockSignals(false);
    cmbAktualnyZvyraznovacChange();
}

void TF::cmbAktualnyZvyraznovacChange()
{
    const auto chosen = Highlighter(std::max(0, m_cmbAktualnyZvyraznovac->currentIndex()));
    m_kod->setHighlighter(chosen, settings().schemes);
    m_documents->current().highlighter = chosen;
}

void TF::ChooseHighlighterByExtension()
{
    showHighlighter(
        korvane::ChooseHighlighterByExtension(m_documents->current().fileName, settings().filters));
}

void TF::wireSettings()
{
    m_settings.addHolder(
        this, [this](const SettingsModel &s) { loadWindowValues(s); },
        [this](SettingsModel &s) { storeWindowValues(s); });
    // Every page of the tool panel holds its own values; the panel asks them in tab order.
    m_settings.addHolder(
        m_files,
        [files = m_files](const SettingsModel &s) { files->setLastDialogFolder(s.lastFileFolder); },
        [files = m_files](SettingsModel &s) { s.lastFileFolder = files->lastDialogFolder(); });
    // Kept at once, as the recent files are: an Exit, which writes no settings, keeps it too.
    connect(m_files, &DocumentFiles::dialogFolderChosen, this, [this] {
        guarded([this] {
            m_settings.model().lastFileFolder = m_files->lastDialogFolder();
            if (IniFile *store = m_settings.store()) {
                writeSetting(*findSettingField(QStringLiteral("lastFileFolder")), *store,
                             m_settings.model());
            }
        });
    });
    m_settings.addHolder(
        m_pgcNastroje, [panel = m_pgcNastroje](const SettingsModel &s) { panel->loadSettings(s); },
        [panel = m_pgcNastroje](SettingsModel &s) { panel->storeSettings(s); });
    connect(&m_settings, &ProgramSettings::changed, this, [this] { ApplyEditorSettings(); });
    new PaletteFollower([this] { guarded([this] { followDesktopPalette(); }); }, this);
}

void TF::followDesktopPalette()
{
    const bool dark = isDarkPalette(QGuiApplication::palette());
    if (m_fmNastav && m_fmNastav->isVisible()) {
        // The dialog's scheme pages show the set in force, and what it stores goes back into
        // that set's files; the set follows when the dialog closes, which loads the settings.
        m_settings.model().desktopDark = dark;
    } else if (m_settings.followDesktop(dark)) {
        return; // other schemes: changed() applied them
    }
    ApplyEditorSettings();
}

void TF::loadWindowValues(const SettingsModel &s)
{
    loadWindowPlacement(*this, s);
    action(QStringLiteral("mnHlavnyPanelSNastrojmi"))->setChecked(s.mnHlavnyPanelSNastrojmi);
    action(QStringLiteral("mnPravyPanel"))->setChecked(s.mnPravyPanel);
    m_split->setPanelWidth(s.toolPanelWidth);
    ApplyToolBarVisibility();
    ApplyRightPanelVisibility();
}

void TF::storeWindowValues(SettingsModel &s) const
{
    storeWindowPlacement(*this, s);
    s.mnHlavnyPanelSNastrojmi = action(QStringLiteral("mnHlavnyPanelSNastrojmi"))->isChecked();
    s.mnPravyPanel = action(QStringLiteral("mnPravyPanel"))->isChecked();
    s.toolPanelWidth = m_split->panelWidth();
}

void TF::ApplyEditorSettings()
{
    const SettingsModel &s = settings();
    applyEditorSettings(*m_kod, s, m_documents->current().highlighter);
    showEditingAidSwitches(*m_commands, s);
    m_documents->setFormChoice(fileFormChoice(s));
    m_status->showForm();
    const QColor windowColor = colorFromValue(s.clbFarbaPozadiaOkna);
    if (windowColor.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, windowColor);
        setPalette(p);
        setAutoFillBackground(true);
    }
}

void TF::buildSettingsDialog()
{
    SettingsDialogServices services;
    services.dialog = m_services;
    services.settings = &m_settings;
    services.messages = &m_messages;
    services.languageFolder = m_services.programPath(QStringLiteral("lang"));
    services.languageInUse = [this] {
        return m_language ? m_language->file.fileName() : QString();
    };
    services.userInput = [this](QObject *sender, int code) { AplikaciaUserInput(sender, code); };
    services.restart = [this] { RestartProgram(); };
    m_fmNastav = new TfmNastav(this, std::move(services));
}

void TF::OpenSettingsDialog()
{
    m_fmNastav->open();
}

void TF::AplikaciaUserInput(QObject *sender, int code)
{
    if (code == 0 || code == 2) {
        setEnabled(true);
        bringToFront(this, m_kod);
    }
    if (sender != m_fmNastav) {
        return;
    }
    if (code == 0) {
        m_settings.LoadSettings();
        return;
    }
    // The dialog's working copy goes to the owner, is written, and comes back as the values in
    // force; a failed write ends it here.
    m_fmNastav->storeSettings(m_settings.model());
    m_settings.SaveSettings();
    m_settings.LoadSettings();
}

void TF::RestartProgram()
{
    m_fmNastav->hide();
    m_session->noteFront();
    if (m_files->AskSaveAll() != SaveAnswer::Continue) {
        setEnabled(true);
        return;
    }
    // Before the new run starts: it reads the session at once.
    keepSession();
    const QString program = m_context.system->executablePath();
    if (!m_context.launcher->start(program, {})) {
        setEnabled(true);
        throw EOSError(QStringLiteral("Cannot start \"%1\"").arg(program));
    }
    // What the user did not save was meant to go, as at a normal close: the new run must not
    // offer it back.
    endNormally();
}

} // namespace korvane
