#pragma once

// The 38 figures of the text information box: what each row shows, the change mask through
// which the engine's frequent updates reach the screen at most once a second, and the layout of
// the visible rows. The box item draws what this keeps.

#include "capture/IEngineDisplay.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int TextInfomationRowCount = 38;

// One row.
struct TInfoItem {
    QString CaptionText;
    QString ValueText;
    float CaptionWidth = 0;
    float ValueWidth = 0;
    float ItemHeight = 0;
    float RightShift = 0; // the width of "8" when the font is italic, else 0; the layout ignores it
    bool ItemVisible = true;
};

// The row's caption as the program names it.
QString TextInfomationBuiltinCaption(int row);
// The row's group in the box's menu: 0 "ゲーム数" (rows 0..10), 1 "コイン枚数/出玉率" (11..21),
// 2 "ボーナス回数/確率" (22..37).
int TextInfomationRowGroup(int row);
QString TextInfomationGroupCaption(int group);

// Row texts of the figures.
QString TextInfomationPayoutRatioText(int coinIn, int coinOut);
QString TextInfomationProbabilityText(float value);

class TTextInfomationRows {
public:
    TTextInfomationRows();

    // Setters: each stores its figure and marks the rows that show it.
    void SetValue(TTextInfoItem item, int value);
    void SetRatioValue(TTextInfoRatioItem item, float value);
    void SetNowCoinsContinuousTotalAndCreaRemainGames(const TCoinsContinuousTotalValue_New_d1& continuous);
    // Every figure but the probabilities at once; marks every row.
    void SetNewValues(const TGamesValue& games, const TCoinsValue_New_d1& coins,
                      const TCoinsContinuousTotalValue_New_d1& continuous, const TBonusValue& bonus);
    void MarkAllRows();

    std::uint64_t ChangeMask() const { return work_ValueChangeFlag; }
    // Rewrites the value text of every marked row and clears the mask; returns the rows whose
    // text was written (row 21 goes with row 20).
    std::uint64_t RenewChangedRows();

    // The row's caption := the text with leading and trailing blanks removed; the empty string
    // brings back the built-in caption.
    void SetUserItemCaption(int row, const QString& caption);

    std::array<TInfoItem, TextInfomationRowCount> InfoItem;

    // The figures, as the engine gave them.
    std::int32_t work_Coins_TotalCoinOut = 0;
    std::int32_t work_Coins_TotalCoinIn = 0;
    std::int32_t work_Coins_TotalCoins = 0;
    std::int32_t work_Coins_TotalHighestCoins = 0;
    std::int32_t work_Coins_TotalLowestCoins = 0;
    std::int32_t work_Coins_BestHodingCoins = 0;
    std::int32_t work_Coins_NowHodingCoins = 0;
    std::int32_t work_Coins_BestCoinsContinuousTotal = 0;
    std::int32_t work_Coins_NowCoinsContinuousTotal = 0;
    std::int32_t work_Coins_NowCoinsContinuousTotal_2nd = 0;
    std::int32_t work_Coins_NowCoinsContinuousTotal_ClearRemainGames = 0;
    // Rows 0..10 in order: all starts, total, count 1, count 2, their totals, the five modes.
    std::array<std::int32_t, 11> work_Games{};
    std::array<std::int32_t, 6> work_Bonus_BonusCountValue{};
    std::int32_t work_Bonus_BonusChain_Best = 0;
    std::int32_t work_Bonus_BonusChain_Now = 0;
    std::array<float, 6> work_Bonus_BonusRatioValue;
    std::array<float, 2> work_Bonus_TotalRatioValue;
    std::uint64_t work_ValueChangeFlag = 0;

private:
    void Mark(int row) { work_ValueChangeFlag |= std::uint64_t(1) << row; }
    QString ValueText(int row) const;
};

// Where the visible rows lie: captions in a column a wide, values in a column c wide, rows e
// high, 4 pixels of border.
struct TTextInfomationLayout {
    QSizeF ItemSize;
    qreal CaptionColumnWidth = 0;
    qreal ValueColumnWidth = 0;
    qreal RowHeight = 0;
    std::vector<int> VisibleRows;
    QRectF CaptionRect(int n) const;
    QRectF ValueRect(int n) const;
};

// Measures the rows in the font (a hidden row measures 0; values measure as "88888888"): every row
// the first time, then a row again only when its caption, its visibility or the font changed
// since this measured it last. Measuring a caption shapes its text, and the layout editor renames
// and shows the rows one at a time, each change followed by a new size of the box.
class TTextInfomationRowMeasure {
public:
    // Returns the number of rows measured.
    int Measure(std::array<TInfoItem, TextInfomationRowCount>& items, const QFont& font);

private:
    bool m_measured = false;
    QFont m_font;
    std::array<QString, TextInfomationRowCount> m_captions;
    std::array<bool, TextInfomationRowCount> m_visible{};
};
TTextInfomationLayout LayoutTextInfomationRows(const std::array<TInfoItem, TextInfomationRowCount>& items);
