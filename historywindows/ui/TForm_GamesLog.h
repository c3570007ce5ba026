#pragma once

#include "capture/IHistoryWindows.h"
#include "core/CaptureTypes.h"
#include "core/SharedTypes.h"
#include "historywindows/GamesLogColumns.h"
#include "historywindows/GamesLogMemo.h"
#include "historywindows/TGamesLogCellColors.h"

#include <QFont>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class TGamesLogCellDelegate;
class TGamesLogGridModel;
class TLogGridColumns;
class TLogGridHeaderView;
struct TXMLMachineConfigSetting;

// What the window reads of the counting engine: the model in use (bonus captions, signal lines)
// and whether the engine is emptying the logs right now. Either may be missing.
struct TGamesLogEngineView {
    const TXMLMachineConfigSetting* machineConfig = nullptr;
    std::function<bool()> dataClearExecuting;
};

// What the window asks of its settings window, which joins later; each may be empty.
struct TGamesLogSettingWindowLinks {
    // "表示項目の設定": shows the settings window.
    std::function<void()> ShowSetting;
    // "ゲーム履歴表示設定の読み込み": the settings window's file load.
    std::function<void()> LoadSetting;
    // A column was shown or hidden through the grid's menu: the switches follow.
    std::function<void()> ColumnVisibilityChanged;
    // The grid font changed: the settings window shows its family and size.
    std::function<void(const QFont&)> GridFontChanged;
};

// "ゲーム履歴": one row per completed game, newest at the top, in a grid of 64 columns; above
// it the game in progress, below it the memo editor. The window never reads the live records by
// itself: the engine, the data reset and the play-data workflows push data in, and its own
// 1.5-second timer rebuilds the grid and the status panel when they said something changed.
class TForm_GamesLog : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm_GamesLog(QWidget* parent = nullptr);
    ~TForm_GamesLog() override;

    void SetEngineView(TGamesLogEngineView view);
    void SetSettingWindowLinks(TGamesLogSettingWindowLinks links);

    // ---- Fed by the engine, the data reset and the play-data workflows ------------------------
    void SetNowGamesStatus(const TGamesValue& NowGamesStatus, const TCoinsValue_New_d1& NowCoinsStatus,
                           const TBonusValue& NowBonusStatus, bool GamesLogRenew);
    void SetNowBonusStatus(Word NowBonusFlag);
    void DataRenew();
    void DataReset_DataRowHide();
    // Redraws every row and selects the previously selected row again.
    void GamesLogGridRefresh();
    // No row selected; the current column is kept.
    void ClearRowSelection();
    // Selects row r in the current column (-1: none).
    void SelectGridRow(int row);
    int SelectedGridRow() const;
    // Selects the row of game g (a double click in the bonus log), moves the memo editor to it and
    // scrolls it into view; a game the grid does not list (yet) leaves no row selected.
    void SelectGame(int g);

    // ---- Memo (see GamesLogMemo.h) --------------------------------------------------------
    void GamesLogMemo_AddBonusText(int NowAllStartGames, const QString& AddText);
    void SetUserDefinedText();

    // What the engine writes into the memos when a bonus starts or ends.
    TGamesLogBonusAddTextSwitches BonusAddText = GamesLogDefaultBonusAddTextSwitches();
    QString UserDefinedText_Text01, UserDefinedText_Text02, UserDefinedText_Text03, UserDefinedText_Text04,
        UserDefinedText_Text05;

    // ---- Settings (set by the settings window and the document) ------------------------------
    TSlumpGraphBonusTypeBGColorMode BonusTypeColor_BGColorMode() const { return m_colors.BGColorMode(); }
    void SetBonusTypeColor_BGColorMode(TSlumpGraphBonusTypeBGColorMode mode);
    int BonusTypeColor_BGColorOpacity() const { return m_colors.BGColorOpacity(); }
    void SetBonusTypeColor_BGColorOpacity(int percent);
    void SetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType, TGridCellColor NewColor);
    TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType) const;
    TAlphaColor HeaderColor(TGamesLogHeaderGroup group) const { return m_colors.HeaderColor(group); }
    void SetHeaderColor(TGamesLogHeaderGroup group, TAlphaColor color);
    const TGamesLogCellColors& CellColors() const { return m_colors; }
    QFont GetGridFont() const;
    void SetGridFont(const QFont& NewFont);
    void ColumnWidthReset();
    void ColumnOrderReset();
    bool WindowDeactivedClearSelect() const { return workWindowDeactivedClearSelect; }
    void SetWindowDeactivedClearSelect(bool NewValue);
    // The settings window's "項目移動許可".
    void SetColumnMoveEnabled(bool enabled);

    // Columns by tag.
    bool ColumnVisible(int tag) const;
    void SetColumnVisible(int tag, bool visible);
    int ColumnWidth(int tag) const;
    void SetColumnWidth(int tag, int width);
    int ColumnTagAt(int position) const;
    int ColumnPositionOfTag(int tag) const;
    // Moves the column at display position from to position to (the stored order, the reset).
    void MoveColumn(int from, int to);

    // The count the rows follow: the game in progress as last handed over.
    int NowAllStartGames() const;

    // ---- Handlers ---------------------------------------------------------------------------
    void Timer1Timer();
    void Button_GetNowTotalGamesClick();
    void Button_GamesMemo_StoreMemoClick();
    void Grid_GamesLogSelectCell(int row);

    // ---- Controls ---------------------------------------------------------------------------
    QTimer Timer1;
    QTableView* Grid_GamesLog = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Action_ShowSetting = nullptr;
    QAction* Action_LoadSetting = nullptr;
    QLabel* Label_AllStartGames_Value = nullptr;
    QLabel* Label_TotalGames_Value = nullptr;
    QLabel* Label_NowGames1st_Value = nullptr;
    QLabel* Label_NowGames2nd_Value = nullptr;
    QLabel* Label_TotalCoins_Value = nullptr;
    QLabel* Label_InGameInsertCoins_Caption_Value = nullptr;
    QLabel* Label_InGamePayoutCoinsFixed_Value = nullptr;
    QLabel* Label_BonusStatus_Value = nullptr;
    QLabel* Label_NowGame_GamesMemo_Text = nullptr;
    QLabel* Label_GamesMemo_IndexNo_Value = nullptr;
    QPushButton* Button_GetNowTotalGames = nullptr;
    QLineEdit* Edit_GamesMemo_Memo_Text = nullptr;
    QPushButton* Button_GamesMemo_StoreMemo = nullptr;
    // The eight fixed quick buttons, then the five user-defined ones.
    std::array<QPushButton*, 13> QuickItemButtons{};

    bool GridRenewFlag = true;
    bool NowStatusRenewFlag = true;
    // Held apart so that this header does not need the records (it is included widely).
    std::unique_ptr<TGamesLogData_New_d1> tempNowGamesStatus;
    int workLastAllStartGames = -1;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildStatusPanel(QWidget* parent);
    void buildGrid(QWidget* parent);
    void buildMemoPanel(QWidget* parent);
    void buildMenus();
    void PopupMenu1Popup();
    void columnMenuItemToggled(int tag, bool checked);
    void subMenuAll(int subMenu, bool on);
    void Button_QuickItem_JyakuClick(QPushButton* sender);
    void repaintGrid();
    QString* userTextField(int i);

    TGamesLogCellColors m_colors;
    bool workWindowDeactivedClearSelect = false;
    std::array<bool, kGamesLogTagTableSize> workColumnTextAlign{}; // true: Trailing
    int m_currentColumn = 0;
    bool m_programmaticSelection = false;
    TGamesLogEngineView m_engine;
    TGamesLogSettingWindowLinks m_settingLinks;
    TGamesLogGridModel* m_model = nullptr;
    TGamesLogCellDelegate* m_delegate = nullptr;
    TLogGridHeaderView* m_header = nullptr;
    TLogGridColumns* m_columns = nullptr;
    std::array<QAction*, kGamesLogColumnCount> m_columnMenuItems{};
};
