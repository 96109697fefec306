#include "core/markup/template_files.h"

#include "core/text/file_bytes.h"
#include "core/text/text_codec.h"

#include <QDir>

namespace korvane {

QStringList templateNames(const QString &templatesFolder)
{
    const QDir folder(templatesFolder);
    // By name, as a folder lists on the system the templates come from, not in the order the
    // disk happens to keep them.
    const QStringList files =
        folder.entryList({QStringLiteral("*.kvt")}, QDir::Files | QDir::Hidden | QDir::System,
                         QDir::Name | QDir::IgnoreCase);
    QStringList names;
    names.reserve(files.size());
    for (const QString &file : files) {
        names.append(file.chopped(4));
    }
    return names;
}

QString templatePath(const QString &templatesFolder, const QString &name)
{
    return QDir(templatesFolder).filePath(name + QLatin1String(".kvt"));
}

QByteArray templateEditorText(QByteArrayView fileBytes)
{
    const QString text = decodeText(fileBytes).text;
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            lines += u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            lines += c;
        }
    }
    // The file's last line break ends its last line; it starts no further one.
    if (lines.endsWith(u'\n')) {
        lines.chop(1);
    }
    return lines.toUtf8();
}

QByteArray readTemplate(const QString &templatesFolder, const QString &name)
{
    return templateEditorText(readFileBytes(templatePath(templatesFolder, name)));
}

} // namespace korvane
