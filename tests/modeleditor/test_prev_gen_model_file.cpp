// Reading previous-generation model files (*.mcnf) and converting them into current model records.
// The fixtures are written by scripts/make_mcnf_fixtures.py.
#include "core/TIniFile.h"
#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/PrevGenModelConversion.h"
#include "modeleditor/TPrevGenModelFile.h"

#include <QTest>

namespace {
// Fixtures live under the mcnf folder of PC_TEST_DATA_DIR.
QString fixture(const char* name) { return QStringLiteral(PC_TEST_DATA_DIR "/mcnf/") + QLatin1String(name); }

// Reads a model straight from INI text, skipping the file and its encoding detection, so a test
// can set up only the sections it needs. The reader's result is not checked here.
TPrevGenModelFile fromText(const QString& text) {
    TIniFile ini;
    ini.loadFromText(text);
    TPrevGenModelFile f;
    ReadPrevGenModelFromIni(ini, f);
    return f;
}
} // namespace

class TestPrevGenModelFile : public QObject {
    Q_OBJECT
private slots:
    // The same file as the old generation wrote it and as a text editor saves it again as Unicode.
    void completeFixtureReadsEverySection_data() {
        // The four rows are one model saved in four encodings, and every check below must pass for
        // each. The reader therefore has to handle CP932 as well as the BOM-marked UTF-16 LE,
        // UTF-16 BE and UTF-8 forms.
        QTest::addColumn<QString>("path");
        QTest::newRow("CP932") << fixture("complete.mcnf");
        QTest::newRow("UTF-16 LE with BOM") << fixture("complete_utf16le.mcnf");
        QTest::newRow("UTF-16 BE with BOM") << fixture("complete_utf16be.mcnf");
        QTest::newRow("UTF-8 with BOM") << fixture("complete_utf8.mcnf");
    }
    void completeFixtureReadsEverySection() {
        QFETCH(QString, path);
        TPrevGenModelFile f;
        QCOMPARE(ReadPrevGenModelFile(path, f), TPrevGenReadResult::Ok);
        QCOMPARE(f.MachineName, QStringLiteral("テスト機ＸＸ"));
        QCOMPARE(f.Caption[1], QStringLiteral("REG"));
        QCOMPARE(f.CounterCaptionOrDefault(3), QStringLiteral("その他"));
        QCOMPARE(f.PayoutCalc[0], true);
        QCOMPARE(f.PayoutCalc[2], false);
        QCOMPARE(f.PayoutRatio[0], 97.5);
        QCOMPARE(f.PayoutRatio[5], 112.0);

        const TPrevGenPinSection& p3 = f.Pin[pgpPIN3];
        QVERIFY(p3.Enabled);
        QVERIFY(p3.Except[pgpPIN5]);
        QVERIFY(!p3.Except[pgpPIN4]);
        QVERIFY(p3.CountUpTiming_ON);
        QVERIFY(p3.ShowGetCoinsInBonus);
        QCOMPARE(p3.BonusStartCoinAdd, 3);
        QCOMPARE(f.Pin[pgpPIN4].CountUpTiming_ON_Counter, 1);
        QVERIFY(!f.Pin[pgpPIN5].Enabled);

        const TPrevGenPinSection& p7 = f.Pin[pgpPIN7]; // written "[Pin7]" with "Enabled=0x1"
        QVERIFY(p7.Enabled);
        QVERIFY(p7.CountUpTiming_Coin);
        QCOMPARE(p7.CountUpTiming_Coin_UpPoint_Counter[1], 120);
        QVERIFY(p7.CountUpTiming_Coin_UpPoint_Counter_Enabled[2]);
        // The read clamps values to the editor's boxes instead of refusing the file.
        QCOMPARE(p7.CountUpTiming_Coin_UpPoint_Counter[3], 800); // 900 clamped to the box
        QVERIFY(p7.GameCountUpInBonus);
        QVERIFY(!p7.GameCountClear);
        QVERIFY(p7.CheckBonusCountLow_NotGamesClear);

        QCOMPARE(f.Pin[pgpPIN8], TPrevGenPinSection{}); // an empty section: all defaults
        QVERIFY(f.Pin2.Enabled);
        QCOMPARE(f.Pin2.CheckGameCount, 12);
        QCOMPARE(f.Pin2.StartCount, 9);
        QCOMPARE(f.Pin2.EndCount, 4);
        QCOMPARE(f.Pin2.CountUpCounter, 2);
    }

    void outOfRangeValuesClampOrDefault() {
        TPrevGenModelFile f;
        QCOMPARE(ReadPrevGenModelFile(fixture("out_of_range.mcnf"), f), TPrevGenReadResult::Ok);
        // A missing or non-numeric payout ratio becomes 100. A number outside the box is clamped
        // to 50–150, so 200 gives 150 and 10 gives 50.
        QCOMPARE(f.PayoutRatio[0], 100.0); // missing
        QCOMPARE(f.PayoutRatio[1], 100.0); // "abc"
        QCOMPARE(f.PayoutRatio[2], 150.0); // 200
        QCOMPARE(f.PayoutRatio[3], 50.0);  // 10
        QCOMPARE(f.Pin[pgpPIN4].BonusStartCoinAdd, 18);
        QCOMPARE(f.Pin[pgpPIN4].CountUpTiming_ON_Counter, 5);
        // A value that is not a number gives the field's default, which is true for
        // GameCountClear.
        QVERIFY(f.Pin[pgpPIN4].GameCountClear); // "x" gives the default
        QVERIFY(!f.Pin2.Enabled);
        QCOMPARE(f.Pin2.CheckGameCount, 30);
        QCOMPARE(f.Pin2.StartCount, 2);
        QCOMPARE(f.Pin2.EndCount, 5);
        QCOMPARE(f.MachineName, QString());
        // A missing caption falls back to "カウンタ" plus the counter's number from 1, written
        // full-width: index 0 gives "カウンタ１".
        QCOMPARE(f.CounterCaptionOrDefault(0), QStringLiteral("カウンタ１"));
    }

    void refusedFiles_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<TPrevGenReadResult>("result");
        // Expected results: a damaged file is not INI text, a missing path is NotFound, and a
        // folder is Unreadable.
        QTest::newRow("damaged") << fixture("damaged.mcnf") << TPrevGenReadResult::NotIniText;
        QTest::newRow("missing") << fixture("no_such.mcnf") << TPrevGenReadResult::NotFound;
        QTest::newRow("a folder") << QStringLiteral(PC_TEST_DATA_DIR "/mcnf") << TPrevGenReadResult::Unreadable;
    }
    void refusedFiles() {
        QFETCH(QString, path);
        QFETCH(TPrevGenReadResult, result);
        TPrevGenModelFile f;
        // MachineName is filled beforehand so the test can show that a refused read resets the
        // whole record to defaults instead of leaving old contents. Every refusal must also have a
        // non-empty message.
        f.MachineName = QStringLiteral("stale");
        QCOMPARE(ReadPrevGenModelFile(path, f), result);
        QCOMPARE(f, TPrevGenModelFile{});
        QVERIFY(!PrevGenReadResultMessage(result, path).isEmpty());
    }

    void plainTextWithoutEntriesIsRefusedButEmptyIsDefaults() {
        TPrevGenModelFile f;
        // Text with no key=value entry is refused, but empty bytes read as an all-default record.
        QCOMPARE(ParsePrevGenModelFile("just some words\nno entries", f), TPrevGenReadResult::NotIniText);
        QCOMPARE(ParsePrevGenModelFile(QByteArray(), f), TPrevGenReadResult::Ok);
        QCOMPARE(f, TPrevGenModelFile{});
    }

    // Page 03's four lines for each old line of the complete fixture, and for lines a small file
    // sets up to show the captions and the exclusions.
    void pinSummary_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pin");
        QTest::addColumn<QStringList>("lines");
        // An empty text column tells pinSummary to read complete.mcnf; any other text goes through
        // fromText.
        const QString complete;
        const QString dash = QStringLiteral("----------");
        QTest::newRow("PIN3 at signal ON into counter 1")
            << complete << int(pgpPIN3)
            << QStringList{"情報取得：使用する", "ボーナス判断例外設定：PIN5",
                           "カウントアップタイミング：PIN信号がONになった時",
                           "ボーナス回数加算カウンタ：カウンタ1 [BIG]"};
        QTest::newRow("PIN4 into counter 2 named REG")
            << complete << int(pgpPIN4)
            << QStringList{"情報取得：使用する", "ボーナス判断例外設定：PIN3",
                           "カウントアップタイミング：PIN信号がONになった時",
                           "ボーナス回数加算カウンタ：カウンタ2 [REG]"};
        // A line that is not enabled shows ten dashes on all four lines.
        QTest::newRow("PIN5 not enabled")
            << complete << int(pgpPIN5)
            << QStringList{"情報取得：" + dash, "ボーナス判断例外設定：" + dash, "カウントアップタイミング：" + dash,
                           "ボーナス回数加算カウンタ：" + dash};
        QTest::newRow("Pin7 judged by coins") << complete << int(pgpPIN7)
                                              << QStringList{"情報取得：使用する", "ボーナス判断例外設定：" + dash,
                                                             "カウントアップタイミング：獲得枚数で判断する",
                                                             "ボーナス回数加算カウンタ：枚数判断結果による"};
        // Trace: ExceptPIN8 on PIN8 itself is not listed. The two other exclusions appear in pin
        // order, PIN3 then PIN7, even though PIN7 is written first. CountUpTiming_ON_Counter=3
        // counts from 0, so it is shown as "カウンタ4". The brackets stay empty because this text has
        // no caption for that counter.
        QTest::newRow("caption missing, two exclusions")
            << QStringLiteral("[PIN8]\nEnabled=1\nExceptPIN7=1\nExceptPIN3=1\nExceptPIN8=1\n"
                              "CountUpTiming_ON=1\nCountUpTiming_ON_Counter=3\n")
            << int(pgpPIN8)
            << QStringList{"情報取得：使用する", "ボーナス判断例外設定：PIN3 PIN7",
                           "カウントアップタイミング：PIN信号がONになった時", "ボーナス回数加算カウンタ：カウンタ4 []"};
    }
    void pinSummary() {
        QFETCH(QString, text);
        QFETCH(int, pin);
        QFETCH(QStringList, lines);
        TPrevGenModelFile f;
        if (text.isEmpty())
            QCOMPARE(ReadPrevGenModelFile(fixture("complete.mcnf"), f), TPrevGenReadResult::Ok);
        else
            f = fromText(text);
        const TPrevGenPinSummary s = PrevGenPinSummary(f, pin);
        QCOMPARE((QStringList{s.UseSignalProcess, s.ExceptPin, s.CountUpTimingType, s.AddCounter}), lines);
    }

    void getCoinsFixMapping_data() {
        QTest::addColumn<int>("oldType");
        QTest::addColumn<int>("oldCount");
        QTest::addColumn<int>("newType");
        QTest::addColumn<int>("newCount");
        // Expected mapping of old fix types: 0 means no fix. 1 carries its count over as
        // SpecifiedValue. 2 becomes InGameGetCoins and drops the count to 0. Any other type
        // becomes NoFix with 0.
        QTest::newRow("0 no fix") << 0 << 0 << int(NoFix) << 0;
        QTest::newRow("1 add count 3") << 1 << 3 << int(SpecifiedValue) << 3;
        QTest::newRow("1 add count 18") << 1 << 18 << int(SpecifiedValue) << 18;
        QTest::newRow("2 payout at signal on") << 2 << 5 << int(InGameGetCoins) << 0;
        QTest::newRow("unknown") << 7 << 5 << int(NoFix) << 0;
    }
    void getCoinsFixMapping() {
        QFETCH(int, oldType);
        QFETCH(int, oldCount);
        QFETCH(int, newType);
        QFETCH(int, newCount);
        TBonusPinSetting pin;
        ConvertPrevGenGetCoinsFix(oldType, oldCount, pin);
        QCOMPARE(int(pin.Job_BonusStart_GetCoinsFix_FixType), newType);
        QCOMPARE(pin.Job_BonusStart_GetCoinsFix_SpecifiedValue, newCount);
    }

    void bonusStartCoinAddReachesTheRecordAsSpecifiedValue_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("newType");
        QTest::addColumn<int>("newCount");
        QTest::newRow("3") << QStringLiteral("BonusStartCoinAdd=3\n") << int(SpecifiedValue) << 3;
        // Over the whole conversion, 25 is clamped to 18 on reading, and a missing key ends as
        // NoFix with 0.
        QTest::newRow("25") << QStringLiteral("BonusStartCoinAdd=25\n") << int(SpecifiedValue) << 18;
        QTest::newRow("missing") << QString() << int(NoFix) << 0;
    }
    void bonusStartCoinAddReachesTheRecordAsSpecifiedValue() {
        QFETCH(QString, key);
        QFETCH(int, newType);
        QFETCH(int, newCount);
        const TPrevGenModelFile f = fromText(QStringLiteral("[PIN3]\nEnabled=1\n") + key);
        TXMLMachineConfigSetting r;
        // The three choices give the old line for BIG, REG and ART in that order; only BIG is used
        // here.
        QVERIFY(ConvertPrevGenModelFile(f, {pgpPIN3, pgpNone, pgpNone}, r));
        QCOMPARE(int(r.BonusPinSetting[bsiBIG].Job_BonusStart_GetCoinsFix_FixType), newType);
        QCOMPARE(r.BonusPinSetting[bsiBIG].Job_BonusStart_GetCoinsFix_SpecifiedValue, newCount);
    }

    void completeFixtureConverts() {
        TPrevGenModelFile f;
        QCOMPARE(ReadPrevGenModelFile(fixture("complete.mcnf"), f), TPrevGenReadResult::Ok);
        TXMLMachineConfigSetting r;
        QString error;
        // Maps PIN3 to BIG, PIN4 to REG and PIN7 to ART.
        QVERIFY2(ConvertPrevGenModelFile(f, {pgpPIN3, pgpPIN4, pgpPIN7}, r, &error), qPrintable(error));
        QCOMPARE(r.MachineName, QStringLiteral("テスト機ＸＸ"));
        QCOMPARE(r.RatioSetting[2].Ratio, 101.2f);
        QVERIFY(r.RatioSetting[5].RatioEnable);
        QCOMPARE(r.BonusCounter.CounterSetting[1].CounterCaption, QStringLiteral("REG"));
        QVERIFY(!r.BonusCounter.CounterSetting[2].BonusRatioCalc1AddingUpItem);

        const TBonusPinSetting& big = r.BonusPinSetting[bsiBIG];
        // UsePinIndex is not the old pin number: PIN3 becomes 0, PIN4 becomes 1 and PIN7 becomes
        // 3.
        QCOMPARE(big.UsePinIndex, 0);
        QVERIFY(!big.Except_BonusPinSignalREG); // PIN3 excludes PIN5 only, which carries no type
        QCOMPARE(big.CounterUpTimingType, bcatt_SignalOn);
        QCOMPARE(big.Job_BonusStart_GetCoinsFix_FixType, SpecifiedValue);
        QCOMPARE(big.Job_BonusStart_GetCoinsFix_SpecifiedValue, 3);
        QVERIFY(big.Job_BonusStart_ShowGetCoinsInBonus);

        const TBonusPinSetting& reg = r.BonusPinSetting[bsiREG];
        QCOMPARE(reg.UsePinIndex, 1);
        QVERIFY(reg.Except_BonusPinSignalBIG);
        // Counter indexes count from 0, so the REG line's counter, shown as "カウンタ2" on page 03,
        // becomes index 1.
        QCOMPARE(reg.CounterUp_SignalOn_UpCounterIndex, 1);
        QCOMPARE(reg.Job_BonusStart_GetCoinsFix_FixType, NoFix);

        const TBonusPinSetting& art = r.BonusPinSetting[bsiART];
        QCOMPARE(art.UsePinIndex, 3);
        QCOMPARE(art.CounterUpTimingType, bcatt_AfterCheckCoinsCount);
        // The ART line is judged by coins, so its threshold table is carried over: the 120 read
        // from Pin7 stays at entry 1.
        QCOMPARE(art.CounterUp_CheckCoinCount_Setting[1].ThresholdValue, 120);
        QVERIFY(art.Job_InBonus_CountUpNowGames1st);
        QVERIFY(!art.Job_BonusEnd_ResetNowGames1st);
        QVERIFY(art.Job_BonusEnd_PayoutCount_NotReadched_NoReset);

        // The old Pin2 section becomes OPT detection: CheckGameCount 12 becomes the ON games
        // length, StartCount 9 the ON threshold, EndCount 4 the OFF threshold, and CountUpCounter
        // 2 OPT's counter index.
        QVERIFY(r.BonusPinUseOPTDetect);
        QCOMPARE(r.BonusPinOPTDetectSetting.SignalON_CheckGamesLength, 12);
        QCOMPARE(r.BonusPinOPTDetectSetting.SignalON_ThresholdCount, 9);
        QCOMPARE(r.BonusPinOPTDetectSetting.SignalOFF_ThresholdCount, 4);
        QCOMPARE(r.BonusPinSetting[bsiOPT].CounterUp_SignalOn_UpCounterIndex, 2);
        // What the old file has no key for keeps the editor's reset values.
        QCOMPARE(r.SignalDetectTimingSetting, MachineConfigEditorResetSetting().SignalDetectTimingSetting);
    }

    // A type set to "使用しない" gets the converter pages' reset values, not the editor's defaults
    // (which count REG into counter 2 and reset games count 1 at a bonus's end).
    void unusedTypesTakeTheConverterResetValues() {
        TPrevGenModelFile f;
        QCOMPARE(ReadPrevGenModelFile(fixture("complete.mcnf"), f), TPrevGenReadResult::Ok);
        TXMLMachineConfigSetting r;
        QVERIFY(ConvertPrevGenModelFile(f, {pgpPIN3, pgpNone, pgpNone}, r));
        // Every field the converter pages set must be at its reset value for both unused types: no
        // pin, no exclusions, counting at signal ON into counter 0, no thresholds, no fix, and
        // every job off.
        for (int type : {int(bsiREG), int(bsiART)}) {
            const TBonusPinSetting& s = r.BonusPinSetting[type];
            QCOMPARE(s.UsePinIndex, int(pgpNone));
            QVERIFY(!s.Except_BonusPinSignalBIG && !s.Except_BonusPinSignalREG && !s.Except_BonusPinSignalART);
            QCOMPARE(s.CounterUpTimingType, bcatt_SignalOn);
            QCOMPARE(s.CounterUp_SignalOn_UpCounterIndex, 0);
            for (int n = 0; n < 6; ++n) {
                QCOMPARE(s.CounterUp_CheckCoinCount_Setting[n].ThresholdValue, 0);
                QVERIFY(!s.CounterUp_CheckCoinCount_Setting[n].ThresholdEnable);
            }
            QVERIFY(!s.Job_BonusStart_ResetNowGames1st);
            QVERIFY(!s.Job_BonusStart_ShowGetCoinsInBonus);
            QCOMPARE(s.Job_BonusStart_GetCoinsFix_FixType, NoFix);
            QVERIFY(!s.Job_InBonus_CountUpTotalGames);
            QVERIFY(!s.Job_InBonus_CountUpNowGames1st);
            QVERIFY(!s.Job_BonusEnd_ResetNowGames1st);
            QVERIFY(!s.Job_BonusEnd_PayoutCount_NotReadched_NoReset);
        }
        // What the converter has no page for keeps the editor's value.
        QCOMPARE(r.BonusPinSetting[bsiREG].Job_BonusStart_ResetNowGames2nd,
                 MachineConfigEditorResetSetting().BonusPinSetting[bsiREG].Job_BonusStart_ResetNowGames2nd);
    }

    void choicesThatCannotConvertAreRefused_data() {
        QTest::addColumn<int>("big");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("art");
        // Expected refusals: PIN5 is not enabled in the fixture, and PIN3 is chosen for both BIG
        // and REG.
        QTest::newRow("line not enabled") << int(pgpPIN5) << int(pgpNone) << int(pgpNone);
        QTest::newRow("one line twice") << int(pgpPIN3) << int(pgpPIN3) << int(pgpNone);
    }
    void choicesThatCannotConvertAreRefused() {
        QFETCH(int, big);
        QFETCH(int, reg);
        QFETCH(int, art);
        TPrevGenModelFile f;
        QCOMPARE(ReadPrevGenModelFile(fixture("complete.mcnf"), f), TPrevGenReadResult::Ok);
        TXMLMachineConfigSetting r;
        // MachineName is filled beforehand to show that a refused conversion leaves the output
        // record untouched and fills in the error text.
        r.MachineName = QStringLiteral("untouched");
        QString error;
        QVERIFY(!ConvertPrevGenModelFile(f, {big, reg, art}, r, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(r.MachineName, QStringLiteral("untouched"));
    }

    void fileWithoutSignalsIsRefused() {
        TXMLMachineConfigSetting r;
        QString error;
        // An all-default file enables no line, so even an empty choice is refused, with exactly
        // this message.
        QVERIFY(!ConvertPrevGenModelFile(TPrevGenModelFile{}, {}, r, &error));
        QCOMPARE(error, QStringLiteral("変換できるボーナス信号がありません。"));
    }
};

QTEST_GUILESS_MAIN(TestPrevGenModelFile)
#include "test_prev_gen_model_file.moc"
