#pragma once

// The slump graph's look and what it draws: for each of the latest bonuses one row (or column)
// of a bonus chip with its type icon, a start-games number, a chip for every started hundred
// games before the bonus and a chain marker, and a leading row for the games since the last
// bonus. Everything here is drawn into one bitmap; the display item only shows it.

#include "core/CaptureTypes.h"
#include "core/SharedTypes.h"

#include <QImage>
#include <QRgb>
#include <QSize>

#include <array>
#include <vector>

class QPainter;

enum TSlumpGraphShowType : Byte {
    sgst_Hriz = 0, // games grow to the right, one row per bonus
    sgst_Vert = 1  // games grow upwards, one column per bonus
};

// The colour modes (TSlumpGraphBonusTypeBGColorMode) and colour keys (TSlumpGraphTargetBonusType)
// are shared with the games-log and bonus-log windows (core/SharedTypes.h).

// The bonus kind of the SIN counters, whose bonuses the graph may leave out.
inline constexpr int BonusKindSIN = 10;
// The most games chips a row can have: the 100-game sections of the play state.
inline constexpr int SlumpGraphMaxGamesChips = 21;

// Every look setting of the graph, with the defaults it starts with.
struct TSlumpGraphSetting {
    TSlumpGraphShowType workSlumpGraphShowType = sgst_Vert;
    QRgb workBGColor = 0xFF000000;
    QRgb workLineColor = 0xFFC0C0C0;
    QRgb workChipBaseColor = 0xFFA0A0A0;
    QRgb workNowGamesChipColor = 0xFFFFFF00;
    QRgb workGamesChipColor = 0xFFDAA520;
    QRgb workOtherChipColor = 0xFFADD8E6;
    QRgb workBonusChipBaseColor = 0xFFA0A0A0;
    TSlumpGraphBonusTypeBGColorMode workBonusTypeColor_BonusTypeBGColorMode = sgbtbgcmBonusSignal;
    QRgb workBonusTypeColor_Signal_BIG = 0xFFFF0000;
    QRgb workBonusTypeColor_Signal_REG = 0xFF90EE90;
    QRgb workBonusTypeColor_Signal_ART = 0xFFADD8E6;
    QRgb workBonusTypeColor_Signal_OPT = 0xFFFFA500;
    QRgb workBonusTypeColor_Signal_NowChecking = 0xFF4169E1;
    QRgb workBonusTypeColor_Signal_NotReached = 0xFF708090;
    QRgb workBonusTypeColor_Detail_BIG = 0xFFFF0000;
    QRgb workBonusTypeColor_Detail_NBB = 0xFFFF0000;
    QRgb workBonusTypeColor_Detail_SBB = 0xFFFF0000;
    QRgb workBonusTypeColor_Detail_HBB = 0xFFFF0000;
    QRgb workBonusTypeColor_Detail_REG = 0xFF90EE90;
    QRgb workBonusTypeColor_Detail_MID = 0xFF90EE90;
    QRgb workBonusTypeColor_Detail_ART = 0xFFADD8E6;
    QRgb workBonusTypeColor_Detail_AT = 0xFFADD8E6;
    QRgb workBonusTypeColor_Detail_RT = 0xFFADD8E6;
    QRgb workBonusTypeColor_Detail_CT = 0xFFADD8E6;
    QRgb workBonusTypeColor_Detail_SIN = 0xFFADD8E6;
    QRgb workBonusTypeColor_Detail_NEW = 0xFFFFA500;
    QRgb workBonusTypeColor_Detail_ETC = 0xFFFFA500;
    QRgb workBonusTypeColor_Detail_ChanceZone = 0xFFFFA500;
    QRgb workBonusTypeColor_Detail_ChanceBonus = 0xFFFFA500;
    // Kinds 15..21; no key reaches it.
    QRgb workBonusTypeColor_Detail_Reserve = 0x00000000;
    QRgb workBonusTypeColor_Detail_NowChecking = 0xFF4169E1;
    QRgb workBonusTypeColor_Detail_NotReached = 0xFF708090;
    QRgb workBonusTypeColor_Counter_Counter01 = 0xFFFF0000;
    QRgb workBonusTypeColor_Counter_Counter02 = 0xFF90EE90;
    QRgb workBonusTypeColor_Counter_Counter03 = 0xFFADD8E6;
    QRgb workBonusTypeColor_Counter_Counter04 = 0xFFFFA500;
    QRgb workBonusTypeColor_Counter_Counter05 = 0xFFFFA500;
    QRgb workBonusTypeColor_Counter_Counter06 = 0xFFFFA500;
    QRgb workBonusTypeColor_Counter_NowChecking = 0xFF4169E1;
    QRgb workBonusTypeColor_Counter_NotReached = 0xFF708090;
    int workShowBonusMaxCount = 7;
    int workShowGamesMaxCount = 10;
    int workGamesChipWidth = 10;
    int workGamesChipHeight = 4;
    int workBonusChipWidth = 8;
    int workBonusChipHeight = 6;
    int workOuterLineThickness = 2;
    int workInnerLineThickness = 2;
    int workSpaceLineThickness = 2;
    bool workUseBonusTypeIcon = true;
    bool workUseBonusStartGamesCount = true;
    bool workUseBonusChainLine = true;
    bool workCheckPayout_NotReached_NoShow = true;
    bool workBonusType_SingleBonus_NoShow = false;
    bool workDisabledSlumpGraphSeparator_BonusBIG = false;
    bool workDisabledSlumpGraphSeparator_BonusREG = false;
    bool workDisabledSlumpGraphSeparator_BonusART = false;
    bool workDisabledSlumpGraphSeparator_BonusOPT = false;
    bool workBonusStartGamesCount_DrawStretch_Enable = false;
    bool workGamesCountSeparatorLine_Enable = false;
    QRgb workGamesCountSeparatorLine_LineColor = 0xFFA00000;
    bool workGamesCountGradation_Enable = false;
    int workGamesCountGradation_StepIndex = 0;
};

// The colour of one key; opaque black for the keys that carry none.
QRgb GetSlumpGraphBonusTypeColor(const TSlumpGraphSetting& setting, TSlumpGraphTargetBonusType key);
// Stores the colour of one key; False (nothing stored) for the keys that carry none.
bool SetSlumpGraphBonusTypeColor(TSlumpGraphSetting& setting, TSlumpGraphTargetBonusType key, QRgb color);

// What the graph keeps within the limits its data give: games chips 1..21 (one per 100-game
// section of the play state), at least one bonus place, no negative sizes.
int ClampShowGamesMaxCount(int value);
int ClampShowBonusMaxCount(int value);

// The play the graph is drawn from (mainwindow/SlumpGraphPlay.h).
struct TSlumpGraphPlay;

// The bonus counter a status word names, 1..6; 0 for none, also for the numbers 7..15 that no
// model has.
int SlumpGraphCounterNumber(Word counterStatus);
// The bonus kind of the counter a status word names; -1 when it names no counter.
int SlumpGraphBonusKind(Word counterStatus, const std::array<int, 6>& counterKinds);

// The bonus-log records that become rows, newest first, at most ShowBonusMaxCount of them.
std::vector<int> SelectSlumpGraphRows(const TSlumpGraphSetting& setting, const TSlumpGraphPlay& play);

// The colour of a bonus chip, by the colour mode.
QRgb SlumpGraphBonusChipColor(const TSlumpGraphSetting& setting, Word signalTypeFlag, Word counterStatus, int kind);
// The bonus-type icon of a row (an index of BonusTypeIconTable), or -1 for none.
int SlumpGraphBonusIconIndex(Word counterStatus, int kind);
// A lit chip in `lit`, or in the other colour when its section saw a bonus that does not
// separate the graph.
QRgb SlumpGraphLitChipColor(const TSlumpGraphSetting& setting, QRgb lit, Word sectionFlags);
// An unlit chip at position p, darkened along the row when gradation is on.
QRgb SlumpGraphUnlitChipColor(const TSlumpGraphSetting& setting, int p);
// The number of lit chips for a count of games: one per started hundred, 1..chips.
int SlumpGraphLitChipCount(int games, int chips);

// What a row shows beside it to join the bonuses of one chain run.
struct TSlumpChainMark {
    enum Kind : Byte { None, Line, Arrow } Mark = None;
    int Count = 0; // the chain count over the arrow
    bool operator==(const TSlumpChainMark&) const = default;
};
std::vector<TSlumpChainMark> SlumpGraphChainMarks(const TSlumpGraphPlay& play, const std::vector<int>& rows);

// The size of the graph's bitmap.
QSize SlumpGraphSize(const TSlumpGraphSetting& setting);

// Draws the number right-aligned in `digits` glyph cells of SlumpNumberImage (more when longer),
// capped at `digits` nines; unscaled at (x, y), or stretched into width x height.
void DrawSlumpNumber(QPainter& canvas, int digits, int value, int x, int y);
void DrawSlumpNumberStretch(QPainter& canvas, int digits, int value, int x, int y, int width, int height);

// The whole graph; a null image for an orientation it does not know.
QImage MakeSlumpGraphImage(const TSlumpGraphSetting& setting, const TSlumpGraphPlay& play);
