// The payout icons per bonus state inside the whole program: icons chosen with the layout
// editor's picker on the payout log page show in the main window's payout strip while a generated
// play with BIG, REG and ART stretches goes through the engine, each game by the state it started
// in and on that state's cell colour.
#include "capture/TForm_DataCapture.h"
#include "core/CaptureState.h"
#include "core/ui/ControlValue.h"
#include "layouteditor/ui/TFPLE_Setting_LayerInfomation.h"
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect.h"
#include "layouteditor/ui/TForm_CoinPayoutLogIconSelect.h"
#include "layouteditor/ui/TForm_LayoutEditor.h"
#include "layouteditor/ui/TPayoutLogIconView.h"
#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPPayoutLogIcon.h"
#include "mainwindow/ui/TForm_Main.h"
#include "program/TProgram.h"
#include "tests/program/TProgramRig.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {
qint64 IconKey(TPayoutLogIconType type) { return PayoutLogIconImageTable[type].Bitmap.cacheKey(); }

// The picker on one cell of a state's grid, that icon chosen, "決定".
void Choose(TFPLE_Sub_CoinPayoutLogSetting* page, int state, int payout, TPayoutLogIconType icon) {
    page->IconSelect(state)->CellClick(payout);
    TForm_CoinPayoutLogIconSelect* picker = Form_CoinPayoutLogIconSelect;
    QTest::mouseClick(picker->Choice(icon), Qt::LeftButton);
    picker->Button_OK->click();
}
} // namespace

class TestProgramPayoutIconsPlay : public QObject {
    Q_OBJECT
private slots:
    void chosenIconsShowPerBonusState() {
        TProgramRig rig;
        TProgram& program = rig.create();
        TForm_Main& main = *program.Form_Main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        TForm_DataCapture& engine = *program.Form_DataCapture;
        QVERIFY(engine.ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model")));
        QVERIFY(Form_CoinPayoutLogIconSelect);

        TFPLE_Sub_CoinPayoutLogSetting* page =
            program.Form_LayoutEditor->Setting_Layer5_Infomation->LayerInfomation_CoinPayoutLogSetting;
        // The default layout shows icons: the bell at 8 in normal play.
        QCOMPARE(page->PopupBox_CoinPayoutLog_ValueType->currentIndex(), 0);
        QCOMPARE(PayoutLogIconTypeTable[plibstNormal][8], pliiBell);
        Choose(page, plibstBIG, 15, pliiBonus7);
        Choose(page, plibstREG, 15, pliiBonusBAR);
        Choose(page, plibstART, 8, pliiPlum);
        QCOMPARE(PayoutLogIconTypeTable[plibstBIG][15], pliiBonus7);
        QCOMPARE(PayoutLogIconTypeTable[plibstNormal][15], pliiBudou); // untouched

        TFPCoinPayoutLog* log = main.Info_CoinPayoutLog;
        const auto strip = [log](int cells) {
            QList<qint64> keys;
            for (int cell = 1; cell <= cells; ++cell)
                keys << log->PayoutIcon(cell)->IconImage().cacheKey();
            return keys;
        };
        const auto same = [](int n, qint64 key) { return QList<qint64>(n, key); };

        TSampleStreamBuilder play;
        for (int i = 0; i < 20; ++i)
            play.game(3, i % 2 ? 8 : 0);
        play.lampOn(PinBit::Pin3).wait(60).games(24, 3, 15);
        play.feedTo(engine);
        // In BIG: 15 coins show the seven, on BIG's colour.
        QCOMPARE(strip(4), same(4, IconKey(pliiBonus7)));
        QCOMPARE(log->PayoutIcon(1)->IconBGColor(), PayoutLogIconBGColors[plibstBIG]);
        SaveScreenshot(&main, QStringLiteral("i45_payout_strip_big"));

        play.lampOff(PinBit::Pin3).wait(60).lampOn(PinBit::Pin4).wait(60).games(12, 3, 15);
        play.feedTo(engine);
        QCOMPARE(strip(4), same(4, IconKey(pliiBonusBAR)));
        QCOMPARE(log->PayoutIcon(1)->IconBGColor(), PayoutLogIconBGColors[plibstREG]);

        play.lampOff(PinBit::Pin4).wait(60).lampOn(PinBit::Pin5).wait(60);
        for (int i = 0; i < 10; ++i)
            play.game(3, i % 2 ? 8 : 0);
        play.feedTo(engine);
        // In ART: 8 coins the plum, nothing the bar the default layout gives a payout of 0.
        QCOMPARE(strip(4), (QList<qint64>{IconKey(pliiHorzBar), IconKey(pliiPlum), IconKey(pliiHorzBar),
                                          IconKey(pliiPlum)}));
        SaveScreenshot(&main, QStringLiteral("i45_payout_strip_art"));

        play.lampOff(PinBit::Pin5).wait(60);
        for (int i = 0; i < 6; ++i)
            play.game(3, 8);
        play.feedTo(engine);
        // Back in normal play: 8 coins the bell again, the older ART games still the plum.
        const int shown = log->ShowLogCount();
        QVERIFY(shown >= 6);
        QCOMPARE(strip(4), same(4, IconKey(pliiBell)));
        QCOMPARE(log->PayoutIcon(1)->IconBGColor(), PayoutLogIconBGColors[plibstNormal]);
        SaveScreenshot(&main, QStringLiteral("i45_payout_strip_normal"));
    }
};

QTEST_MAIN(TestProgramPayoutIconsPlay)
#include "test_program_payout_icons_play.moc"
