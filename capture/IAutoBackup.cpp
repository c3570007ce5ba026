/*
 * Joins the device's folder token and the slot, e.g. "DEV" and 2 give "DEV_2".
 */
#include "capture/IAutoBackup.h"

#include "capture/DeviceIdToken.h"

QString AutoBackupSlotFolderName(const QString& deviceId, int slot) {
    return DeviceIdFolderToken(deviceId) + QLatin1Char('_') + QString::number(slot);
}
