/*
 * Implements the counter pages' list texts and the mappings between list entries and stored
 * values: effect codes through a lookup table, durations and ratio formats through arithmetic, and
 * digit-image choices through checks against CounterImageTable. The image checks first reject an
 * index outside the table, so the pages can pass any stored index. Values a mapping does not know
 * give a fallback index or an empty optional rather than an error.
 */
#include "layouteditor/CounterPageRules.h"

#include "mainwindow/DisplayImages.h"

#include <algorithm>
#include <cmath>

namespace {

// One row per effect the page can choose; both lookups scan the 23 rows in order.
struct TEffectCodeRow {
    int code;
    TCounterEffectType type;
};
// The page's effects by code; the others (page turns, in-out frames) have none.
constexpr TEffectCodeRow kEffectCodes[] = {
    {0, cetNormal},
    {100, cetFrameIn_FromTop},
    {101, cetFrameIn_FromBottom},
    {102, cetFrameIn_FromLeft},
    {103, cetFrameIn_FromRight},
    {104, cetFrameIn_FromTopBottom_A},
    {105, cetFrameIn_FromTopBottom_B},
    {200, cetFrameOut_ToTop},
    {201, cetFrameOut_ToBottom},
    {202, cetFrameOut_ToLeft},
    {203, cetFrameOut_ToRight},
    {204, cetFrameOut_ToTopBottom_A},
    {205, cetFrameOut_ToTopBottom_B},
    {300, cetRotate_Forward_Center},
    {301, cetRotate_Forward_UpperLeft},
    {302, cetRotate_Forward_UpperRight},
    {303, cetRotate_Forward_LowerRight},
    {304, cetRotate_Forward_LowerLeft},
    {305, cetRotate_Reverse_Center},
    {306, cetRotate_Reverse_UpperLeft},
    {307, cetRotate_Reverse_UpperRight},
    {308, cetRotate_Reverse_LowerRight},
    {309, cetRotate_Reverse_LowerLeft},
};

// Eight durations, 0.2 to 0.9 seconds; CounterEffectDurationIndex clamps to this count.
constexpr int kDurationCount = 8;

} // namespace

QStringList CounterEffectTypeTexts() {
    return {QStringLiteral("なし"), QStringLiteral("フレームイン"), QStringLiteral("フレームアウト"),
            QStringLiteral("回転")};
}

// The lists hold 6, 6 and 10 entries, as many as the rows of codes 100–105, 200–205 and 300–309,
// where a direction's position is the code minus type × 100.
QStringList CounterEffectDirectionTexts(int typeIndex) {
    switch (typeIndex) {
    case 0: return {QStringLiteral("なし")};
    case 1:
        return {QStringLiteral("上から"), QStringLiteral("下から"),     QStringLiteral("左から"),
                QStringLiteral("右から"), QStringLiteral("上下からＡ"), QStringLiteral("上下からＢ")};
    case 2:
        return {QStringLiteral("上へ"), QStringLiteral("下へ"),     QStringLiteral("左へ"),
                QStringLiteral("右へ"), QStringLiteral("上下へＡ"), QStringLiteral("上下へＢ")};
    case 3:
        return {QStringLiteral("正回転:中央"), QStringLiteral("正回転:左上"), QStringLiteral("正回転:右上"),
                QStringLiteral("正回転:右下"), QStringLiteral("正回転:左下"), QStringLiteral("逆回転:中央"),
                QStringLiteral("逆回転:左上"), QStringLiteral("逆回転:右上"), QStringLiteral("逆回転:右下"),
                QStringLiteral("逆回転:左下")};
    default: return {};
    }
}

int CounterEffectCode(TCounterEffectType type) {
    for (const TEffectCodeRow& row : kEffectCodes)
        if (row.type == type)
            return row.code;
    // Code 0 is also cetNormal's, so an effect without a row reads back through
    // CounterEffectOfCode as cetNormal.
    return 0;
}

std::optional<TCounterEffectType> CounterEffectOfCode(int code) {
    for (const TEffectCodeRow& row : kEffectCodes)
        if (row.code == code)
            return row.type;
    // An empty result lets a caller tell an unknown code from code 0, which is cetNormal.
    return std::nullopt;
}

QStringList CounterEffectDurationTexts() {
    QStringList texts;
    // The tenths digit is the full-width zero advanced by i + 2, in step with
    // CounterEffectDurationSeconds.
    for (int i = 0; i < kDurationCount; ++i)
        texts << QStringLiteral("０.") + QChar(u'０' + i + 2) + QStringLiteral("秒");
    return texts;
}

// Example: index 3 gives 0.5 seconds; the index is not checked, so the caller keeps it within the
// list.
float CounterEffectDurationSeconds(int index) { return float(index + 2) / 10.0f; }

int CounterEffectDurationIndex(float seconds) {
    // NaN has no nearest entry, so it falls to the first.
    if (std::isnan(seconds))
        return 0;
    // Example: 0.5 s gives 5 − 2 = 3; 0.25 s gives 0.5, which lround rounds away from zero to 1;
    // 1.0 s gives 8, clamped to 7.
    const long index = std::lround(double(seconds) * 10.0 - 2.0);
    return int(std::clamp<long>(index, 0, kDurationCount - 1));
}

std::array<TCounterStateRow, 4> CounterStateRows(TCounterGroupType group) {
    // The image group's caption breaks the line between the two parts; the colour group's caption
    // joins them.
    auto two = [](const char16_t* first, const char16_t* second) {
        return TCounterStateRow{true, QString::fromUtf16(first) + QLatin1Char('\n') + QString::fromUtf16(second),
                                QString::fromUtf16(first) + QString::fromUtf16(second)};
    };
    auto one = [](const char16_t* caption) {
        return TCounterStateRow{true, QString::fromUtf16(caption), QString::fromUtf16(caption)};
    };
    // A default row is invisible with empty captions, standing for a state the kind of counter
    // does not use.
    const TCounterStateRow hidden{};
    switch (group) {
    case cgtBonusValue:
        return {two(u"ボーナス中", u"常時点灯"), two(u"ボーナス中", u"点滅(ON)"), two(u"ボーナス中", u"点滅(OFF)"),
                two(u"ボーナス中", u"枚数チェック")};
    case cgtInBonus:
        return {two(u"BIG中", u"獲得枚数"), two(u"REG中", u"獲得枚数"), two(u"ART中", u"獲得枚数"),
                two(u"OPT中", u"獲得枚数")};
    case cgtSubCounter: return {one(u"自動カウント"), hidden, hidden, hidden};
    case cgtBonusChain: return {hidden, two(u"更新時", u"点滅(ON)"), two(u"更新時", u"点滅(OFF)"), hidden};
    case cgtBonusGetCoinsCounter:
        return {one(u"信号種別１(BIG)"), one(u"信号種別２(REG)"), one(u"信号種別３(ART)"), one(u"仮想信号(OPT)")};
    // These kinds show no bonus-state rows; any value not listed reaches the same return below.
    case cgtGames:
    case cgtCoins:
    case cgtBonusRatio: break;
    }
    return {hidden, hidden, hidden, hidden};
}

QString CounterNormalRowCaption() { return QStringLiteral("通常"); }

std::array<QString, 5> CounterStateRowDefaultCaptions() {
    return {CounterNormalRowCaption(), QStringLiteral("ボーナス中常時点灯"), QStringLiteral("ボーナス中点滅(ON)"),
            QStringLiteral("ボーナス中点滅(OFF)"), QStringLiteral("ボーナス中枚数チェック")};
}

bool CounterImageEntryHasStrip(int index, bool withBitmap) {
    // The range check comes before indexing, so a stored index of any value can be passed.
    if (index < 0 || index >= CounterImageTableSize)
        return false;
    const CounterImageEntry& entry = CounterImageTable[size_t(index)];
    if (entry.StripWidth <= 0 || entry.StripHeight <= 0)
        return false;
    // Without withBitmap, an entry with a sized strip counts even when its picture is null.
    return !withBitmap || !entry.StripImage.isNull();
}

int CounterValuePreviewIndex(int index, int fallback) {
    return CounterImageEntryHasStrip(index, true) ? index : fallback;
}

int CounterValuePushIndex(int index, int fallback) {
    if (!CounterImageEntryHasStrip(index, false))
        return fallback;
    // Example with fallback 3: index −1 gives 3, a sized entry without a picture gives 0, an entry
    // with both gives itself.
    return CounterImageEntryHasStrip(index, true) ? index : 0;
}

int CounterRatioImageIndex(int index) { return CounterImageEntryHasStrip(index, true) ? index : 0; }

int UsableCounterImageIndex(int index) {
    if (index < 0 || index >= CounterImageTableSize)
        return 0;
    // Only the strip width is checked here, not its height or picture.
    return CounterImageTable[size_t(index)].StripWidth > 0 ? index : 0;
}

QImage CounterImagePreviewPicture(int index) {
    if (index < 0 || index >= CounterImageTableSize)
        return {};
    const CounterImageEntry& entry = CounterImageTable[size_t(index)];
    return entry.UseTransparent ? entry.StripImageTransparent : entry.StripImage;
}

QStringList RatioFormatTexts(TRatioCounterFormatType format) {
    if (format == rcftRatioFraction)
        return {
            QStringLiteral("６桁 ( 1/ + ２桁 + 小数点第１位 )"), QStringLiteral("７桁 ( 1/ + ２桁 + 小数点第２位 )"),
            QStringLiteral("７桁 ( 1/ + ３桁 + 小数点第１位 )"), QStringLiteral("８桁 ( 1/ + ３桁 + 小数点第２位 )")};
    return {QStringLiteral("５桁 ( ２桁 + 小数点第１位 + ％ )"), QStringLiteral("６桁 ( ２桁 + 小数点第２位 + ％ )"),
            QStringLiteral("６桁 ( ３桁 + 小数点第１位 + ％ )"), QStringLiteral("７桁 ( ３桁 + 小数点第２位 + ％ )")};
}

std::pair<int, int> RatioFormatDigits(int index) {
    switch (index) {
    case 1: return {2, 2};
    case 2: return {3, 1};
    case 3: return {3, 2};
    default: return {2, 1};
    }
}

int RatioFormatIndex(int integerDigits, int decimalDigits) {
    // Entry 0's pair (2, 1) is also the default return, so the loop starts at 1.
    for (int i = 1; i < 4; ++i)
        if (RatioFormatDigits(i) == std::pair(integerDigits, decimalDigits))
            return i;
    return 0;
}

int RatioFormatCells(TRatioCounterFormatType format, int index) {
    // Fraction formats start at 6 cells and percent ones at 5: percent entry 3 gives 5 + 2 = 7,
    // fraction entry 0 gives 6, as the list texts state.
    const int base = format == rcftRatioFraction ? 6 : 5;
    switch (index) {
    case 0: return base;
    case 1:
    // Entries 1 and 2 both carry three digits in all, so they take the same number of cells.
    case 2: return base + 1;
    case 3: return base + 2;
    default: return 7; // no entry chosen
    }
}

// Example: digits of 16 × 24 over 6 cells give an area of 96 × 24.
QSize CounterAreaOfCells(int digitWidth, int digitHeight, int cells) { return {digitWidth * cells, digitHeight}; }

QSize CounterImageCellSize(int index) {
    // The check skips the picture, since only the strip's size is used.
    if (!CounterImageEntryHasStrip(index, false))
        return {};
    const CounterImageEntry& entry = CounterImageTable[size_t(index)];
    // The strip holds CounterGlyphCount glyphs side by side, so a cell is its width divided by
    // that count, rounded down.
    return {entry.StripWidth / CounterGlyphCount, entry.StripHeight};
}
