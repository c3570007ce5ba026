// A generated play reaches the text information window of the running program: the main
// window's text information box passes it every row text it writes, the engine's one-second
// timer its records, the captions their texts; the menu opens it and the report names the model.
#include "TProgramRig.h"
#include "core/CaptureRecords.h"

#include "capture/TForm_DataCapture.h"
#include "core/CaptureState.h"
#include "core/ui/StartupProgress.h"
#include "historywindows/ui/TForm_TextInfomation.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using V = TTextInfomationValueLabel;
using C = TTextInfomationCaptionLabel;

namespace {
QString BoxRow(const TForm_Main& form, int row) {
    return form.Info_TextInfomation->Rows().InfoItem[size_t(row)].ValueText;
}
QString Value(const TForm_TextInfomation& w, V label) { return w.ValueLabel(label)->text(); }

// Every label the box feeds shows the box's row text.
void CompareWithTheBox(const TForm_Main& form, const TForm_TextInfomation& window) {
    for (int row = 0; row < 38; ++row) {
        const auto label = TextInfomationValueLabelOfBoxRow(row);
        if (!label)
            continue;
        QCOMPARE(Value(window, *label), BoxRow(form, row));
    }
}
} // namespace

class TestTextInfomationPlay : public QObject {
    Q_OBJECT
private slots:
    void theWindowFollowsThePlay() {
        TProgramRig rig;
        TProgram& program = rig.create();
        CloseSplash();
        TForm_DataCapture& engine = *program.Form_DataCapture;
        TForm_TextInfomation& window = *program.Form_TextInfomation;
        TForm_Main& form = *program.Form_Main;
        QVERIFY(engine.ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model")));
        // The model's counter captions reach the window through the main window's captions.
        QCOMPARE(window.CaptionLabel(C::Bonus_Counter1_Caption)->text(), QStringLiteral("BIG"));
        QCOMPARE(window.CaptionLabel(C::Bonus_Counter2_Caption)->toolTip(), QStringLiteral("REG"));
        QVERIFY(window.isHidden());

        // Ten quiet games, a BIG over five games, a REG, more games; the window stays hidden.
        TSampleStreamBuilder play;
        play.games(4, 3, 0).game(3, 15).games(3, 3, 0).game(3, 8).game(3, 0);
        play.lampOn(PinBit::Pin3).games(5, 3, 15).lampOff(PinBit::Pin3).wait(1200);
        play.games(2, 3, 0).lampOn(PinBit::Pin4).game(3, 15).lampOff(PinBit::Pin4).wait(1200);
        play.games(3, 3, 1).game(3, 0);
        play.feedTo(engine);
        engine.Timer_TextInfomationRenewTimer();

        CompareWithTheBox(form, window);
        const int games = NowGamesStatus.Total_AllStartGames;
        QCOMPARE(Value(window, V::Games_Now_AllStartGames), QString::number(games));
        QCOMPARE(Value(window, V::Coins_TotalCoinIn), QString::number(NowCoinsStatus.TotalCoinIn));
        QCOMPARE(Value(window, V::Coins_TotalCoins),
                 QString::number(NowCoinsStatus.TotalCoinOut - NowCoinsStatus.TotalCoinIn));
        QCOMPARE(Value(window, V::Bonus_Counter1_BonusCount), QStringLiteral("1"));
        QCOMPARE(Value(window, V::Bonus_Counter2_BonusCount), QStringLiteral("1"));
        QVERIFY(Value(window, V::Bonus_Counter1_BonusRatio).startsWith(QStringLiteral("1/")));
        const TGamesLogData_New_d1& now = GamesLogData[GamesLogDataCount];
        QCOMPARE(Value(window, V::Coins_Fixed_TotalCoinIn), QString::number(now.CoinsCount_Fixed.Fixed_TotalCoinIn));
        QCOMPARE(Value(window, V::Coins_ContinuousCheck),
                 TextInfomationCarryOverText(NowCoinsContinuousTotal.ClearRemainGames));

        // A coin between two ticks reaches the real-time and corrected groups at once.
        const QString coinInBefore = Value(window, V::Coins_TotalCoinIn);
        play.insertCoins(3);
        play.feedTo(engine);
        QCOMPARE(Value(window, V::Coins_TotalCoinIn), QString::number(NowCoinsStatus.TotalCoinIn));
        QVERIFY(Value(window, V::Coins_TotalCoinIn) != coinInBefore);
        QCOMPARE(Value(window, V::Coins_Fixed_TotalCoinIn),
                 QString::number(GamesLogData[GamesLogDataCount].CoinsCount_Fixed.Fixed_TotalCoinIn));
        engine.Timer_TextInfomationRenewTimer();
        CompareWithTheBox(form, window);

        // A user caption for the first counter shows in the window and in the report.
        form.CaptionLabel_Bonus_Bonus1_Caption->SetOverwriteText(cltbmNormal, QStringLiteral("ビッグ"));
        QCOMPARE(window.CaptionLabel(C::Bonus_Counter1_Caption)->text(), QStringLiteral("ビッグ"));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        const QString report = QGuiApplication::clipboard()->text();
        QVERIFY2(report.contains(QStringLiteral("\r\n=機種名=\r\nテスト機\r\n\r\n=ゲーム数=\r\n")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("\r\nビッグ\t1回\t") + Value(window, V::Bonus_Counter1_BonusRatio)),
                 qPrintable(report));
        // The game captions are the model's, as the main window shows them.
        QCOMPARE(window.CaptionLabel(C::Games_Now_AllStartGames)->text(), QStringLiteral("累計"));
        QVERIFY2(report.contains(QStringLiteral("\r\n累計\t%1回\r\n").arg(NowGamesStatus.Total_AllStartGames)),
                 qPrintable(report));

        // The main window's menu opens it, current at once.
        form.Action_ViewLog_ShowTextInfomationWindow->trigger();
        QVERIFY(window.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(Value(window, V::Games_Now_AllStartGames), QString::number(NowGamesStatus.Total_AllStartGames));

        // Live, with the event loop running as in the program: the timer keeps it current.
        play.games(3, 3, 8);
        play.feedTo(engine);
        QTRY_COMPARE_WITH_TIMEOUT(Value(window, V::Games_Now_AllStartGames),
                                  QString::number(NowGamesStatus.Total_AllStartGames), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(Value(window, V::Coins_TotalCoins), BoxRow(form, 13), 20000);
        SaveScreenshot(&window, QStringLiteral("text_infomation_window_after_play"));
    }

    // The data reset clears the window with the live records.
    void theDataResetClearsTheWindow() {
        TProgramRig rig;
        TProgram& program = rig.create();
        CloseSplash();
        TForm_DataCapture& engine = *program.Form_DataCapture;
        TForm_TextInfomation& window = *program.Form_TextInfomation;
        QVERIFY(engine.ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model")));
        TSampleStreamBuilder play;
        play.games(5, 3, 8);
        play.feedTo(engine);
        engine.Timer_TextInfomationRenewTimer();
        QVERIFY(Value(window, V::Coins_TotalCoinIn) != QStringLiteral("0"));

        QVERIFY(engine.DataReset(false));
        QCOMPARE(Value(window, V::Coins_TotalCoinIn), QStringLiteral("0"));
        QCOMPARE(Value(window, V::Coins_Fixed_TotalCoinIn), QStringLiteral("0"));
        QCOMPARE(Value(window, V::Coins_Fixed_PayoutRatio), QStringLiteral("----.--%"));
        QCOMPARE(Value(window, V::Games_Now_AllStartGames), QStringLiteral("0"));
        QCOMPARE(Value(window, V::Coins_TotalCoins), QStringLiteral("0"));
        QCOMPARE(Value(window, V::Bonus_Counter1_BonusRatio), QStringLiteral("1/---.--"));
        // The reset ends with the box's refresh, whose ratio text stands until the next tick
        // writes the window's own.
        QCOMPARE(Value(window, V::Coins_PayoutRatio), BoxRow(*program.Form_Main, 14));
        engine.Timer_TextInfomationRenewTimer();
        QCOMPARE(Value(window, V::Coins_PayoutRatio), QStringLiteral("----.--%"));
    }
};

QTEST_MAIN(TestTextInfomationPlay)
#include "test_text_infomation_play.moc"
