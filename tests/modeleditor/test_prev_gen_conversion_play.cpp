// An old-generation model file converted, saved as a current model file, loaded by the counting
// engine and used to count a generated play.
#include "capture/MachineConfigFile.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "modeleditor/PrevGenModelConversion.h"
#include "modeleditor/TPrevGenModelFile.h"
#include "tests/support/TEngineHarness.h"

#include <QTemporaryDir>
#include <QTest>

class TestPrevGenConversionPlay : public QObject {
    Q_OBJECT
private slots:
    void convertedModelCountsAPlay() {
        TPrevGenModelFile old;
        QCOMPARE(ReadPrevGenModelFile(QStringLiteral(PC_TEST_DATA_DIR "/mcnf/complete.mcnf"), old),
                 TPrevGenReadResult::Ok);
        TXMLMachineConfigSetting converted;
        QString error;
        QVERIFY2(ConvertPrevGenModelFile(old, {pgpPIN3, pgpPIN4, pgpPIN7}, converted, &error), qPrintable(error));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("converted.rwktmc"));
        QVERIFY(SaveMachineConfigFile(path, converted, &error));
        TXMLMachineConfigSetting loaded;
        QVERIFY2(LoadMachineConfigFile(path, loaded, &error), qPrintable(error));
        QCOMPARE(loaded.MachineName, converted.MachineName);
        QCOMPARE(loaded.BonusPinSetting[bsiBIG], converted.BonusPinSetting[bsiBIG]);

        TEngineHarness h;
        QVERIFY(h.apply(loaded));
        // Three plain games, a BIG on PIN3 with four paying games, two games, then a REG on PIN4.
        h.play.games(3).lampOn(PinBit::Pin3).wait(50).games(4, 3, 15).lampOff(PinBit::Pin3).wait(50);
        h.play.games(2).lampOn(PinBit::Pin4).wait(50).games(2, 3, 15).lampOff(PinBit::Pin4).wait(50).game();
        h.feed();

        QCOMPARE(NowBonusStatus.BonusCount[0], 1); // old CountUpTiming_ON_Counter=0
        QCOMPARE(NowBonusStatus.BonusCount[1], 1); // old CountUpTiming_ON_Counter=1
        QCOMPARE(NowGamesStatus.Total_AllStartGames, 12);
        // The old "add 3 coins" correction arrives as the specified count.
        QCOMPARE(BonusLogData[0].GetCoinsFixValue[0], 3);
    }
};

QTEST_GUILESS_MAIN(TestPrevGenConversionPlay)
#include "test_prev_gen_conversion_play.moc"
