// The games log window: rows that follow the count at its tick, the columns by tag, the popup
// menu and the memo editor.
#include "capture/TXMLMachineConfigSetting.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "historywindows/GamesLogColumns.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TLogGridHeaderView.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
// Completed games 1 .. count - 1 whose total games are 10 times their index.
void FillLog(int count) {
    // The loop runs to count inclusive, so slot count is also cleared and filled, and it stops at
    // kGamesLogSlots. Slot g gets start count g and total 10 * g, so FillLog(3) leaves slot 3
    // holding 3 and 30. Slot 0 is filled as well but never shown as a row.
    for (int g = 0; g <= count && g < kGamesLogSlots; ++g) {
        // Each slot is value-initialised first, so no field an earlier test wrote, such as slot
        // 1000000, shows up in a cell.
        GamesLogData[g] = {};
        GamesLogData[g].GamesCount.Total_AllStartGames = g;
        GamesLogData[g].GamesCount.Total_TotalGames = 10 * g;
    }
    // The count is stored without the kGamesLogSlots cap. aMillionGamesAreOnlyARowCount depends on
    // this: it uses FillLog(0) and writes the one slot it reads by hand.
    GamesLogDataCount = count;
}

// Writes the global NowGamesStatus and hands the same value to the form. The grid does not change
// until the form's Timer1Timer runs, as rowsFollowTheCountAtTheTick checks before and after the
// tick.
void SetCount(TForm_GamesLog& form, int count) {
    TGamesValue games{};
    games.Total_AllStartGames = count;
    NowGamesStatus = games;
    form.SetNowGamesStatus(games, {}, {}, true);
}

// The tag is used directly as the model column. That matches the displayed order only while column
// order is the default, which createdAsDesigned checks with ColumnTagAt(tag) == tag.
QString Cell(TForm_GamesLog& form, int row, int tag) {
    QAbstractItemModel* model = form.Grid_GamesLog->model();
    return model->data(model->index(row, tag)).toString();
}

// findChild searches the popup's children by object name and gives nullptr when no submenu has
// that name.
QMenu* SubMenu(TForm_GamesLog& form, const char* name) { return form.PopupMenu1->findChild<QMenu*>(name); }
// Matches the whole action text exactly and returns the first match, or nullptr when no action has
// that text.
QAction* MenuItem(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}
// A column's default width: the designed one, widened where the caption would be cut.
int DefaultWidth(TForm_GamesLog& form, int tag, int designed) {
    // The static_cast relies on the grid's horizontal header being a TLogGridHeaderView. For
    // example, a designed 100 with a caption needing 120 gives 120, and a caption needing 40 keeps
    // 100.
    return std::max(designed,
                    static_cast<TLogGridHeaderView*>(form.Grid_GamesLog->horizontalHeader())->CaptionWidth(tag));
}
} // namespace

class TestGamesLogWindow : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function. The log, the memos and NowGamesStatus are
    // globals shared by all tests, so each test starts from an empty log, no memos and a zero
    // status.
    void init() {
        FillLog(0);
        GamesMemo.clear();
        NowGamesStatus = {};
    }

    // Construction alone must give 64 columns with tags 61 to 63 hidden, the default column order,
    // no rows and a running refresh timer.
    void createdAsDesigned() {
        TForm_GamesLog form;
        QCOMPARE(form.windowTitle(), QStringLiteral("ゲーム履歴"));
        QCOMPARE(form.Grid_GamesLog->model()->columnCount(), 64);
        QCOMPARE(form.Grid_GamesLog->model()->rowCount(), 0);
        // Rows and labels catch up with the handed-over count only on this 1500 ms tick.
        QCOMPARE(form.Timer1.interval(), 1500);
        QVERIFY(form.Timer1.isActive());
        for (int tag = 0; tag < 64; ++tag) {
            // Tags 0 to 60 start visible and tags 61 to 63 start hidden.
            QCOMPARE(form.ColumnVisible(tag), tag < 61);
            QCOMPARE(form.ColumnTagAt(tag), tag);
        }
        QCOMPARE(form.ColumnWidth(5), DefaultWidth(form, 5, 100));
        QCOMPARE(form.ColumnWidth(36), DefaultWidth(form, 36, 100)); // wider at creation than after a reset
        QCOMPARE(form.ColumnWidth(51), DefaultWidth(form, 51, 60));
        QCOMPARE(form.ColumnWidth(59), DefaultWidth(form, 59, 45));
        QCOMPARE(form.Label_GamesMemo_IndexNo_Value->text(), QStringLiteral("0"));
        QCOMPARE(form.QuickItemButtons[10]->text(), QStringLiteral("ユーザー定義3"));
        // Both settings actions wait for the settings window.
        QVERIFY(!form.Action_ShowSetting->isEnabled());
        QVERIFY(!form.Action_LoadSetting->isEnabled());
        QCOMPARE(form.Action_LoadSetting->text(), QStringLiteral("ゲーム履歴表示設定の読み込み"));
        // Default background colour opacity is 75. Bonus add-text starts enabled, with its second
        // now-games item off.
        QCOMPARE(form.BonusTypeColor_BGColorOpacity(), 75);
        QVERIFY(form.BonusAddText.BonusAddText_Enabled &&
                !form.BonusAddText.BonusAddText_BonusStart_AddItem_NowGames2nd_Enabled);
        QCOMPARE(form.Grid_GamesLog->model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("ボーナス状態１(ボ－ナス名称)"));
    }

    // The rows follow the count handed over, at the next tick; row r shows game count - 1 - r.
    void rowsFollowTheCountAtTheTick_data() {
        // The expected rows are max(count - 1, 0). A count of 1 has a game in progress but none
        // completed, 1001 gives 1000 rows, and a negative count gives none.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("no game") << 0 << 0;
        QTest::newRow("first game in progress") << 1 << 0;
        QTest::newRow("one completed") << 2 << 1;
        QTest::newRow("a thousand") << 1001 << 1000;
        QTest::newRow("a damaged count") << -7 << 0;
    }
    void rowsFollowTheCountAtTheTick() {
        QFETCH(int, count);
        QFETCH(int, rows);
        // FillLog cannot take a negative count, so the data is clamped at 0 while SetCount still
        // gets the raw -7.
        FillLog(std::max(count, 0));
        TForm_GamesLog form;
        SetCount(form, count);
        // Handing over the status alone adds no rows; only the tick rebuilds them.
        QCOMPARE(form.Grid_GamesLog->model()->rowCount(), 0);
        form.Timer1Timer();
        QCOMPARE(form.Grid_GamesLog->model()->rowCount(), rows);
        if (rows > 0) {
            // Row 0 is the newest completed game, count - 1. For count 2, row 0 shows game 1 with
            // total 10, and the last row is always game 1.
            QCOMPARE(Cell(form, 0, 0), QString::number(count - 1));
            QCOMPARE(Cell(form, 0, 1), QString::number(10 * (count - 1)));
            QCOMPARE(Cell(form, rows - 1, 0), QStringLiteral("1"));
        }
        // The start-games label shows the count as handed over, -7 included.
        QCOMPARE(form.Label_AllStartGames_Value->text(), QString::number(count));
        // The first fill selects nothing.
        QCOMPARE(form.SelectedGridRow(), -1);
    }

    // A count of 1000001 must give 1000000 rows. Row 0 reads slot 1000000 and the last row shows
    // game 1.
    void aMillionGamesAreOnlyARowCount() {
        FillLog(0);
        // Only this slot carries a distinct total, so the 42 in row 0 proves which slot the first
        // row reads.
        GamesLogData[1000000].GamesCount.Total_TotalGames = 42;
        TForm_GamesLog form;
        SetCount(form, 1000001);
        form.Timer1Timer();
        QCOMPARE(form.Grid_GamesLog->model()->rowCount(), 1000000);
        QCOMPARE(Cell(form, 0, 0), QStringLiteral("1000000"));
        QCOMPARE(Cell(form, 0, 1), QStringLiteral("42"));
        QCOMPARE(Cell(form, 999999, 0), QStringLiteral("1"));
        // init's FillLog(0) clears only slot 0, so this far slot is cleared here.
        GamesLogData[1000000] = {};
    }

    // Between two ticks many updates cost one rebuild; the selection keeps its row number.
    void theSelectionKeepsItsRowNumber() {
        // Count 10 gives 9 rows, and row r shows game 10 - 1 - r, so row 2 is game 7.
        FillLog(10);
        TForm_GamesLog form;
        SetCount(form, 10);
        form.Timer1Timer();
        form.SelectGridRow(2);
        QCOMPARE(Cell(form, 2, 0), QStringLiteral("7"));
        FillLog(11);
        SetCount(form, 11);
        form.Timer1Timer();
        QCOMPARE(form.SelectedGridRow(), 2);
        // After count 11, row 2 shows game 8. The selection keeps its row index rather than
        // following game 7 to row 3.
        QCOMPARE(Cell(form, 2, 0), QStringLiteral("8"));
        // The data reset empties the grid at once.
        form.DataReset_DataRowHide();
        QCOMPARE(form.Grid_GamesLog->model()->rowCount(), 0);
        // After the count drops to 0 and a tick runs, the selection is cleared and the memo editor
        // index returns to 0.
        SetCount(form, 0);
        form.Timer1Timer();
        QCOMPARE(form.SelectedGridRow(), -1);
        QCOMPARE(form.Label_GamesMemo_IndexNo_Value->text(), QStringLiteral("0"));
    }

    // The panel's values come from SetNowGamesStatus and are shown on the next tick. The bonus
    // label takes its text from the model's counter captions.
    void statusPanel() {
        TXMLMachineConfigSetting model;
        // Markup in the caption checks that the bonus label shows it as plain text.
        model.BonusCounter.CounterSetting[0].CounterCaption = QStringLiteral("<b>ＢＩＧ</b>");
        TForm_GamesLog form;
        // The model handed over here supplies the counter caption that SetNowBonusStatus shows for
        // SignalBit::BIG.
        form.SetEngineView({&model, {}});
        TGamesValue games{};
        games.Total_AllStartGames = 12;
        games.Total_TotalGames = 15;
        games.NowGames_Games1st = 7;
        games.NowGames_Games2nd = 3;
        TCoinsValue_New_d1 coins{};
        coins.TotalCoinIn = 36;
        coins.TotalCoinOut = 30;
        coins.InGame_InsertCoins = 3;
        coins.InGame_PayoutCoinsFixed = 8;
        GamesMemo.set(12, QStringLiteral("<i>リーチ目</i>"));
        form.SetNowGamesStatus(games, coins, {}, false);
        form.Timer1Timer();
        QCOMPARE(form.Label_AllStartGames_Value->text(), QStringLiteral("12"));
        QCOMPARE(form.Label_TotalGames_Value->text(), QStringLiteral("15"));
        QCOMPARE(form.Label_NowGames1st_Value->text(), QStringLiteral("7"));
        QCOMPARE(form.Label_NowGames2nd_Value->text(), QStringLiteral("3"));
        // The total is TotalCoinOut - TotalCoinIn: 30 - 36 = -6.
        QCOMPARE(form.Label_TotalCoins_Value->text(), QStringLiteral("-6"));
        QCOMPARE(form.Label_InGameInsertCoins_Caption_Value->text(), QStringLiteral("3"));
        QCOMPARE(form.Label_InGamePayoutCoinsFixed_Value->text(), QStringLiteral("8"));
        // Texts from memos and model files are shown as they are, never as markup.
        QCOMPARE(form.Label_NowGame_GamesMemo_Text->text(), QStringLiteral("<i>リーチ目</i>"));
        QCOMPARE(form.Label_NowGame_GamesMemo_Text->textFormat(), Qt::PlainText);
        // A new game in progress moves the memo editor to it.
        QCOMPARE(form.Label_GamesMemo_IndexNo_Value->text(), QStringLiteral("12"));
        QCOMPARE(form.Edit_GamesMemo_Memo_Text->text(), QStringLiteral("<i>リーチ目</i>"));
        // The BIG bit picks CounterSetting[0]'s caption, shown with its markup as literal text.
        form.SetNowBonusStatus(SignalBit::BIG);
        QCOMPARE(form.Label_BonusStatus_Value->text(), QStringLiteral("<b>ＢＩＧ</b>"));
        QCOMPARE(form.Label_BonusStatus_Value->textFormat(), Qt::PlainText);
        // With no bonus bit set, the label shows the dash placeholder.
        form.SetNowBonusStatus(0);
        QCOMPARE(form.Label_BonusStatus_Value->text(), QStringLiteral("---------"));
    }

    // Tag 0 must stay at position 0 whatever the header does. Moving it away is undone, and a
    // section moved to position 0 ends up at position 1.
    void theIndexColumnStaysFirst() {
        TForm_GamesLog form;
        // Sections become movable only after SetColumnMoveEnabled(true).
        form.SetColumnMoveEnabled(true);
        QHeaderView* header = form.Grid_GamesLog->horizontalHeader();
        QVERIFY(header->sectionsMovable());
        // As a user drag would: the header moves the section.
        header->moveSection(0, 5);
        QCOMPARE(form.ColumnTagAt(0), 0);
        // Moving tag 3 to position 0 lands it at position 1, behind tag 0.
        header->moveSection(3, 0);
        QCOMPARE(form.ColumnTagAt(0), 0);
        QCOMPARE(form.ColumnTagAt(1), 3);
        // These two moves shuffle the order further before the reset restores it.
        header->moveSection(10, 40);
        header->moveSection(63, 1);
        // After ColumnOrderReset, every position p holds tag p again.
        form.ColumnOrderReset();
        for (int p = 0; p < 64; ++p)
            QCOMPARE(form.ColumnTagAt(p), p);
    }

    // The designed widths assume another platform's font: no caption of the program's own is cut,
    // at creation and after the width reset; a caption that fits keeps the designed width.
    void everyCaptionShowsWhole() {
        // Each check compares against the header's own font, the one the captions are drawn with.
        TForm_GamesLog form;
        auto* header = static_cast<TLogGridHeaderView*>(form.Grid_GamesLog->horizontalHeader());
        const QFontMetrics metrics(header->font());
        auto check = [&](bool afterReset) {
            for (int tag = 0; tag < 64; ++tag) {
                const TGamesLogColumn& column = GamesLogColumn(tag);
                // A column has separate designed widths for creation and for reset. A negative
                // width means that column has none of that kind and is skipped.
                const int designed = afterReset ? column.resetWidth : column.initialWidth;
                if (designed < 0)
                    continue;
                const QString caption = QString::fromUtf8(column.header);
                // Each width must leave 2 pixels beyond the caption's advance. The caption is
                // printed when this fails.
                QVERIFY2(form.ColumnWidth(tag) >= metrics.horizontalAdvance(caption) + 2, qPrintable(caption));
                QVERIFY(form.ColumnWidth(tag) >= designed);
                // A caption with at least 20 pixels to spare must leave the designed width
                // untouched, so nothing is widened without need.
                if (metrics.horizontalAdvance(caption) + 20 < designed)
                    QCOMPARE(form.ColumnWidth(tag), designed);
            }
        };
        check(false);
        QVERIFY(form.ColumnWidth(GamesLogTag::DataIndex) > 60); // "累計スタート数"
        // Every width is shrunk to 20 first, so the reset has to widen the columns again rather
        // than keep them.
        for (int tag = 0; tag < 64; ++tag)
            form.SetColumnWidth(tag, 20);
        form.ColumnWidthReset();
        check(true);
    }

    // All 64 widths are set to 33 before the reset, so any column the reset skips still reads 33.
    void widthReset() {
        TForm_GamesLog form;
        for (int tag = 0; tag < 64; ++tag)
            form.SetColumnWidth(tag, 33);
        form.ColumnWidthReset();
        QCOMPARE(form.ColumnWidth(0), DefaultWidth(form, 0, 60));
        QCOMPARE(form.ColumnWidth(5), DefaultWidth(form, 5, 100));
        QCOMPARE(form.ColumnWidth(6), DefaultWidth(form, 6, 40));
        // Column 36 resets from a designed 60, against 100 at creation.
        QCOMPARE(form.ColumnWidth(36), DefaultWidth(form, 36, 60));
        QCOMPARE(form.ColumnWidth(59), DefaultWidth(form, 59, 45));
        QCOMPARE(form.ColumnWidth(60), DefaultWidth(form, 60, 65));
        QCOMPARE(form.ColumnWidth(61), DefaultWidth(form, 61, 100)); // hidden, still reset
        // Tag 63 is outside what ColumnWidthReset restores, so it keeps the 33 set above.
        QCOMPARE(form.ColumnWidth(63), 33);                          // the reset never touches it
        // A hidden column keeps its width for when it is shown again.
        form.SetColumnVisible(5, false);
        QCOMPARE(form.ColumnWidth(5), DefaultWidth(form, 5, 100));
        form.SetColumnVisible(5, true);
        QCOMPARE(form.Grid_GamesLog->horizontalHeader()->sectionSize(5), DefaultWidth(form, 5, 100));
    }

    void popupMenuShowsAndHidesColumns() {
        TForm_GamesLog form;
        // Counts ColumnVisibilityChanged calls, one for each column whose visibility changes.
        int followed = 0;
        TGamesLogSettingWindowLinks links;
        links.ColumnVisibilityChanged = [&] { ++followed; };
        form.SetSettingWindowLinks(links);
        QMenu* coins6 = SubMenu(form, "MenuItem_Top_42_Coins6_Fixed_Result");
        QVERIFY(coins6);
        QCOMPARE(coins6->title(), QStringLiteral("コイン情報６(ゲーム毎補正)"));
        // Emitting aboutToShow runs the form's check-mark refresh without opening the menu.
        emit form.PopupMenu1->aboutToShow();
        QVERIFY(MenuItem(coins6, QStringLiteral("最高差枚数"))->isChecked());
        // "全て非表示" hides tags 53 to 56, giving four callbacks, one per column. Tag 52 is left alone
        // because it belongs to the coins5 submenu.
        MenuItem(coins6, QStringLiteral("全て非表示"))->trigger();
        for (int tag = 53; tag <= 56; ++tag)
            QVERIFY(!form.ColumnVisible(tag));
        QVERIFY(form.ColumnVisible(52));
        for (QAction* a : coins6->actions())
            QVERIFY(!a->isChecked());
        QCOMPARE(followed, 4);
        // Every column item toggles its own column, "継続獲得枚数(未確定)" included.
        QMenu* coins5 = SubMenu(form, "MenuItem_Top_41_Coins5_Fixed2_InBonus_GetCoins");
        MenuItem(coins5, QStringLiteral("継続獲得枚数(未確定)"))->trigger();
        // This item toggles tag 52, which stays outside the coins6 submenu's hide-all.
        QVERIFY(!form.ColumnVisible(52));
        // The marks follow the columns when the menu opens.
        form.SetColumnVisible(52, true);
        emit form.PopupMenu1->aboutToShow();
        QVERIFY(MenuItem(coins5, QStringLiteral("継続獲得枚数(未確定)"))->isChecked());
        // Pay-out before pay-in in the fourth coin menu.
        QMenu* coins4 = SubMenu(form, "MenuItem_Top_40_Coins4_Fixed1");
        // In this submenu "累計払出枚数" maps to tag 37, so tag 36 stays visible.
        MenuItem(coins4, QStringLiteral("累計払出枚数"))->trigger();
        QVERIFY(!form.ColumnVisible(37));
        QVERIFY(form.ColumnVisible(36));
    }

    void deselectWhenDeactivated() {
        FillLog(5);
        TForm_GamesLog form;
        SetCount(form, 5);
        form.Timer1Timer();
        form.SelectGridRow(1);
        QCOMPARE(form.SelectedGridRow(), 1);
        // The window is not the active one here: turning the option on clears at once.
        QVERIFY(!form.isActiveWindow());
        // Turning the option on while the window is inactive clears the selection at once.
        form.SetWindowDeactivedClearSelect(true);
        QCOMPARE(form.SelectedGridRow(), -1);
        form.SelectGridRow(2);
        // An ActivationChange event sent while the window is not active counts as losing
        // activation.
        QEvent deactivated(QEvent::ActivationChange);
        QCoreApplication::sendEvent(&form, &deactivated);
        QCOMPARE(form.SelectedGridRow(), -1);
        form.SetWindowDeactivedClearSelect(false);
        form.SelectGridRow(2);
        QCoreApplication::sendEvent(&form, &deactivated);
        // With the option off, the same event keeps the selected row.
        QCOMPARE(form.SelectedGridRow(), 2);
    }

    void memoEditor() {
        FillLog(10);
        TForm_GamesLog form;
        SetCount(form, 10);
        form.Timer1Timer();
        // Row 4 is game 5; its memo comes trimmed into the editor.
        GamesMemo.set(5, QStringLiteral("  old  "));
        // With count 10, row 4 is game 10 - 1 - 4 = 5. Selecting it loads that game's memo into
        // the editor, trimmed at both ends.
        form.Grid_GamesLogSelectCell(4);
        QCOMPARE(form.Label_GamesMemo_IndexNo_Value->text(), QStringLiteral("5"));
        QCOMPARE(form.Edit_GamesMemo_Memo_Text->text(), QStringLiteral("old"));
        form.Edit_GamesMemo_Memo_Text->setText(QStringLiteral("  ベル  "));
        // Storing trims the editor text, writes it to GamesMemo and sets GridRenewFlag. The memo
        // column, tag 57, shows it only after the next tick.
        form.Button_GamesMemo_StoreMemoClick();
        QCOMPARE(GamesMemo[5], QStringLiteral("ベル"));
        QVERIFY(form.GridRenewFlag);
        form.Timer1Timer();
        QCOMPARE(Cell(form, 4, 57), QStringLiteral("ベル"));
        // Quick buttons append their text, a user text with "&" as typed.
        form.UserDefinedText_Text02 = QStringLiteral("A&B");
        // For the button caption SetUserDefinedText doubles "&" so it is not taken as a mnemonic.
        // A click still appends the text as typed.
        form.SetUserDefinedText();
        QCOMPARE(form.QuickItemButtons[9]->text(), QStringLiteral("A&&B"));
        form.Edit_GamesMemo_Memo_Text->clear();
        // Button 5 appends "チェリー" and button 9 appends the user text, so the editor reads
        // "チェリーA&B".
        form.QuickItemButtons[5]->click();
        form.QuickItemButtons[9]->click();
        QCOMPARE(form.Edit_GamesMemo_Memo_Text->text(), QStringLiteral("チェリーA&B"));
        // Storing for the game in progress shows the memo in the status panel at once.
        form.Button_GetNowTotalGamesClick();
        QCOMPARE(form.Label_GamesMemo_IndexNo_Value->text(), QStringLiteral("10"));
        form.Edit_GamesMemo_Memo_Text->setText(QStringLiteral(" 今 "));
        form.Button_GamesMemo_StoreMemoClick();
        // Storing for the game in progress updates the status panel memo at once, without waiting
        // for a tick.
        QCOMPARE(form.Label_NowGame_GamesMemo_Text->text(), QStringLiteral("今"));
        QCOMPARE(GamesMemo[10], QStringLiteral("今"));
        // Nothing is stored beyond the live count, or for game 0.
        form.Label_GamesMemo_IndexNo_Value->setText(QStringLiteral("11"));
        form.Button_GamesMemo_StoreMemoClick();
        form.Label_GamesMemo_IndexNo_Value->setText(QStringLiteral("0"));
        form.Button_GamesMemo_StoreMemoClick();
        QCOMPARE(GamesMemo.usedIndexes(), (QList<int>{5, 10}));
        // The editor holds at most 256 characters.
        QCOMPARE(form.Edit_GamesMemo_Memo_Text->maxLength(), 256);
    }

    void nowStartBeforeTheFirstRefreshReadsNothingOutside() {
        TForm_GamesLog form;
        // Before the first refresh the label still shows its placeholder.
        QCOMPARE(form.Label_AllStartGames_Value->text(), QStringLiteral("8888888"));
        form.Edit_GamesMemo_Memo_Text->setText(QStringLiteral("x"));
        // With no status handed over, the button clears the editor instead of taking a game number
        // from the placeholder. The store that follows writes nothing.
        form.Button_GetNowTotalGamesClick();
        QCOMPARE(form.Edit_GamesMemo_Memo_Text->text(), QString());
        form.Button_GamesMemo_StoreMemoClick();
        QVERIFY(GamesMemo.usedIndexes().isEmpty());
    }

    void bonusTextFromTheEngine() {
        TForm_GamesLog form;
        // Both flags are cleared first, so the check below proves that adding bonus text sets
        // them.
        form.GridRenewFlag = form.NowStatusRenewFlag = false;
        GamesMemo.set(7, QStringLiteral("a"));
        // The text is appended after a space: "a" becomes "a BIG".
        form.GamesLogMemo_AddBonusText(7, QStringLiteral("BIG"));
        QCOMPARE(GamesMemo[7], QStringLiteral("a BIG"));
        QVERIFY(form.GridRenewFlag && form.NowStatusRenewFlag);
        form.GamesLogMemo_AddBonusText(8, QStringLiteral("BIG"));
        // A game with no memo still gets the leading space.
        QCOMPARE(GamesMemo[8], QStringLiteral(" BIG"));
    }

    void coloursRepaintAndReadBack() {
        TForm_GamesLog form;
        form.SetBonusTypeColor(sgtbtDetail_ChanceZone, {0x11111111, 0x22222222});
        QCOMPARE(form.GetBonusTypeColor(sgtbtDetail_ChanceZone).BGColor, TAlphaColor(0x22222222));
        // A bonus type that was never set reads back this default background.
        QCOMPARE(form.GetBonusTypeColor(sgtbtDetail_BonusTrigger).BGColor, TAlphaColor(0xFFFFFFFF));
        form.SetBonusTypeColor_BGColorMode(sgbtbgcmBonusCounter);
        QCOMPARE(form.BonusTypeColor_BGColorMode(), sgbtbgcmBonusCounter);
        form.SetHeaderColor(TGamesLogHeaderGroup::Other, 0x80FF00FF);
        QCOMPARE(form.HeaderColor(TGamesLogHeaderGroup::Other), TAlphaColor(0x80FF00FF));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(17);
        font.setBold(true);
        QFont reported;
        TGamesLogSettingWindowLinks links;
        links.GridFontChanged = [&](const QFont& f) { reported = f; };
        form.SetSettingWindowLinks(links);
        // SetGridFont applies the font to the grid and its header and reports it through the
        // GridFontChanged link set just above.
        form.SetGridFont(font);
        QCOMPARE(form.GetGridFont().pixelSize(), 17);
        QVERIFY(form.GetGridFont().bold());
        QCOMPARE(reported.pixelSize(), 17);
        QCOMPARE(form.Grid_GamesLog->horizontalHeader()->font().pixelSize(), 17);
    }
};

QTEST_MAIN(TestGamesLogWindow)
#include "test_games_log_window.moc"
