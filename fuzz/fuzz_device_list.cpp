// DeviceList.dat: any file reads without harm, and the calibration written for one device
// reads back for it whatever the file held and whatever the other device is called.
//
// Input: the file's bytes, then two device IDs, apart by the ASCII record separator (0x1E).

#include "capture/TDeviceListFile.h"
#include "fuzz/FuzzRequire.h"
#include "tests/support/TTempAppPath.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>

namespace {
using Rates = std::array<int, 3>;
} // namespace

// Every input writes the file twice through a synced save: a folder in memory keeps that fast.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TTempAppPath app;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\x1e');
    const QString a = parts.size() > 1 ? QString::fromUtf8(parts[1]) : QStringLiteral("A9XK3LQ2");
    const QString b = parts.size() > 2 ? QString::fromUtf8(parts[2]) : QStringLiteral("A9XK3LQ2_Count");
    {
        QFile f(TDeviceListFile::FilePath());
        FuzzRequire(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the file");
        f.write(parts[0]);
    }
    TDeviceListFile::ReadSpeedType(a, -1);
    TDeviceListFile::ReadRates(b);

    FuzzRequire(TDeviceListFile::WriteCalibration(a, 1, {1100, 2, 3}), "first calibration not written");
    FuzzRequire(TDeviceListFile::WriteCalibration(b, 2, {4, 2300, 6}), "second calibration not written");
    if (!b.trimmed().isEmpty()) {
        FuzzRequire(TDeviceListFile::ReadSpeedType(b, -1) == 2, "second speed type lost");
        FuzzRequire(TDeviceListFile::ReadRates(b) == Rates{4, 2300, 6}, "second rates lost");
    }
    if (!a.trimmed().isEmpty() && a != b) {
        FuzzRequire(TDeviceListFile::ReadSpeedType(a, -1) == 1, "first speed type overwritten");
        FuzzRequire(TDeviceListFile::ReadRates(a) == Rates{1100, 2, 3}, "first rates overwritten");
    }
    return 0;
}
