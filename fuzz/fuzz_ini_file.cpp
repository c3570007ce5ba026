// The INI reader and writer: any text loads, and whatever a document holds reads back the same
// after one save, whether it was loaded or written key by key.

#include "core/TIniFile.h"
#include "fuzz/FuzzRequire.h"

#include <cstdint>

namespace {
// Every value a reader can reach (first section, first key of a name) is the same in both.
void requireSameValues(const TIniFile& a, const TIniFile& b) {
    for (const QString& section : a.sections()) {
        for (const QString& key : a.keys(section))
            FuzzRequire(a.readString(section, key) == b.readString(section, key), "a value changed after a save");
    }
    FuzzRequire(a.sections().size() == b.sections().size(), "the sections changed after a save");
}

void requireStableSave(const TIniFile& ini) {
    const QString text = ini.toText();
    TIniFile back;
    back.loadFromText(text);
    requireSameValues(ini, back);
    requireSameValues(back, ini);
    FuzzRequire(back.toText() == text, "a second save differs from the first");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    TIniFile loaded;
    loaded.loadFromText(text);
    requireStableSave(loaded);

    // The same text as writes: records of "section|key|value" apart by the ASCII record
    // separator, so that keys and values can hold line breaks.
    TIniFile written;
    for (const QString& record : text.split(QChar(0x1E))) {
        const QStringList parts = record.split(QLatin1Char('|'));
        if (parts.size() != 3)
            continue;
        if (written.writeString(parts[0], parts[1], parts[2]))
            FuzzRequire(written.readString(parts[0], parts[1]) == parts[2], "a write does not read back");
    }
    requireStableSave(written);
    return 0;
}
