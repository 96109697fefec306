/*
 * Turns the open documents into a session, and reads and writes it as an INI file through IniFile,
 * keeping each name once.
 */
#include "core/documents/session.h"

#include "core/errors/errors.h"
#include "core/ini/ini_file.h"
#include "core/text/file_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace korvane {

namespace {

const QString kSection = QStringLiteral("Relacia");
const QString kCurrentKey = QStringLiteral("Aktualny");
const QString kFileKey = QStringLiteral("Subor");

// A name the file can give back as it was written.
bool writable(const QString &name)
{
    // Line breaks are refused because writeString would turn them into blanks and so change the
    // name.
    return !name.isEmpty() && !name.contains(QLatin1Char('\n')) &&
           !name.contains(QLatin1Char('\r'));
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

Session sessionOf(const DocumentSet &documents, int front)
{
    Session session;
    QSet<QString> seen;
    for (int i = 0; i < documents.count(); ++i) {
        const Document &d = documents.at(i);
        // Documents [a, b changed, a again] with front 2 give files [a] and no current, since the
        // front one is skipped as a repeat.
        if (!d.hasFile || d.modified || d.fileName.isEmpty() || seen.contains(d.fileName)) {
            continue;
        }
        seen.insert(d.fileName);
        session.files.append(d.fileName);
        if (i == front) {
            session.current = d.fileName;
        }
    }
    return session;
}

Session readSession(const QString &path)
{
    QByteArray bytes;
    try {
        if (!QFileInfo::exists(path)) {
            return {};
        }
        // Over the size limit the read raises, and the file gives an empty session like any
        // unreadable one.
        bytes = readFileBytes(path, MaxSessionFileBytes);
    } catch (const Exception &) {
        return {}; // not a file the program wrote: nothing to reopen
    }
    const IniFile ini = IniFile::fromBytes(bytes, path);
    Session session;
    QSet<QString> seen;
    for (const IniEntry &entry : ini.entries(kSection)) {
        if (session.files.size() >= MaxSessionFiles) {
            break;
        }
        // Any key beginning with "Subor", in any letter case, counts, in the order the file holds
        // them; the numbers are not read.
        if (!entry.key.startsWith(kFileKey, Qt::CaseInsensitive) || entry.value.isEmpty() ||
            QDir::isRelativePath(entry.value) || seen.contains(entry.value)) {
            continue;
        }
        seen.insert(entry.value);
        session.files.append(entry.value);
    }
    const QString current = ini.readString(kSection, kCurrentKey);
    // A current name is kept only when it is among the accepted files.
    if (seen.contains(current)) {
        session.current = current;
    }
    return session;
}

void writeSession(const QString &path, const Session &session)
{
    IniFile ini = IniFile::fromBytes({}, path);
    // Gathered and written once, whole: an empty session is written too, so that the last one
    // does not come back.
    const IniFile::Batch gathering(ini);
    if (writable(session.current) && session.files.contains(session.current)) {
        ini.writeString(kSection, kCurrentKey, quoted(session.current));
    }
    int n = 0;
    for (const QString &name : session.files) {
        if (writable(name)) {
            // The numbers count only written names: files ["/a", "/b\nc", "/d"] give Subor1 and
            // Subor2 with no gap.
            ini.writeString(kSection, kFileKey + QString::number(++n), quoted(name));
        }
    }
    writeFileSafely(path, ini.toBytes());
}

} // namespace korvane
