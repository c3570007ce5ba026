// The slump graph, the bonus-hit zones and the coin payout log as items of a scene.
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/ui/ILayoutItemPages.h"
#include "mainwindow/ui/IObjectMoveSelection.h"
#include "mainwindow/ui/TFPBonusHitGameZone.h"
#include "mainwindow/ui/TFPBonusHitZoneInfoDetail.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPPayoutLogIcon.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "tests/mainwindow/ui/SceneRender.h"

#include <QAction>
#include <QGraphicsScene>
#include <QMenu>
#include <QTest>

#include <cstring>

namespace {

// Settings page that records each call it receives as a line of text in calls, so a test can
// compare the whole sequence; the show-type and icon handlers also write the value back into
// graph, which must be set before any call arrives.
struct TFakeSlumpGraphPage : ISlumpGraphSettingPage {
    TFPSlumpGraph* graph = nullptr;
    QStringList calls;
    // As the page's handlers do: the control's value goes to the item.
    void SetSlumpGraphShowTypeIndex(int index) override {
        calls << QStringLiteral("ShowType %1").arg(index);
        // Index 0 selects the horizontal form; any other index selects the vertical one.
        graph->SetSlumpGraphShowType(index == 0 ? sgst_Hriz : sgst_Vert);
    }
    void SetBonusTypeIconSwitch(bool on) override {
        calls << QStringLiteral("Icon %1").arg(on);
        graph->SetUseBonusTypeIcon(on);
    }
    // The games and chain switches are only recorded and leave the graph as it is.
    void SetBonusStartGamesCountSwitch(bool on) override { calls << QStringLiteral("Games %1").arg(on); }
    void SetBonusChainCountSwitch(bool on) override { calls << QStringLiteral("Chain %1").arg(on); }
};

// Records the value-type indexes and font families it receives; the sample text colour is ignored.
struct TFakePayoutLogPage : ICoinPayoutLogSettingPage {
    QList<int> valueTypes;
    QStringList fonts;
    void SetCoinPayoutLogValueTypeIndex(int index) override { valueTypes << index; }
    void ShowCoinPayoutLogFont(const QFont& font) override { fonts << font.family(); }
    void SetSampleTextColor(QRgb) override {}
};

// The test sets enabled directly; the payout log's double-click test shows that while it is true a
// double click changes nothing.
struct TSelection : IObjectMoveSelection {
    bool enabled = false;
    bool EnabledSelection() const override { return enabled; }
    void SetSelectionTarget(QGraphicsObject*) override {}
};

// Looks the action up by object name and returns null when no child of the menu has that name.
QAction* Action(QMenu* menu, const char* name) { return menu->findChild<QAction*>(QString::fromLatin1(name)); }

// The live play: the logs and the current games as the engine leaves them.
void ClearPlay() {
    // Clears the first 16 bonus records and 32 game records byte by byte, since those globals
    // persist from one test to the next.
    std::memset(static_cast<void*>(BonusLogData), 0, sizeof(TBonusLogData) * 16);
    std::memset(static_cast<void*>(GamesLogData), 0, sizeof(TGamesLogData_New_d1) * 32);
    // With the counts at zero, AddBonusStart writes from index 0 again.
    BonusLogDataCount = 0;
    GamesLogDataCount = 0;
    NowGamesStatus = TGamesValue{};
    NowSectionOfBonusModeLog = TBonusModeLog100Games{};
}

void AddBonusStart(int counter, int games) {
    // Writes at index BonusLogDataCount and then advances it, so each call appends one record
    // after the previous one.
    TBonusLogData& r = BonusLogData[BonusLogDataCount];
    r = TBonusLogData{};
    r.StartRecordFlag = 1;
    r.SignalTypeFlag = SignalBit::BIG;
    r.BonusStartIndex = BonusLogDataCount;
    // The counter number sits from bit 12 upward with the Judged status in the lower bits, so
    // counter 1 gives 0x1000 combined with Judged.
    r.BonusCounterStatus = Word((counter << 12) | CounterStatus::Judged);
    r.GamesLog.GamesCount.NowGames_Games1st = games;
    ++BonusLogDataCount;
}

// Builds a model whose first zones start at game 1, 100, 200 and so on; for example, zones = 2
// gives starts 1 and 100, with every later entry unused.
TXMLMachineConfigSetting ZonesEvery100(int zones) {
    TXMLMachineConfigSetting c;
    for (int i = 0; i < 25; ++i)
        c.BonusHitZoneItem[i].ZoneStartGame = i < zones ? (i == 0 ? 1 : 100 * i) : BonusHitZoneUnused;
    // The entry after the last zone is marked unused, which ends the zone list.
    c.BonusHitZoneItem[zones].ZoneStartGame = BonusHitZoneUnused;
    // Only the first counter target is enabled for the zone count.
    c.BonusHitZoneCounterCalcTargetEnabled[0] = true;
    return c;
}

} // namespace

class TestInformationItems : public QObject {
    Q_OBJECT
private slots:
    // Images and icons are loaded once for the whole run, and cleanupTestCase frees them in the
    // reverse order.
    void initTestCase() {
        LoadDisplayImages();
        LoadPayoutLogIcons();
    }
    void cleanupTestCase() {
        FreePayoutLogIcons();
        FreeDisplayImages();
    }
    // Each test starts from empty logs and zeroed current games.
    void init() { ClearPlay(); }

    // The vertical default is 232x111 and the horizontal form is 211x114; asking for 40 games is
    // clamped to 21.
    void slumpGraphTakesTheSizeOfItsPicture() {
        TFPSlumpGraph graph;
        graph.MakeSlumpGraph();
        QCOMPARE(graph.Size(), QSizeF(232, 111));
        QCOMPARE(graph.SlumpGraphImage().size(), QSize(232, 111));
        graph.SetSlumpGraphShowType(sgst_Hriz);
        QCOMPARE(graph.Size(), QSizeF(211, 114));
        graph.SetShowGamesMaxCount(40);
        QCOMPARE(graph.ShowGamesMaxCount(), 21);
        // The background is drawn under the picture, without a redraw of the chips.
        const qint64 picture = graph.SlumpGraphImage().cacheKey();
        graph.SetBGColor(0xFF102030);
        QCOMPARE(graph.SlumpGraphImage().cacheKey(), picture);
        QGraphicsScene scene;
        scene.addItem(&graph);
        // Renders the whole horizontal graph; pixel (100, 1) lies on the frame line, which must be
        // drawn in LineColor.
        const QImage shown = RenderScene(scene, QRectF(0, 0, 211, 114));
        scene.removeItem(&graph);
        QCOMPARE(shown.pixel(100, 1), graph.LineColor());
        // Inside the frame, between the parts, the background shows.
        QCOMPARE(shown.pixel(2, 2), QRgb(0xFF102030));
    }

    // Without a model the chip at (25, 85) has the base colour. Once counter 0 is set to content
    // type 4 and the graph is rebuilt, the same pixel takes the colour set for sgtbtDetail_REG.
    void slumpGraphKindsComeFromTheModel() {
        TXMLMachineConfigSetting model;
        model.BonusCounter.CounterSetting[0].CounterContentTypeIndex = 4;
        AddBonusStart(1, 50);
        TFPSlumpGraph graph;
        graph.SetBonusTypeColor_BonusTypeBGColorMode(sgbtbgcmBonusDetail);
        graph.SetBonusTypeColor(sgtbtDetail_REG, 0xFF00FF00);
        graph.SetUseBonusTypeIcon(false);
        // The pixel is read before the model is attached, so it shows the picture as it is without
        // one.
        const QRgb withoutModel = graph.SlumpGraphImage().pixel(25, 85);
        graph.SetMachineConfig(&model);
        // The graph is rebuilt after SetMachineConfig so that the picture reflects the model.
        graph.MakeSlumpGraph();
        QCOMPARE(withoutModel, graph.ChipBaseColor());
        QCOMPARE(graph.SlumpGraphImage().pixel(25, 85), QRgb(0xFF00FF00));
    }

    void slumpGraphMenuWritesThroughItsPage() {
        TFPSlumpGraph graph;
        QMenu* menu = graph.PopupMenu_SlumpGraph();
        // Without a page the entries do nothing.
        Action(menu, "MenuItem1_SlumpGraphShowType_Hriz")->trigger();
        QCOMPARE(graph.SlumpGraphShowType(), sgst_Vert);
        TFakeSlumpGraphPage page;
        page.graph = &graph;
        graph.SynchronizeLayoutSettingFrame = &page;
        // PopupMenu_SlumpGraphPopup refreshes the check marks from the graph's current state.
        graph.PopupMenu_SlumpGraphPopup();
        QVERIFY(Action(menu, "MenuItem1_SlumpGraphShowType_Vert")->isChecked());
        QVERIFY(Action(menu, "MenuItem2_ShowBonusTypeIcon")->isChecked());
        Action(menu, "MenuItem1_SlumpGraphShowType_Hriz")->trigger();
        Action(menu, "MenuItem2_ShowBonusTypeIcon")->trigger();
        Action(menu, "MenuItem4_ShowBonusChainCount")->trigger();
        // Each trigger reports the toggled value: the icon and chain switches were on and go to 0.
        // Games was never triggered, so it does not appear.
        QCOMPARE(page.calls, (QStringList{"ShowType 0", "Icon 0", "Chain 0"}));
        QCOMPARE(graph.SlumpGraphShowType(), sgst_Hriz);
        QVERIFY(!graph.UseBonusTypeIcon());
        // After another refresh, the check marks follow the values the page wrote back.
        graph.PopupMenu_SlumpGraphPopup();
        QVERIFY(Action(menu, "MenuItem1_SlumpGraphShowType_Hriz")->isChecked());
        QVERIFY(!Action(menu, "MenuItem2_ShowBonusTypeIcon")->isChecked());
    }

    void zonesShowTheModelsZonesAndFocusTheCurrentOne() {
        TFPBonusHitGameZone zones;
        // Before any model: 24 zones of 100 games.
        QVERIFY(zones.ZoneInfoDetail(23)->isVisible());
        // With no model there are 24 default zones; the last one runs from 2300 up to 9999.
        QCOMPARE(zones.ZoneInfoDetail(23)->ZoneGamesText(), QStringLiteral("2300～9999"));
        // Bonuses of counter 1 after 0, 50, 150 and 12,000 games, over three zones.
        for (int games : {0, 50, 150, 12000})
            AddBonusStart(1, games);
        // Gives zones starting at 1 and 100, then adds a third at 200 and ends the list at entry
        // 3.
        TXMLMachineConfigSetting model = ZonesEvery100(2);
        model.BonusHitZoneItem[2].ZoneStartGame = 200;
        model.BonusHitZoneItem[3].ZoneStartGame = BonusHitZoneUnused;
        zones.CreateBonusHitZoneDataFromDataCapture(model);
        QVERIFY(zones.ZoneInfoDetail(2)->isVisible());
        QVERIFY(!zones.ZoneInfoDetail(3)->isVisible());
        // Until the recount the rows show nothing counted.
        QCOMPARE(zones.ZoneInfoDetail(0)->HitStayCountText(), QStringLiteral("   0/   0"));
        // A reset followed by the current games starts the recount; the current games are 0 after
        // ClearPlay.
        zones.BonusHitDataReset();
        zones.BonusHitZoneNowGames(NowGamesStatus.NowGames_Games1st);
        // The stay counts are the runs that reached each zone: all four runs reach zone 0, the 150
        // and 12,000 runs reach zone 1, and only the 12,000 run reaches zone 2.
        QCOMPARE(zones.ZoneInfoDetail(0)->HitStayCountText(), QStringLiteral("   2/   4"));
        QCOMPARE(zones.ZoneInfoDetail(1)->HitStayCountText(), QStringLiteral("   1/   2"));
        QCOMPARE(zones.ZoneInfoDetail(2)->HitStayCountText(), QStringLiteral("   0/   1"));
        QCOMPARE(zones.ZoneInfoDetail(2)->ZoneGamesText(), QStringLiteral(" 200～9999"));
        QCOMPARE(zones.Zones().BonusHitTotalCount, 3);
        // Row 1 carries 4, which is zone 0's stay count and the largest of all rows.
        QCOMPARE(zones.ZoneInfoDetail(1)->MaxCount(), 4);
        // Current games of 0 focus zone 0; at 150 games the focus moves to zone 1.
        QVERIFY(zones.ZoneInfoDetail(0)->IsItemFocused());
        zones.BonusHitZoneNowGames(150);
        QVERIFY(!zones.ZoneInfoDetail(0)->IsItemFocused());
        QVERIFY(zones.ZoneInfoDetail(1)->IsItemFocused());
    }

    void zonesScrollTheFocusedRowToTheTop() {
        TFPBonusHitGameZone zones; // 225 high: about eleven rows of 20 of the 24 zones show
        QCOMPARE(zones.ZoneInfoDetail(0)->RowHeight(), 20.0);
        // 550 games falls in zone 5 (500–599). The box scrolls by 5 × 20 = 100 so that this row
        // sits at the top.
        zones.BonusHitZoneNowGames(550);
        QVERIFY(zones.ZoneInfoDetail(5)->IsItemFocused());
        QCOMPARE(zones.ScrollPosition(), 100.0);
        QCOMPARE(zones.ZoneInfoDetail(5)->y(), 0.0);
        // Near the end the box scrolls only as far as its last row.
        zones.BonusHitZoneNowGames(2250);
        // 2250 games falls in zone 22, but the scroll is clamped to the 480 px of rows minus the
        // 221 px shown (225 − 4), which is 259.
        QCOMPARE(zones.ScrollPosition(), 24 * 20.0 - (225 - 4));
        // With these flags the hit graph takes no width, and the count column starts where the
        // games column ends.
        zones.SetItemShowDetail(true, false, true, false);
        const TFPBonusHitZoneInfoDetail* row = zones.ZoneInfoDetail(0);
        QVERIFY(row->ZoneHitGraphRect().isEmpty());
        QCOMPARE(row->HitStayCountRect().left(), row->ZoneGamesRect().right());
    }

    // The 24 rows are taller than the box: those below it are cut at its edge, with the shadow on
    // as well as off, and draw nothing over the items below.
    void zonesDrawNoRowBelowTheBox_data() {
        QTest::addColumn<bool>("shadow");
        QTest::newRow("plain") << false;
        QTest::newRow("shadow") << true;
    }
    void zonesDrawNoRowBelowTheBox() {
        QFETCH(bool, shadow);
        QGraphicsScene scene;
        // The scene takes the item and deletes it when the scene goes.
        auto* zones = new TFPBonusHitGameZone;
        scene.addItem(zones);
        zones->SetSize(QSizeF(250, 100));
        zones->SetFrameBackColor(0xFF000000);
        zones->SetItemFontColor(0xFFFF0000);
        zones->SetShadowEnabled(shadow);
        const QImage image = RenderScene(scene, QRectF(0, 0, 260, 300));
        bool redInside = false;
        // Some strong red inside the box shows that the rows are drawn at all.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 250; ++x)
                redInside = redInside || (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 80);
        QVERIFY(redInside);
        // Rows 100–109 are left unchecked; everything from 110 down must stay the white the render
        // starts from.
        for (int y = 110; y < 300; ++y)
            for (int x = 0; x < 260; ++x)
                QVERIFY2(image.pixel(x, y) == 0xFFFFFFFF, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    void payoutLogCellsFollowTheGames() {
        TFPCoinPayoutLog log;
        // Six cells of 34 px plus 4 px; with 16 cells the width is 16 × 34 + 4 = 548. Cells are
        // numbered from 1, and the count is clamped at 16.
        QCOMPARE(log.Size(), QSizeF(6 * 34 + 4, 38));
        log.SetShowLogCount(16);
        QCOMPARE(log.Size(), QSizeF(548, 38));
        QVERIFY(log.PayoutIcon(16)->isVisible());
        log.SetShowLogCount(40);
        QCOMPARE(log.ShowLogCount(), 16);
        log.SetShowLogCount(6);
        QVERIFY(!log.PayoutIcon(7)->isVisible());
        // Cell 2 starts at x = 37, which is 34 px after cell 1 at x = 3.
        QCOMPARE(log.PayoutIcon(2)->pos(), QPointF(37, 3));
        // After a reset: grey cells with "-".
        QCOMPARE(log.PayoutIcon(1)->CountText(), QStringLiteral("-"));
        QCOMPARE(log.PayoutIcon(1)->IconBGColor(), PayoutLogEmptyCellColor);
        // Three games, the last in BIG with 8 paid.
        PayoutLogIconBGColors[plibstBIG] = 0xFFFF0000;
        GamesLogData[1].CoinsCount_RealTime.InGame_PayoutCoinsFixed = 2;
        GamesLogData[3].CoinsCount_RealTime.InGame_PayoutCoinsFixed = 8;
        GamesLogData[3].BonusFlag.StartOfGame = SignalBit::BIG;
        // Cells count back from the start index. Cell 1 shows record 3 (BIG, 8 paid) and cell 3
        // shows record 1 (2 paid). Cell 4, which falls before the records that were filled in,
        // stays empty.
        log.setStartLogIndex(3);
        QCOMPARE(log.PayoutIcon(1)->CountText(), QStringLiteral("8"));
        QCOMPARE(log.PayoutIcon(1)->IconBGColor(), QRgb(0xFFFF0000));
        QCOMPARE(log.PayoutIcon(3)->CountText(), QStringLiteral("2"));
        QCOMPARE(log.PayoutIcon(4)->CountText(), QStringLiteral("-"));
        QVERIFY(!log.PayoutIcon(1)->TextImage().isNull());
        // In icon form the bell of the table, with its mini number; empty cells the zero bar.
        PayoutLogIconTypeTable[plibstBIG][8] = pliiBell;
        log.SetUseImageMiniValue(true);
        log.SetCoinPayoutLogValueType(cplvtImage);
        QCOMPARE(log.PayoutIcon(1)->IconImage().cacheKey(), PayoutLogIconImageTable[pliiBell].Bitmap.cacheKey());
        QCOMPARE(log.PayoutIcon(1)->MiniNumberImage().cacheKey(), PayoutCountMiniBitmaps[8].cacheKey());
        // In image form, a cell with no table entry shows the two-digit bitmap of its count, with
        // no mini number.
        QCOMPARE(log.PayoutIcon(3)->IconImage().cacheKey(), TwoDigitNumberBitmaps[2].cacheKey());
        QVERIFY(log.PayoutIcon(3)->MiniNumberImage().isNull());
        QVERIFY(!log.PayoutIcon(4)->IconImage().isNull());
        QCOMPARE(log.PayoutIcon(4)->IconBGColor(), PayoutLogEmptyCellColor);
        ResetPayoutLogIconTypeTable();
        // The program-wide reference reaches this strip until it goes.
        QCOMPARE(CoinPayoutLogFrame, static_cast<ICoinPayoutLogFrame*>(&log));
    }

    void payoutLogDoubleClickSwitchesThroughItsPage() {
        TSelection selection;
        // Installs the selection globally; it is cleared again before the local goes out of scope.
        SetObjectMoveSelection(&selection);
        TFPCoinPayoutLog log;
        log.FrameDblClick(); // no page: nothing
        QCOMPARE(log.CoinPayoutLogValueType(), cplvtText);
        TFakePayoutLogPage page;
        log.SynchronizeLayoutSettingFrame = &page;
        // With a page attached, a double click switches text to image and reports index 0 to the
        // page.
        log.FrameDblClick();
        QCOMPARE(log.CoinPayoutLogValueType(), cplvtImage);
        QCOMPARE(page.valueTypes, QList<int>{0});
        selection.enabled = true; // selecting items: a double click changes nothing
        log.FrameDblClick();
        QCOMPARE(log.CoinPayoutLogValueType(), cplvtImage);
        SetObjectMoveSelection(nullptr);
        QFont font;
        font.setFamily(QStringLiteral("DejaVu Sans"));
        // The font reaches the page and every cell, including cell 16, which is hidden at the
        // default count.
        log.SetCoinPayoutLogTextFont(font);
        QCOMPARE(page.fonts, QStringList{"DejaVu Sans"});
        QCOMPARE(log.PayoutIcon(16)->CountTextFont().family(), QStringLiteral("DejaVu Sans"));
    }

    void payoutCellDrawsItsOutline() {
        TFPPayoutLogIcon cell;
        cell.SetCountValueType(cvtText);
        cell.SetCountTextColor(0xFF000000);
        cell.SetCountTextBorderColor(0xFFFFFFFF);
        cell.SetCountTextBorderThickness(2);
        cell.SetCountText(QStringLiteral("8"));
        QCOMPARE(cell.TextImage().size(), QSize(32, 32));
        bool white = false, black = false;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                white |= cell.TextImage().pixel(x, y) == 0xFFFFFFFF;
                black |= cell.TextImage().pixel(x, y) == 0xFF000000;
            }
        // The 2 px white outline and the black text must both appear in the 32x32 text image.
        QVERIFY(white && black);
        // The mini number is a 12x12 box inset 1 px from the bottom right: 32 − 12 − 1 = 19, and
        // for a 48x40 cell 35 and 27.
        QCOMPARE(cell.MiniNumberRect(), QRectF(19, 19, 12, 12));
        cell.SetSize(QSizeF(48, 40));
        QCOMPARE(cell.MiniNumberRect(), QRectF(35, 27, 12, 12));
    }
};

// QTEST_MAIN creates the application and runs every private slot in order; the moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestInformationItems)
#include "test_information_items.moc"
