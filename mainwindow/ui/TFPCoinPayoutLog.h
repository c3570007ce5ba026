#pragma once

#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/ui/TDisplayItem.h"

#include <QFont>

#include <array>

class TFPPayoutLogIcon;

// The payout of the latest games as a strip of up to 16 cells, newest on the left: numbers on
// the colour of each game's bonus state, or the icon the payout-icon table gives for that state
// and payout. The item's size follows from its cells.
class TFPCoinPayoutLog : public TDisplayItem, public ICoinPayoutLogFrame {
    Q_OBJECT
public:
    static constexpr int kCellCount = PayoutLogCellCount;

    explicit TFPCoinPayoutLog(QGraphicsItem* parent = nullptr);
    ~TFPCoinPayoutLog() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QPainterPath OpaqueCoverage() const override;

    TFPPayoutLogIcon* PayoutIcon(int cell) const { return m_cells[size_t(cell - 1)]; }

    // Lays the cells out and shows the games anew (at creation and after a data reset).
    void CoinPayoutLog_Init();
    // The newest game shown (the games-log index of cell 1).
    void setStartLogIndex(int NewStartIndex);
    int StartLogIndex() const { return workStartLogIndex; }
    void RefreshPayoutCoinLog() override;
    void setItemSize(int NewWidth, int NewHeight);

    int ItemWidth() const { return workItemWidth; }
    void SetItemWidth(int NewValue);
    int ItemHeight() const { return workItemHeight; }
    void SetItemHeight(int NewValue);
    int ShowLogCount() const { return workShowLogCount; }
    // 1..16: there are 16 cells.
    void SetShowLogCount(int NewValue);
    TCoinPayoutLogValueType CoinPayoutLogValueType() const { return workCoinPayoutLogValueType; }
    void SetCoinPayoutLogValueType(TCoinPayoutLogValueType NewValue);
    bool CoinPayoutLogIconImageStretchEnable() const;
    void SetCoinPayoutLogIconImageStretchEnable(bool NewValue);
    QFont CoinPayoutLogTextFont() const;
    void SetCoinPayoutLogTextFont(const QFont& font);
    QRgb CoinPayoutLogTextFontColor() const;
    void SetCoinPayoutLogTextFontColor(QRgb color);
    int CoinPayoutLogTextBorderThickness() const;
    void SetCoinPayoutLogTextBorderThickness(int thickness);
    QRgb CoinPayoutLogTextBorderColor() const;
    void SetCoinPayoutLogTextBorderColor(QRgb color);
    QRgb BGColor() const { return workBGColor; }
    void SetBGColor(QRgb NewValue);
    bool UseFrameBoxLine() const { return workUseFrameBoxLine; }
    void SetUseFrameBoxLine(bool NewValue);
    QRgb FrameBoxLineColor() const { return m_frameLineColor; }
    void SetFrameBoxLineColor(QRgb NewValue);
    bool UseIconBoxLine() const { return workUseIconBoxLine; }
    void SetUseIconBoxLine(bool NewValue);
    QRgb IconBoxLineColor() const { return workIconBoxLineColor; }
    void SetIconBoxLineColor(QRgb NewValue);
    TPayoutLogIcon_TextValueZeroShowType TextValueZeroShowType() const { return workTextValueZeroShowType; }
    void SetTextValueZeroShowType(TPayoutLogIcon_TextValueZeroShowType NewValue);
    bool UseImageMiniValue() const { return workUseImageMiniValue; }
    void SetUseImageMiniValue(bool NewValue);

    // A double click outside the editor's selection mode switches numbers and icons through the
    // bound page.
    void FrameDblClick();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void DrawHeld() override { RefreshPayoutCoinLog(); }

private:
    void LayOutCells();

    std::array<TFPPayoutLogIcon*, kCellCount> m_cells{};
    QImage m_zeroBar; // PayoutIcon_ZeroBar, for the cells before the first game
    int workStartLogIndex = 0;
    int workShowLogCount = 6;
    int workItemWidth = 32;
    int workItemHeight = 32;
    TCoinPayoutLogValueType workCoinPayoutLogValueType = cplvtText;
    QRgb workBGColor = 0xFFFFFFFF;
    bool workUseFrameBoxLine = true;
    QRgb workFrameBoxLineColor = 0;
    QRgb m_frameLineColor = 0xFF000000; // the stroke keeps its own black until a colour is set
    bool workUseIconBoxLine = true;
    QRgb workIconBoxLineColor = 0xFF000000;
    TPayoutLogIcon_TextValueZeroShowType workTextValueZeroShowType = plitvzstNull;
    bool workUseImageMiniValue = false;
};
