#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "layouteditor/ui/TFPLE_Setting_LayerInfomation.h"
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect.h"
#include "layouteditor/ui/TFPLE_Sub_SlumpGraphSetting.h"
#include "layouteditor/ui/TForm_CoinPayoutLogIconSelect.h"
#include "layouteditor/ui/TPayoutLogIconView.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/ui/TFPCoinPayoutLog.h"
#include "mainwindow/ui/TFPPayoutLogIcon.h"
#include "mainwindow/ui/TFPSlumpGraph.h"
#include "mainwindow/ui/TForm_Main.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TTempAppPath.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <cstring>

namespace {
// The main window and the information layer's page bound to its items, as the editor binds
// them, with the payout icon picker of the run.
struct TPayoutSlumpPagesRig {
    TTempAppPath app;
    TForm_Main form;
    TFPLE_Setting_LayerInfomation page;
    TForm_CoinPayoutLogIconSelect picker;
    TPayoutSlumpPagesRig() { page.BindItems(&form); }
    TFPLE_Sub_SlumpGraphSetting* slump() const { return page.LayerInfomation_SlumpGraphSetting; }
    TFPLE_Sub_CoinPayoutLogSetting* payout() const { return page.LayerInfomation_CoinPayoutLogSetting; }
    TFPSlumpGraph* graph() const { return form.Info_SlumpGraph; }
    TFPCoinPayoutLog* log() const { return form.Info_CoinPayoutLog; }
};

void ClearGames() {
    std::memset(static_cast<void*>(GamesLogData), 0, sizeof(TGamesLogData_New_d1) * 32);
    GamesLogDataCount = 0;
}

// A game of the log with its payout, in BIG or not.
void SetGame(int index, int payout, bool big) {
    GamesLogData[index].CoinsCount_RealTime.InGame_PayoutCoinsFixed = payout;
    GamesLogData[index].BonusFlag.StartOfGame = big ? SignalBit::BIG : 0;
}

constexpr TPayoutLogIconType kUserIcon2 = TPayoutLogIconType(pliiUserIcon1 + 1);

qint64 ImageKey(TPayoutLogIconType type) { return PayoutLogIconImageTable[type].Bitmap.cacheKey(); }
} // namespace

class TestPayoutSlumpPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        LoadDisplayImages();
        LoadPayoutLogIcons();
    }
    void cleanupTestCase() {
        FreePayoutLogIcons();
        FreeDisplayImages();
    }
    void init() {
        ClearGames();
        ResetPayoutLogIconTypeTable();
    }

    // Binding reads the games chips into the popup: index = chips − 5.
    void bindingShowsTheGamesChips_data() {
        QTest::addColumn<int>("chips");
        QTest::addColumn<QString>("text");
        QTest::newRow("10") << 10 << QStringLiteral("１０個(～999G)");
        QTest::newRow("20") << 20 << QStringLiteral("２０個(～1999G)");
        QTest::newRow("5") << 5 << QStringLiteral("５個(～499G)");
    }
    void bindingShowsTheGamesChips() {
        QFETCH(int, chips);
        QFETCH(QString, text);
        TTempAppPath app;
        TForm_Main form;
        form.Info_SlumpGraph->SetShowGamesMaxCount(chips);
        TFPLE_Setting_LayerInfomation page;
        page.BindItems(&form);
        TFPLE_Sub_SlumpGraphSetting* slump = page.LayerInfomation_SlumpGraphSetting;
        QCOMPARE(slump->PopupBox_SlumpGraph_ShowGamesMaxCount->currentText(), text);
        QCOMPARE(form.Info_SlumpGraph->ShowGamesMaxCount(), chips);
        QCOMPARE(form.Info_SlumpGraph->SynchronizeLayoutSettingFrame, static_cast<ILayoutSettingPage*>(slump));
    }

    // Binding reads the graph into the controls without changing the graph, and draws it once.
    void bindingKeepsTheGraphAndDrawsOnce() {
        TTempAppPath app;
        TForm_Main form;
        TFPSlumpGraph* graph = form.Info_SlumpGraph;
        graph->SetBonusChipWidth(11);
        graph->SetLineColor(0xFF123456);
        graph->SetBonusTypeColor(sgtbtSignal_REG, 0xFF00AA00);
        graph->SetSlumpGraphShowType(sgst_Vert);
        graph->SetUseBonusChainLine(false);
        const int draws = graph->DrawCount();
        TFPLE_Setting_LayerInfomation page;
        page.BindItems(&form);
        TFPLE_Sub_SlumpGraphSetting* slump = page.LayerInfomation_SlumpGraphSetting;
        QCOMPARE(slump->NumberBox_SlumpGraph_BonusChipWidth->value(), 11);
        QCOMPARE(GetControlValue_Color(slump->ColorButton_SlumpGraph_LineColor), TAlphaColor(0xFF123456));
        QCOMPARE(GetControlValue_Color(slump->BonusChipColorButton(sgtbtSignal_REG)), TAlphaColor(0xFF00AA00));
        QCOMPARE(graph->BonusChipWidth(), 11);
        QCOMPARE(graph->LineColor(), QRgb(0xFF123456));
        QCOMPARE(graph->GetBonusTypeColor(sgtbtSignal_REG), QRgb(0xFF00AA00));
        // What the binder does not read keeps the graph's value, whatever the page shows.
        QCOMPARE(graph->SlumpGraphShowType(), sgst_Vert);
        QVERIFY(!graph->UseBonusChainLine());
        QVERIFY(graph->DrawCount() - draws <= 1);
    }

    // The graph's menu works through the page: the page's switch follows, and the graph with it.
    void graphMenuSetsThePage() {
        TPayoutSlumpPagesRig rig;
        QCheckBox* icon = rig.slump()->Switch_SlumpGraph_AddInfomation_BonusTypeIcon;
        SetControlValue_Bool(icon, true);
        QMenu* menu = rig.graph()->PopupMenu_SlumpGraph();
        QAction* item = menu->findChild<QAction*>(QStringLiteral("MenuItem2_ShowBonusTypeIcon"));
        QVERIFY(item);
        item->setChecked(true);
        item->trigger(); // unchecks
        QVERIFY(!icon->isChecked());
        QVERIFY(!rig.graph()->UseBonusTypeIcon());
        menu->findChild<QAction*>(QStringLiteral("MenuItem1_SlumpGraphShowType_Vert"))->trigger();
        QCOMPARE(rig.slump()->PopupBox_SlumpGraph_ShowType->currentIndex(), 1);
        QCOMPARE(rig.graph()->SlumpGraphShowType(), sgst_Vert);
    }

    // The colour mode shows the tab of the colours the graph uses and redraws the graph at once.
    void colourModeShowsItsTab_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("tab");
        QTest::newRow("counter") << 2 << QStringLiteral("TabItem_BonusChipColor_Counter");
        QTest::newRow("bonus type") << 1 << QStringLiteral("TabItem_BonusChipColor_Detail");
        QTest::newRow("signal") << 0 << QStringLiteral("TabItem_BonusChipColor_Signal");
    }
    void colourModeShowsItsTab() {
        QFETCH(int, mode);
        QFETCH(QString, tab);
        TPayoutSlumpPagesRig rig;
        // Start from another mode so that the choice is a change.
        SetControlValue_Int(rig.slump()->PopupBox_SlumpGraph_BonusChipColor_BGColorMode, (mode + 1) % 3);
        const int draws = rig.graph()->DrawCount();
        SetControlValue_Int(rig.slump()->PopupBox_SlumpGraph_BonusChipColor_BGColorMode, mode);
        QCOMPARE(rig.slump()->TabControl_BonusChipColor->currentWidget()->objectName(), tab);
        QCOMPARE(int(rig.graph()->BonusTypeColor_BonusTypeBGColorMode()), mode);
        QCOMPARE(rig.graph()->DrawCount(), draws + 1);
        // A counter colour goes into the graph at once.
        TColorButton* counter1 = rig.slump()->BonusChipColorButton(sgtbtCounter_Counter01);
        SetControlValue_Color(counter1, 0xFF0102F3);
        QCOMPARE(rig.graph()->GetBonusTypeColor(sgtbtCounter_Counter01), QRgb(0xFF0102F3));
    }

    // Holding the drawing: any number of changes, one drawing at the release.
    void heldGraphDrawsOnce() {
        TPayoutSlumpPagesRig rig;
        const int draws = rig.graph()->DrawCount();
        rig.graph()->HoldDrawing();
        for (int w = 4; w < 20; ++w)
            SetControlValue_Int(rig.slump()->NumberBox_SlumpGraph_GamesChipWidth, w);
        SetControlValue_Int(rig.slump()->PopupBox_SlumpGraph_ShowType, 0);
        QCOMPARE(rig.graph()->DrawCount(), draws);
        rig.graph()->ReleaseDrawing();
        QCOMPARE(rig.graph()->DrawCount(), draws + 1);
        QCOMPARE(rig.graph()->GamesChipWidth(), 19);
    }

    // The picker opens on the cell's entry; "決定" writes the choice into the table, the grid and
    // every game of that state and payout in the strip.
    void pickerChangesTheCellAndTheStrip() {
        TPayoutSlumpPagesRig rig;
        PayoutLogIconTypeTable[plibstBIG][7] = pliiBell;
        // Newest first: a BIG game paying 7, a normal one paying 7, another BIG game paying 7.
        SetGame(1, 7, true);
        SetGame(2, 7, false);
        SetGame(3, 7, true);
        GamesLogDataCount = 4;
        TFPCoinPayoutLog* log = rig.log();
        SetControlValue_Int(rig.payout()->PopupBox_CoinPayoutLog_ValueType, 0);
        log->setStartLogIndex(3);

        TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* grid = rig.payout()->IconSelect_SignalBIG;
        grid->RefreshIcons();
        QCOMPARE(grid->Cell(7)->Cell().IconImage().cacheKey(), ImageKey(pliiBell));
        grid->CellClick(7);
        TForm_CoinPayoutLogIconSelect& picker = rig.picker;
        QVERIFY(picker.isVisible());
        QCOMPARE(picker.NowSignalType, plibstBIG);
        QCOMPARE(picker.NowSelectedPayoutCount, 7);
        QCOMPARE(picker.NowSelectedIndex, int(pliiBell));
        QVERIFY(picker.Rectangle_SelectedFrame->geometry().contains(picker.Choice(pliiBell)->geometry()));
        // The picker stands just below the cell.
        QCOMPARE(picker.pos(), grid->Cell(7)->mapToGlobal(QPoint(0, grid->Cell(7)->height())));

        SaveScreenshot(&picker, QStringLiteral("i45_payout_picker"));
        QTest::mouseClick(picker.Choice(pliiCherry), Qt::LeftButton);
        QCOMPARE(picker.NowSelectedIndex, int(pliiCherry));
        QVERIFY(picker.Rectangle_SelectedFrame->geometry().contains(picker.Choice(pliiCherry)->geometry()));
        QCOMPARE(PayoutLogIconTypeTable[plibstBIG][7], pliiBell); // not before "決定"
        picker.Button_OK->click();
        QVERIFY(!picker.isVisible());
        QCOMPARE(PayoutLogIconTypeTable[plibstBIG][7], pliiCherry);
        QCOMPARE(grid->Cell(7)->Cell().IconImage().cacheKey(), ImageKey(pliiCherry));
        // The strip: cells 1 and 3 are the BIG games, cell 2 the normal one (its number).
        QCOMPARE(log->PayoutIcon(1)->IconImage().cacheKey(), ImageKey(pliiCherry));
        QCOMPARE(log->PayoutIcon(3)->IconImage().cacheKey(), ImageKey(pliiCherry));
        QCOMPARE(log->PayoutIcon(2)->IconImage().cacheKey(), TwoDigitNumberBitmaps[7].cacheKey());
        // The grid shows what the strip shows.
        QCOMPARE(grid->Cell(7)->Cell().IconImage().cacheKey(), log->PayoutIcon(1)->IconImage().cacheKey());
        rig.payout()->TabControl_PayoutLogIconImage2->setCurrentIndex(plibstBIG);
        rig.page.TabControl_Main->setCurrentIndex(3);
        rig.page.resize(760, 1000);
        rig.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
        SaveScreenshot(rig.payout(), QStringLiteral("i45_payout_page"));
    }

    // "キャンセル" and a click outside close the picker without a change.
    void pickerClosesWithoutAChange_data() {
        QTest::addColumn<bool>("outside");
        QTest::newRow("キャンセル") << false;
        QTest::newRow("a click outside") << true;
    }
    void pickerClosesWithoutAChange() {
        QFETCH(bool, outside);
        TPayoutSlumpPagesRig rig;
        PayoutLogIconTypeTable[plibstREG][4] = pliiSuika;
        TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* grid = rig.payout()->IconSelect_SignalREG;
        grid->CellClick(4);
        TForm_CoinPayoutLogIconSelect& picker = rig.picker;
        QVERIFY(picker.isVisible());
        QTest::mouseClick(picker.Choice(pliiBonus7), Qt::LeftButton);
        if (outside)
            QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(picker.width() + 20, picker.height() + 20));
        else
            picker.Button_Cancel->click();
        QVERIFY(!picker.isVisible());
        QVERIFY(!picker.NowTargetIconList());
        QCOMPARE(PayoutLogIconTypeTable[plibstREG][4], pliiSuika);
        // "決定" after the picker is closed writes nothing.
        picker.Button_OK->click();
        QCOMPARE(PayoutLogIconTypeTable[plibstREG][4], pliiSuika);
    }

    // A user slot without a picture is greyed out and cannot be chosen; one with a picture can.
    void emptyUserSlotCannotBeChosen() {
        TPayoutSlumpPagesRig rig;
        PayoutLogIconImageTable[pliiUserIcon1] = {};
        QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
        icon.fill(0xFF00FF00);
        PayoutLogIconImageTable[kUserIcon2] = {icon, true};
        rig.payout()->IconSelect_SignalNormal->CellClick(9);
        TForm_CoinPayoutLogIconSelect& picker = rig.picker;
        QVERIFY(!picker.Choice(pliiUserIcon1)->isEnabled());
        QVERIFY(picker.Choice(kUserIcon2)->isEnabled());
        QTest::mouseClick(picker.Choice(pliiUserIcon1), Qt::LeftButton);
        QCOMPARE(picker.NowSelectedIndex, int(pliiNumber));
        picker.Button_OK->click();
        QCOMPARE(PayoutLogIconTypeTable[plibstNormal][9], pliiNumber);
        rig.payout()->IconSelect_SignalNormal->CellClick(9);
        QTest::mouseClick(picker.Choice(kUserIcon2), Qt::LeftButton);
        picker.Button_OK->click();
        QCOMPARE(PayoutLogIconTypeTable[plibstNormal][9], kUserIcon2);
        PayoutLogIconImageTable[kUserIcon2] = {};
    }

    // A stored type beyond the known ones shows as the number in the grids and the picker.
    void unknownStoredTypeShowsTheNumber() {
        TPayoutSlumpPagesRig rig;
        // One byte holds up to 255.
        PayoutLogIconTypeTable[plibstART][5] = TPayoutLogIconType(200);
        TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* grid = rig.payout()->IconSelect_SignalART;
        grid->RefreshIcons();
        QCOMPARE(grid->Cell(5)->Cell().IconImage().cacheKey(), TwoDigitNumberBitmaps[5].cacheKey());
        grid->CellClick(5);
        QCOMPARE(rig.picker.NowSelectedIndex, int(pliiNumber));
        rig.picker.Button_Cancel->click();
    }

    // The page's background goes into the log, the five grids and the samples at once; a state's
    // item colour into the shared table and its grid's cells.
    void coloursReachLogGridsAndSamples() {
        TPayoutSlumpPagesRig rig;
        SetControlValue_Color(rig.payout()->ColorButton_CoinPayoutLog_BGColor, 0xFF203040);
        QCOMPARE(rig.log()->BGColor(), QRgb(0xFF203040));
        for (int s = 0; s < PayoutLogBonusStateCount; ++s)
            QCOMPARE(rig.payout()->IconSelect(s)->Cell(16)->FrameBGColor(), QRgb(0xFF203040));
        for (TPayoutLogIconView* sample : rig.payout()->TextValueSampleIcon)
            QCOMPARE(sample->FrameBGColor(), QRgb(0xFF203040));
        SetControlValue_Color(rig.payout()->ColorButton_CoinPayoutLog_ItemBGColor[plibstOPT], 0x80FFA500);
        QCOMPARE(PayoutLogIconBGColors[plibstOPT], QRgb(0x80FFA500));
        QCOMPARE(rig.payout()->IconSelect_SignalOPT->Cell(0)->Cell().IconBGColor(), QRgb(0x80FFA500));
        // The samples stand on the state the sample popup names.
        SetControlValue_Int(rig.payout()->PopupBox_CoinPayoutLog_ValueType_Text_SampleBGColor, plibstOPT);
        QCOMPARE(rig.payout()->TextValueSampleIcon[3]->Cell().IconBGColor(), QRgb(0x80FFA500));
    }

    // "非表示" empties the zero sample; "横バー" shows a bar.
    void zeroSample_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("数字") << 0 << QStringLiteral("0");
        QTest::newRow("横バー") << 1 << QStringLiteral("-");
        QTest::newRow("非表示") << 2 << QString();
    }
    void zeroSample() {
        QFETCH(int, index);
        QFETCH(QString, text);
        TPayoutSlumpPagesRig rig;
        SetControlValue_Int(rig.payout()->PopupBox_CoinPayoutLog_TextValueZeroShowType, (index + 1) % 3);
        SetControlValue_Int(rig.payout()->PopupBox_CoinPayoutLog_TextValueZeroShowType, index);
        QCOMPARE(rig.payout()->TextValueSampleIcon[0]->Cell().CountText(), text);
        QCOMPARE(int(rig.log()->TextValueZeroShowType()), index);
    }
};

QTEST_MAIN(TestPayoutSlumpPages)
#include "test_payout_slump_pages.moc"
