#pragma once

#include "core/preview/preview_page.h"

#include <QString>

namespace korvane {

class Launcher;
class SystemInfo;

// Shows the document being edited in a web browser through a preview copy in the program's
// "temp" folder, and opens the help pages. Browsers are started from a program and an argument
// list, never a shell line, and never waited for. The copies stay until the main window closes.
class BrowserPreview
{
public:
    // The browser command that opens a page with the desktop's default browser.
    static QString systemBrowser() { return QStringLiteral("xdg-open"); }

    BrowserPreview(QString programFolder, Launcher &launcher, const SystemInfo &system);

    // The tag of the running program, which its preview copies are named after (InstanceLock);
    // until one is given, a tag of this object's own.
    void setOwnerTag(const QString &tag) { m_ownerTag = tag; }
    const QString &ownerTag() const { return m_ownerTag; }

    // Writes a new preview copy "temp/<tag>-<random>.html" (making "temp" when it is missing),
    // exclusively and never through a link standing there, and
    // starts `browserCommand` with the copy's full path as its one argument. An empty command or
    // one that names no program starts nothing and says nothing; the copy stays. Returns the
    // copy's full path. Throws EFCreateError (or EInOutError) when the copy cannot be written;
    // then no browser is started.
    QString PreviewInBrowser(const QString &browserCommand, const PreviewSource &source);

    // Opens "help/index.html" of the program folder with the desktop's default browser; a
    // missing page is the browser's to complain about.
    void ShowHelp();

    QString helpStartPage() const;

private:
    QString m_programFolder;
    Launcher &m_launcher;
    const SystemInfo &m_system;
    QString m_ownerTag;
};

} // namespace korvane
