#include "core/documents/recovery_copies.h"

#include "core/text/file_bytes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace korvane {

namespace {

constexpr QByteArrayView kMagic = "Korvane recovery copy 1\n";
const QString kCopySuffix = QStringLiteral(".kvr");
const QString kLockSuffix = QStringLiteral(".lock");

constexpr std::array<std::pair<TextEncoding, const char *>, 5> kEncodingNames{{
    {TextEncoding::Utf8, "utf-8"},
    {TextEncoding::Utf8Bom, "utf-8-bom"},
    {TextEncoding::Utf16LE, "utf-16le"},
    {TextEncoding::Utf16BE, "utf-16be"},
    {TextEncoding::Windows1250, "windows-1250"},
}};

// The program a copy or lock file belongs to: the number before the first "-" or ".".
QString ownerOf(const QString &fileName)
{
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        if (fileName[i] == u'-' || fileName[i] == u'.') {
            return fileName.left(i);
        }
    }
    return {};
}

// True when the program that made `lockPath` still runs: it holds the lock.
bool stillRunning(const QString &lockPath)
{
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

} // namespace

RecoveryCopies::RecoveryCopies(QString folder)
    : m_folder(std::move(folder))
    , m_pid(QCoreApplication::applicationPid())
{
    QDir().mkpath(m_folder);
    const QString lock = QDir(m_folder).filePath(QString::number(m_pid) + kLockSuffix);
    m_lock = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        m_lock = -1;
    }
}

RecoveryCopies::~RecoveryCopies()
{
    if (m_lock >= 0) {
        ::close(m_lock);
    }
}

QString RecoveryCopies::copyPath(quint64 id) const
{
    return QDir(m_folder).filePath(QStringLiteral("%1-%2").arg(m_pid).arg(id) + kCopySuffix);
}

void RecoveryCopies::save(quint64 id, const RecoveryCopy &copy)
{
    save(id, copy.fileName, copy.encoding, copy.editorText);
}

void RecoveryCopies::save(quint64 id, const QString &fileName, TextEncoding encoding,
                          QByteArrayView editorText)
{
    const QByteArray head = header(fileName, encoding);
    writeFileSafely(copyPath(id), [&](const std::function<bool(QByteArrayView)> &write) {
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
    const QString prefix = QString::number(m_pid) + QLatin1Char('-');
    for (const QString &name : dir.entryList({prefix + QLatin1Char('*') + kCopySuffix}, QDir::Files)) {
        QFile::remove(dir.filePath(name));
    }
    QFile::remove(dir.filePath(QString::number(m_pid) + kLockSuffix));
}

QStringList RecoveryCopies::orphanPrefixes() const
{
    const QDir dir(m_folder);
    QStringList owners;
    for (const QString &name : dir.entryList({QLatin1Char('*') + kCopySuffix}, QDir::Files)) {
        const QString owner = ownerOf(name);
        if (!owner.isEmpty() && owner != QString::number(m_pid) && !owners.contains(owner) &&
            !stillRunning(dir.filePath(owner + kLockSuffix))) {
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
    for (const QFileInfo &info : dir.entryInfoList({QLatin1Char('*') + kCopySuffix}, QDir::Files)) {
        if (!owners.contains(ownerOf(info.fileName()))) {
            continue;
        }
        RecoveryCopy copy;
        try {
            if (!fromBytes(readFileBytes(info.filePath(), MaxDocumentBytes + 65536), copy)) {
                continue;
            }
        } catch (const std::exception &) {
            continue;
        }
        copy.copyPath = info.filePath();
        found.append({info.lastModified(), std::move(copy)});
    }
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
             dir.entryList({owner + QLatin1Char('-') + QLatin1Char('*') + kCopySuffix}, QDir::Files)) {
            QFile::remove(dir.filePath(name));
        }
        QFile::remove(dir.filePath(owner + kLockSuffix));
    }
}

QByteArray RecoveryCopies::header(const QString &fileName, TextEncoding encoding)
{
    const auto name = std::find_if(kEncodingNames.cbegin(), kEncodingNames.cend(),
                                   [&](const auto &e) { return e.first == encoding; });
    // The file name may hold any byte but "/" and NUL, line breaks included.
    return kMagic.toByteArray() + "file=" + fileName.toUtf8().toPercentEncoding("/") +
           "\nencoding=" + name->second + "\n\n";
}

QByteArray RecoveryCopies::toBytes(const RecoveryCopy &copy)
{
    return header(copy.fileName, copy.encoding) + copy.editorText;
}

bool RecoveryCopies::fromBytes(QByteArrayView bytes, RecoveryCopy &copy)
{
    if (!bytes.startsWith(kMagic)) {
        return false;
    }
    bytes = bytes.sliced(kMagic.size());
    const qsizetype fileEnd = bytes.indexOf('\n');
    if (fileEnd < 0 || !bytes.startsWith("file=")) {
        return false;
    }
    const QByteArray file = QByteArray::fromPercentEncoding(bytes.sliced(5, fileEnd - 5).toByteArray());
    bytes = bytes.sliced(fileEnd + 1);
    const qsizetype encodingEnd = bytes.indexOf("\n\n");
    if (encodingEnd < 0 || !bytes.startsWith("encoding=")) {
        return false;
    }
    const QByteArrayView encoding = bytes.sliced(9, encodingEnd - 9);
    const auto name = std::find_if(kEncodingNames.cbegin(), kEncodingNames.cend(),
                                   [&](const auto &e) { return encoding == e.second; });
    if (name == kEncodingNames.cend()) {
        return false;
    }
    copy.fileName = QString::fromUtf8(file);
    copy.encoding = name->first;
    copy.editorText = bytes.sliced(encodingEnd + 2).toByteArray();
    return true;
}

} // namespace korvane
