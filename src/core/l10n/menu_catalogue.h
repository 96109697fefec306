#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace korvane {

// One menu caption of the "Menu" section: the key is the menu item's component name; "&" marks
// the access key. Texts are UTF-8.
struct MenuEntry
{
    std::string_view key;
    std::string_view english;
    std::string_view builtIn;
};

inline constexpr int MenuEntryCount = 94;

// Every menu entry, in the order the language step applies them.
const std::array<MenuEntry, MenuEntryCount> &menuCatalogue();
// The entry of a component name (exact), or nullptr.
const MenuEntry *menuEntry(std::string_view key);
// The built-in caption of a menu item; an unknown key is a programming error and yields the key.
QString builtInMenuCaption(std::string_view key);

} // namespace korvane
