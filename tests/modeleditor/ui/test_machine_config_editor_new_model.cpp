// A model written in the editor from scratch, as a new user writes one: every page chosen in
// the tree, every value typed, clicked or picked in its control, then saved through the menu.
// The file is the model of the fixture type5_art.rwktmc byte for byte, and the counting engine
// counts a play with it exactly as with the fixture. Neither the editor's load nor its save
// touches the model the engine is using.
#include "capture/MachineConfigFile.h"
#include "capture/TForm_DataCapture.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "modeleditor/MachineConfigEditorDefaults.h"
#include "modeleditor/TBonusHitZoneGridModel.h"
#include "modeleditor/ui/TFPMCE_BasePinSignalSetting.h"
#include "modeleditor/ui/TFPMCE_BonusChainCountUPSetting.h"
#include "modeleditor/ui/TFPMCE_GamesCountAddSetting.h"
#include "modeleditor/ui/TFPMCE_MachineInfoSetting.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcess.h"
#include "modeleditor/ui/TFPMCE_PinSignalProcess_BonusOPT.h"
#include "modeleditor/ui/TFPMCE_Sub_BasePinSignalSetting.h"
#include "modeleditor/ui/TFPMCE_Sub_BonusChainCountUP.h"
#include "modeleditor/ui/TFPMCE_Sub_GamesCountAdd.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_BonusCounter.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_CalcBonusTotalRatio.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_GamesCounterCaption.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingBonusHitZone.h"
#include "modeleditor/ui/TFPMCE_Sub_MachineInfoSetting_MachineSettingRatio.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_CounterAddTiming.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_BonusStart.h"
#include "modeleditor/ui/TFPMCE_Sub_PinSignalProcess_Job_InBonus.h"
#include "tests/modeleditor/ui/MachineConfigEditorTestSupport.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TTempAppPath.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTreeWidget>

#include <cstring>

using namespace mcetest;

namespace {
const QString kFixture = QStringLiteral(PC_TEST_DATA_DIR "/machineconfig/type5_art.rwktmc");

// The model the user below means to write, told field by field from the editor's defaults and
// kept apart from the editor's own field table: the fixture holds exactly this.
TXMLMachineConfigSetting artModel() {
    TXMLMachineConfigSetting m = MachineConfigEditorResetSetting();
    m.MachineName = QStringLiteral("サンプル機 ARTタイプ");
    m.MachineConfigMemo = QStringLiteral("家で遊ぶ用");
    m.GamesCounter.NowGames2ndCaption = QStringLiteral("ART間");
    TBonusCounterType* counter = m.BonusCounter.CounterSetting;
    counter[0].CounterCaption = QStringLiteral("BIG");
    counter[1].CounterCaption = QStringLiteral("REG");
    counter[2].CounterCaption = QStringLiteral("ART");
    counter[2].RatioCalcBaseIndex = 1;
    counter[2].BonusRatioCalc1AddingUpItem = !counter[2].BonusRatioCalc1AddingUpItem;
    m.RatioSetting[0] = {97.5f, true};
    m.RatioSetting[5] = {112.0f, true};
    m.BonusHitZoneItem[0].ZoneName = QStringLiteral("序盤");
    m.BonusHitZoneCounterCalcTargetEnabled[0] = !m.BonusHitZoneCounterCalcTargetEnabled[0];
    m.BonusHitZoneCounterCalcTargetEnabled[1] = !m.BonusHitZoneCounterCalcTargetEnabled[1];
    // ART on PIN5, not detected while BIG or REG is on.
    TBonusPinSetting& art = m.BonusPinSetting[bsiART];
    art.UsePinIndex = 2;
    art.Except_BonusPinSignalBIG = true;
    art.Except_BonusPinSignalREG = true;
    // Games count 2 in normal play; ART adds total games and games count 1 while it lasts and
    // does not reset games count 1 at its end.
    m.GamesCountAdd_Normal_NowGames2nd = true;
    art.Job_InBonus_CountUpTotalGames = true;
    art.Job_InBonus_CountUpNowGames1st = true;
    art.Job_BonusEnd_ResetNowGames1st = false;
    // BIG's counter blinks a number of times, ART's stays lit while it lasts.
    m.BonusPinSetting[bsiBIG].CounterUp_SignalOn_CounterBlinkTypeIndex = 1;
    art.CounterUp_SignalOn_CounterBlinkTypeIndex = 2;
    // REG's coins are shown as paid out during it, on a counter of its own name.
    TBonusPinSetting& reg = m.BonusPinSetting[bsiREG];
    reg.Job_BonusStart_ShowGetCoinsInBonus = true;
    reg.Job_BonusStart_ShowCoinCountType = bcaac_PayoutCountOnly;
    reg.Job_BonusStart_BonusGetCoinsCounter_SignalTypeCaption_Default = QStringLiteral("REG獲得");
    // Chains judged, ended after 30 games of normal play.
    m.BonusChainCountUPSetting.BonusChainCountUPEnabled = true;
    m.BonusChainCountUPSetting.ResetWaitGames = 30;
    return m;
}

// What a user does with the mouse and the keyboard, on a control scrolled into view.
class TUser {
public:
    explicit TUser(TForm_MachineConfigEditor& editor) : m_editor(editor) {}

    void choosePage(int tag) {
        QTreeWidget* tree = m_editor.TreeView_MenuList;
        QTreeWidgetItem* item = m_editor.TreeViewItemForTag(tag);
        QVERIFY(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QCOMPARE(m_editor.TreeView_MenuList->currentItem(), item);
    }
    void click(QAbstractButton* b) {
        reveal(b);
        QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName()));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    void type(QLineEdit* edit, const QString& text) {
        reveal(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        commit(edit, text);
    }
    void number(QAbstractSpinBox* box, const QString& text) {
        reveal(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Picks the item with the keyboard: to the first, then down.
    void pick(QComboBox* box, int index) {
        reveal(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), index);
    }
    // Types a name into a cell of a grid: select the cell, type, Enter.
    void typeCell(QTableView* grid, int row, int column, const QString& text) {
        reveal(grid);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != grid);
        commit(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

private:
    // Japanese text arrives as the input method's committed string, as it does from a user's
    // IME; plain ASCII is typed key by key.
    static void commit(QWidget* w, const QString& text) {
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(w, text);
            return;
        }
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(w, &event);
    }
    // Scrolls the page so that the control is in view.
    void reveal(QWidget* w) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* box = qobject_cast<QScrollArea*>(p)) {
                box->ensureWidgetVisible(w);
                break;
            }
    }
    TForm_MachineConfigEditor& m_editor;
};

// The play both engines count: normal games, a BIG on PIN4, a REG on PIN3, an ART on PIN5 with
// games in it, and games after each.
void writePlay(TSampleStreamBuilder& play) {
    play.games(5, 3, 0).games(2, 3, 8);
    play.insertCoins(3).lampOn(PinBit::Pin4).wait(50).payout(15).wait(TSampleStreamBuilder::kPayoutSettleSamples);
    play.games(3, 3, 15).lampOff(PinBit::Pin4).wait(50);
    play.games(4, 3, 0);
    play.insertCoins(3).lampOn(PinBit::Pin3).wait(50).wait(TSampleStreamBuilder::kMinGameSamples);
    play.games(2, 3, 12).lampOff(PinBit::Pin3).wait(50);
    play.games(6, 3, 2);
    play.insertCoins(3).lampOn(PinBit::Pin5).wait(50).wait(TSampleStreamBuilder::kMinGameSamples);
    play.games(8, 3, 10).lampOff(PinBit::Pin5).wait(50);
    play.games(3, 3, 0).wait(2000);
}

// What the engine counted and showed.
struct TCounted {
    TGamesValue games;
    TCoinsValue_New_d1 coins;
    int bonusCount[6];
    Word bonusFlag;
    int gamesLogCount;
    int bonusLogCount;
    QStringList displayCalls;
    QHash<TCounterId, int> counters;
    QHash<TCounterId, std::pair<TCounterBlinkType, int>> blinks;
    QMap<std::pair<TCaptionLabelId, int>, QString> captions;
};

TCounted countPlay(const QString& modelFile) {
    TEngineHarness h;
    TCounted c{};
    if (!h.engine->LoadDataCaptureMachineConfig(modelFile))
        return c;
    writePlay(h.play);
    h.feed();
    c.games = NowGamesStatus;
    c.coins = NowCoinsStatus;
    for (int i = 0; i < 6; ++i)
        c.bonusCount[i] = NowBonusStatus.BonusCount[i];
    c.bonusFlag = NowBonusFlag;
    c.gamesLogCount = GamesLogDataCount;
    c.bonusLogCount = BonusLogDataCount;
    c.displayCalls = h.display.calls;
    c.counters = h.display.counterInt;
    c.blinks = h.display.counterBlink;
    c.captions = h.display.captionDefaultText;
    return c;
}
} // namespace

class TestMachineConfigEditorNewModel : public QObject {
    Q_OBJECT
private slots:
    // The fixture is the model described above, read by the engine's own reader.
    void theFixtureHoldsTheModelMeant() {
        TXMLMachineConfigSetting fixture;
        QVERIFY(LoadMachineConfigFile(kFixture, fixture));
        TXMLMachineConfigSetting meant = artModel();
        meant.UsableMachineConfigFile = true;
        QVERIFY(fixture == meant);
    }

    void aModelWrittenFromScratchCountsLikeTheFixture() {
        TTempAppPath app;
        // The engine is using a model of its own all along.
        TEngineHarness inUse;
        QVERIFY(inUse.apply(MakeTestMachineConfig()));
        const TXMLMachineConfigSetting modelInUse = inUse.engine->DataCaptureMachineConfig;

        auto editor = newEditor();
        editor->show();
        QApplication::setActiveWindow(editor.get());
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        TUser user(*editor);
        user.click(editor->Button_FirstMessage_OK);

        // The top band.
        user.type(editor->Edit_MachineInfo_MachineName, QStringLiteral("サンプル機 ARTタイプ"));
        user.type(editor->Edit_MachineInfo_MachineConfigMemo, QStringLiteral("家で遊ぶ用"));

        // Machine info: captions, counters, combined ratio, payout ratios, a zone name, targets.
        user.choosePage(11);
        TFPMCE_MachineInfoSetting* info = editor->Setting_01_MachineInfo;
        user.type(info->SettingSub_GamesCounter->Edit_Games_Games2nd_CounterCaption, QStringLiteral("ART間"));
        auto* counters = info->SettingSub_BonusCounter;
        user.type(counters->Edit_Bonus_BonusCounter_CaptionText[0], QStringLiteral("BIG"));
        user.type(counters->Edit_Bonus_BonusCounter_CaptionText[1], QStringLiteral("REG"));
        user.type(counters->Edit_Bonus_BonusCounter_CaptionText[2], QStringLiteral("ART"));
        user.pick(counters->PopupBox_Bonus_BonusCounter_CalcRatioBase[2], 1);
        user.click(info->SettingSub_CalcBonusTotalRatio->Switch_Bonus_BonusRatio1_UseCalcItemBonus[2]);
        auto* ratios = info->SettingSub_MachineSettingRatio;
        user.number(ratios->NumberBox_RatioSetting_Setting_Value[0], QStringLiteral("97.5"));
        user.click(ratios->Switch_RatioSetting_Setting_UseRatio[0]);
        user.number(ratios->NumberBox_RatioSetting_Setting_Value[5], QStringLiteral("112"));
        user.click(ratios->Switch_RatioSetting_Setting_UseRatio[5]);
        auto* zone = info->SettingSub_BonusHitZone;
        user.typeCell(zone->Grid_BonusHitZone, 0, 2, QStringLiteral("序盤"));
        user.click(zone->Switch_BonusHitZone_CalcTarget_Counter[0]);
        user.click(zone->Switch_BonusHitZone_CalcTarget_Counter[1]);

        // Signal detection, normal view: ART on PIN5, not detected while BIG or REG is on.
        user.choosePage(21);
        auto* sd = editor->Setting_02_BasePinSetting->SettingSub_BasePinSignalSetting;
        user.pick(sd->PopupBox_BonusSignal_UseSignalPIN[2], 2);
        user.click(sd->Switch_BonusSignal_ExceptPin[2][0]);
        user.click(sd->Switch_BonusSignal_ExceptPin[2][1]);

        // Games counted: games count 2 in normal play; ART adds total games and games count 1
        // while it lasts and does not reset games count 1 at its end.
        user.choosePage(22);
        TFPMCE_Sub_GamesCountAdd* matrix = editor->Setting_02_GamesCountAddSetting->SettingSub_GamesCountAdd;
        user.click(matrix->Switch_Normal_GamesAdd_Games2nd);
        user.click(matrix->Switch_InBonus_GamesAdd[2][0]);
        user.click(matrix->Switch_InBonus_GamesAdd[2][1]);
        user.click(matrix->Switch_JobEnd_GamesReset[2][0]);

        // BIG: its counter blinks four times; REG: its coins are shown as paid out.
        user.choosePage(23);
        TFPMCE_PinSignalProcess* big = editor->Setting_02_PinSignalProcessSetting_SignalBIG;
        user.pick(big->SettingSub_PinSignalProcess_CounterAddTiming->PopupBox_CountAddTiming_SignalOn_CounterBlinkType,
                  1);
        user.choosePage(24);
        TFPMCE_PinSignalProcess* reg = editor->Setting_02_PinSignalProcessSetting_SignalREG;
        auto* regStart = reg->SettingSub_PinSignalProcess_Job_BonusStart;
        user.click(regStart->Switch_Job_BonusStart_ShowGetCoinInBonus);
        user.pick(regStart->PopupBox_Job_BonusStart_ShowCoinCountType, 1);
        user.type(regStart->Edit_Job_BonusStart_BonusGetCoinsCounter_DefaultCaption, QStringLiteral("REG獲得"));
        // ART: seen as set on the matrix page; its counter stays lit while it lasts.
        user.choosePage(25);
        TFPMCE_PinSignalProcess* art = editor->Setting_02_PinSignalProcessSetting_SignalART;
        QVERIFY(art->SettingSub_PinSignalProcess_Job_InBonus->Switch_Job_InBonus_TotalGames_CountAdd->isChecked());
        user.pick(art->SettingSub_PinSignalProcess_CounterAddTiming->PopupBox_CountAddTiming_SignalOn_CounterBlinkType,
                  2);
        user.choosePage(26);

        // Chains: judged, ended after 30 games of normal play.
        user.choosePage(27);
        auto* chain = editor->Setting_02_BonusChainCountUPSetting->SettingSub_BonusChainCountUP;
        user.click(chain->Switch_BonusChainCountUP_EnableChainCountUP);
        user.number(chain->NumberBox_BonusChainCountUP_ResetWaitGames_Value, QStringLiteral("30"));
        user.choosePage(81);
        user.choosePage(91);

        const QString saved = app.path() + QStringLiteral("MachineConfig/サンプル機");
        TFileDialogs::answerHook().setNextAnswer(saved);
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        editor->Action_File_Save->trigger();
        QCOMPARE(TDialog_MyDialog::answerHook().takeRequests().value(0).caption,
                 QStringLiteral("機種定義ファイル保存成功"));
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();

        const QString savedFile = saved + QStringLiteral(".rwktmc");
        const QByteArray written = readFile(savedFile);
        QVERIFY(!written.isEmpty());
        QVERIFY2(written == readFile(kFixture), written.constData());

        // Loading it back changes nothing on the pages, and nothing of the engine's model.
        // The status bar tells of the load; every page shows what it showed.
        QHash<QString, QString> before = snapshot(editor.get());
        before.remove(QStringLiteral("Label_StatusBar_FormActionHint"));
        QCOMPARE(load(*editor, savedFile), TMachineConfigEditorFileResult::Done);
        QHash<QString, QString> after = snapshot(editor.get());
        after.remove(QStringLiteral("Label_StatusBar_FormActionHint"));
        for (auto it = before.begin(); it != before.end(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(": ") + it.value() +
                                                                     QStringLiteral(" -> ") + after.value(it.key())));
        QCOMPARE(after.size(), before.size());
        QVERIFY(inUse.engine->DataCaptureMachineConfig == modelInUse);

        // Both models count the same play alike.
        const TCounted byFixture = countPlay(kFixture);
        const TCounted byEditor = countPlay(savedFile);
        QCOMPARE(byFixture.bonusCount[0], 1);
        QCOMPARE(byFixture.bonusCount[1], 1);
        QCOMPARE(byFixture.bonusCount[2], 1);
        QVERIFY(byFixture.gamesLogCount > 30);
        QCOMPARE(std::memcmp(&byEditor.games, &byFixture.games, sizeof(TGamesValue)), 0);
        QCOMPARE(std::memcmp(&byEditor.coins, &byFixture.coins, sizeof(TCoinsValue_New_d1)), 0);
        QCOMPARE(std::memcmp(byEditor.bonusCount, byFixture.bonusCount, sizeof byFixture.bonusCount), 0);
        QCOMPARE(byEditor.bonusFlag, byFixture.bonusFlag);
        QCOMPARE(byEditor.gamesLogCount, byFixture.gamesLogCount);
        QCOMPARE(byEditor.bonusLogCount, byFixture.bonusLogCount);
        QCOMPARE(byEditor.displayCalls, byFixture.displayCalls);
        QVERIFY(byEditor.counters == byFixture.counters);
        QVERIFY(byEditor.blinks == byFixture.blinks);
        QVERIFY(byEditor.captions == byFixture.captions);
        QCOMPARE(byEditor.captions.value({TCaptionLabelId::CaptionLabel_Coins_BonusGetCoins, int(cltbmREG)}),
                 QStringLiteral("REG獲得"));
    }
};

QTEST_MAIN(TestMachineConfigEditorNewModel)
#include "test_machine_config_editor_new_model.moc"
