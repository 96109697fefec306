#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace korvane {

// Page templates: files "<name>.kvt" in the program's "templates" folder, whose whole text
// starts a new document.

// The folder's templates by name (the file name without ".kvt"), in the order the file system
// lists them, unsorted. A missing folder has none.
QStringList templateNames(const QString &templatesFolder);

// The file that holds the named template.
QString templatePath(const QString &templatesFolder, const QString &name);

// A template file's bytes in the editor's text form (UTF-8, lines joined by LF, no line end after
// the last): CR LF, LF and a lone CR end a line, a file in code page 1250 is read through it, and
// tab characters stay as they are.
QByteArray templateEditorText(QByteArrayView fileBytes);

// Reads the named template (EFOpenError when it is gone or unreadable) in the editor's form.
QByteArray readTemplate(const QString &templatesFolder, const QString &name);

} // namespace korvane
