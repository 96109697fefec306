/*
 * A preview page is written under the temp subfolder of the program folder and opened through
 * Launcher. The page name comes from previewPageName with an owner tag drawn once per instance by
 * randomName(12), so every preview from one object uses the same file name. ShowHelp opens the
 * help index with the system browser.
 */
#include "dialogs/browser_preview.h"

#include "core/errors/errors.h"
#include "core/shell/instance_lock.h"
#include "core/shell/private_folder.h"
#include "core/text/file_bytes.h"
#include "platform/launcher.h"
#include "platform/system_info.h"

#include <QDir>

namespace korvane {

BrowserPreview::BrowserPreview(QString programFolder, Launcher &launcher, const SystemInfo &system)
    : m_programFolder(std::move(programFolder))
    , m_launcher(launcher)
    , m_system(system)
    , m_ownerTag(randomName(12))
{}

QString BrowserPreview::PreviewInBrowser(const QString &browserCommand, const PreviewSource &source)
{
    const QDir program(m_programFolder);
    const QString page = QDir::cleanPath(program.filePath(previewPageName(m_ownerTag)));
    // The folder is made before the page is written, and a failure is reported as EFCreateError
    // naming both the page and the folder.
    if (!makePrivateFolder(program.filePath(QStringLiteral("temp")))) {
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\": the folder \"%2\" cannot "
                                           "be made")
                                .arg(page, program.filePath(QStringLiteral("temp"))));
    }
    writeNewPrivateFile(page, previewPageBytes(source));
    // With a blank browser command the page is still written and its path returned; only the
    // launch is skipped.
    if (!browserCommand.trimmed().isEmpty()) {
        m_launcher.start(browserCommand, {page});
    }
    return page;
}

QString BrowserPreview::helpStartPage() const
{
    return QDir::cleanPath(QDir(m_programFolder).filePath(QStringLiteral("help/index.html")));
}

void BrowserPreview::ShowHelp()
{
    m_launcher.start(systemBrowser(), {helpStartPage()});
}

} // namespace korvane
