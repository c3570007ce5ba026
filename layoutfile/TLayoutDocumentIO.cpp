/*
 * Reads a layout document into the editor pages and writes them back, both by walking the section
 * list and each item kind's row table. Read takes the load groups in order, and ReadSection walks
 * one section's rows, passing each value, step and font to the page sink as it meets it. ReadValue
 * looks up a key row's stored value or its default, under an older name where the document's
 * version calls for one, and ApplyReadRule then converts that value, moves it to another row or
 * drops it. Write walks the sections in file order and pulls every value from the page source.
 * PictureNames uses the same tables to list the picture file names a document holds.
 */
#include "layoutfile/TLayoutDocumentIO.h"

#include "core/TSettingsDocument.h"
#include "layoutfile/ILayoutPages.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace LayoutDocumentIO {
namespace {

const QString kGeneral = QStringLiteral("General");

// An older name or older default applies while the document's version is at most upToVersion; with
// upToVersion 110, versions 100 and 110 use it and 120 does not.
bool LegacyApplies(const TLayoutRow& row, int version) {
    return (row.legacy.key != nullptr || row.legacy.hasDefault) && version <= row.legacy.upToVersion;
}

TLayoutValue ReadValue(const TSettingsDocument& doc, const TLayoutSection& section, const TLayoutRow& row,
                       int version) {
    const QString name = QString::fromLatin1(section.name);
    const bool legacy = LegacyApplies(row, version);
    const char* stored = legacy ? row.legacy.key : row.key;
    const int def = legacy && row.legacy.hasDefault ? row.legacy.defaultInt : row.defaultInt;
    TLayoutValue v;
    // A row without a key in this document takes its default.
    if (stored == nullptr) {
        // The stored key can be null when only an older default applies; each field then gets the
        // default, whatever the row's kind.
        v.on = def != 0;
        v.number = def;
        v.text = QString::fromUtf8(row.defaultText);
        return v;
    }
    const QString key = QString::fromLatin1(stored);
    switch (row.kind) {
    case TLayoutValueKind::Bool: v.on = doc.readBool(name, key, def != 0); break;
    case TLayoutValueKind::Int:
    case TLayoutValueKind::Choice:
    case TLayoutValueKind::Color:
    case TLayoutValueKind::TableEntry: v.number = doc.readInteger(name, key, def); break;
    case TLayoutValueKind::Text:
    case TLayoutValueKind::FileName: v.text = doc.readString(name, key, QString::fromUtf8(row.defaultText)); break;
    }
    switch (row.readRule) {
    // The key looked up here is the one actually read, so it may be the older name; a
    // HiddenBelowVersion110 section in a version-100 document reads off even where it stores True.
    case TLayoutReadRule::ShowSwitch:
        if (!doc.hasKey(name, key) || (section.flag == TLayoutSectionFlag::HiddenBelowVersion110 && version < 110))
            v.on = false;
        break;
    case TLayoutReadRule::ThicknessFromUseFrameBoxLine: {
        const QString older = QStringLiteral("UseFrameBoxLine");
        // Whenever the section holds UseFrameBoxLine, at any version, it overrides the thickness
        // just read.
        if (doc.hasKey(name, older))
            v.number = doc.readBool(name, older, false) ? 1 : 0;
        break;
    }
    default: break; // the rules that may move or drop a value: ApplyReadRule
    }
    return v;
}

// Whether the section takes the row's value at all.
bool ReadsRow(const TLayoutSection& section, const TLayoutRow& row) {
    // Only CaptionText rows in KeepsCaptionText sections are skipped; every other row is read.
    return !(row.readRule == TLayoutReadRule::CaptionText && section.flag == TLayoutSectionFlag::KeepsCaptionText);
}

// The value a rule makes of a stored one; false when the row sets nothing. `target` is the row
// the value goes to (a fruit count names another entry of the table).
bool ApplyReadRule(const TSettingsDocument& doc, const QString& section, const TLayoutRow& row, int version,
                   TLayoutValue& v, TLayoutRow& target) {
    switch (row.readRule) {
    case TLayoutReadRule::ShowGamesMaxCountUpTo110:
        // Up to version 110 the value is read again under the row's current key and remapped: a
        // stored 12 becomes 1, and a stored 3 becomes 8. Later versions keep the value as read.
        if (version <= 110) {
            const int stored = doc.readInteger(section, QString::fromLatin1(row.key), 0);
            v.number = stored > 10 ? stored - 11 : stored + 5;
        }
        return true;
    case TLayoutReadRule::PayoutLogIconType: {
        // Only the low byte counts; 0x105 gives type 5, and a type past kLayoutPayoutIconTypeLast
        // becomes kLayoutPayoutIconNumber.
        const int type = v.number & 0xFF;
        v.number = type <= kLayoutPayoutIconTypeLast ? type : kLayoutPayoutIconNumber;
        return true;
    }
    case TLayoutReadRule::PayoutLogFruitCount: {
        const int count = v.number;
        // A count outside 1 to kLayoutPayoutIconValueCount-1 sets nothing. Otherwise a count of 2
        // sends row.ruleArg to entry row.entry+2.
        if (count < 1 || count >= kLayoutPayoutIconValueCount)
            return false;
        target.entry = row.entry + count;
        v.number = row.ruleArg;
        return true;
    }
    default: return true;
    }
}

// Always written under the current key, never an older name, so a converted layout is saved in the
// current coding.
void WriteValue(TSettingsDocument& doc, const QString& section, const TLayoutRow& row, const TLayoutValue& v) {
    const QString key = QString::fromLatin1(row.key);
    switch (row.kind) {
    case TLayoutValueKind::Bool: doc.writeBool(section, key, v.on); break;
    case TLayoutValueKind::Int:
    case TLayoutValueKind::Choice:
    case TLayoutValueKind::Color:
    case TLayoutValueKind::TableEntry: doc.writeInteger(section, key, v.number); break;
    case TLayoutValueKind::Text:
    case TLayoutValueKind::FileName: doc.writeString(section, key, v.text); break;
    }
}

// onlyBelowVersion 110 runs for versions 100 to 109 and not for 110.
bool RunsAt(const TLayoutRow& row, int version) { return row.onlyBelowVersion == 0 || version < row.onlyBelowVersion; }

// Takes the first Key row of that name; a ReadKey row whose name matches none reads nothing.
const TLayoutRow* FindKeyRow(std::span<const TLayoutRow> rows, const char* key) {
    for (const TLayoutRow& r : rows)
        if (r.type == TLayoutRowType::Key && r.key != nullptr && std::strcmp(r.key, key) == 0)
            return &r;
    return nullptr;
}

} // namespace

int SettingVersion(const TSettingsDocument& doc) {
    // A document whose General section lacks the key counts as kLayoutOldestVersion.
    return doc.readInteger(kGeneral, QStringLiteral("SettingVersion"), kLayoutOldestVersion);
}

TLayoutFont ReadItemFont(const TSettingsDocument& doc, const char* sectionName) {
    const QString section = QString::fromLatin1(sectionName);
    TLayoutFont f;
    f.family = doc.readString(section, QStringLiteral("FontName"));
    const int size = doc.readInteger(section, QStringLiteral("FontSize"), 0);
    // A missing FontSize stays 0 instead of being clamped; a stored 200 becomes 128 and a stored 3
    // becomes 8.
    f.pixelSize =
        doc.hasKey(section, QStringLiteral("FontSize")) ? std::clamp(size, kMinFontPixelSize, kMaxFontPixelSize) : 0;
    f.color = doc.readColor(section, QStringLiteral("FontColor"), 0xFF000000u);
    // Only the low four style bits are kept, both here and on writing.
    f.style = doc.readInteger(section, QStringLiteral("FontStyle"), 0) & 0x0F;
    return f;
}

void ReadSection(const TSettingsDocument& doc, const TLayoutSection& section, int version, ILayoutPageSink& sink) {
    const std::span<const TLayoutRow> rows = LayoutRows(section.kind);
    // A section the sink declines gets no EndSection either.
    if (rows.empty() || !sink.BeginSection(section))
        return;
    const QString name = QString::fromLatin1(section.name);
    const auto font =
        std::find_if(rows.begin(), rows.end(), [](const TLayoutRow& r) { return r.type == TLayoutRowType::Font; });
    // Starts true when the table has no Font row, so readFontOnce does nothing for such a kind.
    bool fontRead = font == rows.end();
    const auto readFontOnce = [&] {
        if (fontRead)
            return;
        sink.SetItemFont(section, ReadItemFont(doc, section.name));
        fontRead = true;
    };
    const auto readKey = [&](const TLayoutRow& row) {
        // A key only older layouts hold.
        if (!RunsAt(row, version))
            return;
        // The font goes in before the first key taken at this version, even where the Font row
        // stands later; this happens even for a caption row that ReadsRow then skips.
        readFontOnce();
        if (!ReadsRow(section, row))
            return;
        TLayoutValue value = ReadValue(doc, section, row, version);
        TLayoutRow target = row;
        // The target is a copy, so a rule can redirect the value to another entry without touching
        // the table.
        if (ApplyReadRule(doc, name, row, version, value, target))
            sink.SetValue(section, target, value);
    };
    for (const TLayoutRow& row : rows) {
        switch (row.type) {
        case TLayoutRowType::Step:
            if (RunsAt(row, version))
                sink.RunStep(section, row.step);
            break;
        case TLayoutRowType::Key:
            if (row.readInPlace)
                readKey(row);
            break;
        case TLayoutRowType::ReadKey:
            // The named row is read whatever its readInPlace flag, so a row read in place is read
            // a second time here.
            if (const TLayoutRow* key = FindKeyRow(rows, row.key))
                readKey(*key);
            break;
        case TLayoutRowType::Font: readFontOnce(); break;
        }
    }
    sink.EndSection(section);
}

void Read(const TSettingsDocument& doc, ILayoutPageSink& sink, const std::function<void()>& afterGroup) {
    const int version = SettingVersion(doc);
    const std::span<const TLayoutSection> sections = LayoutSections();
    // Groups 1 through 11 are read, and General (0) is left out; afterGroup runs after groups 1
    // through 10 only, ten times in all.
    for (int g = int(TLayoutGroup::UserPayoutLogIcon); g <= int(TLayoutGroup::WindowClient); ++g) {
        for (const TLayoutSection& s : sections)
            if (int(s.group) == g)
                ReadSection(doc, s, version, sink);
        // The window client follows the backgrounds without a step of its own.
        if (g < int(TLayoutGroup::WindowClient) && afterGroup)
            afterGroup();
    }
}

QStringList PictureNames(const TSettingsDocument& doc) {
    const int version = SettingVersion(doc);
    // Each section's file-name keys, as this document's version names them: most have none.
    QHash<QString, std::pair<const TLayoutSection*, QStringList>> byElement;
    // Each known section's file-name keys are gathered under the spelling this version reads; a
    // row whose older name is null adds nothing.
    for (const TLayoutSection& s : LayoutSections()) {
        QStringList fileKeys;
        for (const TLayoutRow& row : LayoutRows(s.kind))
            if (row.type == TLayoutRowType::Key && row.kind == TLayoutValueKind::FileName && RunsAt(row, version))
                if (const char* stored = LegacyApplies(row, version) ? row.legacy.key : row.key)
                    fileKeys << QString::fromLatin1(stored);
        if (!fileKeys.isEmpty())
            byElement.insert(TSettingsDocument::sectionElementName(QString::fromLatin1(s.name)), {&s, fileKeys});
    }
    QStringList names;
    // Following the document's own section and key order puts the names in file order. Duplicates
    // are kept, and keys the tables do not list as file names are passed over.
    for (const QString& element : doc.sectionElements()) {
        const auto found = byElement.constFind(element);
        if (found == byElement.cend())
            continue;
        const QString name = QString::fromLatin1(found->first->name);
        for (const QString& key : doc.keys(name))
            if (found->second.contains(key))
                if (const QString value = doc.readString(name, key); !value.isEmpty())
                    names << value;
    }
    return names;
}

TSettingsDocument Write(ILayoutPageSource& source) {
    // General is always written with the current version, so a saved older layout comes back at
    // kLayoutSettingVersion.
    TSettingsDocument doc(QStringLiteral("LayoutSetting"));
    doc.writeString(kGeneral, QStringLiteral("LayoutMaker"), QStringLiteral("RWKT_Layout"));
    doc.writeInteger(kGeneral, QStringLiteral("SettingVersion"), kLayoutSettingVersion);
    for (const TLayoutSection& s : LayoutSections()) {
        if (s.kind == TLayoutItemKind::General)
            continue;
        const std::span<const TLayoutRow> rows = LayoutRows(s.kind);
        // A section the source declines is left out of the file entirely.
        if (rows.empty() || !source.BeginSection(s))
            continue;
        const QString name = QString::fromLatin1(s.name);
        for (const TLayoutRow& row : rows) {
            // Font rows write their four keys from the item's font; any other row that is not
            // stored writes nothing.
            if (row.Stored()) {
                WriteValue(doc, name, row, source.GetValue(s, row));
            } else if (row.type == TLayoutRowType::Font) {
                const TLayoutFont f = source.GetItemFont(s);
                doc.writeString(name, QStringLiteral("FontName"), f.family);
                doc.writeInteger(name, QStringLiteral("FontSize"), f.pixelSize);
                doc.writeColor(name, QStringLiteral("FontColor"), f.color);
                doc.writeInteger(name, QStringLiteral("FontStyle"), f.style & 0x0F);
            }
        }
    }
    return doc;
}

} // namespace LayoutDocumentIO
