#pragma once

#include "historywindows/ICoinChartViewOwner.h"
#include "windowsettings/ICoinChartSettingTarget.h"
#include "windowsettings/ui/TWidgetFormPlacement.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QSpinBox;
class TColorButton;
class TFPCoinChart;
class TForm_CoinChart;

// "差枚数ウィンドウ設定": the look of the coin chart window's chart, its view choices and the
// automatic reload. There is no OK or Cancel: every change goes into the chart at once. The window
// owns the document FormCoinChart.Setting (the chart window's placement and these settings): read
// when it is created, written when it is destroyed, and loaded and saved as user files.
class TForm_CoinChart_Setting : public QWidget, public ICoinChartViewOwner, public ICoinChartSettingTarget {
    Q_OBJECT
public:
    // Binds itself to the chart of the coin chart window, created before it.
    explicit TForm_CoinChart_Setting(TForm_CoinChart* coinChartWindow, QWidget* parent = nullptr);
    ~TForm_CoinChart_Setting() override;

    // Shows the chart's colours and gradient switch and makes the chart's context menu drive this
    // window's view popups. Widths, opacity, view popups and reload are not read from the chart.
    void SetTargetCoinChart(TFPCoinChart* TargetCoinChart);
    // Puts the default look and reload into the controls (the view popups stay as they are).
    void CoinChartColorSettingReset();
    void Action_FileLoadExecute();
    void Action_FileSaveExecute();

    TFPCoinChart* workCoinChart = nullptr;

    TColorButton* ColorButton_CoinChart_Chart_BGColor = nullptr;
    TColorButton* ColorButton_CoinChart_Chart_LabelColor = nullptr;
    TColorButton* ColorButton_CoinChart_Chart_AxisColor = nullptr;
    TColorButton* ColorButton_CoinChart_Chart_GridLineColor = nullptr;
    // Total ("差枚数"), BIG, REG, ART, OPT, expectation.
    std::array<TColorButton*, 6> ColorButton_CoinChart_CoinsLineColor{};
    std::array<QComboBox*, 6> PopupBox_ChartLineWidth{};
    QCheckBox* Switch_CoinChart_UseHighLowColorBG = nullptr;
    TColorButton* ColorButton_CoinChart_HighLowColorBG_ColorHigh = nullptr;
    TColorButton* ColorButton_CoinChart_HighLowColorBG_ColorZero = nullptr;
    TColorButton* ColorButton_CoinChart_HighLowColorBG_ColorLow = nullptr;
    QSpinBox* NumberBox_CoinChart_HighLowColorBG_Opacity = nullptr;
    QCheckBox* Switch_AutoDataReload = nullptr;
    QComboBox* ComboBox_AutoReloadInterval = nullptr;
    QComboBox* PopupBox_CoinChart_DataView_ViewGamesRange = nullptr;
    QComboBox* PopupBox_CoinChart_DataView_ViewCoinsRange = nullptr;
    QComboBox* PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine = nullptr;
    QAction* Action_FileLoad = nullptr;
    QAction* Action_FileSave = nullptr;
    QAction* MenuItem_Reset_Exec = nullptr;

    // ICoinChartViewOwner: the chart's context menu sets the view popups.
    void SetViewGamesRangeIndex(int index) override;
    void SetViewCoinsRangeIndex(int index) override;
    void SetShowMachinePayoutRatioLineIndex(int index) override;

    // ICoinChartSettingTarget: the document reads and writes the controls.
    IFormPlacement& CoinChartPlacement() override { return m_placement; }
    const IFormPlacement& CoinChartPlacement() const override { return m_placement; }
    TAlphaColor SettingColor(TCoinChartSettingColor which) const override;
    void SetSettingColor(TCoinChartSettingColor which, TAlphaColor color) override;
    int LineWidthIndex(int line) const override;
    void SetLineWidthIndex(int line, int index) override;
    int HighLowColorBGOpacity() const override;
    void SetHighLowColorBGOpacity(int percent) override;
    bool UseHighLowColorBG() const override;
    void SetUseHighLowColorBG(bool on) override;
    bool AutoDataReload() const override;
    void SetAutoDataReload(bool on) override;
    int AutoReloadIntervalIndex() const override;
    void SetAutoReloadIntervalIndex(int index) override;

private:
    void buildControls();
    void connectHandlers();
    TColorButton* colorButton(TCoinChartSettingColor which) const;
    void ColorButtonChange(TCoinChartSettingColor which, TAlphaColor color);
    void Switch_AutoDataReloadSwitch();

    struct TColorControl {
        TColorButton* button = nullptr;
        std::function<void(TFPCoinChart&, TAlphaColor)> apply;
    };

    TForm_CoinChart* m_window;
    TWidgetFormPlacement m_placement;
    std::array<TColorControl, kCoinChartSettingColorCount> m_colors{};
};
