/*
 * Saves and restores the pin monitor: the window's position in "Form" and, in "Setting", an
 * auto-clear switch and game count for each of the three signals. Writing and reading walk the
 * signals in the same order, so index s always pairs kSignalNames[s] with values.AutoClear[s].
 */
#include "windowsettings/FormSetting_PinMonitor.h"

#include "core/TSettingsDocument.h"
#include "windowsettings/FormSettingRules.h"

namespace {
const TFormPlacementRules kPinMonitorRules{false, 0, 0, true};
const QString kSetting = QStringLiteral("Setting");
const char* const kSignalNames[3] = {"BIG", "REG", "ART"};

// Key names are built from the signal's name: s = 1 gives "AutoClearREG" and, through CountKey,
// "AutoClearREGCount".
QString SwitchKey(int s) { return QStringLiteral("AutoClear") + QLatin1String(kSignalNames[s]); }
QString CountKey(int s) { return SwitchKey(s) + QStringLiteral("Count"); }
} // namespace

void FormSetting_PinMonitor_DetailToStream(QByteArray& Stream, const IFormPlacement& form,
                                           const TPinMonitorSettingValues& values) {
    TSettingsDocument doc(QStringLiteral("FormSetting_PinMonitor"));
    FormSettingWriteFormSection(doc, form, kPinMonitorRules);
    for (int s = 0; s < 3; ++s) {
        doc.writeBool(kSetting, SwitchKey(s), values.AutoClear[s].Enabled);
        doc.writeInteger(kSetting, CountKey(s), values.AutoClear[s].Games);
    }
    FormSettingWriteStream(doc, Stream);
}

bool FormSetting_PinMonitor_StreamToDetail(const QByteArray& Stream, IFormPlacement& form, bool RestorePosition,
                                           TPinMonitorSettingValues& values) {
    TSettingsDocument doc;
    if (!FormSettingReadDocument(Stream, doc))
        return false;
    FormSettingReadFormSection(doc, form, RestorePosition, kPinMonitorRules);
    // A default-constructed record supplies each missing key's value, so the defaults (off, 5
    // games) live only in the struct's initialisers.
    const TPinMonitorSettingValues defaults;
    for (int s = 0; s < 3; ++s) {
        values.AutoClear[s].Enabled = doc.readBool(kSetting, SwitchKey(s), defaults.AutoClear[s].Enabled);
        values.AutoClear[s].Games = doc.readInteger(kSetting, CountKey(s), defaults.AutoClear[s].Games);
    }
    return true;
}
