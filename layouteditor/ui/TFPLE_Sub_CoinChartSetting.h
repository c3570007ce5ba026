#pragma once

#include "core/ui/IFontDialogTarget.h"
#include "historywindows/ICoinChartViewOwner.h"
#include "historywindows/TCoinChartModel.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"

#include <array>

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TColorButton;
class TFPCoinChart;

// "差枚数グラフ設定": the main window's coin-difference chart, its place, size, colours, line
// widths, gradient background, axis font and the three view choices. Bound once to the chart;
// every change goes into the chart at once, and the chart's own context menu moves the view
// popups here.
class TFPLE_Sub_CoinChartSetting : public TFPLE_SubFrameBase, public ICoinChartViewOwner, public IFontDialogTarget {
    Q_OBJECT
public:
    explicit TFPLE_Sub_CoinChartSetting(QWidget* parent = nullptr);
    // The bound item forgets its page.
    ~TFPLE_Sub_CoinChartSetting() override;

    // Shows the chart's present look in the controls and becomes the chart's settings owner. The
    // frame-line switch, the opacity and the view popups keep their values.
    void SetTargetCoinChart(TFPCoinChart* TargetCoinChart);
    TFPCoinChart* NowTargetCoinChart() const;

    // The lines in the page's order: total ("差枚数"), BIG, REG, ART, OPT, expectation.
    static constexpr TCoinChartLine kPageLines[6] = {cclTotalCoins, cclBonus_BIG, cclBonus_REG,
                                                     cclBonus_ART,  cclBonus_OPT, cclExpectation};

    QCheckBox* Switch_ShowCoinChart = nullptr;
    QSpinBox* NumberBox_CoinChart_PosX = nullptr;
    QSpinBox* NumberBox_CoinChart_PosY = nullptr;
    QSpinBox* NumberBox_CoinChart_AreaHeight = nullptr;
    QSpinBox* NumberBox_CoinChart_AreaWidth = nullptr;
    TColorButton* ColorButton_CoinChart_Chart_BGColor = nullptr;
    QCheckBox* Switch_CoinChart_UseShadowEffect = nullptr;
    QCheckBox* Switch_CoinChart_UseFrameBoxLine = nullptr;
    TColorButton* ColorButton_CoinChart_Chart_LabelColor = nullptr;
    TColorButton* ColorButton_CoinChart_Chart_AxisColor = nullptr;
    TColorButton* ColorButton_CoinChart_Chart_GridLineColor = nullptr;
    // By kPageLines: ColorButton_CoinChart_CoinsLineColor_<line>, PopupBox_CoinChart_CoinsLineWidth_<line>.
    std::array<TColorButton*, 6> ColorButton_CoinChart_CoinsLineColor{};
    std::array<QComboBox*, 6> PopupBox_CoinChart_CoinsLineWidth{};
    QCheckBox* Switch_CoinChart_UseHighLowColorBG = nullptr;
    TColorButton* ColorButton_CoinChart_HighLowColorBG_ColorHigh = nullptr;
    TColorButton* ColorButton_CoinChart_HighLowColorBG_ColorZero = nullptr;
    TColorButton* ColorButton_CoinChart_HighLowColorBG_ColorLow = nullptr;
    QSpinBox* NumberBox_CoinChart_HighLowColorBG_Opacity = nullptr;
    QPushButton* Button_CoinChart_FontSelect = nullptr;
    QLabel* Label_CoinChart_FontName_Value = nullptr;
    QLabel* Label_CoinChart_FontSize_Value = nullptr;
    QComboBox* PopupBox_CoinChart_DataView_ViewGamesRange = nullptr;
    QComboBox* PopupBox_CoinChart_DataView_ViewCoinsRange = nullptr;
    QComboBox* PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine = nullptr;

    // Opens the font dialog with colour on the chart's axis labels.
    void Button_CoinChart_FontSelectClick();

    // ICoinChartViewOwner: the chart's context menu sets the view popups, whose handlers apply
    // the choice; the axis font shows in the font labels.
    void SetViewGamesRangeIndex(int index) override;
    void SetViewCoinsRangeIndex(int index) override;
    void SetShowMachinePayoutRatioLineIndex(int index) override;
    void ChartAxisFontChanged(const QString& family, double size) override;

    void RunLayoutStep(TLayoutPageStep step) override;
    bool HasItemFont() const override { return true; }
    TLayoutFont ItemLayoutFont() const override;
    void SetItemLayoutFont(const TLayoutFont& font) override;
    QGraphicsObject* LayoutItem() const override;
    QSpinBox* PositionXBox() const override { return NumberBox_CoinChart_PosX; }
    QSpinBox* PositionYBox() const override { return NumberBox_CoinChart_PosY; }
    QSpinBox* WidthBox() const override { return NumberBox_CoinChart_AreaWidth; }
    QSpinBox* HeightBox() const override { return NumberBox_CoinChart_AreaHeight; }

    QFont FontDialogFont() const override;
    TAlphaColor FontDialogFontColor() const override;
    void ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) override;

private:
    void PositionChange();

    QPointer<TFPCoinChart> workCoinChart;
};
