/*
 * Writes each page once per run into one temporary folder, then returns the cached path on every
 * later call with the same size and form.
 */
#include "support/page_files.h"

#include "support/html_generator.h"

#include <QFile>

#include <map>

namespace korvane::bench {

QTemporaryDir &pageFolder()
{
    static QTemporaryDir dir;
    return dir;
}

const QString &pageFile(qsizetype bytes, bool singleLine)
{
    // A std::map keeps the references it has returned valid as entries are added.
    static std::map<std::pair<qsizetype, bool>, QString> paths;
    auto found = paths.find({bytes, singleLine});
    if (found == paths.end()) {
        QByteArray text = generateHtml(bytes);
        if (singleLine) {
            text.replace('\n', ' ');
        } else {
            // One tab for each eight blanks, then CR LF line ends.
            text.replace("        ", "\t");
            text.replace("\n", "\r\n");
        }
        const QString p = pageFolder().filePath(
            QStringLiteral("%1-%2.html").arg(singleLine ? "minified" : "page").arg(bytes));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        found = paths.emplace(std::pair{bytes, singleLine}, p).first;
    }
    return found->second;
}

} // namespace korvane::bench
