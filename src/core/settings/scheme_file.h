#pragma once

#include "core/settings/color_scheme.h"

#include <QString>

namespace korvane {

// Scheme files ("settings/html.kvh", ...) are INI files with one section per token attribute,
// named like the attribute, each holding "Background", "Foreground" (signed decimal colour values)
// and "Style" (bold 1 + italic 2 + underlined 4 + struck out 8).

// Writes every attribute of `scheme`, in name order, into the file at `path`, creating it when it
// is absent; other sections and keys of an existing file stay. Returns true. A failed write raises
// EFCreateError and ends the writing at that value.
bool SaveSchemeFile(const ColorScheme &scheme, const QString &path);

// Reads the attributes of `scheme` from the file at `path`, in name order, and stops at the first
// attribute whose section is missing or empty: that one and all after it keep their values. Within
// a section an absent key leaves its property as it was; a value that is not an integer gives
// clWindow for the background, clWindowText for the foreground and no style. Returns true when
// every attribute was read. A missing file reads as empty; one that cannot be read raises
// EFOpenError.
bool LoadSchemeFile(ColorScheme &scheme, const QString &path);

// "html.kvh", "css.kvh", "javascript.kvh", "php.kvh" for the light set, "html-dark.kvh", ... for
// the dark one and "html-classic.kvh", ... for the classic one; empty for Highlighter::None.
QString schemeFileName(Highlighter language, SchemeSet set = SchemeSet::Light);

} // namespace korvane
