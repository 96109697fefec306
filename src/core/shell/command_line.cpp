/*
 * Turns the raw argument bytes into a CommandLine. parseCommandLine walks the arguments once and
 * stops at the first help or version option unless "--" came before it. Every other nonempty
 * argument is decoded as UTF-8, made an absolute, cleaned path by pathOf, and sorted into files to
 * open, names that cannot be opened, or undecodable arguments. escapedArgument only serves
 * arguments that fail decoding. commandLineHelp builds the usage text apart from the parsing.
 */
#include "core/shell/command_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

namespace korvane {

namespace {

// The bytes as text, or an empty optional when they are not valid UTF-8 (the only encoding
// file names are taken in here).
std::optional<QString> decodeArgument(const QByteArray &bytes)
{
    // Stateless, so a sequence cut off at the end of the bytes counts as an error here rather than
    // being kept back for a later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

QString escapedArgument(const QByteArray &bytes)
{
    QString shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Printable ASCII stays as it is; every other byte becomes \x with two lowercase hex
        // digits. For example, 0xE9 gives "\xe9" and a newline gives "\x0a".
        if (byte >= 0x20 && byte < 0x7f) {
            shown += QLatin1Char(c);
        } else {
            shown += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

QString pathOf(const QString &argument, const QString &startFolder)
{
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(argument);
        if (url.isLocalFile()) {
            return QDir::cleanPath(url.toLocalFile());
        }
    }
    // absoluteFilePath leaves an absolute name as it is and joins a relative one onto startFolder;
    // cleanPath then drops "." and ".." parts. For example, "../b.css" from "/w/site" gives
    // "/w/b.css".
    return QDir::cleanPath(QDir(startFolder).absoluteFilePath(argument));
}

} // namespace

CommandLine parseCommandLine(const std::vector<QByteArray> &arguments, const QString &startFolder)
{
    CommandLine line;
    // Once set, every later argument is a name, even "--help".
    bool optionsEnded = false;
    for (const QByteArray &bytes : arguments) {
        if (!optionsEnded) {
            // Only the first "--" is swallowed; a later one goes through as a name.
            if (bytes == "--") {
                optionsEnded = true;
                continue;
            }
            // Parsing stops here, so arguments after the option are never looked at.
            if (bytes == "--help" || bytes == "-h") {
                line.action = CommandLine::Action::ShowHelp;
                return line;
            }
            if (bytes == "--version") {
                line.action = CommandLine::Action::ShowVersion;
                return line;
            }
        }
        // An empty argument names nothing and is dropped without a report.
        if (bytes.isEmpty()) {
            continue;
        }
        const std::optional<QString> argument = decodeArgument(bytes);
        if (!argument) {
            line.undecodable.append(escapedArgument(bytes));
            continue;
        }
        const QString path = pathOf(*argument, startFolder);
        const QFileInfo info(path);
        // A regular file, or a link to one, opens. A missing name becomes a new file only when it
        // is no dangling link, does not start with "-" and its folder exists. A dangling link, a
        // device or pipe, or a name in a missing folder falls to missing, and a folder passes
        // every branch unreported.
        if (info.isFile()) {
            line.files.append(path);
        } else if (!info.exists() && !info.isSymLink() && !argument->startsWith(u'-') &&
                   QFileInfo(info.absolutePath()).isDir()) {
            line.files.append(path); // a new file, as the user means to write it
        } else if (!info.isDir()) {
            // The argument as typed, not the absolute path, so the report shows what the user
            // wrote.
            line.missing.append(*argument);
        }
    }
    return line;
}

QString commandLineHelp(const QString &program, const ProgramFolder &folder)
{
    QString help =
        QStringLiteral(
            "Usage: %1 [OPTION]... [FILE]...\n"
            "Edit web pages (HTML, XHTML, CSS, JavaScript, PHP).\n"
            "\n"
            "Each FILE opens in a tab of its own, in the order given; a file:// address\n"
            "opens the file it names. A FILE that does not exist yet opens as a new\n"
            "document, written there by the first save. Without a FILE, the documents\n"
            "open at the end of the last session open again (see the settings).\n"
            "\n"
            "  -h, --help     print this help and exit\n"
            "      --version  print the version and exit\n"
            "  --             take every later argument as a file name, even one\n"
            "                 that starts with '-'\n"
            "\n"
            "Files: a portable copy (a writable folder holding the program and a\n"
            "settings/ or web/ folder) keeps its settings, language files, reference\n"
            "data, templates, preview pages (temp/) and copies of unsaved documents\n"
            "(recovery/) in that folder. An installed program keeps them in a folder of\n"
            "the user's, $XDG_DATA_HOME/korvane (by default ~/.local/share/korvane),\n"
            "filled from the installed share/korvane and brought up to date at each\n"
            "start; korvane-user beside it when that is the installed data itself.\n"
            "\n")
            .arg(program);
    // The closing lines come from the ProgramFolder given and say where the files live.
    help += folder.portable
                ? QStringLiteral("This copy is portable; its files are in %1\n").arg(folder.path)
                : QStringLiteral("This program keeps your files in %1\n").arg(folder.path);
    // Named only when installed data was found.
    if (!folder.installedData.isEmpty()) {
        help += QStringLiteral("Its installed data is in %1\n").arg(folder.installedData);
    }
    return help;
}

} // namespace korvane
