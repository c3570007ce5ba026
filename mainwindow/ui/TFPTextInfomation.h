#pragma once

#include "mainwindow/TextInfomationRows.h"
#include "mainwindow/ui/TDisplayItem.h"

#include <QFont>
#include <QRgb>
#include <QStaticText>

class QMenu;

// A two-column table of 38 figures of the current play, a caption and a right-aligned value a
// row. The engine's setters only store and mark rows; the engine's one-second timer rewrites
// the marked rows (ChangeItemsStatusRenew), so a burst of updates costs one redraw a row. The
// pop-up menu and the layout editor choose the rows shown; the user may rename each row.
class TFPTextInfomation : public TDisplayItem {
    Q_OBJECT
public:
    explicit TFPTextInfomation(QGraphicsItem* parent = nullptr);
    ~TFPTextInfomation() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The figures and rows; the setters go through SetValue and its siblings.
    const TTextInfomationRows& Rows() const { return m_rows; }
    // The rows (the layout editor writes ItemVisible here, then calls SetFrameSize).
    std::array<TInfoItem, TextInfomationRowCount>& InfoItem() { return m_rows.InfoItem; }

    void SetValue(TTextInfoItem item, int value) { m_rows.SetValue(item, value); }
    void SetRatioValue(TTextInfoRatioItem item, float value) { m_rows.SetRatioValue(item, value); }
    void SetNowCoinsContinuousTotalAndCreaRemainGames(const TCoinsContinuousTotalValue_New_d1& continuous) {
        m_rows.SetNowCoinsContinuousTotalAndCreaRemainGames(continuous);
    }
    void SetNewValues(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                      const TCoinsContinuousTotalValue_New_d1& continuous, const TBonusValue& bonus);

    // Rewrites the marked rows; returns the rows redrawn.
    std::uint64_t ChangeItemsStatusRenew();
    void AllItemRefresh();
    void SetFrameSize();
    void SetUserItemCaption(int ItemIdx, const QString& UserCaption);
    void SetItemVisible(int row, bool visible);

    QFont ItemFont() const { return m_font; }
    void SetItemFont(const QFont& font);
    QRgb ItemFontColor() const { return m_fontColor; }
    void SetItemFontColor(QRgb color);
    QRgb FrameBGColor() const { return m_bgColor; }
    void SetFrameBGColor(QRgb color);
    // The frame line of the base rectangle (the layout editor sets 1 or 0), drawn inside it.
    int FrameStrokeThickness() const { return m_stroke; }
    void SetFrameStrokeThickness(int thickness);

    QPainterPath OpaqueCoverage() const override { return OpaqueBackgroundCoverage(m_bgColor); }

    const TTextInfomationLayout& Layout() const { return m_layout; }

    // The pop-up menu: a group item per kind of figure, a checkable entry per row.
    QMenu* PopupMenu_TextInfomation() const { return m_menu; }
    void RefreshPopupItemCheck();

    // The layout-editor page of the rows' visibility, or nullptr.
    class ILayoutSettingPage* SynchronizeLayoutSettingDetailFrame = nullptr;
    // The text information window, which gets every row text the box writes; or nullptr.
    class ITextInfomationWindowLink* TextInfomationWindow = nullptr;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    void BuildPopupMenu();
    void MenuItemClick(int row, bool checked);
    // The static texts of the rows whose caption or value changed since the last paint, laid out
    // at the paint: a layout load changes every caption and visibility one by one, and a backlog
    // of games every value many times a frame.
    void PrepareStaleTexts();
    void PrepareText(QStaticText& text, const QString& source);

    TTextInfomationRows m_rows;
    TTextInfomationRowMeasure m_measure;
    TTextInfomationLayout m_layout;
    QFont m_font;
    QFont m_drawingFont; // m_font as the texts are measured and drawn
    QRgb m_fontColor = 0xFF000000;
    QRgb m_bgColor = 0xFFF0F0F0;
    int m_stroke = 0;
    std::array<QStaticText, TextInfomationRowCount> m_captionTexts;
    std::array<QStaticText, TextInfomationRowCount> m_valueTexts;
    static constexpr std::uint64_t kAllRows = (std::uint64_t(1) << TextInfomationRowCount) - 1;
    std::uint64_t m_staleCaptions = kAllRows;
    std::uint64_t m_staleValues = kAllRows;
    std::array<int, TextInfomationRowCount> m_lineOfRow{}; // -1 for a hidden row
    QMenu* m_menu = nullptr;
    std::array<class QAction*, TextInfomationRowCount> m_rowActions{};
};
