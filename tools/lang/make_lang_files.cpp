// Writes the shipped language files from the program's text tables into the folder given as the
// one argument (normally data/lang). Run through tools/lang/generate.sh.
#include "core/l10n/language_file_writer.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_lang_files OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const auto language :
         {korvane::ShippedLanguage::English, korvane::ShippedLanguage::BuiltIn}) {
        const QString path = folder.filePath(korvane::shippedLanguageFileName(language));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(korvane::shippedLanguageFile(language)) < 0 || !file.commit()) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                         qPrintable(file.errorString()));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
