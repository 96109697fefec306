#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace korvane {

// The four windows whose elements carry translatable texts. Component names repeat between
// windows (each dialog has its own btnZrusit), so an element is named by window and component.
enum class ElementWindow { Main, Templates, Insert, Settings };

// Which text of an element an entry sets.
enum class ElementTextKind {
    Caption,     // visible caption of a button, box, label, group, tab sheet or window
    Hint,        // tool tip of a tool button or button
    Title,       // title bar text of a file dialog
    Filter,      // file-type list of a file dialog: description|pattern|description|pattern...
    ListEntry,   // entry `index` of a choice box, or tab `index` of a tab strip (always 0)
    ColumnTitle, // title of column `index` of a list view
};

struct ElementTarget
{
    ElementWindow window;
    std::string_view component; // the element's object name, e.g. "btnHladatDalej"
    ElementTextKind kind;
    int index; // list entry or column; 0 for the kinds that have none
};

// One text of the "Komponenty" section of a language file. Keys are not unique: a shared key
// gives every element using it the one value from the language file, while each entry keeps its
// own English default. Texts are UTF-8; builtIn is the text the element is designed with.
struct ElementEntry
{
    std::string_view key;
    ElementTarget target;
    std::string_view english;
    std::string_view builtIn;
};

inline constexpr int ElementEntryCount = 225;

// Every element entry, in the order the language step applies them: main window, templates
// dialog, insert dialog, settings dialog.
const std::array<ElementEntry, ElementEntryCount> &elementCatalogue();

// The entries that set texts of one element, in catalogue order. A component name alone may
// match elements of several windows.
std::vector<const ElementEntry *> elementEntriesFor(std::string_view component);
std::vector<const ElementEntry *> elementEntriesFor(ElementWindow window,
                                                    std::string_view component);

// Whether a language file that holds texts but lacks this entry's key leaves the element its
// designed text instead of the English one. So the tabs of the tool panel, which every language
// showed as designed until they could be translated, stay as they were under a file written
// before; a missing or empty file still gives English throughout.
bool keepsDesignedTextWhenMissing(const ElementEntry &entry);

// The object name of a dialog window ("fmNastav", ...); the main window is "F".
std::string_view windowName(ElementWindow window);

} // namespace korvane
