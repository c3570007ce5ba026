/*
 * Turns the program-wide settings values into a settings document and back, with one key table
 * driving both directions so the writer and the reader visit the same sections and keys in the
 * same order. Each entry pairs a section and key with a pointer to the member of
 * TEnvironmentalSettingValues that holds it, and its kind picks the typed document call. The
 * writer puts a fixed standby key ahead of the table. The reader fills a fresh value set, with
 * each missing key taking the document default, and replaces the caller's values only once every
 * key has been read. AutoBackupIntervalMs turns a stored backup cycle index into milliseconds.
 */
#include "windowsettings/EnvironmentalSettingDocument.h"

#include "core/TSettingsDocument.h"
#include "windowsettings/FormSettingRules.h"
#include "windowsettings/TEnvironmentalSettingValues.h"

#include <array>
#include <iterator>

namespace {
using V = TEnvironmentalSettingValues;

// One stored key: where it lives in the document and which member holds it. The table is
// the document's order, for the writer and the reader alike.
struct TKey {
    // kind says which one of the three member pointers is set; the loops dereference only that
    // one, and the other two stay null.
    enum Kind { Bool, Int, Text } kind;
    const char* section;
    const char* key;
    bool V::*b = nullptr;
    int V::*i = nullptr;
    QString V::*t = nullptr;
};
// Each helper fills exactly the pointer its kind names, so a table entry cannot pair a kind with a
// member of another type.
constexpr TKey boolKey(const char* s, const char* k, bool V::*m) { return {TKey::Bool, s, k, m, nullptr, nullptr}; }
constexpr TKey intKey(const char* s, const char* k, int V::*m) { return {TKey::Int, s, k, nullptr, m, nullptr}; }
constexpr TKey textKey(const char* s, const char* k, QString V::*m) { return {TKey::Text, s, k, nullptr, nullptr, m}; }

// The count in the type must equal the entries listed; a new key goes in at its place in the
// document's order.
const std::array<TKey, 17> kKeys = {
    boolKey("System", "Restriction_ScreenSaver", &V::System_RestrictionScreenSaver),
    boolKey("VersionCheck", "VersionCheck_OnStarting", &V::VersionCheck_OnStarting),
    textKey("LoadingOnStartup", "LayoutFile", &V::LoadingOnStartup_LayoutFile),
    textKey("LoadingOnStartup", "BouLinkSetting", &V::LoadingOnStartup_BouLinkSetting),
    boolKey("LoadingOnStartup", "BouLinkStart", &V::LoadingOnStartup_BouLinkStart),
    textKey("LoadingOnStartup", "MachineConfig", &V::LoadingOnStartup_MachineConfig),
    boolKey("LoadingOnStartup", "LoadWithStartDataCapture",
            &V::LoadingOnStartup_MachineConfig_LoadWithStartDataCapture),
    boolKey("LoadingOnStartup", "ShowDataLogFileManager", &V::LoadingOnStartup_ShowDataLogManager),
    boolKey("CaptureDeviceList", "DeviceListOpenEveryTime", &V::CaptureDeviceList_DeviceListOpenEveryTime),
    boolKey("CaptureDeviceList", "AddDeviceIDToMainFormCaption", &V::CaptureDeviceList_AddDeviceIDToMainFormCaption),
    boolKey("CaptureDeviceList", "UseComPortDevice", &V::CaptureDeviceList_UseComPortDevice),
    boolKey("DataAutoBackup", "Enabled", &V::DataAutoBackupEnabled),
    intKey("DataAutoBackup", "Cycle", &V::DataAutoBackupCycle),
    boolKey("GameStartCountUpCheck", "Enabled", &V::GameStartCountUpCheckEnabled),
    intKey("GameStartCountUpCheck", "Cycle", &V::GameStartCountUpCheckCycle),
    intKey("GameStartCountUpCheck", "SEPlayType", &V::GameStartCountUpCheckFormShowPlaySoundType),
    boolKey("UseDataLogSavedFormPos", "Enabled", &V::UseDataLogSavedFormPos),
};
} // namespace

// The index order is not ascending: index 2 gives 300000 ms but index 3 gives 15000 ms. A negative
// index or one of 6 or more gives -1.
int AutoBackupIntervalMs(int cycleIndex) {
    static constexpr int kIntervals[] = {60000, 180000, 300000, 15000, 30000, 45000};
    if (cycleIndex < 0 || cycleIndex >= int(std::size(kIntervals)))
        return -1;
    return kIntervals[cycleIndex];
}

void EnvironmentalSetting_DetailToStream(QByteArray& Stream, const TEnvironmentalSettingValues& values) {
    TSettingsDocument doc(QStringLiteral("EnvironmentalSetting"));
    // Always true and always first; the table has no entry for it, so the reader never brings a
    // stored value back.
    doc.writeBool(QStringLiteral("System"), QStringLiteral("Restriction_Stanby"), true);
    for (const TKey& k : kKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        switch (k.kind) {
        // values.*k.b reaches the member the entry names, so one loop serves every boolean key.
        case TKey::Bool: doc.writeBool(section, key, values.*k.b); break;
        case TKey::Int: doc.writeInteger(section, key, values.*k.i); break;
        case TKey::Text: doc.writeString(section, key, values.*k.t); break;
        }
    }
    FormSettingWriteStream(doc, Stream);
}

bool EnvironmentalSetting_StreamToDetail(const QByteArray& Stream, TEnvironmentalSettingValues& values,
                                         QString* errorText) {
    TSettingsDocument doc;
    // A malformed buffer returns here, before values is touched; errorText comes from the document
    // loader.
    if (!FormSettingReadDocument(Stream, doc, errorText))
        return false;
    // Fallbacks come from DocumentDefaults, not from values, so a key the document lacks resets
    // that setting rather than keeping what the caller had.
    const V defaults = V::DocumentDefaults();
    // Starts default-constructed, so any member with no table entry also comes back as its
    // default, not as the caller's value.
    V read;
    for (const TKey& k : kKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString key = QString::fromLatin1(k.key);
        switch (k.kind) {
        case TKey::Bool: read.*k.b = doc.readBool(section, key, defaults.*k.b); break;
        case TKey::Int: read.*k.i = doc.readInteger(section, key, defaults.*k.i); break;
        case TKey::Text: read.*k.t = doc.readString(section, key, defaults.*k.t); break;
        }
    }
    // One assignment after the loop: the caller sees the whole new set or, on failure above,
    // nothing changed.
    values = read;
    return true;
}
