#pragma once

#include <QString>
#include <array>

// AppSetting/DeviceList.dat: the speed calibration of each FT245RL, a Windows INI file with
// the section "FT245RL" and two keys per device: the device's key holds the speed type 0..3,
// the key + "_Count" the three measured rates (samples a second at 2400, 4800 and 9600 baud,
// "r1,r2,r3"). The key is DeviceIdIniKey of the serial number, which for a serial number of
// upper-case letters and digits is the serial number itself.
class TDeviceListFile {
public:
    static QString FilePath();
    static bool Exists();
    // Creates the file as an empty UTF-8 text (a byte-order mark only) when it is missing.
    // Returns true when it created it.
    static bool CreateIfMissing();
    // The stored speed type of the device, or def when the file or the key is missing or the
    // value is not a number.
    static int ReadSpeedType(const QString& serialNumber, int def);
    // The stored rates; zeros for a missing or unreadable entry.
    static std::array<int, 3> ReadRates(const QString& serialNumber);
    // Stores a calibration. Nothing is written for a serial number that is empty after
    // trimming. False when the file could not be written.
    static bool WriteCalibration(const QString& serialNumber, int speedType, const std::array<int, 3>& rates);
};
