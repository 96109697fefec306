#pragma once

#include "core/l10n/element_catalogue.h"
#include "core/l10n/language_file.h"
#include "core/l10n/messages.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace korvane {

// The three sections of a language file the program reads; others are ignored.
inline constexpr char16_t MessagesSection[] = u"Premenne";
inline constexpr char16_t MenuSection[] = u"Menu";
inline constexpr char16_t ElementsSection[] = u"Komponenty";

// One text from each section, or the given English default when the file lacks the key. Keys
// and defaults are UTF-8, as the tables hold them.
QString readVariableText(const LanguageFile &file, std::string_view key,
                         std::string_view englishDefault);
QString translateMenuText(const LanguageFile &file, std::string_view key,
                          std::string_view englishDefault);
QString readComponentText(const LanguageFile &file, std::string_view key,
                          std::string_view englishDefault);

// Sets all 42 messages, in table order, from the file or their English defaults.
void loadMessages(const LanguageFile &file, Messages &messages);

// The menu captions and element texts of one language, one per catalogue entry and in catalogue
// order. The windows apply them; nothing here knows a widget.
class InterfaceTexts
{
public:
    // The texts the windows are designed with.
    static InterfaceTexts builtIn();
    // Read from a language file; every key it lacks gives that entry's English default, or its
    // designed text where keepsDesignedTextWhenMissing says so and the file holds anything.
    static InterfaceTexts fromFile(const LanguageFile &file);

    // By catalogue position: menuCatalogue()[index], elementCatalogue()[index]; the index must
    // lie within the table.
    const QString &menuCaption(int index) const { return m_menu[size_t(index)]; }
    const QString &elementText(int index) const { return m_elements[size_t(index)]; }

    // By name: the caption of a menu item, or the text an element entry targets. Nothing when the
    // catalogue has no such entry: that text keeps its designed form in every language.
    std::optional<QString> menuCaption(std::string_view component) const;
    std::optional<QString> elementText(ElementWindow window, std::string_view component,
                                       ElementTextKind kind, int index = 0) const;

private:
    InterfaceTexts() = default;

    std::vector<QString> m_menu;
    std::vector<QString> m_elements;
};

// Loads the whole catalogue from a language file in its fixed order: the messages into
// `messages`, then the menu and element texts, returned.
InterfaceTexts loadInterfaceTexts(const LanguageFile &file, Messages &messages);

} // namespace korvane
