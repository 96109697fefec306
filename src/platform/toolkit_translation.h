#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace korvane {

class Messages;

// Makes the toolkit's own dialogs (file, print, page setup, colour, font) speak the interface
// language: the toolkit's catalogue qtbase_<code>.qm from its translations folder and, for the
// standard buttons that catalogue leaves in English (OK, Cancel, Yes, No), the interface's own
// button messages, read each time a button is made. What is in force is removed again when the
// object goes, so it lives as long as the window whose language it follows.
class ToolkitTranslation
{
public:
    // `folder` holds the catalogues; by default the toolkit's own translations folder.
    explicit ToolkitTranslation(QString folder = defaultFolder());
    ~ToolkitTranslation();
    ToolkitTranslation(const ToolkitTranslation &) = delete;
    ToolkitTranslation &operator=(const ToolkitTranslation &) = delete;

    // Puts the language of `code` ("sk", "pt_BR") in force in place of the one before; an empty
    // code is the toolkit's English. A code without a catalogue in the folder is not an error:
    // the dialogs stay English, buttons included, and false is returned. `messages` must outlive
    // this object or the next call.
    bool setLanguage(const QString &code, const Messages &messages);

    // The code in force, empty for English.
    const QString &language() const { return m_language; }

    static QString defaultFolder();

private:
    void clear();

    QString m_folder;
    QString m_language;
    std::unique_ptr<QTranslator> m_buttons;
    std::unique_ptr<QTranslator> m_catalogue;
};

} // namespace korvane
