// The payout count window and its settings window: games counted into the tabs from the games
// log, the rows the switches show, the selection cleared when the window loses focus, and the
// document read at creation.
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/ui/TFileDialogs.h"
#include "core/ui/TFrameDrawQueue.h"
#include "historywindows/ui/TFPPayoutCountCalcGrid.h"
#include "historywindows/ui/TForm_PayoutCount.h"
#include "historywindows/ui/TForm_PayoutCountSetting.h"
#include "tests/support/TTempAppPath.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {
// Default member initialisers run in declaration order, so window exists before setting is given
// its pointer.
struct TPayoutCountForms {
    std::unique_ptr<TForm_PayoutCount> window = std::make_unique<TForm_PayoutCount>();
    std::unique_ptr<TForm_PayoutCountSetting> setting = std::make_unique<TForm_PayoutCountSetting>(window.get());
    // The destructor destroys setting before window explicitly. In theDocumentSetsPlacementAndRows
    // the settings file is read only after this destruction.
    ~TPayoutCountForms() {
        setting.reset();
        window.reset();
    }
};

// Rewrites one games-log slot with only the start-of-game bonus flags, the fixed payout and the
// bet set.
void Record(int index, Word startFlags, int payout, int bet) {
    TGamesLogData_New_d1& r = GamesLogData[index];
    r = TGamesLogData_New_d1{};
    r.BonusFlag.StartOfGame = startFlags;
    r.CoinsCount_RealTime.InGame_PayoutCoinsFixed = payout;
    r.CoinsCount_RealTime.InGame_InsertCoins = bet;
}

QString Cell(const TFPPayoutCountCalcGrid* grid, int row, int column) {
    // item() gives the cell at the grid's current row; rows hidden by the switches are not in the
    // grid.
    return grid->StringGrid_PayoutCount->item(row, column)->text();
}
} // namespace

class TestPayoutCountWindows : public QObject {
    Q_OBJECT
private slots:
    void gamesFillTheTabsOfTheirState() {
        TPayoutCountForms w;
        TForm_PayoutCount& p = *w.window;
        QCOMPARE(p.windowTitle(), QStringLiteral("コイン払出しカウント"));
        // Six tabs, with "OPT処理" last.
        QCOMPARE(p.TabControl1->count(), 6);
        QCOMPARE(p.TabControl1->tabText(5), QStringLiteral("OPT処理"));
        QCOMPARE(p.TabControl1->currentIndex(), 0);
        // Normal, BIG, BIG, then normal again.
        Record(1, 0, 8, 3);
        Record(2, 1, 15, 3);
        Record(3, 1 | 4, 15, 1);
        Record(4, 0, 0, 3);
        for (int i = 1; i <= 4; ++i) {
            p.PayoutCountAddData(i);
            // true makes each game update the labels as it is counted.
            p.IncCalcBaseGames(i, true);
        }
        // The tables count at once; the tabs show it with the next frame.
        QVERIFY(p.FPPayoutCountCalcGrid_Bonus_BIG->RedrawOwed());
        TFrameDrawQueue::DrawAll();
        QVERIFY(!p.FPPayoutCountCalcGrid_Bonus_BIG->RedrawOwed());
        const TFPPayoutCountCalcGrid* big = p.FPPayoutCountCalcGrid_Bonus_BIG;
        // Base games are every game, 4. Mode games are the 2 BIG games, so the ratio is 2G/4G =
        // 50%. Both BIG games paid, so the payout ratio is 2G/2G.
        QCOMPARE(big->Label_BaseGames_Value->text(), QStringLiteral("4"));
        QCOMPARE(big->Label_ModeGames_Value->text(), QStringLiteral("2"));
        QCOMPARE(big->Label_ModeRatio_Value->text(), QStringLiteral("50% (2G/4G)"));
        QCOMPARE(big->Label_PayoutCountRatio_Value->text(), QStringLiteral("100% (2G/2G)"));
        // Every row is shown after start-up, the zero row first.
        QCOMPARE(big->StringGrid_PayoutCount->rowCount(), 18);
        // Games 2 and 3 both paid 15, so row 15 reads "2回".
        QCOMPARE(Cell(big, 15, 1), QStringLiteral("2回"));
        QCOMPARE(Cell(big, 15, 3), QStringLiteral("1 / 0 / 1"));
        const TFPPayoutCountCalcGrid* normal = p.FPPayoutCountCalcGrid_Normal;
        // Of the 2 normal games, game 1 paid 8 and game 4 paid nothing, giving 1G/2G.
        QCOMPARE(normal->Label_PayoutCountRatio_Value->text(), QStringLiteral("50% (1G/2G)"));
        QCOMPARE(Cell(normal, 8, 1), QStringLiteral("1回"));
        // Row 0 of the all-games tab counts game 4's zero payout.
        QCOMPARE(Cell(p.FPPayoutCountCalcGrid_All, 0, 1), QStringLiteral("1回"));

        // Loaded plays count without labels and redraw them once at the end.
        Record(5, 2, 15, 3);
        p.PayoutCountAddData(5);
        // false, as for loaded plays, counts the game into the grid but leaves the labels.
        p.IncCalcBaseGames(5, false);
        TFrameDrawQueue::DrawAll();
        QCOMPARE(p.FPPayoutCountCalcGrid_Bonus_REG->Label_ModeGames_Value->text(), QStringLiteral("0"));
        QCOMPARE(Cell(p.FPPayoutCountCalcGrid_Bonus_REG, 15, 1), QStringLiteral("1回"));
        // ReCalcDataAll brings the labels up to date, so REG mode games become 1.
        p.ReCalcDataAll();
        QCOMPARE(p.FPPayoutCountCalcGrid_Bonus_REG->Label_ModeGames_Value->text(), QStringLiteral("1"));

        p.PayoutCountReset();
        // With no base games the ratio shows "---" instead of a percentage.
        QCOMPARE(big->Label_ModeRatio_Value->text(), QStringLiteral("--- (0G/0G)"));
        QCOMPARE(Cell(big, 15, 1), QStringLiteral("0回"));
        // GamesLogData is shared global state, so the slots used here are cleared.
        for (int i = 1; i <= 5; ++i)
            GamesLogData[i] = TGamesLogData_New_d1{};
    }

    void theSwitchesChooseTheRows() {
        TPayoutCountForms w;
        TForm_PayoutCountSetting& s = *w.setting;
        // There are 18 switches, payouts 0 to 16 plus "17枚以上" for 17 and more.
        QCOMPARE(s.Switch_ShowItem_Payout[0]->text(), QStringLiteral("０枚"));
        QCOMPARE(s.Switch_ShowItem_Payout[10]->text(), QStringLiteral("10枚"));
        QCOMPARE(s.Switch_ShowItem_Payout[17]->text(), QStringLiteral("17枚以上"));
        // 0x3FFFF sets bits 0 to 17, one bit per row, so every row is shown.
        QCOMPARE(w.window->ShowItemFlag_ModeNormal(), 0x3FFFFu);

        s.Button_ShowItem_HideAllItem->click();
        QCOMPARE(w.window->ShowItemFlag_ModeNormal(), 0u);
        // Hiding every row leaves no rows in any tab.
        for (int t = 0; t < kPayoutCountTabCount; ++t)
            QCOMPARE(w.window->Grid(t)->StringGrid_PayoutCount->rowCount(), 0);
        // With every row hidden the labels still follow the games.
        Record(1, 0, 2, 3);
        w.window->IncCalcBaseGames(1, true);
        TFrameDrawQueue::DrawAll();
        // The labels still follow the games with every row hidden.
        QCOMPARE(w.window->FPPayoutCountCalcGrid_All->Label_BaseGames_Value->text(), QStringLiteral("1"));

        s.Switch_ShowItem_Payout[8]->setChecked(true);
        s.Switch_ShowItem_Payout[17]->setChecked(true);
        // Each switch sets its own bit in the shown-rows flag.
        QCOMPARE(w.window->ShowItemFlag_ModeNormal(), (1u << 8) | (1u << 17));
        // Hidden rows are skipped, so with rows 8 and 17 shown, grid row 1 is the 17-and-more row.
        QCOMPARE(Cell(w.window->FPPayoutCountCalcGrid_Bonus_ART, 1, 0), QStringLiteral("17枚以上"));
        // Space toggles a focused switch.
        s.show();
        s.Switch_ShowItem_Payout[3]->setFocus();
        QTest::keyClick(s.Switch_ShowItem_Payout[3], Qt::Key_Space);
        QVERIFY(w.window->ShowItemFlag_ModeNormal() & (1u << 3));
        s.Button_ShowItem_ShowAllItem->click();
        QCOMPARE(w.window->ShowItemFlag_ModeNormal(), 0x3FFFFu);
        // Shows every row again and clears the slot written above.
        GamesLogData[1] = TGamesLogData_New_d1{};
    }

    void theSelectionGoesWhenTheWindowLosesFocus() {
        TPayoutCountForms w;
        QVERIFY(!w.setting->Switch_Other_WindowDeActive_ClearSelectedRow->isChecked());
        QVERIFY(!w.window->WindowDeactivedClearSelect());
        QTableWidget* grid = w.window->FPPayoutCountCalcGrid_All->StringGrid_PayoutCount;
        grid->selectRow(3);
        // Each row has 4 cells, so selecting row 3 selects 4 items.
        QCOMPARE(grid->selectedItems().size(), 4);
        // The window is not active here: turning the switch on clears at once.
        w.setting->Switch_Other_WindowDeActive_ClearSelectedRow->setChecked(true);
        QVERIFY(w.window->WindowDeactivedClearSelect());
        QVERIFY(grid->selectedItems().isEmpty());
        QCOMPARE(grid->currentRow(), -1);
    }

    void theDocumentSetsPlacementAndRows() {
        TTempAppPath app;
        // The document written at the app path is read when the windows are created.
        app.writeFile(QStringLiteral("AppSetting/FormPayoutCount.Setting"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FormSetting_PayoutCount>\r\n  <Form>\r\n"
                      "    <Form Name=\"Top\">80</Form>\r\n    <Form Name=\"Left\">90</Form>\r\n"
                      "    <Form Name=\"Width\">400</Form>\r\n    <Form Name=\"Height\">600</Form>\r\n"
                      "    <Form Name=\"FirstTime\">False</Form>\r\n  </Form>\r\n  <ShowItem>\r\n"
                      "    <ShowItem Name=\"PayoutCount02\">False</ShowItem>\r\n  </ShowItem>\r\n"
                      "</FormSetting_PayoutCount>\r\n");
        {
            TPayoutCountForms w;
            // Left 90 and Top 80 give position (90, 80).
            QCOMPARE(w.window->pos(), QPoint(90, 80));
            QCOMPARE(w.window->size(), QSize(400, 600));
            // Missing rows take their defaults: the zero row hidden, the others shown.
            QCOMPARE(w.window->ShowItemFlag_ModeNormal(), 0x3FFFFu & ~1u & ~(1u << 2));
            QCOMPARE(w.window->FPPayoutCountCalcGrid_All->StringGrid_PayoutCount->rowCount(), 16);
            QCOMPARE(w.setting->TabControl_MainTab->currentIndex(), 0);
            // The change is written to the document when w is destroyed at the end of this scope.
            w.setting->Switch_ShowItem_Payout[2]->setChecked(true);
        }
        QFile file(app.path() + QStringLiteral("AppSetting/FormPayoutCount.Setting"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // The written document lists the default-hidden row explicitly and row 02 as shown.
        QVERIFY(written.contains("<ShowItem Name=\"PayoutCount00\">False</ShowItem>"));
        QVERIFY(written.contains("<ShowItem Name=\"PayoutCount02\">True</ShowItem>"));

        // A user file: rows change, the window stays where it is.
        TPayoutCountForms w;
        w.window->move(30, 40);
        // A user settings file loaded through the settings window. It carries a Top of 700 and
        // turns row 01 off.
        const QString user = app.writeFile(
            QStringLiteral("FormSetting/FormPayoutCount/few.PayoutCountSetting"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FormSetting_PayoutCount>\r\n  <Form>\r\n"
            "    <Form Name=\"Top\">700</Form>\r\n    <Form Name=\"FirstTime\">False</Form>\r\n  </Form>\r\n"
            "  <ShowItem>\r\n    <ShowItem Name=\"PayoutCount01\">False</ShowItem>\r\n  </ShowItem>\r\n"
            "</FormSetting_PayoutCount>\r\n");
        // The hook answers the next file dialog with this path without showing it. The reset
        // afterwards keeps the answer from reaching any later dialog.
        TFileDialogs::answerHook().setNextAnswer(user);
        w.setting->Action_File_FileLoad->trigger();
        TFileDialogs::answerHook().reset();
        // The window position is untouched by the loaded file; only the rows change.
        QCOMPARE(w.window->pos(), QPoint(30, 40));
        // Row 00 takes its default, hidden, and row 01 is off, while row 02, missing from this
        // file, is shown.
        QCOMPARE(w.window->ShowItemFlag_ModeNormal(), 0x3FFFFu & ~1u & ~2u);
    }
};

QTEST_MAIN(TestPayoutCountWindows)
#include "test_payout_count_windows.moc"
