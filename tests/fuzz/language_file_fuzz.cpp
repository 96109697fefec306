// The language file reader: any bytes read, and every message takes the file's text when the file
// has its key, the English default when not.
#include "core/l10n/interface_texts.h"
#include "core/l10n/language_file.h"
#include "core/l10n/messages.h"

#include "fuzz_check.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const LanguageFile file = LanguageFile::fromBytes(bytes, QStringLiteral("lang/fuzz.kvl"));
    Messages messages;
    loadInterfaceTexts(file, messages);
    for (const MessageEntry &entry : messageTable()) {
        const QString key = QString::fromUtf8(entry.key.data(), qsizetype(entry.key.size()));
        const std::optional<QString> value = file.value(u"premenne", key.toLower());
        FUZZ_CHECK(messages.text(entry.id) ==
                   value.value_or(
                       QString::fromUtf8(entry.english.data(), qsizetype(entry.english.size()))));
    }
    return 0;
}
