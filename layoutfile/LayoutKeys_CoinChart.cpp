#include "layoutfile/LayoutKindTables.h"

namespace {
using S = TLayoutPageStep;

// The coin-difference chart on the coin chart page. Read in file order with three exceptions:
// the gradient switch after the opacity (the file has it before the gradient colours); after the
// line widths the size through 10 × 10 and then the stored size again, so the chart takes its
// size once everything that draws is in place and always as a change; the view popups last.
// The axis labels' colour comes twice: the font's "FontColor", read first, then
// "ChartBasic_FontColor", which decides.
const TLayoutRow kRows[] = {
    TLayoutRow::Bool("ShowCoinChart", true, "Switch_ShowCoinChart"),
    TLayoutRow::Int("PositionX", 0, "NumberBox_CoinChart_PosX"),
    TLayoutRow::Int("PositionY", 0, "NumberBox_CoinChart_PosY"),
    TLayoutRow::Int("AreaWidth", 100, "NumberBox_CoinChart_AreaWidth"),
    TLayoutRow::Int("AreaHeight", 100, "NumberBox_CoinChart_AreaHeight"),
    TLayoutRow::Color("BGColor", 0xFFFFFFFFu, "ColorButton_CoinChart_Chart_BGColor"),
    TLayoutRow::Bool("UseFrameBoxLine", true, "Switch_CoinChart_UseFrameBoxLine"),
    TLayoutRow::Bool("UseShadowEffect", false, "Switch_CoinChart_UseShadowEffect"),
    TLayoutRow::Color("ChartBasic_FontColor", 0xFF000000u, "ColorButton_CoinChart_Chart_LabelColor"),
    TLayoutRow::Color("ChartBasic_AxisLineColor", 0xFF000000u, "ColorButton_CoinChart_Chart_AxisColor"),
    TLayoutRow::Color("ChartBasic_GridLineColor", 0xFFD3D3D3u, "ColorButton_CoinChart_Chart_GridLineColor"),
    TLayoutRow::Bool("ChartHighLowColorBG_UseHighLowColorBG", false, "Switch_CoinChart_UseHighLowColorBG")
        .ReadElsewhere(),
    TLayoutRow::Color("ChartHighLowColorBG_ColorHigh", 0xFFFF0000u, "ColorButton_CoinChart_HighLowColorBG_ColorHigh"),
    TLayoutRow::Color("ChartHighLowColorBG_ColorZero", 0xFF4B004Bu, "ColorButton_CoinChart_HighLowColorBG_ColorZero"),
    TLayoutRow::Color("ChartHighLowColorBG_ColorLow", 0xFF0000FFu, "ColorButton_CoinChart_HighLowColorBG_ColorLow"),
    TLayoutRow::Int("ChartHighLowColorBG_Opacity", 100, "NumberBox_CoinChart_HighLowColorBG_Opacity"),
    TLayoutRow::ReadKey("ChartHighLowColorBG_UseHighLowColorBG"),
    TLayoutRow::Color("ChartModeLine_Normal", 0xFFD3D3D3u, "ColorButton_CoinChart_CoinsLineColor_Normal"),
    TLayoutRow::Color("ChartModeLine_BIG", 0xFFFF0000u, "ColorButton_CoinChart_CoinsLineColor_BIG"),
    TLayoutRow::Color("ChartModeLine_REG", 0xFF00FF00u, "ColorButton_CoinChart_CoinsLineColor_REG"),
    TLayoutRow::Color("ChartModeLine_ART", 0xFFADD8E6u, "ColorButton_CoinChart_CoinsLineColor_ART"),
    TLayoutRow::Color("ChartModeLine_OPT", 0xFFFFFF00u, "ColorButton_CoinChart_CoinsLineColor_OPT"),
    TLayoutRow::Color("ChartModeLine_Expectation", 0xFF800080u, "ColorButton_CoinChart_CoinsLineColor_Expectation"),
    TLayoutRow::Choice("ChartModeLineWidth_Normal", 0, "PopupBox_CoinChart_CoinsLineWidth_Normal"),
    TLayoutRow::Choice("ChartModeLineWidth_BIG", 0, "PopupBox_CoinChart_CoinsLineWidth_BIG"),
    TLayoutRow::Choice("ChartModeLineWidth_REG", 0, "PopupBox_CoinChart_CoinsLineWidth_REG"),
    TLayoutRow::Choice("ChartModeLineWidth_ART", 0, "PopupBox_CoinChart_CoinsLineWidth_ART"),
    TLayoutRow::Choice("ChartModeLineWidth_OPT", 0, "PopupBox_CoinChart_CoinsLineWidth_OPT"),
    TLayoutRow::Choice("ChartModeLineWidth_Expectation", 0, "PopupBox_CoinChart_CoinsLineWidth_Expectation"),
    TLayoutRow::Step(S::CoinChartSizeThroughMinimum),
    TLayoutRow::ReadKey("AreaWidth"),
    TLayoutRow::ReadKey("AreaHeight"),
    TLayoutRow::Choice("ChartDataView_ViewGamesRange", 0, "PopupBox_CoinChart_DataView_ViewGamesRange"),
    TLayoutRow::Choice("ChartDataView_ViewCoinsRange", 0, "PopupBox_CoinChart_DataView_ViewCoinsRange"),
    TLayoutRow::Choice("ChartDataView_PayoutRatioLine", 0, "PopupBox_CoinChart_DataView_ShowMachinePayoutRatioLine"),
    TLayoutRow::Font(),
};
} // namespace

std::span<const TLayoutRow> CoinChartRows() { return kRows; }
