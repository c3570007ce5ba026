// The automatic backups inside the whole program: a capture started from an FT245RL with automatic
// backup on fills both slot folders under the backup notice, the engine's backup timer writes
// the next slot with the play counted so far, the menu's data reset empties the slots, capture
// stop writes the other one, and a slot
// rebuilds into an archive the program loads.
#include "capture/TCaptureDeviceControl.h"
#include "capture/TDeviceListFile.h"
#include "capture/TForm_DataCapture.h"
#include "capture/TSampleBuffer.h"
#include "capture/ThreadFT245RLRead.h"
#include "core/AppStatusLine.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/TAppStatusHistory.h"
#include "core/ui/TDialog_MyDialog.h"
#include "mainwindow/ui/TForm_EnvironmentalSetting.h"
#include "mainwindow/ui/TForm_Main.h"
#include "playdata/AutoBackupInfo.h"
#include "playdata/TAutoBackupRebuild.h"
#include "playdata/TPlayDataArchiveLinks.h"
#include "playdata/TPlayDataArchiveReader.h"
#include "playdata/ui/TForm_MakeBackupData_Splash.h"
#include "tests/program/TProgramRig.h"
#include "tests/support/SampleBytes.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

namespace {
const QString kSerial = QStringLiteral("FTBK0001");

bool HasInfo(int slot) {
    return QFileInfo(AutoBackupFiles::SlotFolder(kSerial, slot) + QLatin1Char('/') +
                     QLatin1String(AutoBackupFiles::kInfoFileName))
        .isFile();
}

TDataBackupInfo Info(int slot) {
    TDataBackupInfo info;
    ReadAutoBackupInfo(AutoBackupFiles::SlotFolder(kSerial, slot) + QLatin1Char('/') +
                           QLatin1String(AutoBackupFiles::kInfoFileName),
                       info);
    return info;
}
} // namespace

class TestProgramAutoBackup : public QObject {
    Q_OBJECT
private slots:
    void captureWithAutomaticBackupFillsAndAlternatesTheSlots() {
        TProgramRig rig;
        rig.driver.setDevices({{kSerial, QStringLiteral("FT245R USB FIFO")}});
        TDeviceListFile::WriteCalibration(kSerial, DeviceSpeedType_2400, {1170, 0, 0});
        TProgram& program = rig.create();
        TForm_DataCapture& engine = *program.Form_DataCapture;
        QVERIFY(engine.ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model")));
        program.Form_EnvironmentalSetting->SetDataAutoBackupEnabled(true);
        program.DeviceControl->ft245().setReadInterval(2);
        program.DeviceControl->ft245().setCalibrationWait([](int) {});

        program.DeviceControl->DataCapture_FT245_Start(kSerial);
        QVERIFY(program.DeviceControl->isWorkingDataReadThread());
        QVERIFY(engine.Timer_AutoBackup.isActive());
        // Both slots in full, under the notice, which is closed again.
        for (int slot = 0; slot < 2; ++slot) {
            QVERIFY(HasInfo(slot));
            QVERIFY(CheckAutoBackupSlot(AutoBackupFiles::SlotFolder(kSerial, slot)).isEmpty());
        }
        QVERIFY(program.Form_MakeBackupData_Splash->Label_Message->text().endsWith(kSerial + QStringLiteral("_1")));
        QVERIFY(!program.Form_MakeBackupData_Splash->isVisible());

        TSampleStreamBuilder play;
        play.games(12, 3, 6).insertCoins(3);
        const size_t firstPart = play.size();
        play.wait(200).games(5, 3, 0).insertCoins(3);
        const std::vector<std::uint8_t> samples = play.samples();
        const auto send = [&](size_t from, size_t to) {
            rig.driver.queueBytes(DeviceBytes(
                std::vector<std::uint8_t>(samples.begin() + qsizetype(from), samples.begin() + qsizetype(to)),
                ThreadFT245RLRead::kDecimation));
            return rig.driver.waitUntilTaken(20000);
        };
        QVERIFY(send(0, firstPart));
        engine.Timer_DataProcessMainTimer();
        const int counted = NowGamesStatus.Total_AllStartGames;
        QCOMPARE(counted, 13);
        // More samples arrive and wait in the shared buffer when the engine's backup timer fires:
        // the first incremental backup goes to slot 0 and holds what was counted before it; what
        // waited is counted as soon as it ends.
        QVERIFY(send(firstPart, samples.size()));
        QVERIFY(SharedSampleBuffer().Count() > 0);
        engine.Timer_AutoBackupTimer();
        QVERIFY(AppStatusHistory().hint().contains(QStringLiteral("自動バックアップ実施：") + kSerial +
                                                   QStringLiteral("_0")));
        QVERIFY(Info(0).Memo.startsWith(QStringLiteral("累計スタート数：%1 ").arg(counted)));
        QCOMPARE(engine.AutoBackupFolderIndex, 1);
        QCOMPARE(SharedSampleBuffer().Count(), 0);
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 18);

        // The menu's data reset empties both slots of the device.
        TDialog_MyDialog::answerHook().setNextAnswer(mrNo);
        program.Form_Main->Action_DataCapture_DataReset->trigger();
        QVERIFY(HasInfo(0));
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        program.Form_Main->Action_DataCapture_DataReset->trigger();
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 0);
        for (int slot = 0; slot < 2; ++slot) {
            QVERIFY(QFileInfo(AutoBackupFiles::SlotFolder(kSerial, slot)).isDir());
            QVERIFY(QDir(AutoBackupFiles::SlotFolder(kSerial, slot)).isEmpty());
        }
        rig.driver.queueBytes(DeviceBytes(samples, ThreadFT245RLRead::kDecimation));
        QVERIFY(rig.driver.waitUntilTaken(20000));
        engine.Timer_DataProcessMainTimer();

        // Capture stop backs up into the other slot.
        engine.DataCapture_Stop();
        QVERIFY(AppStatusHistory().hint().contains(QStringLiteral("自動バックアップ実施：") + kSerial +
                                                   QStringLiteral("_1")));
        const int atStop = NowGamesStatus.Total_AllStartGames;
        QCOMPARE(atStop, 18);
        QVERIFY(Info(1).Memo.startsWith(QStringLiteral("累計スタート数：%1 ").arg(atStop)));
        QCOMPARE(engine.AutoBackupFolderIndex, 0);

        // The newer slot rebuilds into an archive that loads complete with the same play.
        TAutoBackupRebuild rebuild;
        QCOMPARE(rebuild.MakeDataLogFileFromAutoBackup(AutoBackupFiles::SlotFolder(kSerial, 1)),
                 TAutoBackupRebuild::kWritten);
        const int games = GamesLogDataCount;
        engine.DataReset(false);
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 0);
        TPlayDataArchiveLinks links;
        links.engine = &engine;
        TPlayDataArchiveReader reader(links);
        QCOMPARE(reader.LoadDataLogFile(rebuild.FileName()), TPlayDataArchiveReader::kLoadComplete);
        QCOMPARE(NowGamesStatus.Total_AllStartGames, atStop);
        QCOMPARE(GamesLogDataCount, games);
    }
};

QTEST_MAIN(TestProgramAutoBackup)
#include "test_program_auto_backup.moc"
