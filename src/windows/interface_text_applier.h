#pragma once

#include "core/l10n/element_catalogue.h"
#include "core/l10n/interface_texts.h"

class QObject;
class QWidget;

namespace korvane {

// Puts the catalogue texts of one window onto its elements, found by object name. Elements that
// do not exist (yet) are passed over; file-dialog titles and filters are not elements and are
// read from the texts when a dialog opens. The window and its children are then sent
// QEvent::LanguageChange, for what they make of these texts.
void applyElementTexts(QWidget *window, ElementWindow which, const InterfaceTexts &texts);

// Sets the captions of the menu items found under `root` by object name.
void applyMenuTexts(QObject *root, const InterfaceTexts &texts);

// A language was loaded: its texts onto the main window (menus and elements) and onto every
// dialog of it found by name ("fmPredlohy", "fmVkladat", "fmNastav").
void applyInterfaceTexts(QWidget *mainWindow, const InterfaceTexts &texts);

} // namespace korvane
