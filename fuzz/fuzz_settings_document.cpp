// The settings document: any bytes load or are refused, and a loaded document saves in its
// stable form at once (a second load and save gives the same bytes and the same values).

#include "core/TSettingsDocument.h"
#include "fuzz/FuzzRequire.h"

#include <cstdint>

namespace {
// Every section and key name the reader sees, with what each read gives.
QStringList readings(const TSettingsDocument& doc, const QStringList& sections) {
    QStringList out;
    for (const QString& section : sections) {
        for (const QString& key : doc.keys(section))
            out << section + QLatin1Char('|') + key + QLatin1Char('|') + doc.readString(section, key) +
                       QLatin1Char('|') + QString::number(doc.readInteger(section, key, -7)) + QLatin1Char('|') +
                       QString::number(doc.readFloat(section, key, -7.5)) + QLatin1Char('|') +
                       QString::number(doc.readBool(section, key, false));
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TSettingsDocument doc;
    if (!doc.loadFromBytes(bytes))
        return 0;
    const QByteArray first = doc.toBytes();

    TSettingsDocument back;
    FuzzRequire(back.loadFromBytes(first), "a saved document does not load");
    FuzzRequire(back.rootName() == doc.rootName(), "the root changed after a save");
    FuzzRequire(back.toBytes() == first, "a second save differs from the first");

    // Section names to ask for: a few fixed ones and every line of the input.
    QStringList sections{QStringLiteral("General"), QStringLiteral("Setting"), QStringLiteral("A")};
    for (const QByteArray& line : bytes.split('\n').mid(0, 8))
        sections << QString::fromUtf8(line).trimmed();
    FuzzRequire(readings(back, sections) == readings(doc, sections), "a value changed after a save");

    // Writing into a loaded document keeps it loadable.
    doc.writeString(QStringLiteral("Fuzz Section"), QString::fromUtf8(bytes.left(16)), QString::fromUtf8(bytes));
    TSettingsDocument written;
    FuzzRequire(written.loadFromBytes(doc.toBytes()), "a written document does not load");
    return 0;
}
