// The counts of a generated play reach the main window's counters through the engine.
#include "capture/TForm_DataCapture.h"
#include "core/CaptureState.h"
#include "mainwindow/SlumpGraphPlay.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"
#include "mainwindow/ui/TFPBonusHitZoneInfoDetail.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPPayoutLogIcon.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TFPTextInfomation.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TMainWindowEngineDisplay.h"
#include "tests/layoutfile/ui/LayoutEditorRig.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TEngineHarness.h"
#include "tests/support/TSampleStreamBuilder.h"

#include <QTest>

namespace {
QString Row(const TForm_Main& form, int row) {
    return form.Info_TextInfomation->Rows().InfoItem[size_t(row)].ValueText;
}
bool Shows(const QImage& shown, const QImage& picture) { return shown.cacheKey() == picture.cacheKey(); }
QImage Plain(QRgb colour) {
    QImage image(64, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The main window in the default layout, applied through the layout editor as at the program's
// start, driven by an engine that counts with the test model.
struct TWindowAndEngine {
    TLayoutEditorRig layout;
    TForm_Main& form = layout.form;
    TMainWindowEngineDisplay display{&form};
    TForm_DataCapture engine;
    bool ready = false;
    explicit TWindowAndEngine(const TXMLMachineConfigSetting& model = MakeTestMachineConfig()) {
        layout.editor->LayoutReset();
        TEngineLinks links;
        links.display = &display;
        engine.setLinks(links);
        form.Info_SlumpGraph->SetMachineConfig(&engine.DataCaptureMachineConfig);
        ready = engine.ApplyMachineConfig(model, QByteArrayLiteral("model"));
    }
};

// A model as a player would set one up: BIG, REG and ART counted on counters 1..3 with their
// own kinds, the games counted again from 0 after each bonus, bonuses within 20 games of the last
// one chained, and the zones of every hundred games up to 1,000.
TXMLMachineConfigSetting PlayModel() {
    TXMLMachineConfigSetting c = MakeTestMachineConfig();
    const int kinds[6] = {0, 4, 6, 13, 0, 0};
    for (int i = 0; i < 6; ++i)
        c.BonusCounter.CounterSetting[i].CounterContentTypeIndex = kinds[i];
    for (TBonusPinSetting& pin : c.BonusPinSetting) {
        pin.Job_InBonus_CountUpNowGames1st = false;
        pin.Job_BonusEnd_ResetNowGames1st = true;
    }
    c.BonusChainCountUPSetting.BonusChainCountUPEnabled = true;
    c.BonusChainCountUPSetting.CountUpEnabled_SignalBIG = true;
    c.BonusChainCountUPSetting.CountUpEnabled_SignalREG = true;
    c.BonusChainCountUPSetting.ResetWaitGames = 20;
    for (int i = 0; i < 25; ++i)
        c.BonusHitZoneItem[i].ZoneStartGame = i == 0 ? 1 : i <= 10 ? 100 * i : 10000;
    c.BonusHitZoneItem[0].ZoneName = QStringLiteral("天国");
    c.BonusHitZoneItem[10].ZoneName = QStringLiteral("天井");
    c.BonusHitZoneCounterCalcTargetEnabled[0] = true;
    c.BonusHitZoneCounterCalcTargetEnabled[1] = true;
    return c;
}

// A bonus on `lamp` over `games` games paying 15, then a quiet game to close it.
void Bonus(TSampleStreamBuilder& play, Word lamp, int games) {
    play.lampOn(lamp).games(games, 3, 15).lampOff(lamp).wait(1200);
}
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
        SaveScreenshot(&form, QStringLiteral("main_window_after_play"));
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
        // The default layout has no scene pictures: the player's own, one for normal play and one
        // for BIG.
        TFPScenePicture* scene = form.ScenePicture;
        scene->setVisible(true);
        scene->ScenePictureSetImage(sptNormal, Plain(0xFF2040A0));
        scene->ScenePictureSetImage(sptBIG, Plain(0xFFE0C020));
        scene->SetShowPictureEnabled(sptNormal, true);
        scene->SetShowPictureEnabled(sptBIG, true);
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
        SaveScreenshot(&form, QStringLiteral("main_window_cross_fade"));
        QTRY_VERIFY(Shows(scene->FrontImage(), scene->ScenePicture(sptBIG)));
        QVERIFY(!scene->CrossFadeRunning());
        SaveScreenshot(&form, QStringLiteral("main_window_in_big"));

        play.games(4, 3, 15).lampOff(PinBit::Pin3).wait(1200).game(3, 0);
        play.feedTo(engine);
        QTRY_VERIFY(Shows(scene->FrontImage(), scene->ScenePicture(sptNormal)));
        QTRY_COMPARE_WITH_TIMEOUT(Row(form, 0), QStringLiteral("13"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(form.Counter_Games_AllStartGames->ShownValueBitmap().isNull(), false, 5000);
        SaveScreenshot(&form, QStringLiteral("main_window_after_big"));
    }

    // A play with bonuses of three kinds, a chain of three and one of two: the slump graph shows
    // a column per bonus with its chips, icon, start games and chain arrows, the zones count the
    // BIG and REG bonuses and focus the zone of the current games, and the payout strip shows the
    // last games' payouts.
    void informationItemsFollowAPlayWithBonuses() {
        TWindowAndEngine rig(PlayModel());
        QVERIFY(rig.ready);
        TForm_Main& form = rig.form;
        // The player's own symbols for the payouts the play makes, in every bonus state.
        const struct {
            int payout;
            TPayoutLogIconType icon;
        } symbols[] = {{0, pliiHorzBar}, {2, pliiCherry}, {6, pliiSuika}, {8, pliiBell}, {15, pliiBudou}};
        for (auto& row : PayoutLogIconTypeTable)
            for (const auto& s : symbols)
                row[size_t(s.payout)] = s.icon;
        form.Info_CoinPayoutLog->SetCoinPayoutLogValueType(cplvtImage);
        TSampleStreamBuilder play;
        play.games(130, 3, 0);
        Bonus(play, PinBit::Pin3, 12); // BIG after 130
        play.games(8, 3, 0);
        Bonus(play, PinBit::Pin4, 6); // REG after 8: chained
        play.games(4, 3, 2);
        Bonus(play, PinBit::Pin3, 12); // BIG after 4: chained, three in a row
        play.games(460, 3, 0);
        Bonus(play, PinBit::Pin5, 8); // ART after 460
        play.games(245, 3, 0);
        Bonus(play, PinBit::Pin4, 6); // REG after 245
        play.games(12, 3, 0);
        Bonus(play, PinBit::Pin3, 12); // BIG after 12: chained
        play.games(55, 3, 0).game(3, 8).game(3, 2).game(3, 0).game(3, 15).game(3, 6).game(3, 0);
        play.feedTo(rig.engine);
        QCOMPARE(BonusLogDataCount, 12);

        // Six bonus columns, newest first; the current stretch of 61 games lights one chip. The
        // player shows eight bonuses, three more than the default layout.
        TFPSlumpGraph* graph = form.Info_SlumpGraph;
        graph->SetShowBonusMaxCount(8);
        TSlumpGraphPlay live;
        live.BonusLog = BonusLogData;
        live.BonusLogCount = BonusLogDataCount;
        const std::vector<int> rows = SelectSlumpGraphRows(graph->Setting(), live);
        QCOMPARE(int(rows.size()), 6);
        QCOMPARE(BonusLogData[rows[0]].GamesLog.GamesCount.NowGames_Games1st, 13);
        const std::vector<TSlumpChainMark> chains = SlumpGraphChainMarks(live, rows);
        QCOMPARE(int(chains[0].Mark), int(TSlumpChainMark::Arrow));
        QCOMPARE(chains[0].Count, 2);
        QCOMPARE(int(chains[3].Mark), int(TSlumpChainMark::Arrow));
        QCOMPARE(chains[3].Count, 3);
        QCOMPARE(int(chains[5].Mark), int(TSlumpChainMark::Line));

        // BIG and REG bonuses counted in their zones (ART's counter is not counted).
        TFPBonusHitGameZone* zones = form.Info_BonusHitGameZone;
        QCOMPARE(zones->Zones().BonusHitTotalCount, 5);
        QCOMPARE(zones->ZoneInfoDetail(0)->HitStayCountText(), QStringLiteral("   3/   5"));
        QCOMPARE(zones->ZoneInfoDetail(1)->HitStayCountText(), QStringLiteral("   1/   2"));
        QVERIFY(!zones->ZoneInfoDetail(11)->isVisible());
        QVERIFY(zones->ZoneInfoDetail(0)->IsItemFocused());

        // The payout strip: the newest finished game on the left (the engine hands it on as the
        // next game starts).
        TFPCoinPayoutLog* log = form.Info_CoinPayoutLog;
        QCOMPARE(log->StartLogIndex(), GamesLogDataCount - 1);
        // Payouts 6, 15, 0, 2, 8 from the newest: the melon, the grapes, the bar, the cherry, the bell.
        const TPayoutLogIconType shown[] = {pliiSuika, pliiBudou, pliiHorzBar, pliiCherry, pliiBell};
        for (int cell = 1; cell <= 5; ++cell)
            QCOMPARE(log->PayoutIcon(cell)->IconImage().cacheKey(),
                     PayoutLogIconImageTable[shown[cell - 1]].Bitmap.cacheKey());

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SaveScreenshot(&form, QStringLiteral("main_window_information_items"));
        ResetPayoutLogIconTypeTable();
    }
};

QTEST_MAIN(TestMainWindowPlay)
#include "test_main_window_play.moc"
