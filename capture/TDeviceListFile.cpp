/*
 * Reads and writes the FT245RL calibration entries of DeviceList.dat, opening a fresh TIniFile on
 * each call; a device's speed type sits under its key, and its rates sit comma-joined under that
 * key plus "_Count".
 */
#include "capture/TDeviceListFile.h"

#include "capture/DeviceIdToken.h"
#include "core/AppPaths.h"
#include "core/FileHelpers.h"
#include "core/TIniFile.h"

#include <QFile>

namespace {
const QString kSection = QStringLiteral("FT245RL");
const QString kCountSuffix = QStringLiteral("_Count");
} // namespace

QString TDeviceListFile::FilePath() { return AppPath() + QStringLiteral("AppSetting/DeviceList.dat"); }

bool TDeviceListFile::Exists() { return QFile::exists(FilePath()); }

bool TDeviceListFile::CreateIfMissing() { return CreateEmptyTextFile(FilePath()); }

int TDeviceListFile::ReadSpeedType(const QString& serialNumber, int def) {
    const TIniFile ini(FilePath());
    return ini.readInteger(kSection, DeviceIdIniKey(serialNumber), def);
}

std::array<int, 3> TDeviceListFile::ReadRates(const QString& serialNumber) {
    const TIniFile ini(FilePath());
    const QStringList parts =
        ini.readString(kSection, DeviceIdIniKey(serialNumber) + kCountSuffix).split(QLatin1Char(','));
    std::array<int, 3> rates{0, 0, 0};
    // Anything but exactly three comma-separated parts leaves all three rates 0; a part that is
    // not a number also gives 0 for that rate, since QString::toInt returns 0 on failure.
    if (parts.size() == 3) {
        for (int i = 0; i < 3; ++i)
            rates[std::size_t(i)] = parts[i].trimmed().toInt();
    }
    return rates;
}

bool TDeviceListFile::WriteCalibration(const QString& serialNumber, int speedType, const std::array<int, 3>& rates) {
    // The file is created even when the serial number then turns out empty and nothing is written.
    CreateIfMissing();
    if (serialNumber.trimmed().isEmpty())
        return true;
    TIniFile ini;
    if (!ini.load(FilePath()))
        return false;
    const QString key = DeviceIdIniKey(serialNumber);
    ini.writeInteger(kSection, key, speedType);
    // Rates 1150, 0 and 0 are stored as "1150,0,0".
    ini.writeString(kSection, key + kCountSuffix, QStringLiteral("%1,%2,%3").arg(rates[0]).arg(rates[1]).arg(rates[2]));
    return ini.save(FilePath());
}
