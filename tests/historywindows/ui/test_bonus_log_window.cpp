// The bonus log window over a generated play with overlapping bonuses, and its settings window:
// rows that follow the refined list at the tick, filters, the popup menu, the double click into the
// games log, every page of the settings window and its document as files.
#include "core/AppPaths.h"
#include "core/CaptureRecords.h"
#include "core/CaptureState.h"
#include "core/TSettingsDocument.h"
#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TDialog_FontSelectBase.h"
#include "core/ui/TDialog_MyDialog.h"
#include "core/ui/TFileDialogs.h"
#include "historywindows/BonusLogSettingTables.h"
#include "historywindows/TBonusLogCellColors.h"
#include "historywindows/ui/TForm_BonusLog.h"
#include "historywindows/ui/TForm_BonusLogSetting.h"
#include "historywindows/ui/TForm_GamesLog.h"
#include "historywindows/ui/TLogGridHeaderView.h"
#include "tests/playdata/OverlappingBonusPlay.h"
#include "tests/support/TTempAppPath.h"
#include "windowsettings/FormSetting_BonusLog.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {
// Reads the display text at a model column addressed by tag. Moving header sections changes only
// the visual order in Qt, so tags stay valid after a move.
QString Cell(TForm_BonusLog& form, int row, int tag) {
    QAbstractItemModel* model = form.Grid_RefineBonusLog->model();
    return model->data(model->index(row, tag)).toString();
}
// Reads the background of column 1 only.
QColor Background(TForm_BonusLog& form, int row) {
    QAbstractItemModel* model = form.Grid_RefineBonusLog->model();
    return model->data(model->index(row, 1), Qt::BackgroundRole).value<QColor>();
}
int Rows(TForm_BonusLog& form) { return form.Grid_RefineBonusLog->model()->rowCount(); }

// The rows of the overlapping play, newest first (see OverlappingBonusPlay.h).
const QStringList kPlayRows = {"BIG開始", "REG", "REG", "BIG終了", "ART", "BIG開始"};
QStringList SignalColumn(TForm_BonusLog& form) {
    QStringList out;
    for (int r = 0; r < Rows(form); ++r)
        out << Cell(form, r, BonusLogTag::SignalType);
    return out;
}

// A column's default width: the designed one, widened where the caption would be cut.
int DefaultWidth(TForm_BonusLog& form, int tag) {
    return static_cast<TLogGridHeaderView*>(form.Grid_RefineBonusLog->horizontalHeader())
        ->FittingWidth(tag, BonusLogColumn(tag).width);
}

// Gives an empty array when the file cannot be opened, so comparing against a missing file fails
// unless the other side is empty too.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestBonusLogWindow : public QObject {
    Q_OBJECT
private slots:
    // Clears queued answers and recorded requests of both dialog hooks, so nothing left by one
    // test reaches the next.
    void init() {
        TFileDialogs::answerHook().reset();
        TDialog_MyDialog::answerHook().reset();
    }
    void cleanup() { init(); }

    // Mend: the grid shows exactly the list's rows, none before the first rebuild.
    void createdAsDesigned() {
        // Creation alone starts the 750 ms timer. All 36 columns are visible at their own
        // positions and default widths, and the grid stays empty until a rebuild.
        TForm_BonusLog form;
        QCOMPARE(form.windowTitle(), QStringLiteral("ボーナス履歴"));
        QCOMPARE(form.Grid_RefineBonusLog->model()->columnCount(), 36);
        QCOMPARE(Rows(form), 0);
        QCOMPARE(form.RefineBonusLogDataCount(), 0);
        QCOMPARE(form.Timer1.interval(), 750);
        QVERIFY(form.Timer1.isActive());
        for (int tag = 0; tag < 36; ++tag) {
            QVERIFY(form.ColumnVisible(tag));
            QCOMPARE(form.ColumnTagAt(tag), tag);
            QCOMPARE(form.ColumnWidth(tag), DefaultWidth(form, tag));
        }
        QCOMPARE(form.Grid_RefineBonusLog->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("累計スタート数(開始～終了)"));
        QVERIFY(form.BonusConnectedLine());
        QCOMPARE(form.BonusTypeColor_BGColorOpacity(), 75);
        QCOMPARE(form.CaptionWords().judgment, QStringLiteral("条件判断"));
        // Without its settings window the menu does nothing.
        QVERIFY(!form.Action_ShowSetting->isEnabled());
        QCOMPARE(form.Action_LoadSetting->text(), QStringLiteral("ボーナス履歴表示設定の読み込み"));
    }

    // The list is rebuilt only at the tick after a request, and the grid follows it exactly.
    // The designed widths assume another platform's font: no caption of the program's own is cut,
    // at creation and after the width reset ("累計スタート数(開始～終了)" and its neighbours no
    // longer all read "累計スタート"); a caption that fits keeps the designed width.
    void everyCaptionShowsWhole() {
        TForm_BonusLog form;
        const QFontMetrics metrics(form.Grid_RefineBonusLog->horizontalHeader()->font());
        // Each column must leave at least 2 pixels beyond its caption and never fall below the
        // designed width. When the caption plus 20 pixels fits inside the designed width, the
        // width stays exactly as designed.
        auto check = [&] {
            for (int tag = 0; tag < 36; ++tag) {
                const QString caption = form.Grid_RefineBonusLog->model()->headerData(tag, Qt::Horizontal).toString();
                QVERIFY2(form.ColumnWidth(tag) >= metrics.horizontalAdvance(caption) + 2, qPrintable(caption));
                QVERIFY(form.ColumnWidth(tag) >= BonusLogColumn(tag).width);
                if (metrics.horizontalAdvance(caption) + 20 < BonusLogColumn(tag).width)
                    QCOMPARE(form.ColumnWidth(tag), BonusLogColumn(tag).width);
            }
        };
        check();
        QVERIFY(form.ColumnWidth(BonusLogTag::AllStartGames) > 80);
        // Narrows every column to 20 so that the reset, not the creation widths, has to meet the
        // check.
        for (int tag = 0; tag < 36; ++tag)
            form.SetColumnWidth(tag, 20);
        form.ColumnWidthReset();
        check();
    }

    void rowsFollowTheListAtTheTick() {
        TEngineHarness h;
        QVERIFY(PlayOverlappingBonuses(h));
        TForm_BonusLog form;
        // Gives the form the engine's machine config; the second member is left default.
        form.SetEngineView({&h.engine->DataCaptureMachineConfig, {}});
        // A tick without a request does not rebuild, even with a play already recorded.
        form.Timer1Timer();
        QCOMPARE(Rows(form), 0);
        form.SetGridRenewFlag();
        QCOMPARE(Rows(form), 0);
        form.Timer1Timer();
        QCOMPARE(Rows(form), 6);
        QCOMPARE(form.RefineBonusLogDataCount(), 6);
        QCOMPARE(SignalColumn(form), kPlayRows);
        // The rebuild clears the request, so later ticks leave the rows alone until someone asks
        // again.
        QVERIFY(!form.GridRenewFlag());
        // The data reset empties the grid at once; the list is rebuilt when asked.
        form.SelectGridRow(2);
        form.DataReset_DataRowHide();
        QCOMPARE(Rows(form), 0);
        form.SetGridRenewFlag();
        form.Timer1Timer();
        QCOMPARE(Rows(form), 6);
        QCOMPARE(form.SelectedGridRow(), -1);
        // Showing the window asks for a rebuild.
        form.show();
        QVERIFY(form.GridRenewFlag());
        // Rows in their signal colours; both rows of the split BIG darkened.
        QCOMPARE(Background(form, 0), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(Background(form, 1), QColor(0x90, 0xEE, 0x90));
        QCOMPARE(Background(form, 2), QColor(0x70, 0x80, 0x90)); // not reached
        // Darkening by 0x40 takes the red channel of both split BIG rows from 0xFF to 0xBF. Row 0
        // is a BIG start that is not split, so it keeps full red.
        form.SetBonusTypeColor_BonusDivideBGColorDownValue(0x40);
        QCOMPARE(Background(form, 3), QColor(0xBF, 0x00, 0x00));
        QCOMPARE(Background(form, 5), QColor(0xBF, 0x00, 0x00));
        QCOMPARE(Background(form, 0), QColor(0xFF, 0x00, 0x00));
    }

    // Filters act at the next rebuild, each record by its own status.
    void filters_data() {
        // Counter numbers start at 1.
        QTest::addColumn<int>("counterOff"); // 0: none
        QTest::addColumn<bool>("notReached");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("everything") << 0 << true << kPlayRows;
        // Removing counter 2 drops one REG, and removing the not-reached rows leaves the same
        // five. bonusItemPage shows these are different REGs, because doing both leaves four rows.
        QTest::newRow("without counter 2") << 2 << true << QStringList{"BIG開始", "REG", "BIG終了", "ART", "BIG開始"};
        QTest::newRow("without not reached")
            << 0 << false << QStringList{"BIG開始", "REG", "BIG終了", "ART", "BIG開始"};
        // All three BIG rows belong to counter 1, so hiding it leaves only the REG and ART rows.
        QTest::newRow("without counter 1") << 1 << true << QStringList{"REG", "REG", "ART"};
        QTest::newRow("without counter 3") << 3 << true << QStringList{"BIG開始", "REG", "REG", "BIG終了", "BIG開始"};
    }
    void filters() {
        QFETCH(int, counterOff);
        QFETCH(bool, notReached);
        QFETCH(QStringList, rows);
        TEngineHarness h;
        QVERIFY(PlayOverlappingBonuses(h));
        TForm_BonusLog form;
        // The first rebuild runs before any filter change, so the grid starts from the full list.
        form.SetGridRenewFlag();
        form.Timer1Timer();
        if (counterOff)
            form.SetShowBonusCounter(counterOff, false);
        form.SetShowBonusNotReached(notReached);
        // Setting a filter alone changes nothing until the next requested rebuild.
        form.Timer1Timer();
        QCOMPARE(SignalColumn(form), kPlayRows);
        form.SetGridRenewFlag();
        form.Timer1Timer();
        QCOMPARE(SignalColumn(form), rows);
    }

    // A double click on a bonus selects its game in the games log window.
    void doubleClickSelectsTheGameInTheGamesLog() {
        TEngineHarness h;
        QVERIFY(PlayOverlappingBonuses(h));
        TForm_GamesLog games;
        // Loads the games log from the global engine state the play leaves behind, so it lists the
        // games before the form is asked to select one.
        games.SetNowGamesStatus(NowGamesStatus, NowCoinsStatus, NowBonusStatus, true);
        games.Timer1Timer();
        QCOMPARE(games.Grid_GamesLog->model()->rowCount(), GamesLogDataCount - 1);
        TForm_BonusLog form;
        QList<int> shown;
        // Records each game the form reports and passes it on, standing in for the wiring that
        // links the two windows.
        form.ShowGameInGamesLog = [&](int g) {
            shown << g;
            games.SelectGame(g);
        };
        form.SetGridRenewFlag();
        form.Timer1Timer();
        // Sized and shown so the three rows have real on-screen rectangles for mouse events.
        form.resize(640, 300);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int row : {1, 3, 5}) {
            QTableView* grid = form.Grid_RefineBonusLog;
            const QRect cell = grid->visualRect(grid->model()->index(row, 1));
            // A real double click is a click followed by the double-click event; the view only reports
            // a double click on the item its press landed on.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            // Each click pair must report exactly one game; takeFirst empties the list for the
            // next row.
            QCOMPARE(shown.size(), 1);
            const int g = shown.takeFirst();
            // The whole REG row stands for its start game; the split rows for their own records.
            const TBonusLogData& R = form.RefineBonusLog()[row];
            // Row 1 is a whole REG, so it reports the game of the record its BonusStartIndex
            // points to. Rows 3 and 5 are the split BIG and report their own records.
            const int expected = row == 1 ? BonusLogData[R.BonusStartIndex].GamesLog.GamesCount.Total_AllStartGames
                                          : R.GamesLog.GamesCount.Total_AllStartGames;
            QCOMPARE(g, expected);
            QCOMPARE(Cell(form, row, BonusLogTag::AllStartGames), QString::number(g));
            const int selected = games.SelectedGridRow();
            // The games log lists its last game at the top: game g sits at row rowCount − g, so
            // with 100 rows game 30 is row 70.
            QCOMPARE(selected, games.Grid_GamesLog->model()->rowCount() - g);
            QCOMPARE(games.Grid_GamesLog->model()->index(selected, 0).data().toString(), QString::number(g));
            QCOMPARE(games.Label_GamesMemo_IndexNo_Value->text(), QString::number(g));
        }
        // A game the games log does not list yet leaves it without a selection.
        games.SelectGame(GamesLogDataCount + 5);
        QCOMPARE(games.SelectedGridRow(), -1);
    }

    void popupMenuShowsAndHidesColumns() {
        TForm_BonusLog form;
        int followed = 0;
        // Counts only changes made through the menu. The two triggers of payoutOpt plus the two
        // column items make the 4 checked below.
        connect(&form, &TForm_BonusLog::columnVisibilityChangedByMenu, this, [&] { ++followed; });
        QMenu* fixed = form.PopupMenu_RefineBonusLog->findChild<QMenu*>(QStringLiteral("MenuItem_Top_40_Coins_Fixed"));
        QVERIFY(fixed);
        QCOMPARE(fixed->title(), QStringLiteral("コイン情報２(ゲーム毎補正)"));
        QCOMPARE(fixed->actions().size(), 11);
        QAction* payoutOpt =
            fixed->findChild<QAction*>(QStringLiteral("MenuItem41_Coins_Fixed_05_InBonus_PayoutOnly_OPT"));
        QVERIFY(payoutOpt);
        QCOMPARE(payoutOpt->text(), QStringLiteral("払出枚数(OPT)"));
        // Opening the menu sets every mark from the current column state, so the item for visible
        // column 33 is checked before it is triggered.
        emit form.PopupMenu_RefineBonusLog->aboutToShow();
        QVERIFY(payoutOpt->isChecked());
        // The item toggles its own column only; neighbouring column 32 stays visible.
        payoutOpt->trigger();
        QVERIFY(!form.ColumnVisible(33));
        QVERIFY(form.ColumnVisible(32));
        payoutOpt->trigger();
        QVERIFY(form.ColumnVisible(33));
        for (int tag : {3, 8}) {
            QAction* item = form.ColumnMenuItem(tag);
            item->trigger();
            QVERIFY(!form.ColumnVisible(tag));
        }
        QCOMPARE(followed, 4);
        // A hidden column keeps its width.
        QCOMPARE(form.ColumnWidth(8), DefaultWidth(form, 8));
        form.SetColumnVisible(8, true);
        QCOMPARE(form.Grid_RefineBonusLog->horizontalHeader()->sectionSize(8), DefaultWidth(form, 8));
    }

    void theIndexColumnStaysFirst() {
        TForm_BonusLog form;
        form.SetColumnMoveEnabled(true);
        QHeaderView* header = form.Grid_RefineBonusLog->horizontalHeader();
        // Moving the index column away, or moving another column into first place, leaves tag 0 at
        // position 0. The intruding column 20 lands at position 1 instead.
        header->moveSection(0, 7);
        QCOMPARE(form.ColumnTagAt(0), 0);
        header->moveSection(20, 0);
        QCOMPARE(form.ColumnTagAt(0), 0);
        QCOMPARE(form.ColumnTagAt(1), 20);
        form.ColumnOrderReset();
        for (int p = 0; p < 36; ++p)
            QCOMPARE(form.ColumnTagAt(p), p);
    }

    // ---- The settings window ----------------------------------------------------------------

    void settingsWindowCreatedAsDesigned() {
        TTempAppPath app;
        TForm_BonusLog log;
        // Building the settings window on the log connects the two, enabling the log's menu item
        // that shows it.
        TForm_BonusLogSetting setting(log);
        QCOMPARE(setting.windowTitle(), QStringLiteral("ボーナス履歴 表示項目設定"));
        QCOMPARE(setting.size(), QSize(730, 569));
        QCOMPARE(setting.TabControl_SettingBase->count(), 3);
        QCOMPARE(setting.TabControl_SettingBase->currentWidget(), setting.TabItem01_ViewHeader);
        // A freshly built settings window already reports its settings as changed.
        QVERIFY(setting.GetFormSettingChangeFlag());
        QVERIFY(log.Action_ShowSetting->isEnabled());
        // Switches start at tag 1; the index column has no switch and stays visible, as
        // columnSwitches checks.
        for (int tag = 1; tag < 36; ++tag)
            QVERIFY(setting.ColumnSwitches[tag]->isChecked());
        for (QCheckBox* sw : setting.ShowBonusItemSwitches)
            QVERIFY(sw->isChecked());
        QVERIFY(setting.Switch_BonusFlag_ConectedLine->isChecked());
        QCOMPARE(setting.PopupBox_CellColor_BGColorMode->currentIndex(), 0);
        QCOMPARE(setting.TabControl_CellColor->currentIndex(), 0);
        QCOMPARE(setting.ComboTrackBar_CellColor_BGColorOpacity->value(), 75);
        for (int i = 0; i < kBonusLogColorRowCount; ++i) {
            const TGridCellColor reset = TBonusLogCellColors::ResetBonusTypeColor(BonusLogColorRow(i).key);
            QCOMPARE(setting.CellTextColorButtons[i]->color(), reset.TextColor);
            QCOMPARE(setting.CellBGColorButtons[i]->color(), reset.BGColor);
        }
        QCOMPARE(setting.HeaderColorButtons[0]->color(), 0x500000FFu);
        // Disabled here, where no slump graph colour source has been set; cellPage sets one before
        // clicking.
        QVERIFY(!setting.Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting->isEnabled());
        // The menu of the bonus log shows this window.
        log.Action_ShowSetting->trigger();
        QVERIFY(setting.isVisible());
        // The creation's document is written at the end.
        QVERIFY(!QFile::exists(app.path() + QStringLiteral("AppSetting/FormBonusLog.Setting")));
    }

    void columnSwitches() {
        TTempAppPath app;
        TForm_BonusLog log;
        TForm_BonusLogSetting setting(log);
        // Switches act on the log at once, with no apply step.
        setting.ColumnSwitches[12]->setChecked(false);
        QVERIFY(!log.ColumnVisible(12));
        QVERIFY(log.ColumnVisible(11));
        // Hides tags 1 to 35 but leaves the index column shown.
        setting.Button_ShowHeader_HideShowAllItem->click();
        for (int tag = 1; tag < 36; ++tag)
            QVERIFY(!log.ColumnVisible(tag));
        QVERIFY(log.ColumnVisible(0));
        // Starting with every column hidden, this leaves exactly tags 24 to 34 visible.
        setting.Button_ShowHeader_Coins2_Fixed_AllON->click();
        for (int tag = 1; tag < 36; ++tag)
            QCOMPARE(log.ColumnVisible(tag), tag >= 24 && tag <= 34);
        setting.Button_ShowHeader_ShowAllItem->click();
        for (int tag = 0; tag < 36; ++tag)
            QVERIFY(log.ColumnVisible(tag));
        // The popup menu of the bonus log moves the switches (its marks follow the columns as it opens).
        emit log.PopupMenu_RefineBonusLog->aboutToShow();
        log.ColumnMenuItem(5)->trigger();
        QVERIFY(!setting.ColumnSwitches[5]->isChecked());
        // A key other than the space bar marks the settings changed.
        setting.ResetFormSettingChangeFlag();
        // The key goes straight to the switch; a key other than space does not toggle it but still
        // sets the change flag.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(setting.ColumnSwitches[7], &key);
        QVERIFY(setting.GetFormSettingChangeFlag());
        // Width and order resets, and column moving.
        log.SetColumnWidth(9, 10);
        setting.Button_ShowHeader_ColumnWidthReset->click();
        QCOMPARE(log.ColumnWidth(9), DefaultWidth(log, 9));
        setting.Switch_ShowHeader_ColumnHeaderMoveEnabled->setChecked(true);
        QVERIFY(log.ColumnMoveEnabled());
        log.MoveColumn(9, 2);
        setting.Button_ShowHeader_ColumnOrderReset->click();
        QCOMPARE(log.ColumnTagAt(2), 2);
        // Header colours.
        SetControlValue_Color(setting.HeaderColorButtons[2], 0xFF123456);
        QCOMPARE(log.HeaderColor(TGamesLogHeaderGroup::CoinsRealtime), 0xFF123456u);
        setting.Button_HeaderColor_Reset->click();
        QCOMPARE(log.HeaderColor(TGamesLogHeaderGroup::CoinsRealtime), 0x50FFFF00u);
    }

    void bonusItemPage() {
        TTempAppPath app;
        TEngineHarness h;
        QVERIFY(PlayOverlappingBonuses(h));
        // Uses a copy of the play's config, so the edited counter settings touch neither the
        // engine nor other tests.
        TXMLMachineConfigSetting config = OverlappingBonusConfig();
        config.BonusCounter.CounterSetting[0].CounterContentTypeIndex = 13;
        config.BonusCounter.CounterSetting[1].CounterContentTypeIndex = 24;
        config.BonusCounter.CounterSetting[2].CounterCaption = QStringLiteral("<b>ART</b>");
        TForm_BonusLog log;
        log.SetEngineView({&config, {}});
        TForm_BonusLogSetting setting(log);
        setting.SetMachineConfig(&config);
        // SetMachineConfig alone leaves the bonus-type labels empty; only
        // GetMachineConfigCounterCaptionBonusType fills them. Content type 13 gives "CZ" and type
        // 24 gives no text.
        QCOMPARE(setting.Label_ShowBonusItem_BonusType[0]->text(), QString());
        setting.GetMachineConfigCounterCaptionBonusType();
        QCOMPARE(setting.Label_ShowBonusItem_BonusType[0]->text(), QStringLiteral("CZ"));
        QCOMPARE(setting.Label_ShowBonusItem_BonusType[1]->text(), QString());
        QCOMPARE(setting.Label_ShowBonusItem_CounterName[2]->text(), QStringLiteral("<b>ART</b>"));
        // The caption is shown as plain text, so its markup is printed rather than rendered.
        QCOMPARE(setting.Label_ShowBonusItem_CounterName[2]->textFormat(), Qt::PlainText);

        log.SetGridRenewFlag();
        log.Timer1Timer();
        log.SelectGridRow(1);
        // A show switch: the filter at the next tick, no row selected meanwhile.
        setting.ShowBonusItemSwitches[1]->setChecked(false);
        QVERIFY(!log.ShowBonusCounter(2));
        QVERIFY(log.GridRenewFlag());
        QCOMPARE(log.SelectedGridRow(), -1);
        log.Timer1Timer();
        QCOMPARE(Rows(log), 5);
        setting.ShowBonusItemSwitches[kBonusLogShowNotReachedItem]->setChecked(false);
        log.Timer1Timer();
        // Adding the not-reached filter to the counter 2 filter takes five rows down to four.
        QCOMPARE(Rows(log), 4);
        // The connected line.
        setting.Switch_BonusFlag_ConectedLine->setChecked(false);
        QVERIFY(!log.BonusConnectedLine());
        QVERIFY(log.GridRenewFlag());
        // Caption words: an empty edit gives the bonus log the edit's own word.
        setting.CaptionEdits[blciBonusStart]->setText(QStringLiteral("スタート"));
        QCOMPARE(Cell(log, 0, BonusLogTag::SignalType), QStringLiteral("BIGスタート"));
        setting.CaptionEdits[blciBonusJudgmentStart]->setText(QStringLiteral("x"));
        // Clearing the edit returns the log to its default word, which the edit then shows as its
        // placeholder.
        setting.CaptionEdits[blciBonusJudgmentStart]->clear();
        QCOMPARE(log.CaptionWords().judgment, QStringLiteral("条件判断"));
        QCOMPARE(setting.CaptionEdits[blciBonusJudgmentStart]->placeholderText(), QStringLiteral("条件判断"));
    }

    void cellPage() {
        TTempAppPath app;
        TForm_BonusLog log;
        TForm_BonusLogSetting setting(log);
        // Finds a colour row by its key; gives -1 when no row has it.
        const auto row = [](TSlumpGraphTargetBonusType key) {
            for (int i = 0; i < kBonusLogColorRowCount; ++i)
                if (BonusLogColorRow(i).key == key)
                    return i;
            return -1;
        };
        // Either button of a row passes the row's pair.
        const int cb = row(sgtbtDetail_ChanceBonus), cz = row(sgtbtDetail_ChanceZone);
        // Setting one colour of a row leaves the other colour of that row at its reset value.
        SetControlValue_Color(setting.CellBGColorButtons[cb], 0xFF010203);
        QCOMPARE(log.GetBonusTypeColor(sgtbtDetail_ChanceBonus).BGColor, 0xFF010203u);
        QCOMPARE(log.GetBonusTypeColor(sgtbtDetail_ChanceBonus).TextColor, 0xFF000000u);
        SetControlValue_Color(setting.CellTextColorButtons[cz], 0xFF0000FF);
        QCOMPARE(log.GetBonusTypeColor(sgtbtDetail_ChanceZone).TextColor, 0xFF0000FFu);
        QCOMPARE(log.GetBonusTypeColor(sgtbtDetail_ChanceZone).BGColor, 0xFFFFA500u);

        // Copying from the slump graph changes backgrounds only.
        setting.SetSlumpGraphColorSource([](TSlumpGraphTargetBonusType key) { return 0xFF000000u | TAlphaColor(key); });
        setting.Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting->click();
        for (int i = 0; i < kBonusLogColorRowCount; ++i) {
            const TSlumpGraphTargetBonusType key = BonusLogColorRow(i).key;
            QCOMPARE(log.GetBonusTypeColor(key).BGColor, 0xFF000000u | TAlphaColor(key));
            // Only backgrounds are copied, so every text colour stays as it was, including the
            // chance zone text set to blue above.
            const TAlphaColor text =
                key == sgtbtDetail_ChanceZone ? 0xFF0000FFu : TBonusLogCellColors::ResetBonusTypeColor(key).TextColor;
            QCOMPARE(log.GetBonusTypeColor(key).TextColor, text);
        }
        // The mode, its page, opacity and darkening.
        SetControlValue_Int(setting.PopupBox_CellColor_BGColorMode, 2);
        QCOMPARE(int(log.BonusTypeColor_BGColorMode()), 2);
        QCOMPARE(setting.TabControl_CellColor->currentWidget(), setting.CellColorPages[2]);
        setting.ComboTrackBar_CellColor_BGColorOpacity->setValue(40);
        QCOMPARE(log.BonusTypeColor_BGColorOpacity(), 40);
        setting.ComboTrackBar_CellColor_BGColorBonusDivideColorDown->setValue(12);
        QCOMPARE(log.BonusTypeColor_BonusDivideBGColorDownValue(), 12);
        // "リセット" gives exactly the reset table, opacity 75, darkening 0, the signal mode and page.
        setting.Button_CellColor_ColorReset->click();
        for (int i = 0; i < kBonusLogColorRowCount; ++i) {
            const TSlumpGraphTargetBonusType key = BonusLogColorRow(i).key;
            const TGridCellColor reset = TBonusLogCellColors::ResetBonusTypeColor(key);
            QCOMPARE(log.GetBonusTypeColor(key).TextColor, reset.TextColor);
            QCOMPARE(log.GetBonusTypeColor(key).BGColor, reset.BGColor);
            QCOMPARE(setting.CellBGColorButtons[i]->color(), reset.BGColor);
        }
        QCOMPARE(log.BonusTypeColor_BGColorOpacity(), 75);
        QCOMPARE(log.BonusTypeColor_BonusDivideBGColorDownValue(), 0);
        QCOMPARE(int(log.BonusTypeColor_BGColorMode()), 0);
        QCOMPARE(setting.TabControl_CellColor->currentIndex(), 0);
        QCOMPARE(setting.ComboTrackBar_CellColor_BGColorOpacity->value(), 75);

        // The deselect option and the font labels.
        setting.Switch_Cell_WindowDeActive_ClearSelectedRow->setChecked(true);
        QVERIFY(log.WindowDeactivedClearSelect());
        QFont font = log.GetGridFont();
        font.setPixelSize(19);
        // Setting the grid font directly, without the dialog, also updates the labels.
        log.SetGridFont(font);
        QCOMPARE(setting.Label_CellFont_FontSize_Value->text(), QStringLiteral("19"));
        QCOMPARE(setting.Label_CellFont_FontName_Value->text(), font.family());
    }

    // The font dialog previews in the grid; the font labels name the grid font only once "決定"
    // keeps it: choosing and "キャンセル" leave them as they were.
    void gridFontLabelsChangeOnlyOnDecide() {
        TTempAppPath app;
        TForm_BonusLog log;
        TForm_BonusLogSetting setting(log);
        const QFont before = log.GetGridFont();
        const QStringList labelsBefore{setting.Label_CellFont_FontName_Value->text(),
                                       setting.Label_CellFont_FontSize_Value->text()};
        auto labels = [&] {
            return QStringList{setting.Label_CellFont_FontName_Value->text(),
                               setting.Label_CellFont_FontSize_Value->text()};
        };
        QStringList whileChoosing;
        int previewSize = 0;
        TFontDialogAnswer cancel;
        // These actions run while the dialog is open. The size change previews in the grid at 23
        // while the labels stay put; cancelling then restores both size and bold.
        cancel.userActions = [&](TDialog_FontSelectBase& d) {
            d.Switch_FontStyle_Bold->click();
            d.ComboTrackBar_FontSize->setValue(23);
            previewSize = log.GetGridFont().pixelSize();
            whileChoosing = labels();
        };
        TDialog_FontSelectBase::answerHook().setNextAnswer(cancel);
        setting.Button_CellFont_FontSelect->click();
        QCOMPARE(previewSize, 23);
        QCOMPARE(whileChoosing, labelsBefore);
        QCOMPARE(labels(), labelsBefore);
        QCOMPARE(log.GetGridFont().pixelSize(), before.pixelSize());
        QCOMPARE(log.GetGridFont().bold(), before.bold());

        TFontDialogAnswer ok;
        ok.ok = true;
        // On OK the chosen size stays, and only then do the labels name it.
        ok.userActions = [&](TDialog_FontSelectBase& d) {
            d.ComboTrackBar_FontSize->setValue(21);
            whileChoosing = labels();
        };
        TDialog_FontSelectBase::answerHook().setNextAnswer(ok);
        setting.Button_CellFont_FontSelect->click();
        QCOMPARE(whileChoosing, labelsBefore);
        QCOMPARE(log.GetGridFont().pixelSize(), 21);
        QCOMPARE(labels(), (QStringList{log.GetGridFont().family(), QStringLiteral("21")}));
        TDialog_FontSelectBase::answerHook().reset();
    }

    // A document saved as a user file and loaded back gives every setting back.
    void userFileRoundTrip() {
        TTempAppPath app;
        TForm_BonusLog log;
        TForm_BonusLogSetting setting(log);
        // Changes one setting on every page, plus the width, order and font kept on the log
        // itself.
        setting.ColumnSwitches[1]->setChecked(false);
        setting.ColumnSwitches[19]->setChecked(false);
        setting.ShowBonusItemSwitches[3]->setChecked(false);
        setting.CaptionEdits[blciBonusEnd]->setText(QStringLiteral("エンド"));
        setting.Switch_BonusFlag_ConectedLine->setChecked(false);
        setting.Switch_Cell_WindowDeActive_ClearSelectedRow->setChecked(true);
        SetControlValue_Color(setting.CellTextColorButtons[19], 0xFF00FF00);
        setting.ComboTrackBar_CellColor_BGColorOpacity->setValue(55);
        setting.ComboTrackBar_CellColor_BGColorBonusDivideColorDown->setValue(33);
        SetControlValue_Int(setting.PopupBox_CellColor_BGColorMode, 1);
        log.SetColumnWidth(35, 222);
        log.MoveColumn(30, 1);
        QFont font = log.GetGridFont();
        font.setPixelSize(17);
        font.setItalic(true);
        log.SetGridFont(font);

        const QString file = app.path() + QStringLiteral("FormSetting/FormBonusLog/mine");
        TFileDialogs::answerHook().setNextAnswer(file);
        // The name is given without an extension, and the save appends one.
        QVERIFY(setting.Action_FileSaveExecute());
        const QString saved = file + QStringLiteral(".BonusLogSetting");
        QVERIFY(QFile::exists(saved));
        // Every dialog request was recorded, so its caption and filter can be checked.
        const QList<TFileDialogRequest> asked = TFileDialogs::answerHook().takeRequests();
        QCOMPARE(asked.first().caption, QStringLiteral("ボーナス履歴設定の保存"));
        QCOMPARE(asked.first().filter, QStringLiteral("ボーナス履歴設定 (*.BonusLogSetting)"));

        // Everything back to how a start leaves it, then the file.
        TForm_BonusLog fresh;
        TForm_BonusLogSetting freshSetting(fresh);
        TFileDialogs::answerHook().setNextAnswer(saved);
        // The log's own load item reads the file through its settings window and refreshes that
        // window's controls as well.
        fresh.Action_LoadSetting->trigger();
        QVERIFY(!fresh.ColumnVisible(1) && !fresh.ColumnVisible(19) && fresh.ColumnVisible(2));
        QVERIFY(!freshSetting.ShowBonusItemSwitches[3]->isChecked());
        // Switch index 3 is counter 4, the same offset seen in bonusItemPage.
        QVERIFY(!fresh.ShowBonusCounter(4));
        QCOMPARE(fresh.CaptionWords().end, QStringLiteral("エンド"));
        QVERIFY(!fresh.BonusConnectedLine());
        QVERIFY(fresh.WindowDeactivedClearSelect());
        QCOMPARE(fresh.GetBonusTypeColor(BonusLogColorRow(19).key).TextColor, 0xFF00FF00u);
        QCOMPARE(fresh.BonusTypeColor_BGColorOpacity(), 55);
        QCOMPARE(fresh.BonusTypeColor_BonusDivideBGColorDownValue(), 33);
        QCOMPARE(int(fresh.BonusTypeColor_BGColorMode()), 1);
        QCOMPARE(freshSetting.TabControl_CellColor->currentIndex(), 1);
        QCOMPARE(fresh.ColumnWidth(35), 222);
        QCOMPARE(fresh.ColumnTagAt(1), 30);
        QCOMPARE(fresh.GetGridFont().pixelSize(), 17);
        QVERIFY(fresh.GetGridFont().italic());
        QCOMPARE(freshSetting.Label_CellFont_FontSize_Value->text(), QStringLiteral("17"));
        // Written again, the document is the same file.
        QByteArray again;
        // Writing the loaded settings again gives the saved bytes exactly, so nothing is lost or
        // reordered by a load.
        FormSetting_BonusLog_DetailToStream(again, freshSetting.SettingTarget());
        QCOMPARE(again, ReadAll(saved));
    }

    // Mend: a user file that cannot be read, or is no document, changes nothing and says why.
    void aFailedLoadChangesNothing_data() {
        // An empty array means no file is written, so the path does not exist.
        QTest::addColumn<QByteArray>("bytes"); // empty: no such file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not xml") << QByteArray("BonusLog=1\r\n");
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><FormSetting_BonusLog><BonusTypeColor>");
    }
    void aFailedLoadChangesNothing() {
        QFETCH(QByteArray, bytes);
        TTempAppPath app;
        TForm_BonusLog log;
        TForm_BonusLogSetting setting(log);
        // These changes must survive the failed load.
        setting.ColumnSwitches[4]->setChecked(false);
        setting.ComboTrackBar_CellColor_BGColorOpacity->setValue(20);
        QString file = app.path() + QStringLiteral("FormSetting/FormBonusLog/broken.BonusLogSetting");
        if (!bytes.isEmpty())
            file = app.writeFile(QStringLiteral("FormSetting/FormBonusLog/broken.BonusLogSetting"), bytes);
        TFileDialogs::answerHook().setNextAnswer(file);
        // Queues the answer to the error message so the load does not wait on it.
        TDialog_MyDialog::answerHook().setNextAnswer(mrOk);
        // Clears the flag so the check below shows that the failed load did not set it.
        setting.ResetFormSettingChangeFlag();
        QVERIFY(!setting.Action_FileLoadExecute());
        const QList<TMsgDialogRequest> said = TDialog_MyDialog::answerHook().takeRequests();
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().type, int(mmdtError));
        QCOMPARE(said.first().caption, QStringLiteral("ボーナス履歴設定の読み込み"));
        QVERIFY(!said.first().text.isEmpty());
        QVERIFY(!log.ColumnVisible(4));
        QVERIFY(!setting.ColumnSwitches[4]->isChecked());
        QCOMPARE(log.BonusTypeColor_BGColorOpacity(), 20);
        QVERIFY(!setting.GetFormSettingChangeFlag());
    }

    // The start reads AppSetting\FormBonusLog.Setting, but lists every bonus whatever it holds;
    // the same document loaded as a user file switches them off. The end writes it.
    void appSettingDocument() {
        TTempAppPath app;
        const QByteArray doc =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FormSetting_BonusLog>\r\n"
            "  <ShowBonusItem>\r\n    <ShowBonusItem Name=\"Counter1\">False</ShowBonusItem>\r\n"
            "    <ShowBonusItem Name=\"NotReached\">False</ShowBonusItem>\r\n  </ShowBonusItem>\r\n"
            "  <ShowHeader>\r\n    <ShowHeader Name=\"Bonus_BonusType\">False</ShowHeader>\r\n  </ShowHeader>\r\n"
            "  <BonusTypeColor>\r\n    <BonusTypeColor Name=\"BGColorOpacity\">250</BonusTypeColor>\r\n"
            "    <BonusTypeColor Name=\"BGColorBonusDivideColorDown\">255</BonusTypeColor>\r\n"
            "    <BonusTypeColor Name=\"BGColorMode\">7</BonusTypeColor>\r\n  </BonusTypeColor>\r\n"
            "</FormSetting_BonusLog>\r\n";
        // Written before any window exists, so the creation below reads it.
        const QString path = app.writeFile(QStringLiteral("AppSetting/FormBonusLog.Setting"), doc);
        {
            // The inner scope destroys both windows before the file is read back, which is what
            // writes it.
            TForm_BonusLog log;
            TForm_BonusLogSetting setting(log);
            // At start the show-bonus items are not taken from the document: every bonus is listed
            // and every switch is on.
            QVERIFY(log.ShowBonusCounter(1) && log.ShowBonusNotReached());
            for (QCheckBox* sw : setting.ShowBonusItemSwitches)
                QVERIFY(sw->isChecked());
            // The Bonus_BonusType column maps to tag 10.
            QVERIFY(!log.ColumnVisible(10));
            QVERIFY(!setting.ColumnSwitches[10]->isChecked());
            // Values beyond the controls' ranges are taken at their ends, in the window too.
            QCOMPARE(log.BonusTypeColor_BGColorOpacity(), 100);
            QCOMPARE(setting.ComboTrackBar_CellColor_BGColorOpacity->value(), 100);
            QCOMPARE(log.BonusTypeColor_BonusDivideBGColorDownValue(), 127);
            QCOMPARE(setting.ComboTrackBar_CellColor_BGColorBonusDivideColorDown->value(), 127);
            QCOMPARE(int(log.BonusTypeColor_BGColorMode()), 2);
            QCOMPARE(setting.PopupBox_CellColor_BGColorMode->currentIndex(), 2);
            // Without "ConnectedLine" both the switch and the window join lanes.
            QVERIFY(setting.Switch_BonusFlag_ConectedLine->isChecked() && log.BonusConnectedLine());

            TFileDialogs::answerHook().setNextAnswer(path);
            // Loading the same document as a user file does apply the show-bonus items.
            QVERIFY(setting.Action_FileLoadExecute());
            QVERIFY(!log.ShowBonusCounter(1) && !log.ShowBonusNotReached());
            QVERIFY(!setting.ShowBonusItemSwitches[0]->isChecked());
            // A width changed after the load must appear in the document written at the end.
            log.SetColumnWidth(11, 66);
        }
        TSettingsDocument written;
        QVERIFY(written.loadFromFile(path));
        // Each read's default differs from the expected value, so a missing entry fails. Tag 11 is
        // stored as Bonus_SignalType, and the opacity was written back as the stored 100.
        QCOMPARE(written.readFloat(QStringLiteral("ColumnWidth"), QStringLiteral("Bonus_SignalType"), 0), 66.0);
        QCOMPARE(written.readBool(QStringLiteral("ShowBonusItem"), QStringLiteral("Counter1"), true), false);
        QCOMPARE(written.readInteger(QStringLiteral("BonusTypeColor"), QStringLiteral("BGColorOpacity"), 0), 100);
    }
};

// Widgets are created, so this needs a full application object.
QTEST_MAIN(TestBonusLogWindow)
#include "test_bonus_log_window.moc"
