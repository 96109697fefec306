/*
 * Keeps recovery copies of changed documents as files named after this program's lock tag and the
 * document's id, and finds what ended programs left behind. A copy is a text header followed by
 * the editor text. The header holds a fixed first line, then file, encoding and form lines, then a
 * blank line; header() and toBytes() build it and fromBytes() parses it back. The constructor
 * takes the lock and hands the folder and tag to setKeptCopyNotes, and removeAll() or
 * leaveCopies() give the lock up at the end of the run. orphanPrefixes() decides which tags belong
 * to ended programs, and orphans(), removeOrphans() and keptCopies() act only on files carrying
 * those tags.
 */
#include "core/documents/recovery_copies.h"

#include "core/text/file_bytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace korvane {

namespace {

// The first line of every copy; fromBytes() rejects any bytes that do not start with it.
constexpr QByteArrayView kMagic = "Korvane recovery copy 1\n";
const QString kCopySuffix = QStringLiteral(".kvr");

// The names written on the encoding line and looked up again on reading, so changing one makes
// copies already on disk unreadable.
constexpr std::array<std::pair<TextEncoding, const char *>, 12> kEncodingNames{{
    {TextEncoding::Utf8, "utf-8"},
    {TextEncoding::Utf8Bom, "utf-8-bom"},
    {TextEncoding::Utf16LE, "utf-16le"},
    {TextEncoding::Utf16BE, "utf-16be"},
    {TextEncoding::Utf16LENoBom, "utf-16le-nobom"},
    {TextEncoding::Utf16BENoBom, "utf-16be-nobom"},
    {TextEncoding::Utf32LE, "utf-32le"},
    {TextEncoding::Utf32BE, "utf-32be"},
    {TextEncoding::Windows1250, "windows-1250"},
    {TextEncoding::Iso8859_2, "iso-8859-2"},
    {TextEncoding::Iso8859_1, "iso-8859-1"},
    {TextEncoding::Windows1252, "windows-1252"},
}};

constexpr std::array<std::pair<LineEnd, const char *>, 3> kLineEndNames{{
    {LineEnd::Lf, "lf"},
    {LineEnd::CrLf, "crlf"},
    {LineEnd::Cr, "cr"},
}};

// "form=" line end, "tabs" or "blanks", "final" or "open".
bool readForm(QByteArrayView line, FileForm &form)
{
    if (!line.startsWith("form=")) {
        return false;
    }
    // Exactly three words separated by single blanks: "form=crlf tabs final" gives CRLF, tabs and
    // a final line end. A second word other than "tabs" means blanks, and a third other than
    // "final" means open.
    const QList<QByteArray> words = line.sliced(5).toByteArray().split(' ');
    if (words.size() != 3) {
        return false;
    }
    const auto lineEnd = std::find_if(kLineEndNames.cbegin(), kLineEndNames.cend(),
                                      [&](const auto &e) { return words[0] == e.second; });
    if (lineEnd == kLineEndNames.cend()) {
        return false;
    }
    form.lineEnd = lineEnd->first;
    form.tabs = words[1] == "tabs";
    form.finalLineEnd = words[2] == "final";
    return true;
}

// A copy kept aside by a write in place: a plain file of the user's with the name such copies
// get, in the folder of the file it belongs to or in the recovery folder. A note naming anything
// else was not written by the program and is not followed.
bool isKeptCopyOf(const KeptCopyNote &note, const QString &recoveryFolder)
{
    const QFileInfo copy(note.copy);
    const QString folder = copy.absolutePath();
    if (!copy.fileName().startsWith(QLatin1String(".korvold")) ||
        (folder != QFileInfo(note.file).absolutePath() &&
         folder != QFileInfo(recoveryFolder).absoluteFilePath())) {
        return false;
    }
    struct stat st
    {};
    // lstat does not follow a link, so a link in the copy's place fails S_ISREG; the owner check
    // leaves out files of other users.
    return ::lstat(QFile::encodeName(note.copy).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == ::geteuid();
}

// A copy worth offering: finished, and holding other bytes than its file now does.
bool differsFromItsFile(const KeptCopyNote &note)
{
    // The size check comes first and reads nothing; only when the sizes agree are both files read
    // whole and compared.
    if (QFileInfo(note.copy).size() != note.size) {
        return false;
    }
    try {
        return QFileInfo(note.file).size() != note.size ||
               readFileBytes(note.copy) != readFileBytes(note.file);
    } catch (const std::exception &) {
        return true; // the file cannot be read to compare: the user decides
    }
}

} // namespace

// m_folder is declared before m_instance, so it is set before the lock is taken in it.
RecoveryCopies::RecoveryCopies(QString folder)
    : m_folder(std::move(folder))
    , m_instance(m_folder)
{
    // What saves of ended programs left half written is of no use to anyone.
    removeStaleSaveFiles(m_folder);
    if (m_instance.held()) {
        setKeptCopyNotes(m_folder, m_instance.tag());
    }
}

RecoveryCopies::~RecoveryCopies()
{
    dropKeptCopyNotes(m_instance.tag());
}

QString RecoveryCopies::copyPath(quint64 id) const
{
    // Tag T and id 7 give "T-7.kvr" in the folder; removeAll() and removeOrphans() match copies by
    // the same "tag-*.kvr" pattern.
    return QDir(m_folder).filePath(QStringLiteral("%1-%2").arg(m_instance.tag()).arg(id) +
                                   kCopySuffix);
}

void RecoveryCopies::save(quint64 id, const RecoveryCopy &copy)
{
    save(id, copy.fileName, copy.form, copy.editorText);
}

void RecoveryCopies::save(quint64 id, const QString &fileName, const FileForm &form,
                          QByteArrayView editorText)
{
    // The header is built before the file is replaced; the text is written only if writing the
    // header succeeded.
    const QByteArray head = header(fileName, form);
    replacePrivateFile(copyPath(id), [&](const std::function<bool(QByteArrayView)> &write) {
        write(head) && write(editorText);
    });
}

void RecoveryCopies::remove(quint64 id)
{
    QFile::remove(copyPath(id));
}

void RecoveryCopies::removeAll()
{
    const QDir dir(m_folder);
    // The dash after the tag keeps a longer tag that merely begins with this one from matching.
    const QString prefix = m_instance.tag() + QLatin1Char('-');
    for (const QString &name :
         dir.entryList({prefix + QLatin1Char('*') + kCopySuffix}, QDir::Files | QDir::System)) {
        QFile::remove(dir.filePath(name));
    }
    // The lock goes last, so while copies are still being removed no other start counts them as
    // orphans.
    m_instance.release();
}

void RecoveryCopies::leaveCopies()
{
    dropKeptCopyNotes(m_instance.tag());
    m_instance.release();
}

QStringList RecoveryCopies::orphanPrefixes() const
{
    const QDir dir(m_folder);
    QStringList owners;
    const QStringList patterns{QLatin1Char('*') + kCopySuffix,
                               QLatin1Char('*') + QLatin1String(KeptCopyNoteSuffix)};
    // Both copies and kept-copy notes carry their owner's tag, so a program that left only notes
    // is still found.
    for (const QString &name : dir.entryList(patterns, QDir::Files | QDir::System)) {
        const QString owner = InstanceLock::ownerOf(name);
        // Each owner is listed once, in the order its first file is listed; this program's own tag
        // and the tags of running programs are left out.
        if (!owner.isEmpty() && owner != m_instance.tag() && !owners.contains(owner) &&
            !InstanceLock::isRunning(m_folder, owner)) {
            owners.append(owner);
        }
    }
    return owners;
}

QList<RecoveryCopy> RecoveryCopies::orphans() const
{
    const QDir dir(m_folder);
    const QStringList owners = orphanPrefixes();
    QList<std::pair<QDateTime, RecoveryCopy>> found;
    // A link among the copies was planted: it is never read.
    for (const QFileInfo &info :
         dir.entryInfoList({QLatin1Char('*') + kCopySuffix}, QDir::Files | QDir::NoSymLinks)) {
        if (!owners.contains(InstanceLock::ownerOf(info.fileName()))) {
            continue;
        }
        RecoveryCopy copy;
        try {
            // The limit leaves 64 KiB above the largest editor text for the header. A larger file,
            // a read failure or a malformed header skips the copy without raising.
            if (!fromBytes(readFileBytes(info.filePath(), MaxEditorTextBytes + 65536), copy)) {
                continue;
            }
        } catch (const std::exception &) {
            continue;
        }
        copy.copyPath = info.filePath();
        found.append({info.lastModified(), std::move(copy)});
    }
    // Sorted by last change, oldest first; the stable sort keeps copies with equal times in
    // listing order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<RecoveryCopy> copies;
    for (auto &[when, copy] : found) {
        copies.append(std::move(copy));
    }
    return copies;
}

void RecoveryCopies::removeOrphans()
{
    const QDir dir(m_folder);
    for (const QString &owner : orphanPrefixes()) {
        for (const QString &name :
             dir.entryList({owner + QLatin1Char('-') + QLatin1Char('*') + kCopySuffix},
                           QDir::Files | QDir::System)) {
            QFile::remove(dir.filePath(name));
        }
        // Its copies kept aside by writes in place wait for their own answer.
        if (dir.entryList({owner + QLatin1Char('-') + QLatin1Char('*') +
                           QLatin1String(KeptCopyNoteSuffix)},
                          QDir::Files | QDir::System)
                .isEmpty()) {
            InstanceLock::removeIfEnded(m_folder, owner);
        }
    }
}

QList<KeptCopyNote> RecoveryCopies::keptCopies()
{
    const QDir dir(m_folder);
    const QStringList owners = orphanPrefixes();
    QList<KeptCopyNote> found;
    for (const QFileInfo &info :
         dir.entryInfoList({QLatin1Char('*') + QLatin1String(KeptCopyNoteSuffix)},
                           QDir::Files | QDir::NoSymLinks, QDir::Time | QDir::Reversed)) {
        if (!owners.contains(InstanceLock::ownerOf(info.fileName()))) {
            continue;
        }
        KeptCopyNote note;
        try {
            if (!parseKeptCopyNote(readFileBytes(info.filePath(), 65536), note)) {
                continue;
            }
        } catch (const std::exception &) {
            continue;
        }
        // The note's own path is set after parsing so that discardKeptCopy() can remove it.
        note.note = info.filePath();
        if (isKeptCopyOf(note, m_folder) && differsFromItsFile(note)) {
            found.append(note);
        } else {
            // Gone, never finished (the file was not touched yet) or the same as the file:
            // nothing is lost by dropping it.
            discardKeptCopy(note);
        }
    }
    return found;
}

void RecoveryCopies::restoreKeptCopy(const KeptCopyNote &note)
{
    // The note is checked again here, since restoring writes over the file it names.
    if (!isKeptCopyOf(note, m_folder)) {
        return;
    }
    // When the write raises, discardKeptCopy() is not reached, and both copy and note stay for
    // another try.
    writeFileSafely(note.file, readFileBytes(note.copy));
    discardKeptCopy(note);
}

void RecoveryCopies::discardKeptCopy(const KeptCopyNote &note)
{
    // The note is always removed; the copy only when it passes the same check as on restoring.
    if (isKeptCopyOf(note, m_folder)) {
        QFile::remove(note.copy);
    }
    QFile::remove(note.note);
}

QByteArray RecoveryCopies::header(const QString &fileName, const FileForm &form)
{
    // Both tables are searched for the form's values. Percent encoding turns a name such as
    // "a\nb.txt" into "a%0Ab.txt", so the file line never breaks. The header ends with an empty
    // line, which fromBytes() finds as the first "\n\n".
    const auto name = std::find_if(kEncodingNames.cbegin(), kEncodingNames.cend(),
                                   [&](const auto &e) { return e.first == form.encoding; });
    const auto lineEnd = std::find_if(kLineEndNames.cbegin(), kLineEndNames.cend(),
                                      [&](const auto &e) { return e.first == form.lineEnd; });
    // The file name may hold any byte but "/" and NUL, line breaks included.
    return kMagic.toByteArray() + "file=" + fileName.toUtf8().toPercentEncoding("/") +
           "\nencoding=" + name->second + "\nform=" + lineEnd->second +
           (form.tabs ? " tabs" : " blanks") + (form.finalLineEnd ? " final" : " open") + "\n\n";
}

QByteArray RecoveryCopies::toBytes(const RecoveryCopy &copy)
{
    return header(copy.fileName, copy.form) + copy.editorText;
}

bool RecoveryCopies::fromBytes(QByteArrayView bytes, RecoveryCopy &copy)
{
    if (!bytes.startsWith(kMagic)) {
        return false;
    }
    bytes = bytes.sliced(kMagic.size());
    // The file line runs to the first line break, which percent encoding keeps out of the name.
    const qsizetype fileEnd = bytes.indexOf('\n');
    if (fileEnd < 0 || !bytes.startsWith("file=")) {
        return false;
    }
    const QByteArray file =
        QByteArray::fromPercentEncoding(bytes.sliced(5, fileEnd - 5).toByteArray());
    bytes = bytes.sliced(fileEnd + 1);
    // The first blank line ends the header; the text after it may hold blank lines of its own.
    const qsizetype headEnd = bytes.indexOf("\n\n");
    if (headEnd < 0 || !bytes.startsWith("encoding=")) {
        return false;
    }
    // A copy of an older version has no form line; its document takes the usual form.
    const qsizetype encodingEnd = bytes.first(headEnd).indexOf('\n');
    // Without a form line the encoding runs up to the header's end: "encoding=utf-8\n\n" gives
    // "utf-8".
    const QByteArrayView encoding = bytes.sliced(9, (encodingEnd < 0 ? headEnd : encodingEnd) - 9);
    const auto name = std::find_if(kEncodingNames.cbegin(), kEncodingNames.cend(),
                                   [&](const auto &e) { return encoding == e.second; });
    if (name == kEncodingNames.cend()) {
        return false;
    }
    // Starts from the encoding and LF line ends; a form line, when present, sets line end, tabs
    // and final line end.
    FileForm form{name->first, LineEnd::Lf, false, true, nullptr};
    if (encodingEnd >= 0 &&
        !readForm(bytes.sliced(encodingEnd + 1, headEnd - encodingEnd - 1), form)) {
        return false;
    }
    copy.fileName = QString::fromUtf8(file);
    copy.form = form;
    copy.editorText = bytes.sliced(headEnd + 2).toByteArray();
    return true;
}

} // namespace korvane
