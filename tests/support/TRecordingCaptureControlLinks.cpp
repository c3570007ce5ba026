/*
 * Implements the backup recorder; each call appends a string naming its kind, the device id and,
 * where given, the slot.
 */
#include "tests/support/TRecordingCaptureControlLinks.h"

namespace {
// For example, ("Clear:", "A1", 3) gives "Clear:A1/3".
QString slotCall(const char* what, const QString& deviceId, int slot) {
    return QString::fromLatin1(what) + deviceId + QLatin1Char('/') + QString::number(slot);
}
} // namespace

void TRecordingAutoBackup::ClearAutoBackupFolder(const QString& deviceId, int slot) {
    calls << slotCall("Clear:", deviceId, slot);
}
void TRecordingAutoBackup::WriteAutoBackupFull(const QString& deviceId, int slot) {
    calls << slotCall("Full:", deviceId, slot);
}
bool TRecordingAutoBackup::WriteAutoBackup(const QString& deviceId) {
    calls << QStringLiteral("Write:") + deviceId;
    // Always reports success.
    return true;
}
