/*
 * Reads the translatable texts of a language file into lists that follow the menu and element
 * catalogues index for index. Each lookup takes a section and key and falls back to the entry's
 * default when the file has no value. builtIn and fromFile fill m_menu and m_elements in catalogue
 * order, and menuCaption and elementText find a catalogue position by linear search and return the
 * text at that same position. Both lists must therefore keep the catalogues' order and length.
 */
#include "core/l10n/interface_texts.h"

#include "core/l10n/menu_catalogue.h"

namespace korvane {

namespace {

QString fromUtf8(std::string_view s)
{
    // The length is passed explicitly because a string_view need not be null-terminated.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString readText(const LanguageFile &file, QStringView section, std::string_view key,
                 std::string_view englishDefault)
{
    return file.value(section, fromUtf8(key)).value_or(fromUtf8(englishDefault));
}

} // namespace

QString readVariableText(const LanguageFile &file, std::string_view key,
                         std::string_view englishDefault)
{
    return readText(file, MessagesSection, key, englishDefault);
}

QString translateMenuText(const LanguageFile &file, std::string_view key,
                          std::string_view englishDefault)
{
    return readText(file, MenuSection, key, englishDefault);
}

QString readComponentText(const LanguageFile &file, std::string_view key,
                          std::string_view englishDefault)
{
    return readText(file, ElementsSection, key, englishDefault);
}

void loadMessages(const LanguageFile &file, Messages &messages)
{
    for (const MessageEntry &e : messageTable()) {
        messages.setText(e.id, readVariableText(file, e.key, e.english));
    }
}

InterfaceTexts InterfaceTexts::builtIn()
{
    InterfaceTexts texts;
    for (const MenuEntry &e : menuCatalogue()) {
        texts.m_menu.push_back(fromUtf8(e.builtIn));
    }
    for (const ElementEntry &e : elementCatalogue()) {
        texts.m_elements.push_back(fromUtf8(e.builtIn));
    }
    return texts;
}

InterfaceTexts InterfaceTexts::fromFile(const LanguageFile &file)
{
    InterfaceTexts texts;
    for (const MenuEntry &e : menuCatalogue()) {
        texts.m_menu.push_back(translateMenuText(file, e.key, e.english));
    }
    for (const ElementEntry &e : elementCatalogue()) {
        // A designed-text entry keeps its built-in text only when the file holds some texts; an
        // empty or missing file gives it English like every other entry.
        const bool designed = keepsDesignedTextWhenMissing(e) && !file.isEmpty();
        texts.m_elements.push_back(
            readComponentText(file, e.key, designed ? e.builtIn : e.english));
    }
    return texts;
}

std::optional<QString> InterfaceTexts::menuCaption(std::string_view component) const
{
    const auto &menu = menuCatalogue();
    // The first entry with a matching key wins, and its index selects the text in m_menu, which
    // was filled in the same order.
    for (size_t i = 0; i < menu.size(); ++i) {
        if (menu[i].key == component) {
            return m_menu[i];
        }
    }
    return std::nullopt;
}

std::optional<QString> InterfaceTexts::elementText(ElementWindow window, std::string_view component,
                                                   ElementTextKind kind, int index) const
{
    const auto &elements = elementCatalogue();
    for (size_t i = 0; i < elements.size(); ++i) {
        const ElementTarget &t = elements[i].target;
        // All four target fields must match, so a component with several kinds or indexes yields
        // exactly the requested text; nullopt when none matches.
        if (t.window == window && t.component == component && t.kind == kind && t.index == index) {
            return m_elements[i];
        }
    }
    return std::nullopt;
}

InterfaceTexts loadInterfaceTexts(const LanguageFile &file, Messages &messages)
{
    // Every message is overwritten here, though only the texts are returned.
    loadMessages(file, messages);
    return InterfaceTexts::fromFile(file);
}

} // namespace korvane
