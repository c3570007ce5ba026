// The layout reader over its tables: any bytes parse or are refused with a reason; what the reader
// accepted stays within what the pages can hold; and a layout the pages wrote back reads again to
// the same values and fonts.
//
// Input: the bytes of a layout document.

#include "core/TSettingsDocument.h"
#include "fuzz/FuzzRequire.h"
#include "layoutfile/ILayoutPages.h"
#include "layoutfile/LayoutTables.h"
#include "layoutfile/TLayoutDocumentIO.h"

#include <QCoreApplication>
#include <QHash>

#include <cstdint>
#include <cstdio>

namespace {
// The pages as plain stores: what a load puts into a control (or an entry of the payout icon
// table) is what a save takes out of it. Fonts are kept as the real pages keep them: a family or
// size the section lacks becomes the main window's.
class TStorePages : public ILayoutPageSink, public ILayoutPageSource {
public:
    QHash<QByteArray, TLayoutValue> values; // by section, control and table entry
    QHash<QByteArray, TLayoutFont> fonts;
    int sectionsBegun = 0;
    const TLayoutSection* open = nullptr;
    // A save begins sections too (the sink's and the source's BeginSection are one), but never
    // ends them.
    bool writing = false;

    bool BeginSection(const TLayoutSection& s) override {
        if (writing)
            return true;
        FuzzRequire(open == nullptr, "a section begins inside another");
        open = &s;
        ++sectionsBegun;
        return true;
    }
    void SetValue(const TLayoutSection& s, const TLayoutRow& row, const TLayoutValue& v) override {
        FuzzRequire(open == &s, "a value outside its section");
        FuzzRequire(row.type == TLayoutRowType::Key && row.control != nullptr, "a value for a row without a control");
        if (row.kind == TLayoutValueKind::TableEntry) {
            FuzzRequire(row.entry >= 0 && row.entry < 5 * kLayoutPayoutIconValueCount,
                        "a payout icon entry outside the table");
            FuzzRequire(v.number >= 0 && v.number <= kLayoutPayoutIconTypeLast, "a payout icon type the log lacks");
        }
        // A control holds only what its kind shows.
        TLayoutValue held;
        switch (row.kind) {
        case TLayoutValueKind::Bool: held.on = v.on; break;
        case TLayoutValueKind::Text:
        case TLayoutValueKind::FileName: held.text = v.text; break;
        default: held.number = v.number;
        }
        values.insert(Key(s, row), held);
    }
    void RunStep(const TLayoutSection& s, TLayoutPageStep) override {
        FuzzRequire(open == &s, "a step outside its section");
    }
    void SetItemFont(const TLayoutSection& s, const TLayoutFont& f) override {
        FuzzRequire(open == &s, "a font outside its section");
        FuzzRequire(f.pixelSize == 0 || (f.pixelSize >= LayoutDocumentIO::kMinFontPixelSize &&
                                         f.pixelSize <= LayoutDocumentIO::kMaxFontPixelSize),
                    "a font size the font dialog does not offer");
        FuzzRequire((f.style & ~0x0F) == 0, "a font style beyond the four styles");
        TLayoutFont kept = f;
        if (kept.family.isEmpty())
            kept.family = QStringLiteral("Noto Sans CJK JP");
        if (kept.pixelSize == 0)
            kept.pixelSize = 12;
        fonts.insert(s.name, kept);
    }
    void EndSection(const TLayoutSection& s) override {
        FuzzRequire(open == &s, "a section ends that did not begin");
        open = nullptr;
    }

    TLayoutValue GetValue(const TLayoutSection& s, const TLayoutRow& row) override { return values.value(Key(s, row)); }
    TLayoutFont GetItemFont(const TLayoutSection& s) override { return fonts.value(s.name); }

private:
    static QByteArray Key(const TLayoutSection& s, const TLayoutRow& row) {
        const int entry = row.kind == TLayoutValueKind::TableEntry ? row.entry : -1;
        return QByteArray(s.name) + '/' + row.control + '/' + QByteArray::number(entry);
    }
};

// The sections a load hands the pages: all with a key table but General, which the load reads
// for itself.
int SectionsRead() {
    int n = 0;
    for (const TLayoutSection& s : LayoutSections())
        n += s.group != TLayoutGroup::General && !LayoutRows(s.kind).empty() ? 1 : 0;
    return n;
}

// Tells the first value the second read gave otherwise, so a finding says what changed.
bool SameValues(const TStorePages& first, const TStorePages& second) {
    for (auto it = first.values.cbegin(); it != first.values.cend(); ++it) {
        const TLayoutValue other = second.values.value(it.key());
        if (other == it.value())
            continue;
        std::fprintf(stderr, "%s: %d %d \"%s\" read again as %d %d \"%s\"\n", it.key().constData(), it->on, it->number,
                     qPrintable(it->text), other.on, other.number, qPrintable(other.text));
        return false;
    }
    return first.values.size() == second.values.size();
}

QByteArray WriteBack(TStorePages& pages) {
    pages.writing = true;
    const TSettingsDocument written = LayoutDocumentIO::Write(pages);
    pages.writing = false;
    return written.toBytes();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TSettingsDocument doc;
    QString why;
    if (!doc.loadFromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &why)) {
        FuzzRequire(!why.isEmpty(), "a refused layout says not why");
        return 0;
    }
    // Whatever the document holds, every section of the tables is read.
    TStorePages first;
    int groups = 0;
    LayoutDocumentIO::Read(doc, first, [&] { ++groups; });
    FuzzRequire(first.open == nullptr, "a section left open");
    FuzzRequire(first.sectionsBegun == SectionsRead(), "a section of the tables not read");
    FuzzRequire(groups == 10, "the load splash does not step ten times");

    // What the pages write is today's layout, and it reads again to the same values and fonts.
    const QByteArray bytes = WriteBack(first);
    TSettingsDocument again;
    FuzzRequire(again.loadFromBytes(bytes), "a written layout does not parse");
    FuzzRequire(LayoutDocumentIO::SettingVersion(again) == kLayoutSettingVersion, "a written layout is not today's");
    TStorePages second;
    LayoutDocumentIO::Read(again, second);
    FuzzRequire(SameValues(first, second), "a written layout reads to other values");
    FuzzRequire(second.fonts == first.fonts, "a written layout reads to other fonts");
    return 0;
}
