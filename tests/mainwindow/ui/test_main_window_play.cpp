// The counts of a generated play reach the main window's counters through the engine.
#include "capture/TForm_DataCapture.h"
#include "core/CaptureState.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TLayoutStandIn.h"
#include "mainwindow/ui/TMainWindowEngineDisplay.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QDir>
#include <QTest>

namespace {
QString Row(const TForm_Main& form, int row) {
    return form.Info_TextInfomation->Rows().InfoItem[size_t(row)].ValueText;
}
bool Shows(const QImage& shown, const QImage& picture) { return shown.cacheKey() == picture.cacheKey(); }
void SaveShot(QWidget& form, const char* name) { form.grab().save(QDir::temp().filePath(QString::fromLatin1(name))); }

// The main window in its built-in look, driven by an engine that counts with the test model.
struct TWindowAndEngine {
    TForm_Main form;
    TMainWindowEngineDisplay display{&form};
    TLayoutStandIn layout{&form};
    TForm_DataCapture engine;
    bool ready = false;
    TWindowAndEngine() {
        layout.LayoutReset();
        TEngineLinks links;
        links.display = &display;
        engine.setLinks(links);
        ready = engine.ApplyMachineConfig(MakeTestMachineConfig(), QByteArrayLiteral("model"));
    }
};
} // namespace

class TestMainWindowPlay : public QObject {
    Q_OBJECT
private slots:
    void countersShowTheLiveCounts() {
        TWindowAndEngine rig;
        QVERIFY(rig.ready);
        TForm_Main& form = rig.form;
        TForm_DataCapture& engine = rig.engine;

        // Ten games of 3 in, one paying 15 and one paying 8; then a BIG over five games with
        // 15 paid in each; then one more game so the last payout closes.
        TSampleStreamBuilder play;
        play.games(4, 3, 0).game(3, 15).games(3, 3, 0).game(3, 8).game(3, 0);
        play.lampOn(PinBit::Pin3).games(5, 3, 15).lampOff(PinBit::Pin3).wait(1200).game(3, 0);
        play.feedTo(engine);

        QCOMPARE(NowGamesStatus.Total_AllStartGames, 16);
        QCOMPARE(NowCoinsStatus.TotalCoinIn, 48);
        QCOMPARE(NowCoinsStatus.TotalCoinOut, 15 + 8 + 75);
        QCOMPARE(NowBonusStatus.BonusCount[0], 1);
        engine.CounterValueAllRenew();

        QCOMPARE(form.Counter_Games_AllStartGames->CounterTextValue(), QStringLiteral("16"));
        QCOMPARE(form.Counter_Coins_TotalCoinIn->CounterTextValue(), QStringLiteral("48"));
        QCOMPARE(form.Counter_Coins_TotalCoinOut->CounterTextValue(), QStringLiteral("98"));
        QCOMPARE(form.Counter_Coins_TotalCoin->CounterTextValue(), QStringLiteral("50"));
        QCOMPARE(form.Counter_Bonus_Bonus1_Value->CounterTextValue(), QStringLiteral("1"));
        // 98 of 48 is 204.16...%; the counter cuts to one decimal.
        QVERIFY(form.Counter_Coins_PayoutRatio->CounterTextValue().contains(QStringLiteral("204.1%")));
        QCOMPARE(rig.display.CaptionText(TCaptionLabelId::CaptionLabel_Coins_TotalCoin), QStringLiteral("差枚数"));

        // Look at it as a user would: the window after the play.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SaveShot(form, "main_window_after_play.png");
    }

    // The play runs with the event loop going, as in the program: the engine's one-second timers
    // draw the text information box and the blinking, and the scene picture cross-fades.
    void scenePictureAndTextBoxFollowThePlay() {
        TWindowAndEngine rig;
        QVERIFY(rig.ready);
        TForm_Main& form = rig.form;
        TForm_DataCapture& engine = rig.engine;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TFPScenePicture* scene = form.ScenePicture;
        QTRY_VERIFY(Shows(scene->FrontImage(), scene->ScenePicture(sptNormal)));

        TSampleStreamBuilder play;
        play.games(6, 3, 0).game(3, 8);
        play.feedTo(engine);
        // Drawn by the one-second timer, not by the setters.
        QTRY_COMPARE_WITH_TIMEOUT(Row(form, 0), QStringLiteral("7"), 5000);
        QCOMPARE(Row(form, 11), QStringLiteral("21"));
        QCOMPARE(Row(form, 14), QStringLiteral("38.09%"));

        play.lampOn(PinBit::Pin3).game(3, 15);
        play.feedTo(engine);
        QVERIFY(NowBonusFlag & 1);
        QVERIFY(Shows(scene->RearImage(), scene->ScenePicture(sptBIG)));
        QVERIFY(scene->CrossFadeRunning());
        QTest::qWait(120);
        SaveShot(form, "main_window_cross_fade.png");
        QTRY_VERIFY(Shows(scene->FrontImage(), scene->ScenePicture(sptBIG)));
        QVERIFY(!scene->CrossFadeRunning());
        SaveShot(form, "main_window_in_big.png");

        play.games(4, 3, 15).lampOff(PinBit::Pin3).wait(1200).game(3, 0);
        play.feedTo(engine);
        QTRY_VERIFY(Shows(scene->FrontImage(), scene->ScenePicture(sptNormal)));
        QTRY_COMPARE_WITH_TIMEOUT(Row(form, 0), QStringLiteral("13"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(form.Counter_Games_AllStartGames->ShownValueBitmap().isNull(), false, 5000);
        SaveShot(form, "main_window_after_big.png");
    }
};

QTEST_MAIN(TestMainWindowPlay)
#include "test_main_window_play.moc"
