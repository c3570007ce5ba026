#pragma once

#include "core/CaptureTypes.h"
#include "core/SharedTypes.h"
#include "historywindows/BonusLogCells.h"
#include "historywindows/BonusLogColumns.h"
#include "historywindows/TBonusLogCellColors.h"
#include "playdata/TRefineBonusLog.h"

#include <QFont>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QTableView;
class TBonusLogCellDelegate;
class TBonusLogGridModel;
class TLogGridColumns;
class TLogGridHeaderView;
struct TXMLMachineConfigSetting;

// What the window reads of the counting engine: the model in use (counter captions and bonus
// types) and whether the engine is emptying the logs right now. Either may be missing.
struct TBonusLogEngineView {
    const TXMLMachineConfigSetting* machineConfig = nullptr;
    std::function<bool()> dataClearExecuting;
};

// "ボーナス履歴": one row per element of the refined bonus list, newest at the top, in a grid of 36
// columns coloured by bonus signal, bonus type or bonus counter, with a picture column that draws
// the signals as lanes and joins the lanes of consecutive bonuses of one signal. The list is
// rebuilt only at the window's 750 ms tick after someone asked for it (the engine at every bonus
// start and end, the data reset, the play-data loader, the settings window, showing the window);
// the CSV export of the bonus log writes exactly these rows. A double click on a row selects that
// bonus's game in the games log window and shows it.
class TForm_BonusLog : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm_BonusLog(QWidget* parent = nullptr);
    ~TForm_BonusLog() override;

    void SetEngineView(TBonusLogEngineView view);
    // The double click's target: selects game g in the games log window and shows that window.
    std::function<void(int g)> ShowGameInGamesLog;

    // ---- The refined list --------------------------------------------------------------------
    const TRefineBonusLog& RefineBonusLog() const { return m_list; }
    const TBonusLogData* RefineBonusLogData() const { return m_list.RefineBonusLogData().data(); }
    int RefineBonusLogDataCount() const { return m_list.RefineBonusLogDataCount(); }
    // Rebuild at the next tick; many requests within one tick cost one rebuild.
    void SetGridRenewFlag() { m_list.SetGridRenewFlag(); }
    bool GridRenewFlag() const { return m_list.GridRenewFlag(); }
    // Filters: each only stores its value; the list follows at the next rebuild.
    bool ShowBonusCounter(int number) const { return m_list.ShowBonusCounter(number); }
    void SetShowBonusCounter(int number, bool show) { m_list.SetShowBonusCounter(number, show); }
    bool ShowBonusNotReached() const { return m_list.ShowBonusNotReached(); }
    void SetShowBonusNotReached(bool show) { m_list.SetShowBonusNotReached(show); }
    // Join the lanes of consecutive bonuses of one signal; only stored (the caller asks for the
    // rebuild).
    bool BonusConnectedLine() const { return workBonusConnectedLine; }
    void SetBonusConnectedLine(bool on) { workBonusConnectedLine = on; }

    // ---- Grid ----------------------------------------------------------------------------------
    // The data reset empties the grid at once.
    void DataReset_DataRowHide();
    // Redraws every row and selects the previously selected row again.
    void RefineBonusLogGridRefresh();
    void ClearRowSelection();
    // Selects row r in the current column (-1 or a row beyond the grid: none).
    void SelectGridRow(int row);
    int SelectedGridRow() const;
    void ColumnWidthReset();
    void ColumnOrderReset();
    // The settings window's "項目移動許可".
    void SetColumnMoveEnabled(bool enabled);
    bool ColumnMoveEnabled() const;
    // Columns by tag.
    bool ColumnVisible(int tag) const;
    void SetColumnVisible(int tag, bool visible);
    int ColumnWidth(int tag) const;
    void SetColumnWidth(int tag, int width);
    int ColumnTagAt(int position) const;
    int ColumnPositionOfTag(int tag) const;
    void MoveColumn(int from, int to);

    // ---- Settings (set by the settings window and its document) -------------------------------
    TSlumpGraphBonusTypeBGColorMode BonusTypeColor_BGColorMode() const { return m_colors.BGColorMode(); }
    void SetBonusTypeColor_BGColorMode(int mode);
    int BonusTypeColor_BGColorOpacity() const { return m_colors.BGColorOpacity(); }
    void SetBonusTypeColor_BGColorOpacity(int percent);
    int BonusTypeColor_BonusDivideBGColorDownValue() const { return m_colors.BonusDivideBGColorDownValue(); }
    void SetBonusTypeColor_BonusDivideBGColorDownValue(int value);
    void SetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType, TGridCellColor NewColor);
    TGridCellColor GetBonusTypeColor(TSlumpGraphTargetBonusType TargetBonusType) const;
    TAlphaColor HeaderColor(TGamesLogHeaderGroup group) const { return m_colors.HeaderColor(group); }
    void SetHeaderColor(TGamesLogHeaderGroup group, TAlphaColor color);
    const TBonusLogCellColors& CellColors() const { return m_colors; }
    QFont GetGridFont() const;
    // Family, size and style of NewFont in black; gridFontChanged tells the settings window.
    void SetGridFont(const QFont& NewFont);
    bool WindowDeactivedClearSelect() const { return workWindowDeactivedClearSelectedRow; }
    void SetWindowDeactivedClearSelect(bool NewValue);
    void SetChangeCaptionBonusStart(const QString& text);
    void SetChangeCaptionBonusEnd(const QString& text);
    void SetChangeCaptionBonusJudgment(const QString& text);
    void SetChangeCaptionBonusJudgmentUnmatch(const QString& text);
    const TBonusLogCaptionWords& CaptionWords() const { return m_words; }

    // ---- Handlers -------------------------------------------------------------------------------
    void Timer1Timer();
    void Grid_RefineBonusLogCellDblClick(int row);

    // ---- Controls -------------------------------------------------------------------------------
    QTimer Timer1;
    QTableView* Grid_RefineBonusLog = nullptr;
    QMenu* PopupMenu_RefineBonusLog = nullptr;
    // "表示項目の設定" and "ボーナス履歴表示設定の読み込み": the settings window connects them when it
    // comes; until then they are disabled.
    QAction* Action_ShowSetting = nullptr;
    QAction* Action_LoadSetting = nullptr;
    // The popup menu's item of a column (none for the index column).
    QAction* ColumnMenuItem(int tag) const;

signals:
    // A column was shown or hidden through the popup menu: the settings window's switches follow.
    void columnVisibilityChangedByMenu();
    // The grid font changed: the settings window shows its family and size.
    void gridFontChanged(const QFont& font);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildGrid(QWidget* parent);
    void buildMenus();
    void PopupMenu_RefineBonusLogPopup();
    void columnMenuItemToggled(int tag, bool checked);
    void repaintGrid();

    TRefineBonusLog m_list;
    TBonusLogCellColors m_colors;
    TBonusLogCaptionWords m_words;
    bool workBonusConnectedLine = true;
    bool workWindowDeactivedClearSelectedRow = false;
    std::array<bool, kBonusLogTagTableSize> workColumnTextAlign{}; // true: Trailing
    int m_currentColumn = 0;
    TBonusLogEngineView m_engine;
    TBonusLogGridModel* m_model = nullptr;
    TBonusLogCellDelegate* m_delegate = nullptr;
    TLogGridHeaderView* m_header = nullptr;
    TLogGridColumns* m_columns = nullptr;
    std::array<QAction*, kBonusLogColumnCount> m_columnMenuItems{};
};
