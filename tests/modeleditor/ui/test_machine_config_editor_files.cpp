// Loading model files into the editor and saving them from it: every fixture comes back as it
// was, every control lands in its own field of the file, clashing pins and bad files are
// refused with a message and change nothing, and names get their extension in any case.
#include "capture/MachineConfigFile.h"
#include "core/AppPaths.h"
#include "core/TSettingsDocument.h"
#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/MachineConfigEditorRules.h"
#include "modeleditor/TBonusHitZoneGridModel.h"
#include "modeleditor/ui/TFPMCE_BasePinSignalSetting.h"
#include "modeleditor/ui/TFPMCE_MachineInfoSetting.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcess_BonusOPT.h"
#include "modeleditor/ui/TFPMCE_Sub_BasePinSignalSetting.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusEnd.h"
#include "tests/modeleditor/ui/MachineConfigEditorTestSupport.h"
#include "tests/support/TTempAppPath.h"

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

using namespace mcetest;

namespace {
// PC_TEST_DATA_DIR is a string literal joined to this one at compile time, and the trailing slash
// lets fixture names be appended directly, as in kFixtures + "complete.rwktmc".
const QString kFixtures = QStringLiteral(PC_TEST_DATA_DIR "/machineconfig/");
// A fixture whose values the editor cannot show as they are is saved in the form kept beside
// it under this suffix.
const QString kNormalisedSuffix = QStringLiteral(".editor-saved");

// Object names of the four per-signal pages, used as the scope that narrows a control lookup.
// Index p pairs with section BonusType(p+1), so BIG is BonusType1 and the OPT page is BonusType4.
const QStringList kPages = {QStringLiteral("Setting_02_PinSignalProcessSetting_SignalBIG"),
                            QStringLiteral("Setting_02_PinSignalProcessSetting_SignalREG"),
                            QStringLiteral("Setting_02_PinSignalProcessSetting_SignalART"),
                            QStringLiteral("Setting_02_PinSignalProcessSetting_BonusOPT")};

// app.path() is joined without a separator, so the temp path ends in one. The name is used as
// given, so callers can pass names without an extension, names with the extension in either case,
// or "folder.rwktmc/" for a directory.
QString savedPath(const TTempAppPath& app, const QString& name = QStringLiteral("saved.rwktmc")) {
    return app.path() + QStringLiteral("MachineConfig/") + name;
}

// The lines in which two files differ (the writer puts every key on a line of its own, in a
// fixed order).
int differingLines(const QByteArray& a, const QByteArray& b) {
    // A trailing newline leaves an empty last element on both sides, which compares equal. A '\r'
    // stays part of its line, so line-ending changes count as differences.
    const QList<QByteArray> left = a.split('\n');
    const QList<QByteArray> right = b.split('\n');
    // When the line counts differ, lines cannot be paired one to one. The -1 can never equal the
    // non-negative changedKeys a row expects, so the comparison fails instead of counting
    // misaligned lines.
    if (left.size() != right.size())
        return -1;
    int count = 0;
    for (qsizetype i = 0; i < left.size(); ++i)
        count += left[i] != right[i];
    return count;
}
} // namespace

// Each test function, and each data row, runs against its own temporary application folder. The
// one editor kept across rows serves only eachControlIsSavedInItsField.
class TestMachineConfigEditorFiles : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init before every test function and before every data row, so each row saves
    // into an empty MachineConfig folder.
    void init() { m_app = std::make_unique<TTempAppPath>(); }
    void cleanup() {
        // Answers queued but not consumed, and requests not taken, would otherwise carry into the
        // next test and answer its dialogs. The hooks are reset before the temporary folder goes.
        TDialog_MyDialog::answerHook().reset();
        TFileDialogs::answerHook().reset();
        m_app.reset();
    }

    // ---- Round trip ---------------------------------------------------------------------------

    // Every fixture the reader takes comes back byte for byte. complete.rwktmc holds values no
    // control can show, so it comes back in the form complete.editor-saved.rwktmc holds: numbers
    // beyond a control's range clamped (blink counts to "９回点滅", coin thresholds to 1000, keep
    // counts to 5, the OFF-detection count to 32, the payout-end wait to its track bar's last
    // step), the end detection by payouts at 9999, BIG's
    // bonus-start reset of games count 1 off under its separator lock, the OPT page's fields
    // without a control cleared and its not-reached rule off, and the sixth counter's empty
    // caption as it was. The normalised form itself is a fixture too: it comes back unchanged.
    void loadThenSaveGivesTheSameFile_data() {
        // "expected" is the fixture the save must equal: the fixture itself, or its normalised
        // form when one exists beside it.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("expected");
        // Without QDir::CaseSensitive the name filter matches either case of the extension. The
        // ".editor-saved" files also match, so each one becomes a row of its own.
        const QStringList names = QDir(kFixtures).entryList({QStringLiteral("*.rwktmc")}, QDir::Files, QDir::Name);
        int usable = 0;
        for (const QString& name : names) {
            // The folder also holds files meant to be refused, which the bad-file test loads, so
            // files the checker rejects are skipped here rather than failed.
            if (!CheckMachineConfigFile(kFixtures + name))
                continue;
            ++usable;
            // ".rwktmc" is 7 characters, so the suffix goes in front of the extension:
            // "complete.rwktmc" becomes "complete.editor-saved.rwktmc". For
            // "complete.editor-saved.rwktmc" the lookup finds no
            // "…editor-saved.editor-saved.rwktmc", so that row expects itself.
            const QString normalised = QString(name).insert(name.size() - 7, kNormalisedSuffix);
            const QString expected = QFileInfo::exists(kFixtures + normalised) ? normalised : name;
            QTest::newRow(qPrintable(name)) << name << expected;
        }
        // Guards against an empty or wrong data folder, which would give no rows and let the test
        // pass without checking anything.
        QVERIFY(usable >= 3);
    }
    void loadThenSaveGivesTheSameFile() {
        QFETCH(QString, fixture);
        QFETCH(QString, expected);
        auto editor = newEditor();
        // load and saveAs drive the editor's own load and save for a given path, and both must
        // report Done before the bytes are compared.
        QCOMPARE(load(*editor, kFixtures + fixture), TMachineConfigEditorFileResult::Done);
        QCOMPARE(saveAs(*editor, savedPath(*m_app)), TMachineConfigEditorFileResult::Done);
        const QByteArray saved = readFile(savedPath(*m_app));
        const QByteArray wanted = readFile(kFixtures + expected);
        // Keeps a missing or empty expected file from passing by matching an empty save.
        QVERIFY(!wanted.isEmpty());
        // On a mismatch, each differing line is logged with a 1-based number before the check
        // fails. Only the lines both files share are listed, so extra trailing lines show up only
        // as the failure itself.
        if (saved != wanted) {
            const QList<QByteArray> a = saved.split('\n');
            const QList<QByteArray> b = wanted.split('\n');
            for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
                if (a[i] != b[i])
                    qWarning("line %lld: saved %s, wanted %s", qlonglong(i + 1), a[i].constData(), b[i].constData());
        }
        QVERIFY(saved == wanted);
    }

    // A save right after a reset writes every page's defaults and the fixed values.
    void resetThenSaveWritesTheDefaults() {
        // A fresh editor is in its reset state, so saving straight away writes the reset values.
        auto editor = newEditor();
        QCOMPARE(saveAs(*editor, savedPath(*m_app)), TMachineConfigEditorFileResult::Done);
        TXMLMachineConfigSetting saved;
        QVERIFY(LoadMachineConfigFile(savedPath(*m_app), saved));
        TXMLMachineConfigSetting expected = MachineConfigEditorResetSetting();
        // Set to what a successful load yields, so the whole-struct comparison concerns only the
        // written values.
        expected.UsableMachineConfigFile = true;
        expected.MachineName = QStringLiteral("機種名未設定"); // the reader's name for an empty one
        QVERIFY(saved == expected);
        // Both sides of the equality come from MachineConfigEditorResetSetting, which would hide a
        // change to the defaults themselves. These checks pin a few of the fixed values to their
        // numbers.
        QCOMPARE(saved.BonusPinSetting[bsiREG].ExpertMode_SignalOFF_Type_PayoutCount_CheckGames, 9999);
        QCOMPARE(saved.BonusPinSetting[bsiART].ExpertMode_SignalOFF_Type_PayoutCount_PayedGames, 9999);
        QCOMPARE(saved.BonusPinSetting[bsiOPT].CounterUp_SignalOn_UpCounterIndex, 3);
        QVERIFY(saved.BonusPinSetting[bsiOPT].Job_BonusStart_ShowBonusGetCoinsCounter);
    }

    // ---- Each control into its field ----------------------------------------------------------

    void eachControlIsSavedInItsField_data() {
        // scope is a page's object name, or empty for a control looked up across the whole editor.
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // For most rows this is 1, the row's own key. It is larger where a control changes other
        // keys, and 0 where the value is not saved at all.
        QTest::addColumn<int>("changedKeys"); // keys of the file that differ from a reset's
        // The test tag is the scope's last '_' part plus the control name.
        // "Setting_02_PinSignalProcessSetting_SignalBIG" gives a tag of "SignalBIG <control
        // name>".
        auto add = [](const QString& scope, const QString& name, const QString& value, const QString& section,
                      const QString& key, QString stored = {}, int changed = 1) {
            // isNull rather than isEmpty: only the default {} is derived from value, with "on"
            // becoming "True" and "off" becoming "False". An explicit "" would be kept as the
            // expected stored text.
            if (stored.isNull())
                stored = value == QLatin1String("on")    ? QStringLiteral("True")
                         : value == QLatin1String("off") ? QStringLiteral("False")
                                                         : value;
            QTest::addRow("%s %s", qPrintable(scope.section(QLatin1Char('_'), -1)), qPrintable(name))
                << scope << name << value << section << key << stored << changed;
        };
        // Rows for controls outside the per-signal pages, each expected to change exactly its own
        // key.
        auto row = [&](const QString& name, const QString& value, const QString& section, const QString& key) {
            add(QString(), name, value, section, key);
        };
        // n1.arg(text) returns text unchanged, because arg does not rescan what it inserts. The
        // following .arg(n) then fills text's own %1: "…Counter%1_Threshold" with n = 2 gives
        // "…Counter2_Threshold".
        const QString n1 = QStringLiteral("%1");

        // Every value here must differ from the reset value; otherwise no line would change and
        // the row would fail its count of 1.
        row("Edit_MachineInfo_MachineName", "テスト機", "MachineInfo", "MachineName");
        row("Edit_MachineInfo_MachineConfigMemo", "メモ", "MachineInfo", "MachineConfigMemo");
        row("Edit_Games_AllStartGames_CounterCaption", "累計", "GameCounter", "AllStartGames_Caption");
        row("Edit_Games_TotalGames_CounterCaption", "総数", "GameCounter", "TotalGames_Caption");
        row("Edit_Games_Games1st_CounterCaption", "現在１", "GameCounter", "Counter1st_Caption");
        row("Edit_Games_Games2nd_CounterCaption", "現在２", "GameCounter", "Counter2nd_Caption");
        // One distinct content-type index per bonus counter: counter 1 gets 13 and counter 6 gets
        // 7.
        const int contentTypes[] = {13, 12, 10, 9, 8, 7};
        // Eight controls per counter, each in its own row, keyed by the counter number in both the
        // control name and the key.
        for (int n = 1; n <= 6; ++n) {
            const QString d = QString::number(n);
            row(QStringLiteral("Edit_Bonus_BonusCounter%1_CaptionText").arg(d), QStringLiteral("名称") + d,
                "BonusCounter", QStringLiteral("Counter%1_Caption").arg(d));
            row(QStringLiteral("PopupBox_Bonus_BonusCounter%1_ContentTypeIndex").arg(d),
                QString::number(contentTypes[n - 1]), "BonusCounter",
                QStringLiteral("Counter%1_CounterContentTypeIndex").arg(d));
            row(QStringLiteral("PopupBox_Bonus_BonusCounter%1_CalcRatioBase").arg(d), d, "BonusCounter",
                QStringLiteral("Counter%1_BonusRatioBase").arg(d));
            row(QStringLiteral("Switch_Bonus_BonusRatio1_UseCalcItemBonus%1").arg(d), "off", "BonusCounter",
                QStringLiteral("Counter%1_BonusRatioCalc1AddingUpItem").arg(d));
            row(QStringLiteral("Switch_Bonus_BonusRatio2_UseCalcItemBonus%1").arg(d), "off", "BonusCounter",
                QStringLiteral("Counter%1_BonusRatioCalc2AddingUpItem").arg(d));
            // The ratio text runs from "95.5" for setting 1 to "100.5" for setting 6. valueText
            // must echo it exactly, so the box has to show one decimal.
            row(QStringLiteral("NumberBox_RatioSetting_Setting%1_Value").arg(d), QStringLiteral("%1.5").arg(94 + n),
                "BonusRatio", QStringLiteral("Setting%1Ratio").arg(d));
            row(QStringLiteral("Switch_RatioSetting_Setting%1_UseRatio").arg(d), "on", "BonusRatio",
                QStringLiteral("Setting%1RatioEnable").arg(d));
            row(QStringLiteral("Switch_BonusHitZone_CalcTarget_Counter%1").arg(d), "on", "BonusHitZone",
                QStringLiteral("Counter%1_CalcTargetEnabled").arg(d));
        }
        // Both ratio calculations store their base index under Counter6 keys, not under a counter
        // of their own.
        row("PopupBox_Bonus_BonusRatio1_CalcRatioBase", "3", "BonusCounter", "Counter6_BonusRatioCalc1CalcBaseIndex");
        row("PopupBox_Bonus_BonusRatio2_CalcRatioBase", "5", "BonusCounter", "Counter6_BonusRatioCalc2CalcBaseIndex");

        // Signal detection: the expert controls, which the file stores.
        const QStringList types = {"BIG", "REG", "ART"};
        // Each signal gets a different pin index (BIG 3, REG 2, ART 4), so no two signals share a
        // pin.
        const QStringList pins = {"3", "2", "4"};
        // t picks the signal type and its section: BIG is BonusType1, REG BonusType2, ART
        // BonusType3.
        for (int t = 0; t < 3; ++t) {
            const QString section = QStringLiteral("BonusType%1").arg(t + 1);
            row(QStringLiteral("PopupBox_Expert_Signal%1_UseSignalPIN").arg(types[t]), pins[t], section, "UsePinIndex");
            // Only the two other types get an except switch. REG's switch for BIG is set "off" and
            // every other one "on"; each row still expects one changed key, so each of these
            // values differs from the reset's.
            for (int u = 0; u < 3; ++u)
                if (u != t)
                    row(QStringLiteral("Switch_Expert_Signal%1_ExceptPin_%2").arg(types[t], types[u]),
                        t == 1 && u == 0 ? "off" : "on", section, QStringLiteral("Except_BonusPinSignal") + types[u]);
            row(QStringLiteral("PopupBox_Expert_Signal%1_SignalOFFDetectTiming").arg(types[t]), "1", section,
                "ExpertMode_SignalOFF_DetectTypeIndex");
            // The OFF-detection delay count is 5, 6 or 7 for BIG, REG or ART.
            row(QStringLiteral("NumberBox_Expert_Signal%1_SignalOFFDetect_DelaySignal").arg(types[t]),
                QString::number(5 + t), section, "ExpertMode_SignalOFF_Type_GamesStartSignalOFF_CheckCount");
            // These except switches sit on the expert page of the signal, yet their keys go to
            // BonusOPTDetectSetting rather than to the type's section.
            row(QStringLiteral("Switch_Expert_CountPayoutGames_ExceptPin_%1").arg(types[t]), "on",
                "BonusOPTDetectSetting", QStringLiteral("DetectExceptPIN_") + types[t]);
            // ON track bars take steps 4 to 6 and OFF track bars 8 to 10, one per type, so each
            // value is told apart.
            row(QStringLiteral("TrackBar_PinSignal_%1_ON").arg(types[t]), QString::number(4 + t),
                "SignalDetectDelayTiming", QStringLiteral("Signal%1_ON_DetectIndex").arg(types[t]));
            row(QStringLiteral("TrackBar_PinSignal_%1_OFF").arg(types[t]), QString::number(8 + t),
                "SignalDetectDelayTiming", QStringLiteral("Signal%1_OFF_DetectIndex").arg(types[t]));
        }
        row("Switch_UseExpertMode", "on", "ExpertMode", "UseExpertMode");
        row("Switch_Expert_CountPayoutGames_UseSetting", "on", "BonusOPTDetectSetting", "UseBonusOPTDetectSetting");
        // Pin index 5 is used here only as a value different from the reset.
        row("PopupBox_Expert_CountPayoutGames_Start_TypeSignalON_UsePinIndex", "5", "BonusOPTDetectSetting",
            "SignalON_DetectSignalOn_PinIndex");
        row("NumberBox_Expert_CountPayoutGames_Start_CheckLength", "20", "BonusOPTDetectSetting",
            "SignalON_CheckGamesLength");
        row("NumberBox_Expert_CountPayoutGames_Start_ThresholdGames", "12", "BonusOPTDetectSetting",
            "SignalON_ThresholdCount");
        row("NumberBox_Expert_CountPayoutGames_End_CheckLength", "15", "BonusOPTDetectSetting",
            "SignalOFF_CheckGamesLength");
        row("NumberBox_Expert_CountPayoutGames_End_ThresholdGames", "7", "BonusOPTDetectSetting",
            "SignalOFF_ThresholdCount");
        // Detection-delay controls shared by all signals, stored in SignalDetectDelayTiming.
        row("Switch_UseDetectTimingDelay", "on", "SignalDetectDelayTiming", "UseSignalDetectTimingSetting");
        row("TrackBar_NextGameStart", "3", "SignalDetectDelayTiming", "GamesStartDetect_DetectIndex");
        row("TrackBar_PinSignal_CoinIn_ON", "2", "SignalDetectDelayTiming", "GamesStartDetect_CoinInDetectDelayIndex");
        row("TrackBar_PinSignal_PayoutEnd_Detect", "5", "SignalDetectDelayTiming", "PayoutEndCheck_AddWaitTimeIndex");
        row("Switch_Expert_SignalReCheckAfterBonus", "on", "SignalDetectDelayTiming", "SignalRecheckAfterBonus");

        // The per-signal pages, each into its own section.
        for (int p = 0; p < 4; ++p) {
            // The same control names exist on all four pages, so the page scope is what keeps a
            // lookup to one control and one section.
            const QString page = kPages[p];
            const QString section = QStringLiteral("BonusType%1").arg(p + 1);
            const bool opt = p == 3;
            // changed defaults to 1. The separator lock row passes 4, for the keys its own
            // handling changes.
            auto pageRow = [&](const QString& name, const QString& value, const QString& key, int changed = 1) {
                add(page, name, value, section, key, QString(), changed);
            };
            // Rows shared by all four pages, in each page's own section.
            pageRow("PopupBox_CountAddTiming_SignalOn_AddCounter", "5", "CounterUp_SignalOn_UpCounterIndex");
            pageRow("PopupBox_CountAddTiming_SignalOn_CounterBlinkType", "2",
                    "CounterUp_SignalOn_CounterBlinkTypeIndex");
            pageRow("PopupBox_CountAddTiming_SignalOn_CounterBlinkCount", "8", "CounterUp_SignalOn_CounterBlinkCount");
            pageRow("Switch_Job_BonusStart_Games1st_CountReset", "on", "Job_BonusStart_ResetNowGames1st");
            pageRow("Switch_Job_BonusStart_Games2nd_CountReset", "off", "Job_BonusStart_ResetNowGames2nd");
            // Its lock turns on total games and games count 1 in the bonus and games count 1's
            // reset at the end off.
            pageRow("Switch_Job_BonusStart_DisabledSlumpGraphSeparator", "on",
                    "Job_BonusStart_DisabledSlumpGraphSeparator", 4);
            pageRow("Switch_Job_BonusStart_ShowGetCoinInBonus", "on", "Job_BonusStart_ShowGetCoinsInBonus");
            pageRow("Edit_Job_BonusStart_TotalCoinsChangeCaption_Default", "純増",
                    "Job_BonusStart_TotalCoinsChangeCaption_Default");
            pageRow("Switch_Job_BonusStart_ShowBonusGetCoinsCounter", "off", "Job_BonusStart_ShowBonusGetCoinsCounter");
            pageRow("Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption", "獲得",
                    "Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default");
            pageRow("Switch_Job_InBonus_TotalGames_CountAdd", "on", "Job_InBonus_CountUpTotalGames");
            pageRow("Switch_Job_InBonus_Games1st_CountAdd", "on", "Job_InBonus_CountUpNowGames1st");
            pageRow("Switch_Job_InBonus_Games2nd_CountAdd", "on", "Job_InBonus_CountUpNowGames2nd");
            pageRow("Switch_Job_BonusEnd_Games1st_CountReset", "off", "Job_BonusEnd_ResetNowGames1st");
            pageRow("Switch_Job_BonusEnd_Games2nd_CountReset", "on", "Job_BonusEnd_ResetNowGames2nd");
            pageRow("NumberBox_Job_BonusEnd_BonusGetCoinsCounter_ShowKeepCount", "4",
                    "Job_BonusEnd_ShowBonusGetCoinsCounter_KeepCount");
            if (opt) {
                // The OPT page's hidden rules are never saved: not reached is always off, the SIN
                // rule keeps the cleared value.
                add(page, "Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset", "on", section,
                    "Job_BonusEnd_CheckPayoutCount_NotReached_NoReset", "False", 0);
                // Likewise, the control shows 2 while the file keeps "0", with no changed line.
                add(page, "PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod", "2", section,
                    "Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType", "0", 0);
                // The remaining rows are made only for the BIG, REG and ART pages.
                continue;
            }
            pageRow("PopupBox_CounterAddTiming_Select", "2", "CounterUpTiming_TypeIndex");
            pageRow("PopupBox_CounterAddTiming_CheckCoinCount_AfterCheckType", "1",
                    "CounterUp_PayoutCheck_AfterCheckType");
            for (int n = 1; n <= 6; ++n) {
                // Coin thresholds: counter 1 is -5 and the rest are 100·n + p, so counter 3 on the
                // ART page (p = 2) is 302. The -5 shows a negative value is kept as typed.
                pageRow(n1.arg("NumberBox_CounterAddTiming_CheckCoinCount_Counter%1_Threshold").arg(n),
                        QString::number(n == 1 ? -5 : 100 * n + p),
                        QStringLiteral("CounterUp_PayoutCount_Counter%1ThresholdValue").arg(n));
                pageRow(n1.arg("Switch_CounterAddTiming_CheckCoinCount_Counter%1_Enable").arg(n), "on",
                        QStringLiteral("CounterUp_PayoutCount_Counter%1ThresholdEnable").arg(n));
                // Games thresholds are 10·n + p, so counter 2 on the REG page (p = 1) is 21.
                pageRow(n1.arg("NumberBox_CounterAddTiming_CheckGamesCount_Counter%1_Threshold").arg(n),
                        QString::number(10 * n + p),
                        QStringLiteral("CounterUp_GamesCount_Counter%1ThresholdValue").arg(n));
                pageRow(n1.arg("Switch_CounterAddTiming_CheckGamesCount_Counter%1_Enable").arg(n), "on",
                        QStringLiteral("CounterUp_GamesCount_Counter%1ThresholdEnable").arg(n));
            }
            // "0" is a blink count that must still differ from the reset to change one line.
            pageRow("PopupBox_CounterAddTiming_CheckCoinCount_CounterBlinkCount", "0",
                    "CounterUp_PayoutCount_CounterBlinkCount");
            pageRow("PopupBox_CounterAddTiming_CheckGamesCount_CounterBlinkCount", "6",
                    "CounterUp_GamesCount_CounterBlinkCount");
            pageRow("PopupBox_Job_BonusStart_ShowCoinCountType", "1", "Job_BonusStart_ShowCoinCountType");
            pageRow("PopupBox_Job_BonusStart_GetCoinsFix_FixType", "2", "Job_BonusStart_GetCoinsFix_FixType");
            // A negative specified value, which must be stored as "-2".
            pageRow("NumberBox_Job_BonusStart_GetCoinsFix_SpecifiedValue", "-2",
                    "Job_BonusStart_GetCoinsFix_SpecifiedValue");
            pageRow("Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset", "on",
                    "Job_BonusEnd_CheckPayoutCount_NotReached_NoReset");
            pageRow("PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod", "2",
                    "Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType");
        }

        // Rows for the remaining editor-wide controls. The type loop gives one chain count-up
        // switch per signal, OPT included.
        row("Switch_Normal_GamesAdd_Games2nd", "on", "GamesCountAdd", "Normal_NowGames2nd");
        row("Switch_BonusChainCountUP_EnableChainCountUP", "on", "BonusChainCountUP", "BonusChainCountUPEnabled");
        for (const QString& type :
             {QStringLiteral("BIG"), QStringLiteral("REG"), QStringLiteral("ART"), QStringLiteral("OPT")})
            row(QStringLiteral("Switch_BonusChainCountUP_CnainCountUP_Signal") + type, "off", "BonusChainCountUP",
                QStringLiteral("CountUPEnabled_Signal") + type);
        row("NumberBox_BonusChainCountUP_ResetWaitGames_Value", "120", "BonusChainCountUP", "ResetWaitGames");
        // The backslash and the mixed-case extension are stored as typed; the row's stored value
        // is the text itself.
        row("Edit_AdditionalLoading_LayoutFile", "sub\\a.RWKT_Layout", "AdditionalLoadFile", "LayoutFileName");
        row("Edit_AdditionalLoading_MachineInfoMemoFile", "m.txt", "AdditionalLoadFile", "MachineInfoMemoFileName");
    }
    void eachControlIsSavedInItsField() {
        QFETCH(QString, scope);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, changedKeys);
        // The editor is built once for all rows and kept in m_editor. The reset-state file is
        // saved into a throwaway temp folder, because m_app is replaced for every row.
        if (!m_editor) {
            m_editor = newEditor();
            // Destroyed at the end of this block, after its bytes have been read into m_resetFile.
            TTempAppPath app;
            QCOMPARE(saveAs(*m_editor, savedPath(app)), TMachineConfigEditorFileResult::Done);
            m_resetFile = readFile(savedPath(app));
        }
        // Returns the shared editor to its reset values before each row, so only this row's
        // control differs from m_resetFile.
        m_editor->MachineConfigItemReset(false);
        // Searched within the page named by scope, or across the editor when scope is empty. The
        // check fails when no single control matches.
        QWidget* w = control(m_editor.get(), name, scope);
        QVERIFY2(w, qPrintable(QStringLiteral("no single control named ") + name));
        // The control must show the value verbatim. A value it clamps or refuses fails here,
        // rather than as a wrong stored key later.
        setValueText(w, value);
        QCOMPARE(valueText(w), value);

        QCOMPARE(saveAs(*m_editor, savedPath(*m_app)), TMachineConfigEditorFileResult::Done);
        const QByteArray bytes = readFile(savedPath(*m_app));
        TSettingsDocument doc;
        // The saved bytes are parsed as a settings document. "(none)" as the fallback tells a
        // missing key apart from one stored empty.
        QVERIFY(doc.loadFromBytes(bytes));
        QCOMPARE(doc.readString(section, key, QStringLiteral("(none)")), stored);
        // That key and nothing else (but what the control's own handling changes).
        QCOMPARE(differingLines(bytes, m_resetFile), changedKeys);
    }

    // Works on the hit-zone table directly: delete a row, add one, rename one, then check the
    // order and names in the file.
    void zonesAreSavedAsTheTableHoldsThem() {
        auto editor = newEditor();
        auto* zone = editor->Setting_01_MachineInfo->SettingSub_BonusHitZone;
        // Row 1 is selected so that the delete removes the second zone.
        zone->Grid_BonusHitZone->selectRow(1);
        zone->Button_ItemDeleteClick();
        // The added zone's start game is taken from this number box when the add button is
        // clicked.
        zone->NumberBox_AddGamesValue->setValue(150);
        zone->Button_ItemAdd->click();
        // Column 2 of row 1 is the name of the zone at 150: the table keeps zones sorted by start
        // game, so 150 falls between 1 and 200.
        QVERIFY(
            zone->Grid_BonusHitZoneModel->setData(zone->Grid_BonusHitZoneModel->index(1, 2), QStringLiteral("序盤")));
        QCOMPARE(saveAs(*editor, savedPath(*m_app)), TMachineConfigEditorFileResult::Done);
        TXMLMachineConfigSetting saved;
        QVERIFY(LoadMachineConfigFile(savedPath(*m_app), saved));
        // The first zone stays at 1, and the table still fills index 24 with 10000.
        QCOMPARE(saved.BonusHitZoneItem[0].ZoneStartGame, 1);
        QCOMPARE(saved.BonusHitZoneItem[1].ZoneStartGame, 150);
        QCOMPARE(saved.BonusHitZoneItem[1].ZoneName, QStringLiteral("序盤"));
        QCOMPARE(saved.BonusHitZoneItem[2].ZoneStartGame, 200);
        QCOMPARE(saved.BonusHitZoneItem[24].ZoneStartGame, 10000);
    }

    // ---- Loading --------------------------------------------------------------------------------

    void loadingClampsAndNormalises() {
        // A reset model bent out of shape: empty name, a wait of 0, OPT rules set, and zone 3
        // moved to 50, out of order.
        TXMLMachineConfigSetting model = MachineConfigEditorResetSetting();
        model.MachineName.clear();
        model.BonusChainCountUPSetting.ResetWaitGames = 0;
        model.BonusPinSetting[bsiOPT].Job_BonusEnd_PayoutCount_NotReadched_NoReset = true;
        model.BonusPinSetting[bsiOPT].Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType = 1;
        model.BonusHitZoneItem[3] = {50, QStringLiteral("早い")};
        // Written through MachineConfigToBytes, so the file is valid and only these values are
        // odd.
        const QString path = m_app->writeFile(QStringLiteral("MachineConfig/odd.rwktmc"), MachineConfigToBytes(model));

        auto editor = newEditor();
        auto* optEnd = editor->Setting_02_PinSignalProcessSetting_BonusOPT->SettingSub_PinSignalProcess_Job_BonusEnd;
        // Put 2 on the OPT SIN control before loading. Seeing 2 afterwards, rather than the file's
        // 1, shows the file's value was not applied.
        SetControlValue_Int(optEnd->PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod, 2);
        QCOMPARE(load(*editor, path), TMachineConfigEditorFileResult::Done);
        // An empty name loads as this placeholder, the same text the reader gives in
        // resetThenSaveWritesTheDefaults.
        QCOMPARE(editor->Edit_MachineInfo_MachineName->text(), QStringLiteral("機種名未設定"));
        // A wait of 0 comes in as 1.
        QCOMPARE(valueText(control(editor.get(), "NumberBox_BonusChainCountUP_ResetWaitGames_Value")), "1");
        QVERIFY(!optEnd->Switch_Job_BonusEnd_CheckPayoutCount_NotReached_NoReset->isChecked());
        // The OPT page's SIN rule is not loaded.
        QCOMPARE(optEnd->PopupBox_Job_BonusEnd_CheckPayout_BonusSIN_ProcessingMethod->currentIndex(), 2);
        // The zones sorted, the first at 1 whatever the file said.
        const auto& zones = editor->Setting_01_MachineInfo->SettingSub_BonusHitZone->BonusHitZoneDataItem();
        // Zone 3 at 50 sorts to index 1 and the old second zone moves to index 2, while index 0 is
        // forced to 1.
        QCOMPARE(zones[0].ZoneStartGames, 1);
        QCOMPARE(zones[1], (TBonusHitZoneDataItem{50, QStringLiteral("早い")}));
        QCOMPARE(zones[2].ZoneStartGames, 100);

        QCOMPARE(saveAs(*editor, savedPath(*m_app)), TMachineConfigEditorFileResult::Done);
        TXMLMachineConfigSetting saved;
        QVERIFY(LoadMachineConfigFile(savedPath(*m_app), saved));
        // The clamped wait is what gets saved, and the OPT SIN rule is written as 0 although its
        // control still holds 2.
        QCOMPARE(saved.BonusChainCountUPSetting.ResetWaitGames, 1);
        QCOMPARE(saved.BonusPinSetting[bsiOPT].Job_BonusEnd_PayoutCount_BonusSIN_ProcessingMethodType, 0);
    }

    // Goes through the menu action, so the file dialog and the result message come from the editor
    // itself.
    void loadingAsksInTheModelFolderAndReports() {
        auto editor = newEditor();
        const QString path = kFixtures + QStringLiteral("complete.rwktmc");
        // The file dialog answers with the fixture path, and the information message is closed
        // with OK.
        TFileDialogs::answerHook().setNextAnswer(path);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        editor->Action_File_Load->trigger();
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].kind, TFileDialogRequest::OpenFile);
        // The open dialog starts in the application folder's MachineConfig subfolder.
        QCOMPARE(asked[0].folder, AppPath() + QStringLiteral("MachineConfig/"));
        // Either case of the extension is offered.
        QVERIFY(asked[0].filter.contains(QStringLiteral("*.rwktmc")));
        QVERIFY(asked[0].filter.contains(QStringLiteral("*.RWKTMC")));
        const QList<TMsgDialogRequest> told = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].type, int(mmdtInfomation));
        QCOMPARE(told[0].caption, QStringLiteral("機種定義ファイル読み込み成功"));
        QCOMPARE(told[0].text, QStringLiteral("機種定義ファイルを読み込みました。\r\n") + path);
        // The status bar starts with a two-digit time stamp pattern, followed by the action text
        // and the loaded path.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d "
                                                  "機種定義ファイル読み込み。.*complete\\.rwktmc$"))
                    .match(editor->Label_StatusBar_FormActionHint->text())
                    .hasMatch());
        // The fixture's name holds '<', '>' and '&', which come back as plain characters.
        QCOMPARE(editor->Edit_MachineInfo_MachineName->text(), QStringLiteral("テスト機 <改> & Co"));

        // A cancel changes nothing.
        TFileDialogs::answerHook().setNextAnswer(QString());
        // Called directly this time. A cancel returns Cancelled and shows no message.
        QCOMPARE(editor->LoadMachineConfigToEditor(), TMachineConfigEditorFileResult::Cancelled);
        QVERIFY(TDialog_MyDialog::answerHook().takeRequests().isEmpty());
    }

    // A file that is missing, damaged or not a model leaves every control, the pages' views and
    // the status bar as they were, and says why.
    void aBadFileLeavesTheEditorAsItWas_data() {
        // A row whose bytes are null writes nothing, which leaves the name pointing at no file.
        QTest::addColumn<QString>("file"); // in the model folder, or "fixture:<name>"
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("says");
        const int notUsable = int(TMachineConfigEditorFileResult::NotUsable);
        QTest::newRow("not XML") << "fixture:not_xml.rwktmc" << QByteArray() << notUsable
                                 << "機種定義ファイルが正しくありません。";
        QTest::newRow("truncated") << "fixture:truncated.rwktmc" << QByteArray() << notUsable
                                   << "機種定義ファイルが正しくありません。";
        // The maker field differs from the editor's own, so the file is refused as not a model
        // file.
        QTest::newRow("another maker")
            << "other.rwktmc"
            << QByteArray("<?xml version=\"1.0\"?><MachineConfig><General><General Name=\"ConfigMaker\">OTHER"
                          "</General><General Name=\"ConfigVersion\">102</General></General></MachineConfig>")
            << notUsable << "機種定義ファイルではありません。";
        // The maker matches but the version does not, and the extension is in upper case.
        QTest::newRow("a later version")
            << "later.RWKTMC"
            << QByteArray("<?xml version=\"1.0\"?><MachineConfig><General><General Name=\"ConfigMaker\">RWKTMC"
                          "</General><General Name=\"ConfigVersion\">103</General></General></MachineConfig>")
            << notUsable << "対応していない";
        // QByteArray("") is empty but not null, so this row writes a zero-byte file. The next row
        // uses a null QByteArray and writes no file at all.
        QTest::newRow("empty") << "empty.rwktmc" << QByteArray("") << notUsable
                               << "機種定義ファイルが正しくありません。";
        QTest::newRow("typed name of no file")
            << "missing.rwktmc" << QByteArray() << int(TMachineConfigEditorFileResult::FileMissing) << "見つかりません";
        // The trailing slash makes the row create a directory. Loading it is reported the same way
        // as a missing file.
        QTest::newRow("a folder") << "folder.rwktmc/" << QByteArray()
                                  << int(TMachineConfigEditorFileResult::FileMissing) << "見つかりません";
    }
    void aBadFileLeavesTheEditorAsItWas() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(QString, says);
        // A fixture, a folder, a file of those bytes, or (no bytes) a name of no file.
        QString path = savedPath(*m_app, file);
        // "fixture:" is 8 characters, so mid(8) leaves the fixture's name.
        if (file.startsWith(QLatin1String("fixture:")))
            path = kFixtures + file.mid(8);
        else if (file.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(path));
        else if (!bytes.isNull())
            path = m_app->writeFile(QStringLiteral("MachineConfig/") + file, bytes);

        auto editor = newEditor();
        // A model loaded before, with the expert view shown.
        QCOMPARE(load(*editor, kFixtures + QStringLiteral("complete.rwktmc")), TMachineConfigEditorFileResult::Done);
        // Recorded before the failed load, then compared whole afterwards.
        const QHash<QString, QString> before = snapshot(editor.get());
        const QString status = editor->Label_StatusBar_FormActionHint->text();

        // The single error message is closed with OK.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        // Loading by path skips the file dialog, so a typed name of no file can be tried.
        QCOMPARE(int(editor->LoadMachineConfigFileToEditor(path)), result);
        const QList<TMsgDialogRequest> told = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].type, int(mmdtError));
        QCOMPARE(told[0].caption, QStringLiteral("機種定義ファイル読み込み失敗"));
        QVERIFY2(told[0].text.contains(says), qPrintable(told[0].text));
        QCOMPARE(snapshot(editor.get()), before);
        QCOMPARE(editor->Label_StatusBar_FormActionHint->text(), status);
    }

    // ---- Saving ---------------------------------------------------------------------------------

    void clashingPinsAreRefusedBeforeTheDialog_data() {
        // Pin indexes queued for BIG, REG and ART, and whether the save should go through.
        QTest::addColumn<int>("big");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("saved");
        // The row names give index 1 as PIN4, 5 as not used and 6 as the external input. Two
        // signals on 5 are not a clash; two on 1 or two on 6 are.
        QTest::newRow("BIG and REG on PIN4") << 1 << 1 << 5 << false;
        QTest::newRow("BIG on PIN4, REG and ART not used") << 1 << 5 << 5 << true;
        QTest::newRow("REG and ART on the external input") << 0 << 6 << 6 << false;
    }
    void clashingPinsAreRefusedBeforeTheDialog() {
        QFETCH(int, big);
        QFETCH(int, reg);
        QFETCH(int, art);
        QFETCH(bool, saved);
        auto editor = newEditor();
        auto* sd = editor->Setting_02_BasePinSetting->SettingSub_BasePinSignalSetting;
        // The UseSignalPIN array holds BIG, REG and ART at 0, 1 and 2, matching the pins column
        // order above.
        SetControlValue_Int(sd->PopupBox_Expert_Signal_UseSignalPIN[0], big);
        SetControlValue_Int(sd->PopupBox_Expert_Signal_UseSignalPIN[1], reg);
        SetControlValue_Int(sd->PopupBox_Expert_Signal_UseSignalPIN[2], art);
        // Only the row that saves gets a file answer. A refused save must not open the dialog at
        // all, which is checked below.
        if (saved)
            TFileDialogs::answerHook().setNextAnswer(savedPath(*m_app));
        // One OK serves either the success message or the clash error. Either way exactly one
        // message is expected.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        const TMachineConfigEditorFileResult result = editor->SaveMachineConfigFromEditor();
        QCOMPARE(result, saved ? TMachineConfigEditorFileResult::Done : TMachineConfigEditorFileResult::PinsClash);
        QCOMPARE(QFileInfo::exists(savedPath(*m_app)), saved);
        const QList<TMsgDialogRequest> told = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(told.size(), 1);
        if (saved)
            return;
        QVERIFY(TFileDialogs::answerHook().takeRequests().isEmpty());
        QCOMPARE(told[0].type, int(mmdtError));
        QCOMPARE(told[0].caption, QStringLiteral("設定の重複"));
        QCOMPARE(told[0].text,
                 QStringLiteral("信号検知設定にて使用する信号PINが重複しています。\r\n設定を確認してください。"));
        // A refused save leaves the status bar empty.
        QVERIFY(editor->Label_StatusBar_FormActionHint->text().isEmpty());
    }

    void savedNamesCarryTheExtensionInAnyCase_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // The extension is added only when it is missing, and an existing one keeps its case.
        QTest::newRow("no extension") << "機種"
                                      << "機種.rwktmc";
        QTest::newRow("lower case") << "a.rwktmc"
                                    << "a.rwktmc";
        QTest::newRow("upper case") << "b.RWKTMC"
                                    << "b.RWKTMC";
        QTest::newRow("mixed case") << "c.RwkTmc"
                                    << "c.RwkTmc";
        // ".2" is not the extension, so ".rwktmc" is appended after it.
        QTest::newRow("a dot in the name") << "5号機 v1.2"
                                           << "5号機 v1.2.rwktmc";
    }
    void savedNamesCarryTheExtensionInAnyCase() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        auto editor = newEditor();
        QCOMPARE(saveAs(*editor, savedPath(*m_app, typed)), TMachineConfigEditorFileResult::Done);
        QVERIFY(QFileInfo::exists(savedPath(*m_app, written)));
        // Exactly one file, so no second copy with a doubled or re-cased extension was written
        // beside it.
        QCOMPARE(QDir(m_app->path() + QStringLiteral("MachineConfig")).entryList(QDir::Files).size(), 1);
        QVERIFY(CheckMachineConfigFile(savedPath(*m_app, written)));
    }

    void aNameCompletedByTheExtensionIsAskedAboutBeforeReplacing() {
        // The dialog completes only names without an extension: a dotted one is completed here.
        const QString target = m_app->writeFile(QStringLiteral("MachineConfig/old v1.2.rwktmc"), "old");
        auto editor = newEditor();
        // The answer lacks the extension. The editor completes it to the existing "old
        // v1.2.rwktmc".
        TFileDialogs::answerHook().setNextAnswer(savedPath(*m_app, QStringLiteral("old v1.2")));
        // No to replacing means Cancelled, and the existing bytes stay as they were.
        TDialog_MyDialog::answerHook().setNextAnswer(mrNo);
        QCOMPARE(editor->SaveMachineConfigFromEditor(), TMachineConfigEditorFileResult::Cancelled);
        QCOMPARE(readFile(target), QByteArray("old"));
        const QList<TMsgDialogRequest> asked = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].type, int(mmdtWarning));
        // The warning names the completed file name, not the one that was typed.
        QVERIFY(asked[0].text.startsWith(QStringLiteral("old v1.2.rwktmc は既に存在します。")));

        TFileDialogs::answerHook().setNextAnswer(savedPath(*m_app, QStringLiteral("old v1.2")));
        // Two answers are queued in the order the dialogs come: Yes to replace, then OK to the
        // success message.
        TDialog_MyDialog::answerHook().setNextAnswer(mrYes);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        QCOMPARE(editor->SaveMachineConfigFromEditor(), TMachineConfigEditorFileResult::Done);
        // After the replace, the target holds a real model.
        QVERIFY(CheckMachineConfigFile(target));
    }

    void savingAsksInTheModelFolderAndReports() {
        auto editor = newEditor();
        TFileDialogs::answerHook().setNextAnswer(savedPath(*m_app));
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        // Saving through the menu action uses the editor's own file dialog and messages.
        editor->Action_File_Save->trigger();
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].kind, TFileDialogRequest::SaveFile);
        QCOMPARE(asked[0].folder, AppPath() + QStringLiteral("MachineConfig/"));
        const QList<TMsgDialogRequest> told = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].caption, QStringLiteral("機種定義ファイル保存成功"));
        QCOMPARE(told[0].text, QStringLiteral("機種定義ファイルを保存しました。\r\n") + savedPath(*m_app));
        QVERIFY(editor->Label_StatusBar_FormActionHint->text().endsWith(QStringLiteral("機種定義ファイル保存。") +
                                                                        savedPath(*m_app)));
        // Nothing but the file was written beside it (the temporary file is gone).
        QCOMPARE(QDir(m_app->path() + QStringLiteral("MachineConfig")).entryList(QDir::Files),
                 QStringList{QStringLiteral("saved.rwktmc")});

        // An empty answer cancels the save, and Cancelled is returned.
        TFileDialogs::answerHook().setNextAnswer(QString());
        QCOMPARE(editor->SaveMachineConfigFromEditor(), TMachineConfigEditorFileResult::Cancelled);
    }

    void aFailedWriteIsReported() {
        auto editor = newEditor();
        // The folder in the path does not exist, so the write cannot succeed.
        const QString path = m_app->path() + QStringLiteral("no such folder/x.rwktmc");
        TFileDialogs::answerHook().setNextAnswer(path);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        // The OK closes the error message, which must name the path that failed.
        QCOMPARE(editor->SaveMachineConfigFromEditor(), TMachineConfigEditorFileResult::WriteFailed);
        const QList<TMsgDialogRequest> told = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].type, int(mmdtError));
        QCOMPARE(told[0].caption, QStringLiteral("機種定義ファイル保存失敗"));
        QVERIFY(told[0].text.contains(path));
        // A failed write leaves the status bar empty, as a refused save does.
        QVERIFY(editor->Label_StatusBar_FormActionHint->text().isEmpty());
    }

private:
    // Replaced in init and destroyed in cleanup, so every test and row saves into a fresh folder.
    std::unique_ptr<TTempAppPath> m_app;
    // Created by the first row of eachControlIsSavedInItsField and reused by the rows after it.
    // cleanup does not reset it, so it lasts as long as the test object.
    std::unique_ptr<TForm_MachineConfigEditor> m_editor;
    // The bytes of a save made right after reset. Each row's file is compared against it line by
    // line.
    QByteArray m_resetFile;
};

// The test class is declared in this .cpp file, so its moc output is included here for Q_OBJECT to
// build.
QTEST_MAIN(TestMachineConfigEditorFiles)
#include "test_machine_config_editor_files.moc"
