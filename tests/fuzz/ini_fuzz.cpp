// The INI store: any bytes read; every section and entry it lists is found again by name, and what
// it writes reads back with the same sections.
#include "core/ini/ini_file.h"

#include "fuzz_check.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t edits = input.byte();
    IniFile ini = IniFile::fromBytes(input.rest());
    const QStringList sections = ini.sections();
    for (const QString &section : sections) {
        FUZZ_CHECK(ini.sectionExists(section));
        for (const IniEntry &entry : ini.entries(section)) {
            FUZZ_CHECK(ini.valueExists(section, entry.key));
            FUZZ_CHECK(ini.readString(section, entry.key, QStringLiteral("<none>")) == entry.value);
        }
    }
    // Edits that change the index: removals and additions in memory (the store has no file, so
    // the writes fail after changing it).
    if (!sections.isEmpty()) {
        const QString first = sections.front();
        try {
            if (edits & 1) {
                ini.eraseSection(first);
            }
            if (edits & 2) {
                ini.writeString(sections.back(), QStringLiteral("k"), QStringLiteral("v"));
            }
            if (edits & 4) {
                ini.writeString(first, QStringLiteral("k"), QString());
            }
        } catch (const std::exception &) {
        }
        for (const QString &section : ini.sections()) {
            FUZZ_CHECK(ini.sectionExists(section));
            for (const IniEntry &entry : ini.entries(section)) {
                FUZZ_CHECK(ini.readString(section, entry.key) == entry.value);
            }
        }
    }
    const IniFile again = IniFile::fromBytes(ini.toBytes());
    FUZZ_CHECK(again.sections().size() == ini.sections().size());
    return 0;
}
