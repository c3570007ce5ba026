// The quick-setup page's six machine types: what each sets on top of the editor's reset record.
#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/QuickSetupPresets.h"

#include <QTest>

// Checks each quick-setup preset against MachineConfigEditorResetSetting: the fields a preset
// sets, and that every other field keeps its reset value.
class TestQuickSetupPresets : public QObject {
    Q_OBJECT
private slots:
    // Rows are presets 0 to 5. The columns hold the list text, the machine name, counter 2's
    // caption, and the UsePinIndex expected for BIG, REG and ART. For example, "5 type 3" expects
    // pin indexes 3, 2 and 5, while both ART rows expect 1, 5 and 0 with counter 2 captioned
    // "ART".
    void presetSetsItsFields_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption2");
        QTest::addColumn<int>("big");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("art");
        QTest::newRow("4 type 1") << 0 << QStringLiteral("４号機　タイプ１")
                                  << QStringLiteral("機種タイプ：４号機　タイプ1") << QStringLiteral("REG") << 1 << 0
                                  << 5;
        QTest::newRow("5 type 1") << 1 << QStringLiteral("５号機　タイプ１")
                                  << QStringLiteral("機種タイプ：５号機　タイプ1") << QStringLiteral("REG") << 1 << 0
                                  << 5;
        QTest::newRow("5 type 2") << 2 << QStringLiteral("５号機　タイプ２")
                                  << QStringLiteral("機種タイプ：５号機　タイプ2") << QStringLiteral("REG") << 1 << 3
                                  << 5;
        QTest::newRow("5 type 3") << 3 << QStringLiteral("５号機　タイプ３")
                                  << QStringLiteral("機種タイプ：５号機　タイプ3") << QStringLiteral("REG") << 3 << 2
                                  << 5;
        QTest::newRow("5 ART 1") << 4 << QStringLiteral("５号機　ARTタイプ1")
                                 << QStringLiteral("機種タイプ：５号機　ARTタイプ1") << QStringLiteral("ART") << 1 << 5
                                 << 0;
        QTest::newRow("5 ART 2") << 5 << QStringLiteral("５号機　ARTタイプ2")
                                 << QStringLiteral("機種タイプ：５号機　ARTタイプ2") << QStringLiteral("ART") << 1 << 5
                                 << 0;
    }
    void presetSetsItsFields() {
        QFETCH(int, index);
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, caption2);
        QFETCH(int, big);
        QFETCH(int, reg);
        QFETCH(int, art);
        // The list entry and the setting come from separate functions called with the same index,
        // so this also checks that the two stay in step.
        QCOMPARE(QuickSetupPreset(index).ListItem, item);
        const TXMLMachineConfigSetting r = QuickSetupPresetSetting(index);
        QCOMPARE(r.MachineName, name);
        // The memo is the same fixed text for every preset, unlike the name.
        QCOMPARE(r.MachineConfigMemo, QStringLiteral("QuickSetup"));
        QCOMPARE(r.BonusCounter.CounterSetting[0].CounterCaption, QStringLiteral("BIG"));
        QCOMPARE(r.BonusCounter.CounterSetting[1].CounterCaption, caption2);
        QVERIFY(!r.BonusPinUseExpertMode);
        QCOMPARE(r.BonusPinSetting[bsiBIG].UsePinIndex, big);
        QCOMPARE(r.BonusPinSetting[bsiREG].UsePinIndex, reg);
        QCOMPARE(r.BonusPinSetting[bsiART].UsePinIndex, art);
        // The detail text must open with the machine name; descriptionLines shows it as the first
        // of the Detail lines.
        QVERIFY(QuickSetupPresetDetail(index).startsWith(name));

        // Everything not named keeps the reset value.
        TXMLMachineConfigSetting rest = r;
        // A const reference is enough, since only rest is changed.
        const TXMLMachineConfigSetting& reset = MachineConfigEditorResetSetting();
        // Each field a preset may set is copied back from the reset record. The final comparison
        // then fails on any other field the preset touched.
        rest.MachineName = reset.MachineName;
        rest.MachineConfigMemo = reset.MachineConfigMemo;
        rest.BonusCounter.CounterSetting[0].CounterCaption = reset.BonusCounter.CounterSetting[0].CounterCaption;
        // The whole counter 2 setting is excused, not just its caption, because the ART presets
        // also set its CounterContentTypeIndex (see artTypesHandleTheArtSignal).
        rest.BonusCounter.CounterSetting[1] = reset.BonusCounter.CounterSetting[1];
        rest.BonusPinUseExpertMode = reset.BonusPinUseExpertMode;
        for (int s : {bsiBIG, bsiREG, bsiART})
            rest.BonusPinSetting[s].UsePinIndex = reset.BonusPinSetting[s].UsePinIndex;
        // Indexes 4 and 5 are the ART presets. They also set the ART pin's timing, counter index
        // and jobs, so their whole ART pin setting is excused here and checked in the next test.
        if (index >= 4)
            rest.BonusPinSetting[bsiART] = reset.BonusPinSetting[bsiART];
        // Relies on operator== over the whole TXMLMachineConfigSetting.
        QCOMPARE(rest, reset);
    }

    void artTypesHandleTheArtSignal() {
        // Presets 4 and 5 are the two ART types, as in the data rows.
        const TXMLMachineConfigSetting art1 = QuickSetupPresetSetting(4);
        const TXMLMachineConfigSetting art2 = QuickSetupPresetSetting(5);
        for (const TXMLMachineConfigSetting* r : {&art1, &art2}) {
            // Both ART presets give counter 2 content type index 6 and count it up when the ART
            // signal comes on.
            QCOMPARE(r->BonusCounter.CounterSetting[1].CounterContentTypeIndex, 6);
            QCOMPARE(r->BonusPinSetting[bsiART].CounterUpTimingType, bcatt_SignalOn);
            QCOMPARE(r->BonusPinSetting[bsiART].CounterUp_SignalOn_UpCounterIndex, 1);
        }
        const TBonusPinSetting& reset = MachineConfigEditorResetSetting().BonusPinSetting[bsiART];
        // Type 1 keeps the reset's in-bonus counting and end reset (a preset always starts from reset).
        QCOMPARE(art1.BonusPinSetting[bsiART].Job_InBonus_CountUpNowGames1st, reset.Job_InBonus_CountUpNowGames1st);
        QCOMPARE(art1.BonusPinSetting[bsiART].Job_BonusEnd_ResetNowGames1st, reset.Job_BonusEnd_ResetNowGames1st);
        // Type 2 differs from type 1 only in these jobs: it counts total and first games during
        // the bonus, and it keeps the first game count at the bonus end.
        QVERIFY(art2.BonusPinSetting[bsiART].Job_InBonus_CountUpTotalGames);
        QVERIFY(art2.BonusPinSetting[bsiART].Job_InBonus_CountUpNowGames1st);
        QVERIFY(!art2.BonusPinSetting[bsiART].Job_BonusEnd_ResetNowGames1st);
    }

    void descriptionLines() {
        QCOMPARE(QuickSetupPreset(0).Detail,
                 (QStringList{QStringLiteral("機種タイプ：４号機　タイプ1"),
                              QStringLiteral("(リプレイでもゲーム数カウントするタイプ)"), QString(),
                              QStringLiteral("=PIN設定="), QStringLiteral("信号種別１(BIG):PIN4"),
                              QStringLiteral("信号種別２(REG):PIN3"), QStringLiteral("信号種別３(ART):使用しない")}));
        // Preset 5 has eleven detail lines, against seven for preset 0.
        QCOMPARE(QuickSetupPreset(5).Detail.size(), 11);
        QCOMPARE(QuickSetupPreset(5).Detail.last(),
                 QStringLiteral("一時的なART信号出力終了時ボーナス間ゲーム数はリセットしない"));
        // Indexes outside 0 to 5 give an empty detail and, at 6, the reset record unchanged.
        QCOMPARE(QuickSetupPresetDetail(-1), QString());
        QCOMPARE(QuickSetupPresetSetting(6), MachineConfigEditorResetSetting());
    }
};

// No widgets are created, so a GUI-less application suffices.
QTEST_GUILESS_MAIN(TestQuickSetupPresets)
#include "test_quick_setup_presets.moc"
