#pragma once

#include "core/SharedTypes.h"
#include "core/ui/IFontDialogTarget.h"
#include "historywindows/GamesLogSettingItems.h"

#include <QMainWindow>

#include <array>
#include <memory>

class ISlumpGraphColorSource;
class IGamesLogSettingTarget;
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
class TForm_GamesLog;
class TGamesLogSettingTarget;

// "ゲーム履歴 表示項目設定": where the user shapes the games log window: which columns it shows,
// the header colours of its column groups, widths, order and moving, the cell colours and font,
// the automatic bonus memo texts and the five user texts. There is no OK or Cancel: every
// control's handler carries its change into the games log window at once, so the grid follows
// while the user works.
//
// The controls are also the data of the games log window's settings document: the window reads
// AppSetting\FormGamesLog.Setting when it is created and writes it when it is destroyed, and its
// file menu loads and saves the same document as user files (*.GamesLogSetting). Created once at
// start-up after the games log window, which it outlives by nothing: it goes first at shutdown.
class TForm_GamesLogSetting : public QMainWindow, public IFontDialogTarget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 807;
    static constexpr int kClientHeight = 712;

    // gamesLog: the window it configures (outlives this one). slumpGraph: the main window's slump
    // graph, whose colours "スランプグラフから背景色を参照する" copies; none disables that button.
    explicit TForm_GamesLogSetting(TForm_GamesLog* gamesLog, ISlumpGraphColorSource* slumpGraph = nullptr,
                                   QWidget* parent = nullptr);
    ~TForm_GamesLogSetting() override;

    // The document's view of the window: its controls and the games log window.
    IGamesLogSettingTarget& SettingTarget();
    // The document of the settings in force, and the apply of one (under the settings lock);
    // false when the bytes are no document: nothing changed, errorText says why.
    QByteArray SettingDocument();
    bool ApplySettingDocument(const QByteArray& bytes, bool restorePosition, QString* errorText = nullptr);

    // The column switches follow the columns the games log window shows.
    void GetGamesLogHeaderItemsVisibleState();
    // The cell colour page shows the games log window's pairs, opacity and mode.
    void GetGamesLogCellColor();
    void Action_FileLoadExecute();
    void Action_FileSaveExecute();

    // ---- Controls ---------------------------------------------------------------------------
    QAction* Action_FileLoad = nullptr;
    QAction* Action_FileSave = nullptr;
    QTabWidget* TabControl_SettingBase = nullptr;
    QWidget* TabItem01_ViewHeader = nullptr;
    QWidget* TabItem02_CellColor = nullptr;
    QWidget* TabItem03_GamesLogMemo_UserDefinedText = nullptr;

    // "表示ヘッダー", in the order of the tables of GamesLogSettingItems.h.
    std::array<QGroupBox*, kGamesLogSettingSwitchGroupCount> GroupBox_ShowHeader{};
    std::array<QCheckBox*, kGamesLogColumnSwitchCount> Switch_ShowHeader{};
    QPushButton* Button_ShowHeader_Coins_Realtime_AllON = nullptr;
    QPushButton* Button_ShowHeader_Coins_Realtime_AllOFF = nullptr;
    QPushButton* Button_ShowHeader_Coins_Fixed_AllON = nullptr;
    QPushButton* Button_ShowHeader_Coins_Fixed_AllOFF = nullptr;
    QGroupBox* GroupBox_ShowHeader_HeaderColor = nullptr;
    std::array<TColorButton*, kGamesLogHeaderColorItemCount> ColorButton_ShowHeader_HeaderColor{};
    QPushButton* Button_HeaderColor_Reset = nullptr;
    QPushButton* Button_ShowHeader_ShowAllItem = nullptr;
    QPushButton* Button_ShowHeader_HideAllItem = nullptr;
    QPushButton* Button_ShowHeader_ResetColumnWidth = nullptr;
    QPushButton* Button_ShowHeader_ReserColumnOrder = nullptr;
    QCheckBox* Switch_ShowHeader_ColumnMoveEnabled = nullptr;

    // "セル表示".
    QGroupBox* GroupBox_CellColor = nullptr;
    QComboBox* PopupBox_CellColor_BGColorMode = nullptr;
    TComboTrackBar* ComboTrackBar_CellColor_BGColorOpacity = nullptr;
    QStackedWidget* TabControl_CellColor = nullptr;
    std::array<QWidget*, kGamesLogCellColorPageCount> TabItem_CellColor{};
    std::array<TColorButton*, kGamesLogCellColorPairCount> ColorButton_CellColor_TextColor{};
    std::array<TColorButton*, kGamesLogCellColorPairCount> ColorButton_CellColor_BGColor{};
    QPushButton* Button_CellColor_ColorReset = nullptr;
    QPushButton* Button_CellColor_BonusSignal_CopyFromSlumpGraphSetting = nullptr;
    QGroupBox* GroupBox_CellFont = nullptr;
    QPushButton* Button_CellFont_FontSelect = nullptr;
    QLabel* Label_CellFont_FontName_Value = nullptr;
    QLabel* Label_CellFont_FontSize_Value = nullptr;
    QCheckBox* Switch_Cell_WindowDeActive_ClearSelectedRow = nullptr;

    // "ゲーム履歴メモ".
    std::array<QCheckBox*, kGamesLogMemoSwitchCount> Switch_GamesLogMemo{};
    std::array<QLineEdit*, kGamesLogUserTextCount> Edit_GamesLogMemo_UserDefinedText{};

    // ---- The font dialog works on the games log grid through the window ----------------------
    QFont FontDialogFont() const override;
    void ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) override;
    void FontDialogConfirmed(const QFont& font, TAlphaColor color, bool withColor) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildViewHeaderPage();
    QWidget* buildCellColorPage();
    QWidget* buildMemoPage();
    void buildMenu();
    QWidget* buildColorPairRow(int pair, QWidget* parent);

    // Handlers.
    void Switch_ShowHeader_Games_TotalGamesSwitch(int index);
    void Button_ShowHeader_ShowAllItemClick(bool on);
    void setGroupSwitches(int group, bool on);
    void Switch_ShowHeader_ColumnMoveEnabledSwitch(bool on);
    void ColorButton_ShowHeader_HeaderColor_BonusChange(int index);
    void Button_HeaderColor_ResetClick();
    void Switch_GamesLogMemo_BonsuAddText_EnabledSwitch(int index);
    void Edit_GamesLogMemo_UserDefinedText_Text01Change();
    void ColorButton_CellColor_Normal_Normal_TextColorChange(int pair);
    void Button_CellColor_ColorResetClick();
    void Button_CellColor_BonusSignal_CopyFromSlumpGraphSettingClick();
    void ComboTrackBar_CellColor_BGColorOpacityChangeTracking(int value);
    void PopupBox_CellColor_BGColorModeChange(int index);
    void Button_CellFont_FontSelectClick();
    void Switch_Cell_WindowDeActive_ClearSelectedRowSwitch(bool on);
    void showGridFont(const QFont& font);

    TForm_GamesLog* m_gamesLog;
    ISlumpGraphColorSource* m_slumpGraph;
    std::unique_ptr<TGamesLogSettingTarget> m_target;
    // Set while the font dialog previews a font in the grid: the labels name the grid's font
    // only once it is chosen.
    bool m_fontDialogPreview = false;
};
