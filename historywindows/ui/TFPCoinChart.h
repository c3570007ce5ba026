#pragma once

#include "core/SharedTypes.h"
#include "historywindows/CoinChartDecimation.h"
#include "historywindows/TCoinChartModel.h"

#include <QFont>
#include <QGraphicsObject>

#include <array>
#include <functional>

class ICoinChartViewOwner;
class QAction;
class QActionGroup;
class QComboBox;
class QMenu;

// The coin-difference chart: coins out minus coins in over the games of the play, one total
// line, the four bonus-state lines over it, and the expected line of a chosen machine setting.
// It is a display item of the main window's information layer (Info_CoinChart) and the body of
// the coin chart window, which copies the main chart's data on demand.
//
// Drawing never hands the painter more than a few points per pixel column: each line is reduced
// to the first, lowest, highest and last point of every column (see CoinChartDecimation.h), and
// the reduction is kept until the data, the axes or the size change.
class TFPCoinChart : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TFPCoinChart(QGraphicsItem* parent = nullptr);
    ~TFPCoinChart() override;

    QRectF boundingRect() const override;

    // The layout editor's hint for the chart, shown as its tooltip only while hints are on.
    const QString& Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- Data ----
    void ChartAddData(Word GamesMode, int GamesIndex, int TotalCoinIn, int TotalCoinOut);
    void ChartDataReset();
    void ChartDataCopy(const TFPCoinChart& SourceFPCoinChart);
    // True before a batch of points: no repaint until the matching False, and the bound owner
    // re-applies the games range of the ticked menu item. False repaints once.
    void ChartCoinNowUpdating(bool UpdateStart);
    // Refused below 1 (false).
    bool SetCoinChartDataSkipCount(int NewValue);
    void SetMachinePayoutRatioValue(int Index, float NewValue);
    float GetMachinePayoutRatioValue(int Index) const { return m_model.GetMachinePayoutRatioValue(Index); }
    void ChangeMachinePayoutRatioIndex(int NewIndex);
    // -1 every game, N the last N games; the range menu shows the choice.
    void SetViewGamesRange(int NewRange);
    // 0 zero-centred, 1 highest and lowest: ticks the coin-range menu and rescales.
    void SetViewCoinsRange(int index);
    // Rescales the coin axis and repaints.
    void ChartRefresh();
    const TCoinChartModel& Model() const { return m_model; }
    TCoinChartModel& Model() { return m_model; }

    int GetChartCoinMax() const { return m_model.GetChartCoinMax(); }
    int GetChartCoinMin() const { return m_model.GetChartCoinMin(); }
    int GetChartCoinRealMax() const { return m_model.GetChartCoinRealMax(); }
    int GetChartCoinRealMin() const { return m_model.GetChartCoinRealMin(); }
    int GetChartGamesMax() const { return m_model.GetChartGamesMax(); }

    // ---- Size ----
    void SetFrameWidth(int NewValue);
    void SetFrameHeight(int NewValue);
    void SetSize(const QSizeF& size);
    QSizeF Size() const { return m_size; }

    // ---- Look ----
    TAlphaColor ChartBGColor() const { return m_bgColor; }
    void SetChartBGColor(TAlphaColor c);
    // The axis labels' colour (ChartAxisFontColor is the same colour).
    TAlphaColor ChartLabelColor() const { return m_labelColor; }
    void SetChartLabelColor(TAlphaColor c);
    TAlphaColor ChartAxisFontColor() const { return m_labelColor; }
    void SetChartAxisFontColor(TAlphaColor c) { SetChartLabelColor(c); }
    // Axis lines and major ticks.
    TAlphaColor ChartAxisColor() const { return m_axisColor; }
    void SetChartAxisColor(TAlphaColor c);
    // Grid lines and minor ticks.
    TAlphaColor ChartGridLineColor() const { return m_gridColor; }
    void SetChartGridLineColor(TAlphaColor c);
    // The line colours and pen widths (1..4) of the six lines; the total line is the one the
    // settings call "Normal".
    TAlphaColor CoinsLineColor(TCoinChartLine line) const { return m_lineColor[std::size_t(line)]; }
    void SetCoinsLineColor(TCoinChartLine line, TAlphaColor c);
    int ChartLineWidth(TCoinChartLine line) const { return m_lineWidth[std::size_t(line)]; }
    void SetChartLineWidth(TCoinChartLine line, int width);
    bool UseHighLowColorBG() const { return workHighLowColorBG_UseHighLowColorBG; }
    void SetUseHighLowColorBG(bool on);
    TAlphaColor HighLowColorBG_ColorHigh() const { return workHighLowColorBG_ColorHigh; }
    TAlphaColor HighLowColorBG_ColorZero() const { return workHighLowColorBG_ColorZero; }
    TAlphaColor HighLowColorBG_ColorLow() const { return workHighLowColorBG_ColorLow; }
    void SetHighLowColorBG_ColorHigh(TAlphaColor c);
    void SetHighLowColorBG_ColorZero(TAlphaColor c);
    void SetHighLowColorBG_ColorLow(TAlphaColor c);
    // 0..1.
    double HighLowColorBG_Opacity() const { return m_highLowOpacity; }
    void SetHighLowColorBG_Opacity(double opacity);
    // The label font of both axes; a bound page shows its family and size.
    QFont ChartAxisFont() const { return m_axisFont; }
    void SetChartAxisFont(const QFont& font);
    // The chart's context menu is offered (the layout editor turns it off while items are moved).
    bool UsePopupMenu() const { return workUsePopupMenu; }
    void SetUsePopupMenu(bool on) { workUsePopupMenu = on; }
    // Border of the chart base, 0 or 1 pixel.
    int FrameBoxLineThickness() const { return m_frameLine; }
    void SetFrameBoxLineThickness(int thickness);
    bool UseShadowEffect() const;
    void SetUseShadowEffect(bool on);
    void ShadowRefresh();

    // Where the zero colour of the gradient sits (0 top .. 1 bottom): the zero line's height.
    // -1 while the chart has no height.
    double HighLowZeroOffset() const;

    // The settings owner whose view popups the context menu drives (none until bound).
    ICoinChartViewOwner* SynchronizeLayoutSettingFrame = nullptr;

    // ---- Context menu ----
    QMenu* PopupMenu_CoinChart = nullptr;
    QMenu* MenuItem_ViewGamesRange = nullptr;
    QAction* MenuItem_ViewGamesRange_All = nullptr;
    QAction* MenuItem_ViewGamesRange_2000 = nullptr;
    QAction* MenuItem_ViewGamesRange_3000 = nullptr;
    QAction* MenuItem_ViewGamesRange_5000 = nullptr;
    QAction* MenuItem_ViewGamesRange_10000 = nullptr;
    QMenu* MenuItem_ViewCoinsRange = nullptr;
    QAction* MenuItem_ViewCoinsRange_ZeroCenter = nullptr;
    QAction* MenuItem_ViewCoinsRange_MaxMin = nullptr;
    QMenu* MenuItem_MachinePayoutSetting = nullptr;
    QAction* MenuItem_MachinePayoutSetting_NotUse = nullptr;
    std::array<QAction*, 6> MenuItem_MachinePayoutSetting_Setting{};

    // The menu handlers (each also run from code).
    void MenuItem_ViewGamesRange_AllClick();
    void MenuItem_ViewCoinsRange_MaxMinClick(QAction* sender);
    void MenuItem_MachinePayoutSetting_NotUseClick(QAction* sender);

    // The lines as last reduced for drawing (tests check what the painter got).
    const TDecimatedLine& DecimatedLine(TCoinChartLine line) const { return m_decimated[std::size_t(line)]; }
    // The plot area inside the item for the present size and font.
    QRectF PlotRect() const;

signals:
    // A left click on the chart (the layout editor's selection tool takes it as its target).
    void frameClicked();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QString m_hint;
    bool m_showHint = false;
    struct AxisLayout;
    AxisLayout axisLayout() const;
    TCoinChartMapping mapping(const AxisLayout& a) const;
    void buildMenu();
    void tickViewGamesRange();
    void repaint();
    void refreshDecimation(const TCoinChartMapping& map);

    TCoinChartModel m_model;
    QSizeF m_size{100, 100};
    int m_updating = 0;
    bool m_repaintOwed = false;

    TAlphaColor m_bgColor = 0xFFF5F5F5u; // whitesmoke
    TAlphaColor m_labelColor = 0xFF000000u;
    TAlphaColor m_axisColor = 0xFF000000u;
    TAlphaColor m_gridColor = 0xFFD3D3D3u;
    std::array<TAlphaColor, kCoinChartLineCount> m_lineColor{};
    std::array<int, kCoinChartLineCount> m_lineWidth{1, 1, 1, 1, 1, 1};
    bool workHighLowColorBG_UseHighLowColorBG = false;
    TAlphaColor workHighLowColorBG_ColorHigh = 0xFFFF0000u;
    TAlphaColor workHighLowColorBG_ColorZero = 0xFF7F007Fu;
    TAlphaColor workHighLowColorBG_ColorLow = 0xFF0000FFu;
    double m_highLowOpacity = 1.0;
    QFont m_axisFont;
    bool workUsePopupMenu = true;
    int m_frameLine = 1;

    // What the reduced lines were computed for.
    std::array<TDecimatedLine, kCoinChartLineCount> m_decimated;
    quint64 m_decimatedRevision = ~0ull;
    TCoinChartMapping m_decimatedFor;
    QActionGroup* m_gamesRangeGroup = nullptr;
};

// The three view popups a settings page keeps for a chart (the games range, the coins range and
// the machine payout-ratio line), each driving the chart that `chart` gives at the time of the
// change, if any; the chart's own menu moves them back through ICoinChartViewOwner.
void ConnectCoinChartViewPopups(QObject* context, std::function<TFPCoinChart*()> chart, QComboBox* gamesRange,
                                QComboBox* coinsRange, QComboBox* payoutRatioLine);
