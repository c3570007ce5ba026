// The program side of the crash test: captures a generated play that the serial unit streams over
// a pseudo-terminal, with automatic backups on a short timer, until it is killed. After every
// backup it prints "backup <slot> <games log count> <total starts>", so that the test knows what
// the backups held when it kills this process.
//
//   auto_backup_crash_child <program folder> <backup interval ms> <games> <samples per second>

#include "capture/TCaptureDeviceControl.h"
#include "capture/TSampleBuffer.h"
#include "core/AppPaths.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "playdata/TAutoBackup.h"
#include "tests/playdata/PlayDataTestPlay.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/TFakeFtdiDriver.h"
#include "tests/support/TSerialUnitOnPty.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
// Says what every backup held, as soon as it is on disk.
class TReportingBackup : public IAutoBackup {
public:
    explicit TReportingBackup(TAutoBackup& backup) : m_backup(backup) {}
    void ClearAutoBackupFolder(const QString& deviceId, int slot) override {
        m_backup.ClearAutoBackupFolder(deviceId, slot);
    }
    void WriteAutoBackupFull(const QString& deviceId, int slot) override {
        m_backup.WriteAutoBackupFull(deviceId, slot);
    }
    bool WriteAutoBackup(const QString& deviceId) override {
        // The figures the backup copies: the engine counts nothing from here until the backup
        // ends, and counts what waited as soon as it ends.
        const int slot = m_backup.AutoBackupSlotCounter();
        const int games = GamesLogDataCount;
        const int starts = NowGamesStatus.Total_AllStartGames;
        const bool written = m_backup.WriteAutoBackup(deviceId);
        if (written) {
            std::printf("backup %d %d %d\n", slot, games, starts);
            std::fflush(stdout);
        } else {
            std::printf("failed %s\n", qPrintable(m_backup.LastError()));
            std::fflush(stdout);
        }
        return written;
    }
    bool NowDataLoadSaveing() const override { return false; }

private:
    TAutoBackup& m_backup;
};
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s folder interval-ms games samples-per-second\n", argv[0]);
        return 2;
    }
    SetAppPath(QString::fromLocal8Bit(argv[1]));
    MakeAppFolders();
    const int intervalMs = std::atoi(argv[2]);
    const int games = std::atoi(argv[3]);
    const int rate = std::atoi(argv[4]);

    TEngineHarness h;
    h.apply(PlayDataTestModel(true));
    TFakeFtdiDriver driver;
    TCaptureDeviceControl control(*h.engine, driver, SharedSampleBuffer());
    TSerialUnitOnPty onPty{control.serialUnit()};
    TArchiveRig rig;
    TAutoBackup backup(rig.links(h));
    TReportingBackup reporting(backup);
    TEngineLinks links = h.engine->links();
    links.backup = &reporting;
    h.engine->setLinks(links);
    h.settings.autoBackup = true;
    h.engine->Timer_AutoBackup.setInterval(intervalMs);

    WriteGeneratedGames(h.play, games);
    onPty.unit.setStream(DeviceBytes(h.play.samples()), rate);
    control.DataCapture_ComPort_Start(onPty.pty.slavePath());
    if (!control.isWorkingDataReadThread()) {
        std::printf("not started\n");
        return 1;
    }
    std::printf("started\n");
    std::fflush(stdout);
    return app.exec();
}
