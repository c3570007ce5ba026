#pragma once

#include "core/SharedTypes.h"
#include "historywindows/BonusLogColumns.h"
#include "historywindows/BonusLogSettingTables.h"
#include "windowsettings/IBonusLogSettingTarget.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TColorButton;
class TComboTrackBar;
class TForm_BonusLog;
class TBonusLogSettingTarget;
struct TXMLMachineConfigSetting;

// "ボーナス履歴 表示項目設定": the settings window of the bonus log window. Which columns are shown
// and in which header colours, which bonuses the list holds, the words appended to bonus names, the
// connected line, and on the page "セル表示" the cell colours, colour mode, opacity, split-bonus
// darkening, grid font and deselect option. There is no OK or Cancel: every control pushes its
// value into the bonus log window at once. The window owns the bonus log window's settings
// document: it reads AppSetting\FormBonusLog.Setting at creation, writes it at destruction, and
// loads and saves user files "*.BonusLogSetting".
class TForm_BonusLogSetting : public QMainWindow {
    Q_OBJECT
public:
    // The bonus log window exists before this window and outlives it.
    explicit TForm_BonusLogSetting(TForm_BonusLog& bonusLog, QWidget* parent = nullptr);
    ~TForm_BonusLogSetting() override;

    // The model in use (counter captions and bonus types); may stay null.
    void SetMachineConfig(const TXMLMachineConfigSetting* config) { m_config = config; }
    // The slump graph's chip colour of a key; "スランプグラフから背景色を参照する" is disabled
    // without it.
    void SetSlumpGraphColorSource(std::function<TAlphaColor(TSlumpGraphTargetBonusType)> source);

    // ---- Public operations ------------------------------------------------------------------------
    // The column switches follow the bonus log's columns (after its popup menu changed one).
    void GetBonusLogHeaderItemsVisibleState();
    // The six counters' captions and bonus types of the model in use.
    void GetMachineConfigCounterCaptionBonusType();
    // The colour buttons, mode, darkening and opacity show the bonus log window's values.
    void GetBonusLogCellColor();
    bool GetFormSettingChangeFlag() const { return workSettingChanged; }
    void ResetFormSettingChangeFlag() { workSettingChanged = false; }
    void SetFormSettingChangeFlag() { workSettingChanged = true; }
    // "ボーナス履歴表示設定の読み込み" and "…の保存": true when a document was applied or written.
    bool Action_FileLoadExecute();
    bool Action_FileSaveExecute();

    // The document's view of the two windows.
    IBonusLogSettingTarget& SettingTarget();
    TForm_BonusLog& BonusLog() { return m_bonusLog; }

    // ---- Handlers ---------------------------------------------------------------------------------
    void Button_ShowHeader_ShowAllItemClick(bool show);
    void Button_HeaderColor_ResetClick();
    void Button_CellColor_ColorResetClick();
    void Button_CellColor_BonusSignal_CopyFromSlumpGraphSettingClick();

    // ---- Controls ---------------------------------------------------------------------------------
    QAction* Action_FileLoad = nullptr;
    QAction* Action_FileSave = nullptr;
    QTabWidget* TabControl_SettingBase = nullptr;
    QWidget* TabItem01_ViewHeader = nullptr;
    QWidget* TabItem02_CellFontAndCellColor = nullptr;
    QWidget* TabItem03_ShowBonusItem = nullptr;

    // Page "表示ヘッダー": the column switches by tag (none for the index column).
    std::array<QCheckBox*, kBonusLogColumnCount> ColumnSwitches{};
    QGroupBox* GroupBox_ShowHeader_Games = nullptr;
    QGroupBox* GroupBox_ShowHeader_Bonus = nullptr;
    QGroupBox* GroupBox_ShowHeader_Coins1_RealTime = nullptr;
    QGroupBox* GroupBox_ShowHeader_Coins2_Fixed = nullptr;
    QGroupBox* GroupBox_ShowHeader_Other = nullptr;
    QPushButton* Button_ShowHeader_Coins1_Realtime_AllON = nullptr;
    QPushButton* Button_ShowHeader_Coins1_Realtime_AllOFF = nullptr;
    QPushButton* Button_ShowHeader_Coins2_Fixed_AllON = nullptr;
    QPushButton* Button_ShowHeader_Coins2_Fixed_AllOFF = nullptr;
    QPushButton* Button_ShowHeader_ShowAllItem = nullptr;
    QPushButton* Button_ShowHeader_HideShowAllItem = nullptr;
    QPushButton* Button_ShowHeader_ColumnWidthReset = nullptr;
    QPushButton* Button_ShowHeader_ColumnOrderReset = nullptr;
    QCheckBox* Switch_ShowHeader_ColumnHeaderMoveEnabled = nullptr;
    QGroupBox* GroupBox_ShowHeader_HeaderColor = nullptr;
    // Games, Bonus, Coins_Realtime, Coins_Fixed, Other (the document's group order).
    std::array<TColorButton*, kGamesLogHeaderColorGroupCount> HeaderColorButtons{};
    QPushButton* Button_HeaderColor_Reset = nullptr;

    // Page "セル表示": the colour buttons in the order of BonusLogColorRow.
    QGroupBox* GroupBox_CellColor = nullptr;
    QStackedWidget* TabControl_CellColor = nullptr;
    std::array<QWidget*, 3> CellColorPages{}; // signal, bonus type, counter
    std::array<TColorButton*, kBonusLogColorRowCount> CellTextColorButtons{};
    std::array<TColorButton*, kBonusLogColorRowCount> CellBGColorButtons{};
    QPushButton* Button_CellColor_ColorReset = nullptr;
    QComboBox* PopupBox_CellColor_BGColorMode = nullptr;
    QPushButton* Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting = nullptr;
    TComboTrackBar* ComboTrackBar_CellColor_BGColorOpacity = nullptr;
    TComboTrackBar* ComboTrackBar_CellColor_BGColorBonusDivideColorDown = nullptr;
    QGroupBox* GroupBox_CellFont = nullptr;
    QPushButton* Button_CellFont_FontSelect = nullptr;
    QLabel* Label_CellFont_FontName_Value = nullptr;
    QLabel* Label_CellFont_FontSize_Value = nullptr;
    QCheckBox* Switch_Cell_WindowDeActive_ClearSelectedRow = nullptr;

    // Page "表示ボーナス内容".
    QCheckBox* Switch_BonusFlag_ConectedLine = nullptr;
    // Counters 1..6, then "条件未達".
    std::array<QCheckBox*, kBonusLogShowBonusItemCount> ShowBonusItemSwitches{};
    std::array<QLabel*, 6> Label_ShowBonusItem_BonusType{};
    std::array<QLabel*, 6> Label_ShowBonusItem_CounterName{};
    // In the order of TBonusLogCaptionItem.
    std::array<QLineEdit*, kBonusLogCaptionItemCount> CaptionEdits{};

private:
    QWidget* buildHeaderPage();
    QWidget* buildCellPage();
    QWidget* buildBonusItemPage();
    void buildMenus();
    void columnSwitchChanged(int tag, bool on);
    void setGroupSwitches(QGroupBox* group, bool on);
    void cellColorChanged(int row);
    void colorModeChanged(int index);
    void showBonusItemChanged();
    void captionEdited(TBonusLogCaptionItem item, const QString& text);
    void showFontLabels(const QFont& font);
    void openFontDialog();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TForm_BonusLog& m_bonusLog;
    const TXMLMachineConfigSetting* m_config = nullptr;
    std::function<TAlphaColor(TSlumpGraphTargetBonusType)> m_slumpGraphColor;
    bool workSettingChanged = false;
    // Set while the font dialog previews a font in the grid: the font labels name only a font
    // the user kept with "決定".
    bool m_fontDialogPreview = false;
    std::unique_ptr<TBonusLogSettingTarget> m_target;
};
