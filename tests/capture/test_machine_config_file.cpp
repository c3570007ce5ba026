/*
 * Checks the machine configuration file reader and writer against fixture files and documents
 * built in place. Reading fills a TXMLMachineConfigSetting; a failed read leaves it as it was
 * except UsableMachineConfigFile, which is cleared, and reports an error text. Writing must
 * reproduce the complete fixture byte for byte, CRLF line ends included, while trimming names,
 * normalising hit zones and dropping older key names. Helper records give the expected result for
 * the complete fixture and for a document holding only General, and compareModels checks them one
 * section at a time before comparing the whole record. Stored layout and memo names must resolve
 * only inside their folders.
 */
#include "capture/MachineConfigFile.h"
#include "core/AppPaths.h"
#include "tests/support/TTempAppPath.h"

#include <QFile>
#include <QTest>

namespace {

// PC_TEST_DATA_DIR is a string literal joined at compile time, so the fixtures are found wherever
// the tests run.
QString fixturePath(const QString& name) { return QStringLiteral(PC_TEST_DATA_DIR "/machineconfig/") + name; }

QByteArray fixture(const QString& name) {
    QFile f(fixturePath(name));
    // A missing or unreadable fixture reads as empty bytes, which the reader then rejects.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A model document with the given General values and further sections.
QByteArray modelDocument(const QByteArray& maker, const QByteArray& version, const QByteArray& sections = {}) {
    // Lines end in CRLF and are indented the way the writer indents them. Maker and version are
    // pasted in unescaped, so a row can give an empty or odd value.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<MachineConfig>\r\n  <General>\r\n"
           "    <General Name=\"ConfigMaker\">" +
           maker +
           "</General>\r\n"
           "    <General Name=\"ConfigVersion\">" +
           version + "</General>\r\n  </General>\r\n" + sections + "</MachineConfig>\r\n";
}

// RWKTMC and 102 are values that validityRule shows to be accepted.
QByteArray validDocument(const QByteArray& sections = {}) { return modelDocument("RWKTMC", "102", sections); }

// The record that complete.rwktmc holds, built from the same tables by other means.
TXMLMachineConfigSetting completeModel() {
    // Every field gets a value other than its default, so a field the reader skipped or put in the
    // wrong place shows up in compareModels.
    TXMLMachineConfigSetting s;
    s.UsableMachineConfigFile = true;
    // The markup characters in the name check that the writer escapes them and the reader restores
    // them.
    s.MachineName = "テスト機 <改> & Co";
    s.MachineConfigMemo = "一行目\n二行目";
    const float ratios[6] = {97.8f, 99.5f, 101.3f, 104.2f, 108.1f, 112.0f};
    const bool ratioOn[6] = {true, true, true, false, true, false};
    for (int i = 0; i < 6; ++i)
        s.RatioSetting[i] = {ratios[i], ratioOn[i]};
    s.GamesCounter = {"累計", "総数", "現在１", "現在２"};
    const char* captions[6] = {"ＢＩＧ", "ＲＥＧ", "ＡＲＴ", "ＣＴ", "ＳＩＮ", ""};
    const int kinds[6] = {0, 4, 6, 9, 10, 14};
    const int bases[6] = {0, 1, 2, 3, 4, 6};
    const bool calc1[6] = {true, true, false, false, true, false};
    const bool calc2[6] = {false, true, true, false, false, true};
    for (int i = 0; i < 6; ++i)
        s.BonusCounter.CounterSetting[i] = {captions[i], kinds[i], bases[i], calc1[i], calc2[i]};
    s.BonusCounter.BonusRatioCalc1_CalcBaseIndex = 5;
    s.BonusCounter.BonusRatioCalc2_CalcBaseIndex = 2;
    s.BonusPinUseExpertMode = true;

    const int pinIndex[4] = {1, 0, 2, 6};
    const char* coinsCaption[4] = {"BIG中差枚", "REG中差枚", "", "OPT中差枚"};
    const char* getCoinsCaption[4] = {"BIG獲得", "REG獲得", "ART獲得", ""};
    for (int t = 0; t < 4; ++t) {
        TBonusPinSetting& p = s.BonusPinSetting[t];
        const bool even = t % 2 == 0;
        p.UsePinIndex = pinIndex[t];
        p.Except_BonusPinSignalBIG = t >= 1;
        p.Except_BonusPinSignalREG = t >= 2;
        p.Except_BonusPinSignalART = t >= 3;
        p.ExpertMode_SignalOFF_DetectTypeIndex = t % 2;
        p.ExpertMode_SignalOFF_Type_PayoutCount_CheckGames = 11 + t;
        p.ExpertMode_SignalOFF_Type_PayoutCount_PayedGames = 21 + t;
        p.ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount = 31 + t;
        // Casts from t cycle each enumerated field through its values across the four bonus types:
        // t % 3 gives 0, 1, 2, 0.
        p.CounterUpTimingType = TBonusCountAddTimingType(t % 3);
        p.CounterUp_SignalOn_UpCounterIndex = t + 1;
        p.CounterUp_SignalOn_CounterBlinkTypeIndex = t;
        p.CounterUp_SignalOn_CounterBlinkCount = 41 + t;
        p.CounterUpAfterCheckType = TBonusCountAddAfterCheckType(t % 2);
        // Keys run 1..6 and array slots 0..5. Values such as 100*(t+1)+k, for example 203 for type
        // 1 and key 3, tell every slot apart.
        for (int k = 1; k <= 6; ++k) {
            p.CounterUp_CheckCoinCount_Setting[k - 1] = {100 * (t + 1) + k, k % 2 == 1};
            p.CounterUp_CheckGamesCount_Setting[k - 1] = {1000 * (t + 1) + k, k % 2 == 0};
        }
        p.CounterUp_CheckCoinCount_CounterBlinkCount = 51 + t;
        p.CounterUp_CheckGamesCount_CounterBlinkCount = 61 + t;
        p.Job_BonusStart_ResetNowGames1st = even;
        p.Job_BonusStart_ResetNowGames2nd = !even;
        p.Job_BonusStart_DisabledSlumpGraphSeparator = t < 2;
        p.Job_BonusStart_ShowGetCoinsInBonus = t >= 2;
        p.Job_BonusStart_ShowCoinCountType = TBonusCountAddAfterCheckType((t + 1) % 2);
        p.Job_BonusStart_TotalCoinsChangeCaption_Default = coinsCaption[t];
        // 3 - t gives 3, 2, 1, 0 across the four types.
        p.Job_BonusStart_GetCoinsFix_FixType = TBonusStartGetCoinsFix(3 - t);
        p.Job_BonusStart_GetCoinsFix_SpecifiedValue = 71 + t;
        p.Job_BonusStart_ShowBonusGetCoinsCounter = even;
        p.Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default = getCoinsCaption[t];
        p.Job_InBonus_CountUpTotalGames = t < 2;
        p.Job_InBonus_CountUpNowGames1st = t == 1 || t == 2;
        p.Job_InBonus_CountUpNowGames2nd = t == 0 || t == 3;
        p.Job_BonusEnd_ResetNowGames1st = !even;
        p.Job_BonusEnd_ResetNowGames2nd = even;
        p.Job_BonusEnd_PayoutCount_NotReadched_NoReset = t < 3;
        p.Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType = t % 3;
        p.Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount = 81 + t;
    }

    s.BonusPinUseOPTDetect = true;
    s.BonusPinOPTDetectSetting = {true, false, true, 0, 5, 12, 9, 15, 4};
    s.GamesCountAdd_Normal_NowGames2nd = true;
    s.SignalDetectTimingSetting = {true, 1, 2, 3, 4, 5, 6, 7, 8, 9, true};
    s.BonusChainCountUPSetting = {true, true, false, true, false, 32};
    for (int n = 0; n < 24; ++n)
        s.BonusHitZoneItem[n] = {n * 50 + 1, n % 2 == 0 ? QStringLiteral("ゾーン%1").arg(n) : QString()};
    // Blanks around a zone name survive the write, unlike those around names and captions.
    s.BonusHitZoneItem[1].ZoneName = " 引き戻し "; // zone names are kept as they are
    // The last of the 25 zones is unused: it starts at 10000 and has no name.
    s.BonusHitZoneItem[24] = {10000, {}};
    const bool zoneCounters[6] = {true, true, false, true, false, false};
    for (int i = 0; i < 6; ++i)
        s.BonusHitZoneCounterCalcTargetEnabled[i] = zoneCounters[i];
    s.AdditionalLoadFiles = {"sub\\テスト.RWKT_Layout", "機種メモ\\A.txt"};
    return s;
}

// What a file with nothing but General reads as.
TXMLMachineConfigSetting readerDefaults() {
    // Usable is true because a document holding only General passes the validity rule.
    TXMLMachineConfigSetting s;
    s.UsableMachineConfigFile = true;
    s.MachineName = "機種名未設定";
    for (TRatioSettingItem& r : s.RatioSetting)
        r = {100.0f, false};
    s.GamesCounter = {"累計スタート数", "総ゲーム数", "ゲーム数１", "ゲーム数２"};
    for (TBonusCounterType& c : s.BonusCounter.CounterSetting)
        c = {{}, 1, 1, true, true};
    // The reader's default pin index for each bonus type; BIG and REG differ from the other two.
    const int pinIndex[4] = {1, 0, 5, 5};
    for (int t = 0; t < 4; ++t) {
        TBonusPinSetting& p = s.BonusPinSetting[t];
        p.UsePinIndex = pinIndex[t];
        p.ExpertMode_SignalOFF_Type_PayoutCount_CheckGames = 8;
        p.ExpertMode_SignalOFF_Type_PayoutCount_PayedGames = 5;
        p.ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount = 2;
        p.CounterUp_SignalOn_CounterBlinkTypeIndex = 4;
        p.CounterUp_SignalOn_CounterBlinkCount = 4;
        p.CounterUp_CheckCoinCount_CounterBlinkCount = 4;
        p.CounterUp_CheckGamesCount_CounterBlinkCount = 4;
        // The unset fix type, which onlyGeneralReadsAsDefaults shows is written as 255.
        p.Job_BonusStart_GetCoinsFix_FixType = GetCoinsFixUnset;
        p.Job_BonusStart_ShowBonusGetCoinsCounter = true;
        p.Job_BonusEnd_ResetNowGames1st = true;
        p.Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount = 1;
    }
    s.BonusPinOPTDetectSetting = {false, false, false, 0, 0, 10, 8, 10, 5};
    s.BonusChainCountUPSetting = {false, true, true, true, true, 50};
    // Zone 0 starts at game 1, and every other zone is unused at 10000.
    s.BonusHitZoneItem[0].ZoneStartGame = 1;
    for (int n = 1; n < 25; ++n)
        s.BonusHitZoneItem[n].ZoneStartGame = 10000;
    return s;
}

// Job_AddSeparatePointOnSlumpGraph is not stored in the file, so setting it before a read shows
// that the reader leaves it untouched.
void markSeparators(TXMLMachineConfigSetting& s) {
    for (TBonusPinSetting& p : s.BonusPinSetting)
        p.Job_AddSeparatePointOnSlumpGraph = true;
}

// Section by section, so that a failure points at the part that differs.
void compareModels(const TXMLMachineConfigSetting& actual, const TXMLMachineConfigSetting& expected) {
    QCOMPARE(actual.MachineName, expected.MachineName);
    QCOMPARE(actual.MachineConfigMemo, expected.MachineConfigMemo);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(actual.RatioSetting[i] == expected.RatioSetting[i], qPrintable(QString::number(i)));
    QVERIFY(actual.GamesCounter == expected.GamesCounter);
    QVERIFY(actual.BonusCounter == expected.BonusCounter);
    for (int t = 0; t < 4; ++t)
        QVERIFY2(actual.BonusPinSetting[t] == expected.BonusPinSetting[t], qPrintable(QString::number(t)));
    QVERIFY(actual.BonusPinOPTDetectSetting == expected.BonusPinOPTDetectSetting);
    QVERIFY(actual.SignalDetectTimingSetting == expected.SignalDetectTimingSetting);
    QVERIFY(actual.BonusChainCountUPSetting == expected.BonusChainCountUPSetting);
    for (int n = 0; n < 25; ++n) {
        QCOMPARE(actual.BonusHitZoneItem[n].ZoneStartGame, expected.BonusHitZoneItem[n].ZoneStartGame);
        QCOMPARE(actual.BonusHitZoneItem[n].ZoneName, expected.BonusHitZoneItem[n].ZoneName);
    }
    QVERIFY(actual.AdditionalLoadFiles == expected.AdditionalLoadFiles);
    // Catches any field that the section checks above do not cover.
    QVERIFY(actual == expected);
}

} // namespace

class TestMachineConfigFile : public QObject {
    Q_OBJECT
private slots:
    void completeFileReadsAndWritesBackByteForByte() {
        // The fixture keeps CRLF line ends, which the writer must reproduce exactly.
        const QByteArray original = fixture(QStringLiteral("complete.rwktmc"));
        QVERIFY(original.contains("\r\n"));
        TXMLMachineConfigSetting s;
        markSeparators(s); // not in the file: a read leaves them alone
        QString error;
        QByteArray raw;
        // The last argument receives the file's bytes exactly as read.
        QVERIFY(LoadMachineConfigFile(fixturePath(QStringLiteral("complete.rwktmc")), s, &error, &raw));
        QVERIFY(error.isEmpty());
        QCOMPARE(raw, original);
        TXMLMachineConfigSetting expected = completeModel();
        markSeparators(expected);
        compareModels(s, expected);

        // The in-memory writer and the save to disk both reproduce the fixture exactly.
        QCOMPARE(MachineConfigToBytes(s), original);
        TTempAppPath app;
        // The target is the MachineConfig folder of the temporary app path.
        const QString saved = app.path() + QStringLiteral("MachineConfig/saved.rwktmc");
        QVERIFY(SaveMachineConfigFile(saved, s, &error));
        QCOMPARE(fileBytes(saved), original);

        // Names and captions lose surrounding blanks and control characters when written (the
        // zone name " 引き戻し " above keeps its own); a full-width blank is part of the text.
        TXMLMachineConfigSetting padded = s;
        // Tabs, CR/LF, a control character and ASCII blanks around the text are all stripped, so
        // the padded record writes the same bytes as the fixture.
        padded.MachineName = " \t" + padded.MachineName + "\r\n";
        padded.MachineConfigMemo = "\x01" + padded.MachineConfigMemo + " ";
        for (QString* caption : {&padded.GamesCounter.AllStartGamesCaption, &padded.GamesCounter.TotalGamesCaption,
                                 &padded.GamesCounter.NowGames1stCaption, &padded.GamesCounter.NowGames2ndCaption})
            *caption = " " + *caption + " ";
        for (TBonusCounterType& counter : padded.BonusCounter.CounterSetting)
            counter.CounterCaption += "  ";
        QCOMPARE(MachineConfigToBytes(padded), original);
        // A full-width blank is not stripped, so it appears in the output at both ends of the
        // name.
        padded.MachineName = "　全角　";
        QVERIFY(MachineConfigToBytes(padded).contains(">　全角　<"));
    }

    void headerReaderTouchesOnlyTheHeader() {
        // Starts from a record whose ratio and defaults differ from the fixture, to show the
        // header reader does not touch them.
        TXMLMachineConfigSetting before = readerDefaults();
        before.UsableMachineConfigFile = false;
        before.RatioSetting[2].Ratio = 55.0f;
        TXMLMachineConfigSetting s = before;
        QVERIFY(LoadMachineConfigFileInfo(fixturePath(QStringLiteral("complete.rwktmc")), s));
        const TXMLMachineConfigSetting complete = completeModel();
        TXMLMachineConfigSetting expected = before;
        // Only the usable flag, name, memo and additional load files come from the header.
        expected.UsableMachineConfigFile = true;
        expected.MachineName = complete.MachineName;
        expected.MachineConfigMemo = complete.MachineConfigMemo;
        expected.AdditionalLoadFiles = complete.AdditionalLoadFiles;
        compareModels(s, expected);
    }

    void validityRule_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("usable");
        // Versions 1 and 102 are accepted while 0 and 103 are not, and the maker must be exactly
        // "RWKTMC", case included.
        QTest::newRow("version 102") << modelDocument("RWKTMC", "102") << true;
        QTest::newRow("version 1") << modelDocument("RWKTMC", "1") << true;
        QTest::newRow("version 0") << modelDocument("RWKTMC", "0") << false;
        QTest::newRow("version 103") << modelDocument("RWKTMC", "103") << false;
        QTest::newRow("version not a number") << modelDocument("RWKTMC", "x") << false;
        QTest::newRow("maker in lower case") << modelDocument("rwktmc", "102") << false;
        QTest::newRow("no maker") << modelDocument("", "102") << false;
        QTest::newRow("truncated") << fixture(QStringLiteral("truncated.rwktmc")) << false;
        QTest::newRow("not XML") << fixture(QStringLiteral("not_xml.rwktmc")) << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void validityRule() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, usable);
        TXMLMachineConfigSetting before = completeModel();
        before.MachineName = "前の機種";
        // Both readers follow the same rule: success sets the flag and leaves the error empty,
        // while failure clears the flag, fills the error and leaves every other field as it was.
        for (bool header : {false, true}) {
            TXMLMachineConfigSetting s = before;
            QString error;
            const bool result =
                header ? ReadMachineConfigFileInfo(bytes, s, &error) : ReadMachineConfig(bytes, s, &error);
            QCOMPARE(result, usable);
            QCOMPARE(s.UsableMachineConfigFile, usable);
            QCOMPARE(error.isEmpty(), usable);
            if (!usable) {
                TXMLMachineConfigSetting unchanged = before;
                unchanged.UsableMachineConfigFile = false;
                QVERIFY(s == unchanged);
            }
        }
    }

    void filesThatCannotBeUsed_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("usable");
        QTest::newRow("complete") << fixturePath(QStringLiteral("complete.rwktmc")) << true;
        QTest::newRow("truncated") << fixturePath(QStringLiteral("truncated.rwktmc")) << false;
        QTest::newRow("missing") << fixturePath(QStringLiteral("no such file.rwktmc")) << false;
        // A folder path fails like a missing file.
        QTest::newRow("folder") << QStringLiteral(PC_TEST_DATA_DIR "/machineconfig") << false;
    }
    void filesThatCannotBeUsed() {
        QFETCH(QString, path);
        QFETCH(bool, usable);
        QCOMPARE(CheckMachineConfigFile(path), usable);
        TXMLMachineConfigSetting before = readerDefaults();
        before.MachineName = "前の機種";
        TXMLMachineConfigSetting full = before;
        TXMLMachineConfigSetting header = before;
        QString fullError, headerError;
        // For a file that cannot be used, the full and header loaders fail alike and give the same
        // error text.
        QCOMPARE(LoadMachineConfigFile(path, full, &fullError), usable);
        QCOMPARE(LoadMachineConfigFileInfo(path, header, &headerError), usable);
        if (!usable) {
            before.UsableMachineConfigFile = false;
            QVERIFY(full == before);
            QVERIFY(header == before);
            QVERIFY(!fullError.isEmpty());
            QCOMPARE(headerError, fullError);
        }
    }

    void onlyGeneralReadsAsDefaults() {
        TXMLMachineConfigSetting s;
        markSeparators(s);
        QVERIFY(ReadMachineConfig(validDocument(), s));
        TXMLMachineConfigSetting expected = readerDefaults();
        markSeparators(expected);
        compareModels(s, expected);

        // The unset fix type is written as it is held, and reads back the same.
        const QByteArray bytes = MachineConfigToBytes(s);
        for (int n = 1; n <= 4; ++n) {
            const QByteArray line =
                QStringLiteral("<BonusType%1 Name=\"Job_BonusStart_GetCoinsFix_FixType\">255</BonusType%1>")
                    .arg(n)
                    .toUtf8();
            QVERIFY2(bytes.contains(line), line.constData());
        }
        TXMLMachineConfigSetting back;
        markSeparators(back);
        QVERIFY(ReadMachineConfig(bytes, back));
        compareModels(back, expected);
    }

    void olderKeys_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("fixValue");
        // The newer key names for the BonusType2 caption and fixed value.
        const QByteArray newKeys =
            "    <BonusType2 Name=\"Job_BonusStart_TotalCoinsChangeCaption_Default\">新</BonusType2>\r\n"
            "    <BonusType2 Name=\"Job_BonusStart_GetCoinsFix_SpecifiedValue\">7</BonusType2>\r\n";
        QTest::newRow("new keys only") << newKeys << "新" << 7;
        // When the older keys are present with values, their values are used instead of the newer
        // ones.
        QTest::newRow("older keys win")
            << "    <BonusType2 Name=\"Job_BonusStart_Caption_Default\">旧</BonusType2>\r\n"
               "    <BonusType2 Name=\"Job_BonusStart_GetCoinsFix_FixValue\">30</BonusType2>\r\n" +
                   newKeys
            << "旧" << 30;
        // An empty older caption or an older value of -1 counts as absent, so the newer keys
        // apply.
        QTest::newRow("empty or -1 older keys fall through")
            << "    <BonusType2 Name=\"Job_BonusStart_Caption_Default\"></BonusType2>\r\n"
               "    <BonusType2 Name=\"Job_BonusStart_GetCoinsFix_FixValue\">-1</BonusType2>\r\n" +
                   newKeys
            << "新" << 7;
        // 0 is a real value for the older key, unlike -1.
        QTest::newRow("older keys only")
            << QByteArray("    <BonusType2 Name=\"Job_BonusStart_Caption_Default\">旧</BonusType2>\r\n"
                          "    <BonusType2 Name=\"Job_BonusStart_GetCoinsFix_FixValue\">0</BonusType2>\r\n")
            << "旧" << 0;
    }
    void olderKeys() {
        QFETCH(QByteArray, keys);
        QFETCH(QString, caption);
        QFETCH(int, fixValue);
        TXMLMachineConfigSetting s;
        QVERIFY(ReadMachineConfig(validDocument("  <BonusType2>\r\n" + keys + "  </BonusType2>\r\n"), s));
        // BonusType2 in the file fills the bsiREG slot; the bsiBIG slot, absent from the document,
        // keeps an empty caption.
        const TBonusPinSetting& reg = s.BonusPinSetting[bsiREG];
        QCOMPARE(reg.Job_BonusStart_TotalCoinsChangeCaption_Default, caption);
        QCOMPARE(reg.Job_BonusStart_GetCoinsFix_SpecifiedValue, fixValue);
        QVERIFY(s.BonusPinSetting[bsiBIG].Job_BonusStart_TotalCoinsChangeCaption_Default.isEmpty());

        // The writer emits only the newer key names.
        const QByteArray written = MachineConfigToBytes(s);
        QVERIFY(!written.contains("Job_BonusStart_Caption_Default"));
        QVERIFY(!written.contains("Job_BonusStart_GetCoinsFix_FixValue"));
    }

    void zonesAreSortedAndPinned() {
        TXMLMachineConfigSetting s;
        QVERIFY(ReadMachineConfig(validDocument("  <BonusHitZone>\r\n"
                                                "    <BonusHitZone Name=\"Zone0_ZoneStartGame\">700</BonusHitZone>\r\n"
                                                "    <BonusHitZone Name=\"Zone0_ZoneName\">C</BonusHitZone>\r\n"
                                                "    <BonusHitZone Name=\"Zone1_ZoneStartGame\">500</BonusHitZone>\r\n"
                                                "    <BonusHitZone Name=\"Zone1_ZoneName\">A</BonusHitZone>\r\n"
                                                "    <BonusHitZone Name=\"Zone2_ZoneStartGame\">600</BonusHitZone>\r\n"
                                                "    <BonusHitZone Name=\"Zone2_ZoneName\">B</BonusHitZone>\r\n"
                                                "  </BonusHitZone>\r\n"),
                                  s));
        // Zones are sorted by start game and the first start is forced to 1, so A at 500 becomes
        // {1, A}; the zones after the three given keep 10000 and no name.
        const TBonusHitZoneItem sorted[4] = {{1, "A"}, {600, "B"}, {700, "C"}, {10000, {}}};
        for (int n = 0; n < 4; ++n)
            QVERIFY2(s.BonusHitZoneItem[n] == sorted[n], qPrintable(QString::number(n)));
        QVERIFY(s.BonusHitZoneItem[24] == (TBonusHitZoneItem{10000, {}}));

        // A record whose first zone does not start at 1 comes back normalised.
        s.BonusHitZoneItem[0].ZoneStartGame = 650;
        const QByteArray bytes = MachineConfigToBytes(s);
        // Zone 0 is written as starting at 1 whatever the record holds, and the unused zone 24 is
        // not written.
        QVERIFY(bytes.contains("<BonusHitZone Name=\"Zone0_ZoneStartGame\">1</BonusHitZone>"));
        QVERIFY(!bytes.contains("Zone24_"));
        TXMLMachineConfigSetting back;
        QVERIFY(ReadMachineConfig(bytes, back));
        for (int n = 0; n < 4; ++n)
            QVERIFY(back.BonusHitZoneItem[n] == sorted[n]);
    }

    void ratioTexts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<float>("ratio");
        QTest::addColumn<QByteArray>("written");
        // 97.8f widened to double prints as 97.8000030517578, which is the text the writer uses; a
        // decimal comma is read like a point.
        QTest::newRow("decimal point") << QByteArray("97.8000030517578") << 97.8f << QByteArray("97.8000030517578");
        QTest::newRow("decimal comma") << QByteArray("97,8") << 97.8f << QByteArray("97.8000030517578");
        QTest::newRow("empty") << QByteArray() << 100.0f << QByteArray("100");
        QTest::newRow("not a number") << QByteArray("abc") << 100.0f << QByteArray("100");
        // 1e300 is beyond the float range, so the default 100 is used, as for empty or non-numeric
        // text.
        QTest::newRow("beyond a single") << QByteArray("1e300") << 100.0f << QByteArray("100");
    }
    void ratioTexts() {
        QFETCH(QByteArray, text);
        QFETCH(float, ratio);
        QFETCH(QByteArray, written);
        TXMLMachineConfigSetting s;
        QVERIFY(ReadMachineConfig(validDocument("  <BonusRatio>\r\n    <BonusRatio Name=\"Setting1Ratio\">" + text +
                                                "</BonusRatio>\r\n  </BonusRatio>\r\n"),
                                  s));
        QCOMPARE(s.RatioSetting[0].Ratio, ratio);
        QVERIFY(MachineConfigToBytes(s).contains("<BonusRatio Name=\"Setting1Ratio\">" + written + "</BonusRatio>"));
    }

    void failedSaveKeepsTheOldFile_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<bool>("existing");
        QTest::newRow("folder missing") << QStringLiteral("MachineConfig/no such folder/x.rwktmc") << false;
        // The name leaves no room for the temporary file beside it.
        QTest::newRow("existing file, no room to write")
            << QStringLiteral("MachineConfig/") + QString(243, QLatin1Char('a')) + QStringLiteral(".rwktmc") << true;
    }
    void failedSaveKeepsTheOldFile() {
        QFETCH(QString, relativePath);
        QFETCH(bool, existing);
        TTempAppPath app;
        // An existing file is given the content "old" so the failed save can be shown to leave it
        // intact; otherwise the file must still not exist afterwards.
        const QString path = existing ? app.writeFile(relativePath, "old") : app.path() + relativePath;
        QString error;
        QVERIFY(!SaveMachineConfigFile(path, completeModel(), &error));
        QVERIFY(!error.isEmpty());
        // fileBytes returns empty bytes for a missing file.
        QCOMPARE(fileBytes(path), existing ? QByteArray("old") : QByteArray());
    }

    void storedNamesStayInTheirFolders_data() {
        QTest::addColumn<bool>("layout");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected"); // relative to AppPath; empty = refused
        // Stored names use backslashes; the resolved paths lie under Layout or PlayMemo in the app
        // path and use forward slashes.
        QTest::newRow("layout in a sub-folder") << true << "sub\\a.RWKT_Layout"
                                                << "Layout/sub/a.RWKT_Layout";
        // A name that climbs out of its folder, names a drive or is empty resolves to no path at
        // all.
        QTest::newRow("layout climbing out") << true << "..\\..\\x"
                                             << "";
        QTest::newRow("layout with a drive") << true << "C:\\x"
                                             << "";
        QTest::newRow("no layout") << true << ""
                                   << "";
        QTest::newRow("memo") << false << "機種.txt"
                              << "PlayMemo/機種.txt";
        // A memo name that climbs into the Layout folder is refused as well, though it stays
        // inside the app path.
        QTest::newRow("memo in another folder") << false << "..\\Layout\\x.txt"
                                                << "";
    }
    void storedNamesStayInTheirFolders() {
        QFETCH(bool, layout);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        TTempAppPath app;
        TXMLMachineConfigSetting s;
        (layout ? s.AdditionalLoadFiles.LayoutFileName : s.AdditionalLoadFiles.MachineInfoMemoFileName) = stored;
        const std::optional<QString> path = layout ? MachineConfigLayoutFilePath(s) : MachineConfigMemoFilePath(s);
        QCOMPARE(path.has_value(), !expected.isEmpty());
        if (path)
            QCOMPARE(*path, app.path() + expected);
    }
};

QTEST_GUILESS_MAIN(TestMachineConfigFile)
#include "test_machine_config_file.moc"
